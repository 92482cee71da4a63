"""The first scene: a muddy pet with five pieces of rubbish on it, and a hungry bin."""

from art.cast.pet_plan import RUBBISH
from art.kit.colour import BERRY, BUTTER, CHERRY, COCOA, CREAM, GOLD, LEAF, LILAC, MINT, ORANGE, SILVER, TEAL, WHITE
from art.kit.colour import darken, lighten
from art.kit.drawing import flat, ground_shadow, group, shaded, stroke, tube
from art.kit.faces import face
from art.kit.layout import Layout
from art.kit.motifs import daisy, pearl, sprig
from art.kit.shapes import box, drop, oval, pill, polygon, symmetric
from art.kit.subject import subject
from art.scenes.care.pet import MUDDY, PICTURES, PLACEHOLDER, SHADOW, on_pet, wear
from art.scenes.care.places import garden

FEET, PET_SCALE = (750, 72), 0.7
BIN = (1143, 60)
# Where the pieces come to lie, each behind the bin's front and in front of the one before.
_HEAP = ((-52, 226), (50, 228), (0, 246), (-34, 212), (36, 210))


def _autumn_leaf():
    outline = symmetric("M0,52Q14,40 13,24Q26,34 38,28Q38,12 26,2Q42,2 46,-10Q30,-32 0,-30")
    veins = stroke("M0,-30V34M0,-16L28,-10M0,-16L-28,-10M0,-6L24,18M0,-6L-24,18", lighten(GOLD, 0.4), 3)
    return (tube("M0,-26Q0,-42 8,-50", COCOA, 4, 1.5) + shaded(outline, ORANGE, veins)).turn(28)


def _banana_skin():
    flap = shaded("M-6,22C20,26 26,-6 52,-8C44,-30 8,-28 -4,-4Z", GOLD)
    front = shaded("M-15,20C-22,-8 -14,-34 2,-46C18,-30 20,-6 15,20Z", BUTTER, stroke("M0,10Q-2,-14 2,-32", GOLD, 3))
    neck = shaded("M-16,14Q-12,36 -5,44H7Q14,34 16,14Q0,6 -16,14Z", BUTTER)
    return group(flap.both(), shaded(box(13, 14, 4), COCOA).at(1, 47), front, neck).turn(-18)


def _apple_core():
    flesh = shaded(symmetric("M0,26H28Q6,0 28,-26H0"), CREAM, flat(drop(7), COCOA).scatter([(-5, 2), (6, -5)]))
    peel = shaded(symmetric("M0,38C16,48 38,40 37,22Q28,16 19,21Q10,14 0,20"), CHERRY, gloss=True)
    return group(tube("M0,36Q0,48 6,54", COCOA, 4, 1.5), sprig(26).turn(62).at(0, 44), flesh, peel, peel.flip()).turn(
        20
    )


def _sweet_wrapper():
    twist = shaded("M20,0L46,24Q54,12 49,6Q57,0 49,-7Q54,-14 46,-24Z", LILAC, stroke("M26,0L44,9M26,0L44,-9", WHITE, 2))
    stripes = stroke("M-8,-30L8,30", WHITE, 7).repeat(3, 19).at(-19, 0)
    crumpled = polygon((-28, -8), (-20, 24), (2, 18), (22, 25), (29, 0), (20, -23), (0, -18), (-20, -25), r=9)
    return (twist.both() + shaded(crumpled, BERRY, stripes)).turn(34)


def _fish_bone():
    ribs = tube("M4,24Q-6,0 4,-24M-12,20Q-21,0 -12,-20M-26,13Q-32,0 -26,-13M20,0H-38", WHITE, 5, 2.2)
    head = shaded("M18,26C38,24 52,8 54,0C52,-8 38,-24 18,-26Q10,0 18,26Z", SILVER)
    eye = stroke("M27,3L36,12M27,12L36,3", darken(SILVER, 0.8), 3)
    return group(shaded("M-34,0L-56,22Q-48,0 -56,-22Z", SILVER), ribs, head, eye).turn(-30)


PIECES = (_autumn_leaf, _banana_skin, _apple_core, _sweet_wrapper, _fish_bone)


def _bin_back():
    """Stands on the origin, with its lid thrown open."""
    lid = shaded(oval(196, 104), MINT, shaded(oval(150, 72), lighten(MINT, 0.4), line=0)) + pearl(13, GOLD).at(0, 58)
    mouth = shaded(oval(224, 62), lighten(MINT, 0.3), flat(oval(196, 44), darken(TEAL, 0.55)))
    return group(ground_shadow(250, 46).at(0, 6), lid.turn(-10).at(10, 256), mouth.at(0, 196))


def _bin_front():
    handle = tube("M98,150C132,156 130,108 94,112", GOLD, 9).both()
    ribs = stroke("M-72,160L-60,26M72,160L60,26", lighten(MINT, 0.5), 7)
    band = stroke("M-100,34Q0,4 100,34", TEAL, 14)
    body = shaded(symmetric("M0,170Q80,170 106,188L88,22Q84,0 0,-2"), MINT, ribs, band, face(140, LEAF).at(0, 104))
    rim = tube("M-106,195C-100,160 100,160 106,195", lighten(MINT, 0.45), 16, 3)
    pedal = shaded(pill(62, 18), GOLD).at(0, 2)
    return group(handle, body, rim, pedal, daisy(17, WHITE).at(-70, 170))


@subject
def tidying(out):
    with Layout(out, "game/json/p007_care001.json", f"{PICTURES}/tidying") as scene:
        scene.backdrop("bg", garden())
        scene.sprite("pet_s", SHADOW.scale(PET_SCALE), FEET)
        scene.skeleton("pet", PLACEHOLDER, FEET, scale=PET_SCALE)
        wear(scene, "dirty", MUDDY, FEET, PET_SCALE)

        bin_ = scene.sprite("bin", _bin_back(), BIN, box=(-134, -20, 134, 336))
        for number, place in enumerate(_HEAP, 1):
            bin_.layer(f"pos{number:02}", place)
        bin_.sprite("bin_f", _bin_front())

        for number, (piece, (_, bone)) in enumerate(zip(PIECES, RUBBISH), 1):
            picture = piece().fit(100).sticker(3)
            scene.sprite(f"trash{number:03}", picture, on_pet(FEET, PET_SCALE, bone), size=110)
