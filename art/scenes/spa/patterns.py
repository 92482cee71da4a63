"""The eight face paints, with their menu icons and brushes. A design is drawn round the middle of the face."""

from typing import NamedTuple

from art.cast.pet_plan import PAINT_SIZE
from art.cast.pets import PETS
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CREAM, GOLD, INK, LEAF, LILAC, MEADOW, NIGHT, OCEAN
from art.kit.colour import ORANGE, PLUM, SKY, TEAL, VIOLET, WHITE, darken, lighten, linear, radial
from art.kit.drawing import Drawing, flat, group, stroke
from art.kit.faces import eyes, mouth
from art.kit.geometry import path, polar
from art.kit.shapes import arc, circle, cloud, crescent, drop, flower, heart, leaf, oval, sparkle, spiral, star
from art.kit.subject import subject
from art.scenes.spa.face import EYE_AT, FACE, FOLDER, muzzle
from art.scenes.spa.props import BRUSH_BOX, brush

_PAINTED = FACE.scale(0.975)


class Design(NamedTuple):
    """Paint is opaque all over, so that going over a place twice leaves no blotch."""

    colour: str
    ground: object
    art: Drawing
    emblem: Drawing

    def on(self, shape):
        return (flat(shape, self.ground) + self.art).clip(shape)


def _dots(line, colour=WHITE, size=9, gap=20):
    return stroke(line, colour, size, dash=(0, gap))


def _edged(shape, paint, edge=WHITE, width=6):
    return stroke(shape, edge, 2 * width) + flat(shape, paint)


def _butterfly():
    upper = path("M8,-6C30,90 130,160 204,112C240,70 226,-20 186,-62C130,-110 40,-80 8,-6Z")
    lower = path("M40,-60C100,-70 190,-50 204,-96C206,-140 160,-176 122,-164C80,-146 56,-110 40,-60Z")
    wing = group(
        _edged(lower, linear(SKY, OCEAN), VIOLET, 7),
        _edged(upper, radial(BUTTER, (0.55, BLOSSOM), BERRY, centre=(0.4, 0.35), reach=1.3), VIOLET, 7),
        _dots("M70,84C120,126 176,128 198,92C214,56 212,10 196,-26", size=13, gap=26),
        flat(drop(30).turn(50).at(156, -126), WHITE),
        stroke("M4,70Q10,130 44,156", VIOLET, 6),
        flat(circle(10).at(48, 158), BERRY),
    )
    body = flat(oval(26, 110).at(0, 10), VIOLET) + flat(circle(18).at(0, 72), VIOLET)
    whole = wing.both() + body
    return Design(LILAC, lighten(LILAC, 0.6), whole, whole)


def _rainbow():
    bright = (CHERRY, ORANGE, BUTTER, MEADOW, OCEAN, VIOLET)
    bands = group(stroke(arc(214 - 21 * i, 0, 180), colour, 22) for i, colour in enumerate(bright)).at(0, -70)
    puff = _edged(cloud(136, 82), WHITE, lighten(OCEAN, 0.3), 3).at(160, -102)
    sparks = flat(sparkle(17, waist=0.3), GOLD).scatter([(98, -160), (112, 152), (20, 172)])
    bow = bands + puff.both()
    return Design(SKY, linear(lighten(SKY, 0.2), lighten(SKY, 0.7)), bow + sparks.both(), bow)


def _tiger():
    def stripe(length, width, turn, x, y):
        return flat(leaf(length, width).turn(turn).at(x, y), PLUM)

    side = group(
        flat(oval(170, 200).turn(-15).at(108, -6), CREAM),
        flat(oval(220, 130).at(90, -140), CREAM),
        stripe(110, 34, 104, 270, 66),
        stripe(96, 32, 88, 276, -16),
        stripe(130, 34, 72, 256, -112),
        stripe(96, 24, 56, 204, -168),
        stripe(96, 30, 150, 150, 190),
        flat("M0,176Q40,182 74,160Q36,158 0,150ZM0,132Q44,138 66,112Q30,114 0,106ZM0,88Q26,90 40,70Q18,70 0,60Z", PLUM),
        flat(circle(5), PLUM).scatter([(88, -122), (106, -134), (88, -144)]),
    )
    paw = flat(oval(50, 40).at(0, -10), PLUM) + flat(oval(20, 26), PLUM).scatter(
        [(-30, 14), (-11, 28), (11, 28), (30, 14)]
    )
    return Design(ORANGE, radial(GOLD, "#FF8A3C"), side.both(), paw)


def _garden():
    def bloom(r, colour, centre=GOLD):
        return _edged(flower(r), radial(lighten(colour, 0.6), colour), width=3) + flat(circle(r * 0.28), centre)

    def leaves(x, y, *turns):
        return group(flat(leaf(64).turn(turn).at(x, y), LEAF) for turn in turns)

    side = group(
        stroke("M0,110C80,150 150,120 196,50C224,0 214,-60 170,-108", LEAF, 6),
        stroke(spiral(24, 1.5).turn(120).at(208, -30), LEAF, 5),
        leaves(168, -108, 120, -20, 200),
        leaves(96, 122, 150, -60),
        leaves(184, 62, 190, 20),
        bloom(48, BERRY).at(168, -110),
        bloom(34, VIOLET).at(96, 122),
        bloom(31, ORANGE, WHITE).at(184, 62),
        bloom(20, OCEAN).at(104, -158),
    )
    return Design(
        MEADOW,
        linear(lighten(BUTTER, 0.35), lighten(MEADOW, 0.45)),
        side.both() + bloom(46, BERRY).at(0, 96),
        bloom(40, BERRY),
    )


