"""Mirel put together: her bones, her layers, and still pictures of her for any scene.

    figure()                                      # as she starts the game, feet on the origin, 690 high
    figure("wave", Look(hair=2, dress=7, hat=4))  # poses are the keys of POSES
    portrait("happy", "laugh")                    # her head and shoulders, round the middle of her face
"""

from typing import NamedTuple

from art.cast import mirel_body as body
from art.cast.mirel_body import ARM_ANGLE, EYES, FOREARM, HEAD, MOUTHS, UPPER_ARM, on_arm, on_head, on_leg
from art.cast.mirel_hair import HAIRSTYLES, TIE
from art.kit.drawing import group
from art.kit.geometry import polar
from art.wardrobe.mirel_dresses import DRESSES
from art.wardrobe.mirel_hats import HATS
from art.wardrobe.mirel_masks import MASKS
from art.wardrobe.mirel_shoes import SHOES


def _down_arm(distance):
    x, y = polar(distance, ARM_ANGLE - 90)
    return (body.SHOULDER[0] + x, body.SHOULDER[1] + y)


def _pair(stem, pivot, parent):
    """`parent` has "{}" where the side goes, if it has one."""
    return {stem + side: ((sign * pivot[0], pivot[1]), parent.format(side)) for side, sign in (("l", -1), ("r", 1))}


# name: (pivot, parent)
BONES = {
    "stand": ((0, 0), "root"),
    **_pair("leg", body.HIP, "stand"),
    "hips": (body.WAIST, "stand"),
    "skirt": (body.WAIST, "hips"),
    "chest": (body.WAIST, "hips"),
    "back": ((0, 430), "chest"),
    "hairtips": ((0, 330), "chest"),
    "head": (body.NECK, "chest"),
    "face": (HEAD, "head"),
    "zui": ((0, HEAD[1] + body.LIPS[1]), "face"),
    **_pair("tie", (TIE[0], HEAD[1] + TIE[1]), "head"),
    **_pair("tip", (TIE[0], 380), "tie{}"),
    **_pair("arm", body.SHOULDER, "chest"),
    **_pair("elbow", _down_arm(UPPER_ARM), "arm{}"),
    **_pair("hand", _down_arm(UPPER_ARM + FOREARM), "elbow{}"),
}


def _both(slot, bone):
    return {slot.format(side): bone + side for side in "lr"}


# slot: its bone, or the bones that bend it; back to front
LAYERS = {
    "bodyh": "back",
    "hairback": ["head", "hairtips"],
    "skirth": "skirt",
    **_both("shoes{}h", "leg"),
    **_both("leg{}", "leg"),
    **_both("shoes{}", "leg"),
    "torso": "chest",
    "qipaox": "skirt",
    "skirt": "skirt",
    "qipaos": "skirt",
    "body": "chest",
    "bodyq": "chest",
    "hairl": ["tiel", "tipl"],
    "hairr": ["tier", "tipr"],
    **_both("upperarm{}", "arm"),
    **_both("arm{}", "arm"),
    **_both("qiu{}1", "arm"),
    "bodys": "chest",
    "maskx": "head",
    "head": "head",
    "eyes": "face",
    "mouth": "face",
    "talk": "face",
    "hairfront": "head",
    "mask": "face",
    "hat": "head",
    "wand": "handr",
    **_both("forearm{}", "elbow"),
    **_both("hand{}", "hand"),
    **_both("qiu{}2", "hand"),
    **_both("arm{}h", "elbow"),
}


def _sides(slot, drawing):
    return {slot.format("l"): drawing.mirror(), slot.format("r"): drawing}


def bare():
    """{slot: drawing} of what never changes."""
    return {
        "torso": body.torso(),
        "head": on_head(body.head()),
        **_sides("leg{}", on_leg(body.leg())),
        **_sides("upperarm{}", on_arm(body.upper_arm())),
        **_sides("forearm{}", on_arm(body.forearm())),
        **_sides("hand{}", on_arm(body.hand())),
    }


def _hair(style):
    return dict(zip(("hairfront", "hairback", "hairl", "hairr"), map(on_head, style)))


