"""Mirel's measurements, limbs and face.

Her feet stand on the origin. Things on her head are drawn round the middle of her face, things on an arm hang straight
down from the shoulder, and things on a leg stand on the origin; each is the one on the picture's right.
"""

from art.kit.colour import BERRY, BLOSSOM, CREAM, INK, WHITE, alpha, linear, radial
from art.kit.drawing import flat, group, shaded, stroke
from art.kit.faces import MOUTH, blush
from art.kit.geometry import path
from art.kit.motifs import pearl, shiny_star
from art.kit.shapes import circle, heart, limb, oval, rect, sparkle, star, symmetric

HEAD = (0, 566)
NECK = (0, 484)
WAIST = (0, 372)
SHOULDER = (44, 448)
HIP = (25, 320)
EYE = (44, -16)
LIPS = (0, -57)

ARM_ANGLE = 24
UPPER_ARM = 76
FOREARM = 68

SKIN = "#FFE3D0"
SKIN_SHADE = "#FBC6B2"
SKIN_LINE = "#C9847E"
BROW = "#A86A5A"

FACE = symmetric("M0,94C60,94 95,58 95,4C95,-12 95,-26 89,-41C78,-68 34,-90 0,-90")
LEG = path(
    "M-24,330C-25,270 -19,215 -17,186C-20,140 -11,90 -11,52C-10,40 -14,26 -13,14C-12,0 18,0 19,13"
    "C19,26 11,40 11,52C11,90 24,140 19,186C23,215 29,270 24,330Z"
)
HAND = path(
    "M-8,2C-9,-5 -13,-8 -18,-15C-22,-22 -16,-26 -12,-21L-9,-17C-10,-26 -9,-37 -3,-38C1,-41 5,-40 7,-37"
    "C13,-36 14,-26 13,-18C12,-10 9,-5 8,2C6,9 -6,9 -8,2Z"
).scale(1.12)


def on_head(drawing):
    return drawing.at(HEAD)


def on_arm(drawing):
    return drawing.turn(ARM_ANGLE).at(SHOULDER)


def on_leg(drawing):
    return drawing.at(HIP[0], 0)


def flesh(shape, *inside, colour=SKIN, shade=SKIN_SHADE, ink=SKIN_LINE, depth=4):
    """Skin takes a warm shade; the usual violet one would turn it grey."""
    lit = flat(shape.at(-depth, depth * 0.6), colour)
    return shaded(shape, shade, lit, *inside, ink=ink, line=2.6, depth=0, sheen=0)


def below_joint(drawing, y):
    """Drops the top of a limb's lower half, so that no outline crosses the joint at height `y`."""
    return drawing.clip(rect(-90, y - 200, 90, y))


def upper_arm(**colours):
    return flesh(limb((0, 0, 14), (0, -UPPER_ARM, 11.5)), **colours)


def forearm(**colours):
    shape = limb((0, -UPPER_ARM, 11.5), (0, -UPPER_ARM - 22, 12), (0, -UPPER_ARM - FOREARM, 8.6))
    elbow = flat(circle(9).at(-1.2, -UPPER_ARM), colours.get("colour", SKIN))
    return below_joint(flesh(shape, **colours), -UPPER_ARM) + elbow


def hand(**colours):
    fingers = stroke("M-2,-42L-2,-31M7,-41L6,-31", colours.get("ink", SKIN_LINE), 1.6)
    wrist = flat(circle(6.6).at(-0.8, 0), colours.get("colour", SKIN))
    return (below_joint(flesh(HAND, fingers, depth=3, **colours), 0) + wrist).at(0, -UPPER_ARM - FOREARM)


def leg():
    return flesh(LEG, blush(26).fade(0.4).at(0, 186), depth=5)


def torso():
    shape = symmetric("M0,505H14V478C14,466 30,466 44,461C58,455 44,430 38,415L30,372C40,350 46,335 46,315H0")
    chin_shadow = flat(oval(70, 44).at(0, 492), SKIN_SHADE)
    slip = shaded(symmetric("M0,432Q20,440 39,434L31,372Q46,340 48,304Q25,296 0,296"), CREAM)
    return flesh(shape, chin_shadow, depth=2) + slip


def bust(bottom):
    """Her neck and shoulders, rounded off at that height for a portrait."""
    outline = symmetric(f"M0,450Q22,450 28,469C64,466 76,440 76,{bottom + 20}Q40,{bottom} 0,{bottom}")
    blouse = shaded(outline, BLOSSOM, stroke(f"M46,420V{bottom}", BERRY, 2.4, 0.6).both())
    collar = shaded("M0,452C2,424 44,430 42,466L24,472Q16,454 0,452Z", WHITE)
    return torso().clip(rect(-30, 440, 30, 510)) + blouse + collar.both() + pearl(6, BERRY).at(0, 450)


def head():
    ear = flesh(oval(26, 36).turn(-15), stroke("M0,8Q8,4 2,-7", SKIN_LINE, 2, 0.6), depth=2).at(97, -24)
    cheek = blush(46, "#FF9DB0") + stroke("M-8,-3l3,6M0,-3l3,6M8,-3l3,6", WHITE, 1.8, 0.65)
    return group(ear.both(), pearl(5).at(98, -44).both(), flesh(FACE, cheek.at(62, -49).both()))


