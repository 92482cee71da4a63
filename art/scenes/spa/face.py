"""What lies on a pet's face before the painting: dirt and the sheet mask. The origin is the middle of the face."""

import random

from art.cast.pet_plan import DIRT_SIZE, EYE, FACE_CENTRE, HEAD
from art.cast.pets import PETS
from art.kit.colour import BERRY, BLOSSOM, BUTTER, COCOA, CREAM, GOLD, LEAF, LILAC, MEADOW, MINT, ORANGE, SKY
from art.kit.colour import TEAL, WHITE, darken, lighten, linear
from art.kit.drawing import flat, group, pattern, shaded, stroke
from art.kit.geometry import polar
from art.kit.motifs import sprig
from art.kit.shapes import circle, drop, flower, heart, leaf, limb, oval, pebble, sparkle, star, twin_blob, weld
from art.kit.subject import subject

FOLDER = "game/03_minigames/p005"

FACE = HEAD.at(0, -FACE_CENTRE[1])
EYE_AT = (EYE[0], EYE[1] - FACE_CENTRE[1])
EYE_HOLES = oval(136, 150).at(EYE_AT).both()
MASK_SIZE = (480, 400)
DISH_MASK_SIZE = (200, 156)

_MUD = "#A67B5B"
# Hair hides these pets' foreheads from this height up.
_HAIRLINE = {"sheep": 84, "unicorn": 64, "cow": 104}
_MUZZLES = {
    "unicorn": oval(150, 118).at(0, -126),
    "elephant": twin_blob((0, 6), (40, -20), (56, -80), (104, -130), (120, -230), (0, -240))
    | oval(190, 110).turn(20).at(116, -176),
    "cow": oval(282, 156).at(0, -138),
    "dog": oval(140, 140).at(0, -106),
}
_MASK_LOOKS = {
    "sheep": (MINT, flat(leaf(30).centred().turn(30), LEAF)),
    "unicorn": (LILAC, flat(star(14), BUTTER)),
    "elephant": (BLOSSOM, flat(heart(26), BERRY)),
    "kitty": (SKY, flat(drop(20), WHITE)),
    "mouse": (BUTTER, flat(flower(15), ORANGE) + flat(circle(4), WHITE)),
    "cow": (MEADOW, flat(flower(15), WHITE) + flat(circle(4.5), GOLD)),
    "dog": (lighten(TEAL, 0.2), flat(sparkle(17, waist=0.3), WHITE)),
}


def muzzle(pet):
    """The part round the nose and mouth that stays bare."""
    return _MUZZLES.get(pet.name, oval(128, 128).at(0, -108))


def _splat(w, seed):
    chance = random.Random(seed)
    arms = [polar(w * chance.uniform(0.36, 0.5), 60 * i + chance.uniform(-20, 20)) for i in range(6)]
    shape = weld(
        pebble(w * 0.76, w * 0.66, seed),
        *(limb((0, 0, w * 0.17), (x * 0.7, y * 0.6, w * 0.08), (x, y * 0.88, w * 0.1)) for x, y in arms),
    )
    grit = flat(circle(w * 0.035), darken(_MUD, 0.35)).scatter([(w * 0.14, -w * 0.1), (-w * 0.06, -w * 0.18)])
    gleam = flat(oval(w * 0.2, w * 0.09).turn(30).at(-w * 0.12, w * 0.12), WHITE, 0.45)
    spray = (flat(circle(chance.uniform(4, 8)).at(polar(w * 0.64, chance.uniform(0, 360))), _MUD) for _ in range(4))
    return group(spray, shaded(shape, _MUD, grit, gleam, line=1.6, ink=darken(COCOA, 0.3)))


def dirt(pet):
    """Mud on both cheeks and the brow, as after a roll in the garden."""
    brow = min(_HAIRLINE.get(pet.name, 200) - 18, 122)
    places = ((-176, -96, 124), (172, -108, 112), (-14, brow - 16, 104), (196, 20, 72), (-92, -162, 66))
    if pet.name not in _HAIRLINE:
        places += ((-140, 112, 84), (112, 132, 70))
    splats = group(_splat(w, 10 * pet.number + i).at(x, y) for i, (x, y, w) in enumerate(places))
    smears = stroke("M-226,30Q-208,10 -186,4M-228,4Q-212,-14 -190,-20M60,-176Q86,-174 108,-160", _MUD, 11, 0.7)
    leaves = sprig(58).turn(-50).at(168, -100) + sprig(46, MEADOW).turn(40).at(-170, -92)
    return (smears + splats + leaves).clip(FACE.scale(0.985)).scale(-1 if pet.number % 2 else 1, 1)


def sheet_mask(pet):
    colour, motif = _MASK_LOOKS[pet.name]
    top = min(_HAIRLINE.get(pet.name, 200) + 30, 160)
    outline = twin_blob((0, top), (122, top - 10), (206, 72), (231, -36), (205, -124), (118, -178), (0, -190))
    holes = (EYE_HOLES, muzzle(pet))
    ink = darken(colour, 0.4)
    stitches = stroke(outline.scale(0.94), WHITE, 4, 0.9, dash=(9, 10))
    sheet = shaded(
        outline,
        linear(lighten(colour, 0.4), colour),
        pattern(motif.fade(0.75), outline, (74, 50)),
        stroke(f"M-196,30Q-184,66 -140,{top - 44}", WHITE, 12, 0.6),
        stitches,
        [stroke(hole, CREAM, 18) for hole in holes],
        [stroke(hole, ink, 7) for hole in holes],
        ink=ink,
    )
    return sheet.cut(holes[0]).cut(holes[1])


def sticker_area(pet):
    """A sticker may be dropped wherever this shows at all, but lands by chance only where it is solid."""
    brow = _HAIRLINE.get(pet.name, 130)
    cheeks = flat(oval(64, 70).at(178, -108), WHITE).both()
    return flat(FACE, WHITE, 0.1) + cheeks + flat(oval(330, 50).at(0, max(brow, 100) + 10), WHITE)


@subject(each=PETS)
def pictures(out, pet):
    out.picture(f"{FOLDER}/pattern/pet{pet.number:03}/dirty_h.png", dirt(pet), DIRT_SIZE)
    out.picture(f"{FOLDER}/decopanel/{pet.number:03}.png", sticker_area(pet), DIRT_SIZE)
    mask = sheet_mask(pet)
    out.picture(f"{FOLDER}/mask/facial{pet.number:03}.png", mask, MASK_SIZE)
    out.icon(f"{FOLDER}/mask001/{pet.number:03}.png", mask.turn(6).pen(0.8), *DISH_MASK_SIZE)
    out.icon(f"{FOLDER}/mask002/{pet.number:03}.png", mask, MASK_SIZE[0] // 2, MASK_SIZE[1] // 2)
