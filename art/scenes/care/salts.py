"""The four bath salts, the swings that they come down on, and what each makes of the water."""

from typing import NamedTuple

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CREAM, GOLD, LEAF, LILAC, MINT, ORANGE, TEAL, VIOLET, WHITE
from art.kit.colour import WOOD, darken, lighten
from art.kit.drawing import Drawing, flat, group, pattern, shaded, stroke, tube
from art.kit.faces import face
from art.kit.geometry import polar
from art.kit.motifs import bow, daisy, pearl, sprig
from art.kit.scenery import strewn
from art.kit.shapes import circle, drop, flower, frill, heart, oval, pill, sparkle, spiral, star, twin_blob, wave
from art.kit.subject import subject
from art.scenes.care.pet import PICTURES
from art.scenes.care.tub import WATER, ripples

SIZE = 124


def _grains(colour, seed):
    return flat(circle(1.8), colour, 0.9).scatter(strewn(26, (-52, -52, 52, 52), seed))


def _strawberry():
    body = twin_blob((0, 42), (36, 42), (52, 12), (34, -32), (0, -54))
    seeds = pattern(flat(drop(5), CREAM), (-44, -44, 44, 30), (24, 20)).cut(oval(76, 44).at(0, -4))
    leaves = group(sprig(30).turn(angle) for angle in (95, -95, 140, -140, 180)).at(0, 46)
    berry = shaded(body, lighten(CHERRY, 0.2), seeds, face(70).at(0, -2))
    return group(berry, tube("M0,44Q0,54 6,58", LEAF, 5, 1.6), leaves)


def _star():
    dip = flat(frill(130, 50, 6).flip().at(0, -64), ORANGE)
    return shaded(star(58, inner=0.62, roundness=0.3), BUTTER, dip, _grains(WHITE, 2), face(66, eyes_mood="wink"))


def _mint_ball():
    bands = stroke(wave(130, 9, 3), WHITE, 11).scatter([(0, 30), (0, -36)])
    ball = shaded(circle(52), MINT, bands, _grains(TEAL, 3), face(70, TEAL, "happy").at(0, 2))
    return ball + sprig(30).turn(-60).at(24, 44) + daisy(17).at(22, 44)


def _heart():
    icing = stroke(heart(94), lighten(LILAC, 0.65), 4, dash=(0, 9))
    return shaded(heart(118), LILAC, icing, _grains(WHITE, 4), face(66, lashes=True).at(0, 4)) + bow(40).at(34, 42)


class Salt(NamedTuple):
    ball: Drawing
    colour: str
    accent: str
    crumb: object  # the shape of what floats out of it
    price: int = 0


SALTS = (
    Salt(_strawberry(), BLOSSOM, BERRY, heart(26)),
    Salt(_star(), BUTTER, ORANGE, star(14), price=5),
    Salt(_mint_ball(), MINT, TEAL, flower(14)),
    Salt(_heart(), LILAC, VIOLET, sparkle(16), price=5),
)


def swing(colour):
    """The salt sits on the origin; the ropes run up out of the picture."""
    rope = tube("M74,-62V310", CREAM, 5, 1.6) + stroke("M74,-62V310", darken(WOOD, 0.05), 5, dash=(1, 13))
    lace = shaded(frill(160, 26, 6), colour).at(0, -70)
    board = shaded(pill(184, 22), lighten(WOOD, 0.25)).at(0, -64)
    return group(rope.both(), lace, board, (bow(40, colour).at(74, 40) + pearl(8, GOLD).at(74, -52)).both())


def coloured_water(salt):
    """Swirls seen from the side, to lie exactly over the plain water."""
    squash = WATER.bounds.height / WATER.bounds.width
    swirl = spiral(270, 3)
    places = (polar(150 if index % 2 else 215, 26 * index) for index in range(14))
    crumbs = flat(salt.crumb, WHITE).scale(1, 0.7).scatter((x, y * squash) for x, y in places)
    light = stroke(swirl.scale(1, squash), lighten(salt.colour, 0.6), 8)
    dark = stroke(swirl.turn(180).scale(1, squash), salt.accent, 5, 0.45)
    return group(flat(WATER, salt.colour), light, dark, crumbs, ripples()).clip(WATER)


@subject
def salts(out):
    for number, salt in enumerate(SALTS, 1):
        out.icon(f"{PICTURES}/ball/{number:03}.png", salt.ball, SIZE, margin=2)
        out.icon(f"{PICTURES}/guesticon/{number:03}.png", salt.ball, 110)
        out.picture(f"{PICTURES}/pattern/{number:03}.png", coloured_water(salt), box=WATER.bounds.grown(2))
