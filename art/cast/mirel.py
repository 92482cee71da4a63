"""Mirel's skeleton and her gestures."""

from art.cast import mirel_body as body
from art.cast.mirel_body import EYES, MOUTHS, on_arm, on_head
from art.cast.mirel_figure import AT_EASE, BONES, CLASPED, HEM_HELD, LAYERS, ON_CHEEK, ON_HIP, OPEN, RAISED, WAVING
from art.cast.mirel_figure import Arm, Look, bare, item
from art.kit.colour import BLOSSOM, BUTTER, SKY
from art.kit.drawing import NOTHING, group
from art.kit.geometry import polar
from art.kit.motifs import shiny_heart, shiny_star, twinkle
from art.kit.motion import EASE_IN, EASE_OUT
from art.kit.rig import Rig
from art.kit.subject import subject
from art.wardrobe.mirel import DENSITY, SLOTS, numbers, swaps

_SPELL = (246, 620)
_KISS = (20, 510)


def _density(slot):
    """Thirteen heads of loose hair are most of her atlas, and have no fine detail."""
    return 1 if slot in ("hairback", "hairl", "hairr") else DENSITY


def _build():
    rig = Rig(DENSITY)
    for name, (pivot, parent) in BONES.items():
        rig.bone(name, pivot, parent)
    rig.bone("spell", _SPELL)
    rig.bone("kiss", _KISS)

    # Before the game dresses her she already wears what it starts her in.
    worn = Look().parts()
    clothes = {slot: swap for category in SLOTS for slot, swap in swaps(category).items()}
    shown = {
        **worn,
        **bare(),
        "eyes": {name: on_head(eyes) for name, eyes in EYES.items()},
        "mouth": {name: on_head(mouth) for name, mouth in MOUTHS.items()},
    }
    hidden = {
        "talk": {name: on_head(body.talking(name)) for name in ("open", "wow", "laugh")},
        "wand": on_arm(body.wand()),
    }
    for slot, bone in LAYERS.items():
        if slot in clothes:
            rig.swap(slot, bone, f"mirel/{slot}/clothes000", clothes[slot], worn.get(slot, NOTHING))
        else:
            rig.slot(slot, bone, hidden.get(slot) or shown[slot], hidden=slot in hidden, density=_density(slot))
    for number in numbers("hair"):
        for slot, part in item("hair", number).items():
            rig.skin(f"mirel{number:02}", slot, part, density=_density(slot))

    stars = (
        shiny_star(13, colour).at(polar(66, 0)) + twinkle(14).at(polar(44, 30)) for colour in (BUTTER, BLOSSOM, SKY) * 2
    )
    rig.slot("spell", "spell", group(ray.turn(60 * i) for i, ray in enumerate(stars)).at(_SPELL), hidden=True)
    rig.slot("kiss", "kiss", shiny_heart(56).at(_KISS), hidden=True)
    return rig


class _Gesture:
    """An animation that starts and ends at ease. Its keys are those in between."""

    def __init__(self, rig, name, duration):
        self.keys = rig.animation(name, duration)
        self._end = duration
        self.arms("lr")

    def arms(self, sides, *keys):
        """Keys (time, Arm)."""
        for side in sides:
            poses = [(time, arm.turns(side)) for time, arm in ((0, AT_EASE), *keys, (self._end, AT_EASE))]
            for bone in poses[0][1]:
                self.keys.turn(bone, *((time, turns[bone]) for time, turns in poses))
        return self

    def turn(self, bones, *keys):
        self.keys.turn(bones, (0, 0), *keys, (self._end, 0))
        return self

    def move(self, bones, *keys):
        self.keys.move(bones, (0, 0, 0), *keys, (self._end, 0, 0))
        return self

    def squash(self, bones, *keys):
        self.keys.squash(bones, (0, 1), *keys, (self._end, 1))
        return self

    def tilt(self, *keys):
        """Tips her head; her chest leans with it and her hair swings after it."""
        late = [(min(time + 0.15, self._end), angle) for time, angle in keys]
        self.turn("head", *keys).turn("chest", *((time, angle * 0.25) for time, angle in keys))
        self.turn("skirt", *((time, angle * 0.2) for time, angle in late))
        return self.move("tipl tipr", *((time, -angle * 2.4, 0) for time, angle in late))

    def gaze(self, *keys):
        """Keys (time, x, y) from -1 to 1: her features slide further than her head, as if it turned."""
        self.move("face", *((time, 7 * x, 6 * y) for time, x, y in keys))
        return self.move("head", *((time, 2 * x, 7 * min(y, 0.4)) for time, x, y in keys))

    def hop(self, time, height):
        """Leaves the ground at `time`."""
        top, down = time + 0.2, time + 0.4
        self.move("stand", (time, 0, 0, EASE_OUT), (top, 0, height, EASE_IN), (down, 0, 0))
        self.squash(
            "stand", (time - 0.06, 0.96), (time + 0.08, 1.025), (down, 1), (down + 0.08, 0.965), (down + 0.25, 1)
        )
        self.squash("skirt", (top - 0.08, 1.03), (down - 0.04, 0.88), (down + 0.16, 1.03), (down + 0.34, 1))
        self.move("tipl tipr hairtips", (top - 0.05, 0, -8), (down, 0, 18), (down + 0.2, 0, -5), (down + 0.36, 0, 0))
        for bone, angle in (("legl", -2.5), ("legr", 2.5)):
            self.turn(bone, (time, 0), (top, angle), (down, 0))
        return self

    def point_toe(self, side, start, end):
        """No further out than her narrowest skirt allows."""
        angle, held = 3.5 if side == "r" else -3.5, (start + 0.3, end - 0.25)
        self.turn("leg" + side, (start, 0), *((time, angle) for time in held), (end, 0))
        return self.move("leg" + side, (start, 0, 0), *((time, 0, 14) for time in held), (end, 0, 0))

    def face(self, *keys):
        """Keys (time, eyes, mouth)."""
        keys = ((0, "open", "smile"), *keys, (self._end - 0.15, "open", "smile"))
        self.keys.show("eyes", *((time, eyes) for time, eyes, _ in keys))
        self.keys.show("mouth", *((time, mouth) for time, _, mouth in keys))
        return self

    def burst(self, name, time, rise, size):
        """Shows the slot of that name swelling, drifting by `rise` and fading."""
        end = time + 0.8
        self.keys.show(name, (0, None), (time, name), (end, None)).fade(name, (time + 0.45, 1), (end, 0))
        self.keys.scale(name, (time, 0.2, 0.2, EASE_OUT), (end, size, size)).move(
            name, (time, 0, 0, EASE_OUT), (end, *rise)
        )
        return self