def _mask(layers):
    return {slot: on_head(layer) for slot, layer in zip(("mask", "maskx"), layers) if layer}


# category: (its items, how one is shared out among the slots)
WARDROBE = {
    "hair": (HAIRSTYLES, _hair),
    "dress": (DRESSES, dict),
    "hat": (HATS, lambda hat: {"hat": on_head(hat)}),
    "mask": (MASKS, _mask),
    "shoes": (SHOES, lambda shoe: _sides("shoes{}", on_leg(shoe))),
}


def item(category, number):
    """{slot: drawing} of an item; they count from 1, and 0 is none."""
    items, share_out = WARDROBE[category]
    return share_out(items[number - 1]()) if number else {}


class Look(NamedTuple):
    hair: int = 1
    dress: int = 1
    hat: int = 0
    mask: int = 0
    shoes: int = 1

    def parts(self):
        return {slot: part for worn in self._asdict().items() for slot, part in item(*worn).items()}


class Arm(NamedTuple):
    """Where each part of an arm points, in degrees from straight down; outwards is positive."""

    upper: float
    fore: float
    hand: float

    def turns(self, side):
        sign = 1 if side == "r" else -1
        angles = {"arm": self.upper - ARM_ANGLE, "elbow": self.fore - self.upper, "hand": self.hand - self.fore}
        return {bone + side: sign * angle for bone, angle in angles.items()}


AT_EASE = Arm(24, 32, 50)
HEM_HELD = Arm(32, 48, 80)
ON_HIP = Arm(62, -56, -14)
CLASPED = Arm(16, -126, -158)
ON_CHEEK = Arm(52, 196, 176)
WAVING = Arm(72, 150, 155)
OPEN = Arm(52, 92, 112)
RAISED = Arm(112, 138, 142)


class Pose(NamedTuple):
    left: Arm = AT_EASE
    right: Arm = AT_EASE
    tilt: float = 0
    eyes: str = "open"
    mouth: str = "smile"
    wand: bool = False


POSES = {
    "stand": Pose(),
    "wave": Pose(HEM_HELD, WAVING, 5, "open", "open"),
    "cheer": Pose(RAISED, RAISED, 0, "happy", "laugh"),
    "wow": Pose(ON_CHEEK, ON_CHEEK, 0, "starry", "wow"),
    "dream": Pose(CLASPED, CLASPED, -7, "shut", "smile"),
    "show": Pose(ON_HIP, OPEN, -5, "aside", "open"),
    "magic": Pose(HEM_HELD, WAVING, 5, "wink", "open", wand=True),
}


def stacked(parts, turns=None):
    """{slot: drawing} as one drawing, with bones turned by {bone: degrees}."""

    def posed(drawing, bone):
        while turns and bone != "root":
            pivot, parent = BONES[bone]
            drawing, bone = drawing.turn(turns.get(bone, 0), pivot), parent
        return drawing

    layers = ((parts.get(slot), bone if isinstance(bone, str) else bone[0]) for slot, bone in LAYERS.items())
    return group(posed(drawing, bone) for drawing, bone in layers if drawing)


def _face(eyes, mouth):
    return {"eyes": on_head(EYES[eyes]), "mouth": on_head(MOUTHS[mouth])}


def figure(pose="stand", look=Look()):
    """All of her. `pose` is a Pose or the name of one."""
    pose = POSES.get(pose, pose)
    parts = {**bare(), **look.parts(), **_face(pose.eyes, pose.mouth), "wand": pose.wand and on_arm(body.wand())}
    return stacked(parts, {"head": pose.tilt, **pose.left.turns("l"), **pose.right.turns("r")})


def portrait(eyes="open", mouth="open", look=Look(), shoulders=True):
    """Her head, hair, hat and mask. The moods are the keys of EYES and MOUTHS."""
    parts = {"head": on_head(body.head()), **look._replace(dress=0, shoes=0).parts(), **_face(eyes, mouth)}
    if shoulders:
        # Hair that hung below the shoulders would leave them floating.
        parts["torso"] = body.bust(min(386, (parts["head"] + parts["hairback"]).bounds.bottom - 4))
    return stacked(parts).at(-HEAD[0], -HEAD[1])
