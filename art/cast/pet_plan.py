"""The body plan that all seven pets share, so that one wardrobe and one set of face pictures fit them all.

The feet stand on the origin. Of a pair, the part on the picture's right is the one drawn; "l" in a name means the
picture's left.
"""

from art.kit.geometry import path
from art.kit.rig import Swap
from art.kit.shapes import limb, twin_blob

HEIGHT = 920
PEN = 1.8  # pets are mostly shown at about half size

FACE_CENTRE = (0, 480)
HEAD = twin_blob((0, 680), (128, 660), (214, 580), (245, 445), (218, 348), (126, 294), (0, 280))
EYE = (108, 462)
EYE_RADIUS = 50
CHEEK = (172, 380)
MOUTH_CENTRE = (0, 368)
HORN_BASE = (0, 655)

NECK = (0, 300)
BELLY = (0, 195)
WAIST = (0, 185)
TORSO = twin_blob((0, 325), (78, 305), (112, 235), (131, 150), (104, 88), (0, 70))
SHOULDER = (98, 245)
HAND = (166, 160)
ARM = limb((*SHOULDER, 29), (137, 208, 35), (*HAND, 37))
HIP = (62, 120)
LEG = path("M14,140C14,100 22,70 19,38Q16,0 52,0H84Q122,0 118,34C116,54 108,62 110,84L116,140Z")
TAIL_ROOT = (100, 125)
WING_HINGE = (50, 340)
# Where rubbish gets stuck: the bone that it moves with, and the place.
RUBBISH = (
    ("head", (-160, 610)),
    ("head", (180, 570)),
    ("head", (-190, 350)),
    ("body", (70, 210)),
    ("body", (-70, 100)),
)

# The places over which the game stretches what the child has painted. A wing keeps the shape of its picture,
# and is large enough to show past the head.
PAINT_SIZE = (600, 680)
DIRT_SIZE = (520, 440)
WING_SIZE = (472 * 1.55, 668 * 1.55)
WING_CENTRE = (WING_HINGE[0] + WING_SIZE[0] / 2, WING_HINGE[1] + 80)


def _region(*box):
    return Swap(box, density=0.6, pen=PEN)


# The slots that clothes go into.
REGIONS = {
    "dujiao": Swap((-90, 620, 90, 920), density=0.85, pen=PEN),
    "hat": _region(-340, 530, 340, 930),
    "hath": _region(-340, 500, 340, 680),
    "ling": _region(-130, 150, 130, 350),
    "body": _region(-180, 30, 180, 350),
    "bodyq": _region(-150, 100, 150, 310),
    "skirt": _region(-240, 0, 240, 220),
    "skirtq": _region(-220, 30, 220, 220),
    "skirth": _region(-290, 20, 290, 365),
    "skirtyu": _region(-150, 20, 320, 220),
    "armr": _region(40, 140, 200, 300),
    "arml": _region(-200, 140, -40, 300),
    "legr": _region(0, 10, 130, 160),
    "legl": _region(-130, 10, 0, 160),
    "shoesr": _region(-10, -40, 190, 120),
    "shoesl": _region(-190, -40, 10, 120),
}


def paired(parts):
    """Spells out {slot: drawing}: "arm", "leg" and "shoes" stand for a right part and its mirror image."""
    slots = {}
    for name, drawing in parts.items():
        slots |= {name: drawing} if name in REGIONS else {name + "r": drawing, name + "l": drawing.mirror()}
    return slots