def _idle(rig):
    idle = _Gesture(rig, "aniIdle", 4).arms("lr", (1, Arm(26, 37, 58)), (2, AT_EASE), (3, Arm(26, 37, 58))).keys
    idle.breathe("chest", 0.014, 2).sway("chest", 0.8).sway("head", 2).sway("skirt", 1).breathe("back", 0.035, 2)
    idle.bob("tipl tipr hairtips", -5, 0).blink("eyes", 1.3, 3.2, 3.5)


def _glances(rig):
    up = _Gesture(rig, "aniLookup", 2.2).gaze((0.2, 0, -0.3), (0.6, 0.4, 1), (1.6, -0.3, 1))
    up.tilt((0.6, 7), (1.1, 7), (1.6, -5)).arms("l", (0.5, HEM_HELD), (1.7, HEM_HELD))
    up.arms("r", (0.6, Arm(14, -138, -168)), (1.6, Arm(14, -140, -176)))
    up.face((0.2, "shut", "smile"), (0.32, "up", "wow"), (1.15, "up", "open"))

    down = _Gesture(rig, "aniLookdown", 2.2).gaze((0.45, 0.5, -1), (0.9, 0.5, -1), (1.3, -0.5, -1), (1.7, -0.4, -1))
    down.tilt((0.5, -7), (0.9, -7), (1.4, 7), (1.7, 6)).arms("lr", (0.45, HEM_HELD), (1.7, HEM_HELD))
    down.point_toe("r", 0.3, 1.1).point_toe("l", 1.1, 1.9)
    down.face((0.2, "down", "smile"), (0.6, "down", "open"), (1.8, "happy", "open"))

    nod = _Gesture(rig, "aniNod", 1.6).gaze(
        (0.2, 0, 0.6), (0.45, 0, -1.4), (0.7, 0, 0.5), (0.95, 0, -1.4), (1.25, 0, 0.3)
    )
    nod.squash("chest", (0.2, 1.02), (0.45, 0.96), (0.7, 1.01), (0.95, 0.96)).arms("lr", (0.3, ON_HIP), (1.25, ON_HIP))
    nod.face((0.3, "shut", "smile"), (0.6, "open", "open"), (0.82, "happy", "open"))

    shake = _Gesture(rig, "aniShake", 1.5).gaze((0.25, 1, 0), (0.5, -1, 0), (0.75, 1, 0), (1, -1, 0))
    shake.tilt((0.25, -4), (0.5, 4), (0.75, -4), (1, 4)).face((0.12, "shut", "smile"))


