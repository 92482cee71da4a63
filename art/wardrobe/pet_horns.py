"""The pets' horns by number. Those from 101 on are the ones that the pets are born with."""

from art.cast.pet_plan import HORN_BASE
from art.kit.colour import (
    BLOSSOM,
    BUTTER,
    CHERRY,
    CORAL,
    CREAM,
    GOLD,
    LEAF,
    LILAC,
    MINT,
    NIGHT,
    ORANGE,
    PEACH,
    RAINBOW,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    lighten,
    linear,
)
from art.kit.drawing import flat, group, shaded, stroke
from art.kit.motifs import bow, daisy, pearl, shiny_heart, shiny_star, sprig, twinkle
from art.kit.shapes import crescent, limb, oval, pill, polygon, scallop, sparkle, symmetric, weld


def _cone(length, half):
    return symmetric(f"M0,{length}Q7,{length} 10,{length - 14}L{half},8Q{half + 2},-12 0,-14")


def _twisted(length, half, *colours):
    """A cone of plump coils."""
    count = 5
    coils = []
    for index in range(count - 1):
        width = 2 * half * (1 - index / (count + 0.4))
        coil = pill(width + 8, length / count + 12).turn(13).at(0, 10 + index * length * 0.8 / count)
        coils.append(shaded(coil, colours[index % len(colours)], gloss=True, line=5, depth=7))
    tip = shaded(_cone(length * 0.42, half * 0.44).at(0, length * 0.56), colours[(count - 1) % len(colours)], line=5)
    return group(tip, reversed(coils))


def _smooth(length, half, paint, band):
    bands = group(stroke(f"M-60,{y}Q0,{y - 4} 60,{y + 34}", band, 11) for y in range(10, length - 20, 40))
    glint = stroke(f"M{-half * 0.5},24L-4,{length - 40}", WHITE, 7, 0.6)
    return shaded(_cone(length, half), paint, bands, glint, depth=9)


def _ice_cream():
    wafer = stroke("M-70,0L70,140M70,0L-70,140", "#C98B52", 4).repeat(6, 0, 36).at(0, -20)
    scoop = weld(oval(124, 84).at(0, 40), scallop(150, 48, 9).at(0, 6))
    sprinkles = group(
        flat(pill(18, 7).turn(50 * i).at(p), RAINBOW[2 + i % 4])
        for i, p in enumerate([(-34, 40), (0, 22), (32, 44), (48, 8), (-46, 6)])
    )
    return shaded(_cone(190, 50).at(0, 52), "#F5C688", wafer) + shaded(scoop, BLOSSOM, sprinkles, gloss=True)


def _crystal():
    def shard(length, half, colour):
        outline = polygon(
            (-half * 0.7, -8), (half * 0.7, -8), (half, length * 0.66), (0, length), (-half, length * 0.66), r=7
        )
        facets = flat(f"M0,{length}L{-half},{length * 0.66}V-8H-8V{length * 0.62}Z", WHITE, 0.5)
        return shaded(outline, linear(lighten(colour), colour), facets)

    return group(shard(118, 21, LILAC).turn(-26).at(20, 0).both(), shard(236, 35, SKY), twinkle(24).at(24, 170))


def _star_wand():
    return _smooth(180, 40, linear(VIOLET, NIGHT), BUTTER) + shiny_star(56).turn(-10).at(0, 196)


def _candy_cane():
    cane = limb((0, 14, 30), (-8, 100, 25), (-12, 176, 22), (18, 218, 20), (52, 200, 18), (56, 168, 16))
    stripes = stroke("M-60,0L90,60", CHERRY, 19).repeat(6, 0, 44).at(0, -14)
    return shaded(cane, WHITE, stripes) + bow(104, MINT, tails=False).at(0, 14)


def _blossom():
    vine = stroke("M-36,30Q30,50 24,84M-22,104Q16,120 12,150", LEAF, 8)
    leaves = sprig(62).turn(-66).at(14, 0).both()
    return group(
        shaded(_cone(200, 40), "#D9F5BE", vine),
        leaves,
        daisy(30, BUTTER, ORANGE).at(0, 4),
        daisy(48, BLOSSOM).at(0, 200),
    )


def _shell():
    whorls = group(
        shaded(scallop(w, w * 0.5 + 14, 9, 0.3).turn(-10).at(0, y), colour, gloss=True, line=5)
        for w, y, colour in ((54, 136, CREAM), (82, 102, PEACH), (110, 62, CREAM), (138, 20, PEACH))
    )
    return group(
        shaded(_cone(84, 20).at(0, 140), CORAL), whorls, shiny_star(28, CORAL).turn(20).at(44, 8), pearl(13).at(-44, 0)
    )


def _sweetheart():
    wing = shaded("M24,0C44,34 70,36 80,28C80,14 74,8 66,6C66,-8 56,-12 48,-10C42,-20 30,-18 22,-14Z", WHITE)
    return group(_smooth(170, 40, BLOSSOM, WHITE), wing.both().at(0, 196), shiny_heart(88).at(0, 192))


def _moonbeam():
    bend = "M-42,4C-40,90 -20,170 46,232Q58,238 56,224C34,150 34,80 42,4Q0,-28 -42,4Z"
    stars = flat(sparkle(13), WHITE).scatter([(-12, 70), (14, 116), (14, 160)])
    return shaded(bend, linear(SKY, VIOLET), stars) + shaded(crescent(36).at(0, 14), BUTTER)


_UPRIGHT = {
    1: _twisted(240, 50, *RAINBOW[:1], *RAINBOW[2:]),
    2: _ice_cream(),
    3: _crystal(),
    4: _candy_cane(),
    5: _star_wand(),
    6: _blossom(),
    7: _shell(),
    8: _sweetheart(),
    9: _moonbeam(),
    101: _smooth(220, 44, linear(BUTTER, GOLD), "#F5A93C"),
    102: _smooth(190, 44, linear("#FFD9E8", BLOSSOM), "#F57FB0"),
    103: _smooth(176, 38, linear("#D2F8E8", MINT), TEAL),
}
HORNS = {number: horn.at(HORN_BASE) for number, horn in _UPRIGHT.items()}
