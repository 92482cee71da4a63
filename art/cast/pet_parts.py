"""What a pet is made of, and the features that several pets have in common."""

from dataclasses import dataclass

from art.cast.pet_plan import ARM, CHEEK, EYE, EYE_RADIUS, HEAD, LEG, MOUTH_CENTRE, SHOULDER, TORSO
from art.kit.colour import BERRY, BUTTER, SILVER, VIOLET, WHITE, alpha, linear, outline_of
from art.kit.drawing import Drawing, flat, group, shaded, stroke
from art.kit.faces import MOUTH, blush, eye, mouth, shut_eye
from art.kit.shapes import box, circle, egg, oval, pill, sparkle, symmetric, twin_blob
from art.wardrobe.pet_horns import HORNS

ROSY = "#FFB7CF"
LIP = "#74335A"
TEAR = "#9FE0FF"

# The eyes (left, right) and the mouth of each mood.
MOODS = {
    "open": ("open", "open", "smile"),
    "calm": ("open", "open", "closed"),
    "happy": ("happy", "happy", "laugh"),
    "wink": ("open", "happy", "laugh"),
    "wow": ("starry", "starry", "wow"),
    "hungry": ("starry", "starry", "lick"),
    "sad": ("sad", "sad", "sad"),
    "shut": ("shut", "shut", "closed"),
}


@dataclass(frozen=True, eq=False)
class Pet:
    """Every drawing is placed in the pet's own space."""

    name: str
    number: int
    fur: str
    iris: str
    head: Drawing
    nose: Drawing
    ear: Drawing
    ear_root: tuple
    torso: Drawing
    arm: Drawing
    leg: Drawing
    tail: Drawing
    mane: Drawing = None
    fringe: Drawing = None
    floppy_ears: bool = False
    lashes: bool = True
    teeth: bool = False
    mouth_at: tuple = MOUTH_CENTRE
    mouth_scale: float = 1
    horn: int = 101

    def eyes(self, side):
        """Every look of one eye; `side` is -1 for the left."""
        brow_colour = outline_of(self.fur)
        brow = stroke("M-14,88Q6,98 26,88", brow_colour, 7, 0.75).scale(side, 1)
        worried = stroke("M-26,94Q0,74 34,72", brow_colour, 8).scale(side, 1)
        ball = eye(EYE_RADIUS, self.iris, self.lashes, side)
        white = flat(oval(110, 128).at(side * 2, -1), WHITE)
        welling = flat("M-50,-28Q-24,-42 0,-34Q26,-26 50,-32Q48,-68 0,-68Q-48,-68 -50,-28Z", TEAR, 0.8)
        stars = flat(sparkle(34, waist=0.25).at(-6, 10), WHITE) + flat(sparkle(14).at(24, -28), BUTTER)
        looks = {
            "open": group(brow, white, ball),
            "shut": shut_eye(EYE_RADIUS, False, self.lashes, side) + brow,
            "happy": shut_eye(EYE_RADIUS, True, self.lashes, side).at(0, -8) + brow,
            "sad": group(worried, white, ball, welling, stroke("M-28,-48Q-16,-56 0,-56", WHITE, 6)),
            "starry": group(brow.at(0, 6), white, ball, stars),
        }
        return {name: look.at(side * EYE[0], EYE[1]) for name, look in looks.items()}

    def mouths(self):
        lips = stroke("M-42,6Q-22,-16 0,8Q22,-16 42,6", LIP, 7)
        teeth = self.teeth and shaded(box(28, 26, 8).at(0, -9), WHITE, stroke("M0,4V-22", SILVER, 3), line=3, depth=0)

        def opened(half, depth):
            gap = symmetric(f"M0,8Q{half * 0.5},-9 {half},-1C{half},{-depth * 0.7} {half * 0.5},{-depth} 0,{-depth}")
            tongue = flat(oval(half * 1.6, depth * 0.95).at(0, -depth * 0.92), "#FF8FB0").clip(gap)
            return group(flat(gap, MOUTH), tongue, stroke(gap, LIP, 5), teeth, lips)

        tongue = shaded(pill(34, 46).turn(25).at(24, -14), "#FF8FB0", stroke("M21,-6L27,-20", BERRY, 3), line=4)
        puffed = stroke("M-40,16Q-26,0 -40,-18M40,16Q26,0 40,-18M-32,0Q-16,-14 0,4Q16,-14 32,0", LIP, 7)
        looks = {
            "smile": opened(25, 38),
            "closed": group(teeth, lips),
            "laugh": opened(38, 56),
            "wow": mouth(76, "wow").at(0, -18),
            "sad": stroke("M-28,-22Q0,8 28,-22", LIP, 7),
            "chew": puffed,
            "lick": tongue + lips,
        }
        return {name: look.scale(self.mouth_scale).at(self.mouth_at) for name, look in looks.items()}

    def portrait(self, mood="open"):
        """The head with its horn, where it is on the figure. See MOODS."""
        return group(self._behind_head(), self._face(mood), self.nose)

    def figure(self, mood="open", wave=0):
        """The whole pet standing on the origin, with its right arm raised by `wave` degrees."""
        arms = self.arm.mirror() + self.arm.turn(wave, SHOULDER)
        return group(self.tail, self._behind_head(), self.leg.both(), self.torso, self._face(mood), arms, self.nose)

    def _behind_head(self):
        return group(self.mane, not self.floppy_ears and self.ear.both())

    def _face(self, mood):
        left, right, lips = MOODS[mood]
        features = (self.eyes(-1)[left], self.eyes(1)[right], self.mouths()[lips])
        return group(self.head, features, self.floppy_ears and self.ear.both(), self.fringe, HORNS[self.horn])