def _greetings(rig):
    hair = _Gesture(rig, "aniHair", 2.2).tilt((0.5, -8), (1, -9), (1.3, 8), (1.7, 3))
    hair.arms(
        "r", (0.5, Arm(108, 178, 205)), (0.8, Arm(84, 184, 200)), (1, Arm(100, 182, 212)), (1.3, Arm(92, 120, 100))
    )
    hair.arms("l", (0.45, ON_HIP), (1.7, ON_HIP))
    hair.move("tipr hairtips", (1, -4, 0), (1.35, 34, 16), (1.7, -12, 0), (1.95, 5, 0))
    hair.face((0.2, "aside", "smile"), (0.7, "shut", "smile"), (1.2, "happy", "open"))

    inwards, outwards = Arm(74, 172, 188), Arm(68, 128, 116)
    salute = _Gesture(rig, "aniSalute", 2.2).tilt((0.45, 7), (1.6, 8)).arms("l", (0.45, HEM_HELD), (1.7, HEM_HELD))
    salute.arms("r", (0.15, Arm(18, 20, 24)), *((0.5 + 0.22 * i, (inwards, outwards)[i % 2]) for i in range(6)))
    salute.face((0.25, "open", "open"), (0.9, "happy", "laugh"), (1.6, "open", "open"))

    smile = _Gesture(rig, "aniSmile", 2.1).tilt((0.5, 8), (0.95, -8), (1.4, 8), (1.75, -2))
    smile.arms("lr", (0.15, HEM_HELD), (0.5, CLASPED), (1.6, CLASPED)).move(
        "hips", (0.5, -4, -3), (0.95, 4, -3), (1.4, -4, -3)
    )
    smile.face((0.25, "happy", "open"), (0.8, "happy", "laugh"), (1.6, "happy", "smile"))

    wow = _Gesture(rig, "aniWow", 2).hop(0.3, 30).gaze((0.25, 0, -0.6), (0.5, 0, 0.6), (1.4, 0, 0.2))
    wow.arms("lr", (0.2, Arm(16, 18, 22)), (0.5, RAISED), (0.85, ON_CHEEK), (1.5, ON_CHEEK))
    wow.turn("head", (0.8, 0), (1.05, 5), (1.35, -5)).face(
        (0.12, "shut", "smile"), (0.32, "starry", "wow"), (1, "starry", "laugh")
    )


def _tricks(rig):
    wand = (
        _Gesture(rig, "aniWand", 2.6)
        .tilt((0.5, -5), (1.15, 7), (1.4, -6), (2, -4))
        .arms("l", (0.5, OPEN), (2, HEM_HELD))
    )
    flourish = ((0.5, WAVING), (0.72, Arm(58, 112, 100)), (0.94, Arm(84, 150, 160)), (1.15, Arm(104, 168, 178)))
    wand.arms("r", *flourish, (1.35, Arm(88, 128, 128)), (1.55, Arm(92, 138, 146)), (2.05, Arm(90, 136, 144)))
    wand.keys.show("wand", (0, "wand"), (2.5, None)).fade("wand", (0.1, 0), (0.4, 1), (2.1, 1), (2.4, 0))
    wand.burst("spell", 1.33, (-6, 24), 1.5).turn("spell", (1.33, 0), (2.2, -70))
    wand.face((0.3, "aside", "smile"), (1.3, "starry", "laugh"), (1.8, "wink", "open"))

    antlers, flapped = Arm(100, 176, 178), Arm(98, 166, 132)
    silly = _Gesture(rig, "aniFunnyface002", 2.2).tilt((0.5, 9), (0.85, -9), (1.2, 9), (1.55, -9))
    silly.arms("lr", *((0.45 + 0.18 * i, (antlers, flapped)[i % 2]) for i in range(8)))
    silly.face((0.2, "shut", "kiss"), (0.4, "crossed", "tongue"), (1.35, "wink", "tongue"), (1.75, "happy", "laugh"))

    kiss = (
        _Gesture(rig, "aniFunnyface005", 2.3)
        .tilt((0.55, -6), (0.9, -7), (1.2, 9), (1.8, 7))
        .arms("l", (0.5, ON_HIP), (1.8, ON_HIP))
    )
    kiss.arms("r", (0.55, Arm(2, -165, -170)), (0.9, Arm(0, -168, -176)), (1.25, Arm(58, 100, 118)), (1.8, OPEN))
    kiss.point_toe("l", 0.9, 2.1).burst("kiss", 1.05, (170, 110), 1.3)
    kiss.face((0.35, "shut", "kiss"), (1.05, "wink", "kiss"), (1.5, "wink", "open"))


@subject
def skeleton(out):
    rig = _build()
    for add in (_idle, _glances, _greetings, _tricks):
        add(rig)
    for animation in rig.animations.values():
        animation.rest(" ".join(BONES), eyes="open", mouth="smile", wand=None, spell=None, kiss=None)

    # It plays over the others, and rests on its first frame: there it must leave her own mouth showing.
    syllables = (None, "open", "wow", None, "laugh", "open", None, "wow", "open", None)
    rig.animation("aniTalk", 1.1).show("talk", *((0.11 * i, mouth) for i, mouth in enumerate(syllables)))
    rig.write(out, "game/skeleton/p001/mirel")