def _night():
    moon = _edged(crescent(46), BUTTER, width=2)
    stars = ((168, -108, 34), (196, 52, 21), (112, 118, 25), (100, -160, 15), (216, -34, 12))
    side = group(
        _edged(star(76, 8, 0.84).scale(1.1, 1.2).at(EYE_AT), radial(WHITE, lighten(LILAC, 0.1)), SKY, 2),
        [flat(star(r).turn(r * 3).at(x, y), BUTTER) for x, y, r in stars],
        flat(sparkle(11), WHITE).scatter([(64, 160), (158, 108), (204, -76), (140, -156), (60, 82), (0, 20)]),
    )
    return Design(VIOLET, linear(lighten(NIGHT, 0.08), VIOLET, "#E58BD0"), side.both() + moon.at(0, 100), moon)


def _sweetheart():
    def sweet(w, colour):
        return _edged(heart(w), linear(lighten(colour, 0.25), colour), width=4)

    big = heart(214, 220).turn(-14).at(EYE_AT).at(4, -6)
    side = group(
        _edged(big, linear(BLOSSOM, BERRY), width=5),
        _dots(big.scale(1.15, about=EYE_AT), BERRY, 8, 19),
        sweet(56, CHERRY).turn(-25).at(176, -118),
        sweet(36, VIOLET).turn(-20).at(92, 146),
    )
    return Design(BERRY, lighten(BLOSSOM, 0.55), side.both() + sweet(70, CHERRY).at(0, 120), sweet(60, CHERRY))


def _mermaid():
    scale = flat(circle(25), linear(lighten(TEAL, 0.1), lighten(LILAC, 0.3))) + stroke(circle(25), WHITE, 3)
    rows = (scale.repeat(12, 46).at(-253 + 23 * (row % 2), -200 + 26 * row) for row in range(17))
    ribs = group(stroke(f"M0,0L{x:.0f},{y:.0f}", BERRY, 3, 0.6) for x, y in (polar(62, a) for a in range(40, 141, 25)))
    fan = group(_edged(oval(34, 76).at(0, 38).turn(turn), BLOSSOM, width=3) for turn in (-50, 50, -25, 25, 0))
    shell = fan + ribs + _edged(circle(12), CREAM, width=2)
    lagoon = oval(176, 190).at(EYE_AT)
    side = flat(lagoon, radial(WHITE, lighten(SKY, 0.4))) + _dots(lagoon, CREAM, 15, 19)
    starfish = _edged(star(32, inner=0.5).turn(20).at(174, -120), GOLD, width=3)
    return Design(TEAL, TEAL, group(rows, (side + starfish).both(), shell.at(0, 70)), shell)


def _melon():
    seed = flat(drop(15, 24), INK)
    rind = group(
        stroke(FACE, lighten(MEADOW, 0.7), 84),
        stroke(FACE, LEAF, 56),
        stroke(FACE, darken(LEAF, 0.25), 40, dash=(6, 62)),
    )
    seeds = group(seed.turn(90 + angle).at(x, y) for x, y, angle in _SEEDS)
    slice_ = group(
        flat("M-48,18C-44,-44 44,-44 48,18Z", LEAF),
        flat("M-38,18C-34,-30 34,-30 38,18Z", CHERRY),
        seed.scale(0.45).scatter([(-18, 6), (0, -3), (18, 6)]),
    )
    return Design(CHERRY, radial("#FF9AA6", CHERRY), seeds.both() + seed.flip().at(0, 118) + rind, slice_)


_SEEDS = (
    (56, 120, 70),
    (118, 104, 45),
    (170, 60, 20),
    (28, 66, 80),
    (186, -52, -15),
    (162, -104, -35),
    (108, -128, -55),
)

DESIGNS = [draw() for draw in (_butterfly, _rainbow, _tiger, _garden, _night, _sweetheart, _mermaid, _melon)]


def _icon(design):
    """A little painted face."""
    features = flat(oval(116, 132).at(EYE_AT), WHITE).both() + eyes(48, 2 * EYE_AT[0]).at(0, EYE_AT[1])
    smile = flat(oval(120, 96).at(0, -124), CREAM) + mouth(64).at(0, -116)
    return design.on(FACE) + stroke(FACE, darken(design.colour, 0.5), 14) + features + smile


@subject(each=PETS)
def paints(out, pet):
    bare = muzzle(pet)
    for number, design in enumerate(DESIGNS, 1):
        painted = (design.on(_PAINTED) + stroke(bare, WHITE, 9).clip(_PAINTED)).cut(bare)
        out.picture(f"{FOLDER}/pattern/pet{pet.number:03}/cloth{number:03}_mask.png", painted, PAINT_SIZE)


@subject
def menu(out):
    for number, design in enumerate(DESIGNS, 1):
        out.icon(f"{FOLDER}/patternicon/{number:03}.png", _icon(design), 110, margin=1)
        out.picture(f"{FOLDER}/patternbrush/{number:03}.png", brush(design.colour, design.emblem), box=BRUSH_BOX)