def head(fur, *marks, shape=HEAD, ink=None):
    glints = stroke("M-22,-6L-14,10M-2,-8L6,8M18,-8L26,8", WHITE, 5, 0.75)
    cheek = (blush(104, "#FF8FB5") + glints).at(CHEEK)
    return shaded(shape, fur, marks, cheek, cheek.at(-2 * CHEEK[0], 0), depth=15, ink=ink)


def torso(fur, *marks, shape=TORSO):
    under_chin = flat(oval(250, 90).at(0, 298), VIOLET, 0.18)
    return shaded(shape, fur, marks, under_chin)


def tummy(colour):
    return flat(egg(156, 176).at(0, 178), colour)


def arm(fur, *marks):
    """Its outline fades towards the shoulder, so that it grows out of the body."""
    ink = outline_of(fur)
    return shaded(ARM, fur, marks, ink=linear((0.1, alpha(ink, 0)), (0.22, ink), angle=-6), sheen=0)


def hoofed(fur, hoof, *marks):
    """An arm and a leg."""
    tip = shaded(oval(130, 80).turn(32).at(186, 124), hoof, line=4, sheen=0.3)
    foot = shaded("M0,42Q65,28 135,44V-20H0Z", hoof, stroke("M26,22Q34,16 48,16", WHITE, 6, 0.6), line=4)
    return {"arm": arm(fur, marks, tip), "leg": shaded(LEG, fur, marks, foot)}


def pawed(fur, sock, *marks):
    """An arm and a leg."""
    ink = outline_of(fur)
    fingers = stroke("M168,124L163,140M191,135L182,149", ink, 5)
    toes = stroke("M54,0Q50,12 54,24M84,0Q88,12 84,24", ink, 5)
    return {
        "arm": arm(fur, marks, flat(circle(52).at(182, 136), sock), fingers),
        "leg": shaded(LEG, fur, marks, flat(oval(140, 104).at(68, 4), sock), toes),
    }


def button_nose(w, colour, y=404):
    """A soft triangle, joined to the lips."""
    shape = twin_blob((0, 0.3), (0.42, 0.22), (0.44, -0.04), (0, -0.36)).scale(w)
    shine = flat(oval(w * 0.34, w * 0.15).at(-w * 0.12, w * 0.13), WHITE, 0.75)
    return stroke(f"M0,{y}V{MOUTH_CENTRE[1] + 9}", LIP, 6) + shaded(shape, colour, shine, line=4).at(0, y)


def shine(line, width=10):
    """A glint along hair: a long dash and a dot."""
    return stroke(line, WHITE, width, 0.7, dash=(70, 22))