def _open_eye(side, look, glint):
    white = path("M-24,-8C-26,16 -12,27 2,27C17,27 27,14 26,-5C25,-20 15,-27 1,-27C-13,-27 -23,-20 -24,-8Z")
    lid = path("M-26,-4C-28,20 -13,31 2,31C16,31 25,23 29,14Q34,13 38,16Q35,5 27,1C24,16 15,24 2,24S-23,15 -26,-4Z")
    lashes = path("M22,22Q30,23 35,29Q32,18 26,15ZM13,28Q21,30 25,36Q24,26 19,23Z")
    iris = group(
        flat(oval(45, 55), "#33307A"),
        flat(oval(40, 50), linear("#37358A", (0.5, "#4A8FE6"), "#9DEBFA")),
        flat(oval(26, 12).at(0, -15), "#D2FAFF", 0.6),
        flat(oval(24, 30).at(0, 2), INK),
        glint,
    )
    return group(
        flat(white.scale(side, 1), linear("#DDD5F0", (0.4, WHITE))),
        iris.at(look[0] - side, look[1]).clip(white.scale(side, 1)),
        group(flat(lid, INK), flat(lashes, INK), stroke("M8,-27Q18,-25 23,-17", SKIN_LINE, 1.8)).scale(side, 1),
    )


def _shut_eye(side, happy):
    arch = (
        "M-23,-10C-16,16 18,16 26,-8C16,7 -13,7 -23,-10Z"
        if happy
        else "M-24,-3C-14,-24 18,-24 27,-2C16,-16 -13,-16 -24,-3Z"
    )
    lashes = "M23,-3L34,1M18,3L27,11" if happy else "M24,-7L34,-9M18,-13L26,-20M9,-16L13,-24"
    return group(flat(arch, INK), stroke(arch, INK, 2), stroke(lashes, INK, 2.8)).scale(side, 1)


def _eyes(look=(0, 0), shut=(), happy=False, brows=0, squint=0, starry=False, height=1):
    shine = flat(sparkle(15, waist=0.25).at(-3, 5) if starry else oval(15, 16).at(-8, 10), WHITE)
    glint = shine + flat(circle(3.8).at(10, -10), WHITE) + flat(circle(1.9).at(10, 11), WHITE, 0.9)

    def one(side):
        gaze = (look[0] - side * squint, look[1])
        ball = _shut_eye(side, happy) if side in shut else _open_eye(side, gaze, glint)
        brow = flat("M-12,5Q6,10 22,-3Q6,5 -12,2Z", BROW).scale(side, 1).at(0, 42 + brows)
        return (brow + ball.scale(1, height, about=(0, -27))).at(side * EYE[0], EYE[1])

    nose = stroke("M-3,-37Q0,-40 4,-36", SKIN_LINE, 2.2, 0.8)
    return one(-1) + one(1) + nose


def _open_mouth(outline, teeth=False):
    top, bottom = outline.bounds.top, outline.bounds.bottom
    inside = group(flat(oval(22, 15).at(0, bottom + 2), "#FF8FA8"), teeth and flat(oval(36, 15).at(0, top), WHITE))
    return flat(outline, MOUTH) + inside.clip(outline) + stroke(outline, "#C4527A", 1.8)


def _smile():
    lip = flat("M-9,-2Q0,-13 9,-2Z", "#FF9DB0")
    return lip + stroke("M-15,4Q0,-10 15,4", "#B84A70", 2.8)


def _tongue():
    tongue = shaded("M-7,-1C-10,-22 14,-23 12,0Z", "#FF8FA8", stroke("M2,-3V-10", BERRY, 1.5), line=1.8, ink=BERRY)
    return tongue + stroke("M-16,5Q0,-8 17,5", "#B84A70", 2.8)


EYES = {
    "open": _eyes(),
    "shut": _eyes(shut=(-1, 1), brows=-2),
    "happy": _eyes(shut=(-1, 1), happy=True, brows=1),
    "wink": _eyes(shut=(1,), happy=True),
    "up": _eyes(look=(2, 7), brows=4),
    "down": _eyes(look=(0, -8), brows=-4, height=0.82),
    "aside": _eyes(look=(7, 1)),
    "starry": _eyes(starry=True, brows=5),
    "crossed": _eyes(squint=8, brows=4),
}

MOUTHS = {
    name: mouth.at(LIPS)
    for name, mouth in {
        "smile": _smile(),
        "open": _open_mouth(symmetric("M0,2Q6,2 11,4.5Q15,6 14.5,1C13,-8 7,-13 0,-13")),
        "laugh": _open_mouth(symmetric("M0,4Q8,4 15,7Q19,8 18.5,3C17,-10 9,-18 0,-18"), teeth=True),
        "wow": _open_mouth(oval(17, 22).at(0, -5)),
        "tongue": _tongue(),
        "kiss": shaded(heart(17), "#FF7FA0", stroke("M-5,0H5", MOUTH, 1.6), line=1.6, ink=BERRY).at(0, -3),
    }.items()
}


def talking(mouth):
    """A mouth on a patch of skin that hides whichever mouth is under it."""
    patch = flat(oval(56, 40).at(0, -61), radial(SKIN, (0.85, SKIN), alpha(SKIN, 0)))
    return patch + MOUTHS[mouth]


def wand():
    """Held in the hand, pointing the way the fingers do."""
    stick = shaded(limb((0, 0, 3.5), (0, -92, 3.5)), WHITE, stroke("M0,-20V-92", BLOSSOM, 8, dash=(0, 15)), line=2)
    tip = shiny_star(27) + flat(star(7), WHITE)
    return (stick + tip.turn(180).at(0, -104).glow("#FFF3B8", 10)).at(0, -UPPER_ARM - FOREARM - 14)
