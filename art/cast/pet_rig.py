"""Bakes the pets' skeletons and portraits."""

from art.cast.pet_motion import animate
from art.cast.pet_parts import TEAR
from art.cast.pet_plan import (
    BELLY,
    DIRT_SIZE,
    EYE,
    FACE_CENTRE,
    HIP,
    NECK,
    PAINT_SIZE,
    PEN,
    REGIONS,
    RUBBISH,
    SHOULDER,
    TAIL_ROOT,
    WAIST,
    WING_CENTRE,
    WING_HINGE,
    WING_SIZE,
)
from art.cast.pets import PETS
from art.kit.drawing import NOTHING, shaded
from art.kit.geometry import polar
from art.kit.rig import Rig
from art.kit.shapes import drop
from art.kit.subject import subject
from art.wardrobe.pet_horns import HORNS

# The spa shifts the face pack up from the bone "facial" by this much.
_FACIAL_SHIFT = {"sheep": -16, "mouse": 8, "cow": 46}
# Where soap lathers. At the temple the outline slips in and round the eye, so that the pet peeps out of its foam.
_TEMPLE = (250, EYE[1])
_ROUND_THE_EYE = [(EYE[0] + x, EYE[1] + y) for x, y in (polar(76, -30 * step) for step in range(13))]
_OUTLINE = ((110, 10), (135, 150), (195, 150), (130, 290), (225, 350))
_OUTLINE += (_TEMPLE, *_ROUND_THE_EYE, _TEMPLE, (215, 590), (120, 670))
# A flight holds fourteen pets, so only the face, which the spa shows at full size, gets a pixel for each point.
_COARSE = 0.8
_MANE_DENSITY = 0.62


def _add_bones(rig, pet):
    rig.bone("ground")
    rig.bone("centre", (0, 330), "ground")
    rig.bone_pair("leg", HIP, "centre")
    rig.bone("body", (0, 100), "centre")
    rig.bone("waterb", BELLY, "body")
    rig.bone("waist", WAIST, "body")
    rig.bone("cape", NECK, "body")
    rig.bone("tail", TAIL_ROOT, "body")
    rig.bone_pair("arm", SHOULDER, "body")
    rig.bone_pair("wing", WING_HINGE, "body")
    rig.bone("head", NECK, "body")
    rig.bone("crown", (0, 560), "head")
    rig.bone("locks", (0, 180), "head")
    rig.bone_pair("ear", pet.ear_root, "head")
    rig.bone("mask", FACE_CENTRE, "head")
    rig.bone("waterh", FACE_CENTRE, "head")
    rig.bone("facial", (0, FACE_CENTRE[1] - _FACIAL_SHIFT.get(pet.name, 0)), "head")
    rig.bone("face", FACE_CENTRE, "head")
    rig.bone_pair("yan", EYE, "face")
    rig.bone_pair("tear", (EYE[0] + 34, EYE[1] - 66), "face")
    rig.bone("nose", (0, 440), "face")
    rig.bone("zui", pet.mouth_at, "face")
    for number, (parent, place) in enumerate(RUBBISH, 1):
        rig.bone(f"trash{number}", place, parent)


def _add_slots(rig, pet):
    def clothes(bone, *slots, worn=NOTHING):
        for slot in slots:
            rig.swap(slot, bone, f"guest/{slot}/clothes000", REGIONS[slot], worn)

    def ears():
        rig.slot("earl", "earl", pet.ear.mirror(), density=_COARSE)
        rig.slot("earr", "earr", pet.ear, density=_COARSE)

    sides = (("l", -1), ("r", 1))
    for side, sign in sides:
        rig.blank("wing" + side, "wing" + side, (sign * WING_CENTRE[0], WING_CENTRE[1]), WING_SIZE)
    clothes("head", "hath")
    if pet.mane:
        rig.slot("mane", ["crown", "locks"], pet.mane, density=_MANE_DENSITY)
    clothes("cape", "skirth")
    rig.slot("tail", "tail", pet.tail, density=_COARSE)
    if not pet.floppy_ears:
        ears()
    for side, sign in sides:
        rig.slot("furleg" + side, "leg" + side, pet.leg.scale(sign, 1), density=_COARSE)
        clothes("leg" + side, "leg" + side, "shoes" + side)
    rig.slot("torso", "body", pet.torso, density=_COARSE)
    clothes("body", "body")
    clothes("waist", "skirtyu", "skirt", "skirtq")
    clothes("body", "bodyq", "ling")

    rig.slot("head", "head", pet.head)
    rig.blank("mask", "mask", FACE_CENTRE, PAINT_SIZE)
    rig.blank("dirty_h", "waterh", FACE_CENTRE, DIRT_SIZE)
    for side, sign in sides:
        rig.slot("eye" + side, "yan" + side, pet.eyes(sign))
    rig.slot("mouth", "zui", pet.mouths())
    for side, sign in sides:
        tear = shaded(drop(34), TEAR, gloss=True).at(sign * (EYE[0] + 34), EYE[1] - 66)
        rig.slot("tear" + side, "tear" + side, {"tear": tear}, hidden=True)
    if pet.floppy_ears:
        ears()
    if pet.fringe:
        rig.slot("fringe", "head", pet.fringe, density=_COARSE)
    clothes("head", "hat")
    clothes("head", "dujiao", worn=HORNS[pet.horn])
    for side, sign in sides:
        rig.slot("furarm" + side, "arm" + side, pet.arm.scale(sign, 1), density=_COARSE)
        clothes("arm" + side, "arm" + side)
    rig.slot("nose", "nose", pet.nose)  # last, as a trunk hangs over the shoulder
    rig.polygon("box1", "body", [*_OUTLINE, *((-x, y) for x, y in reversed(_OUTLINE))])


@subject(each=PETS)
def skeleton(out, pet):
    rig = Rig(pen=PEN)
    _add_bones(rig, pet)
    _add_slots(rig, pet)
    animate(rig, pet)
    rig.write(out, f"game/skeleton/p007/pet{pet.number:03}/pet{pet.number:03}")


@subject
def portraits(out):
    for pet in PETS:
        out.icon(f"game/01_common/character/pet/{pet.number:03}.png", pet.portrait().pen(0.7), 110, margin=1)
