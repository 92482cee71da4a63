"""The pets' eight pairs of shoes, each as {slot: drawing}."""

from art.cast.pet_plan import paired
from art.kit.colour import (
    BERRY,
    BLOSSOM,
    BUTTER,
    CHERRY,
    COCOA,
    GOLD,
    INK,
    LEAF,
    LILAC,
    MEADOW,
    OCEAN,
    SKY,
    VIOLET,
    WHITE,
    linear,
)
from art.kit.drawing import flat, group, shaded, stroke
from art.kit.faces import blush
from art.kit.geometry import path
from art.kit.motifs import bow, pearl, shiny_star
from art.kit.shapes import box, circle, frill, heart, oval, petal, pill, polygon, rect, scallop, star


def _last(height, flare=0):
    """A shoe that wraps the right foot up to this height."""
    return path(
        f"M{13 - flare},{height}L10,26Q10,-6 46,-6H98C140,-6 142,44 117,{min(height - 4, 58)}"
        f"L{117 + flare},{height}Q65,{height - 14} {13 - flare},{height}Z"
    )


def _sole(colour, height=18):
    return shaded(pill(130, height).at(71, 0), colour)


_SHINE = stroke("M26,30Q28,20 40,16", WHITE, 6, 0.7)


def _party_shoes():
    sock = shaded(rect(14, 30, 116, 76, 8), WHITE) + shaded(frill(110, 24, 5).at(65, 84), WHITE)
    return group(sock, shaded(_last(46), BERRY, _SHINE), bow(62, BLOSSOM, GOLD, tails=False).at(72, 36))


def _trainers():
    toe = shaded(oval(110, 60).at(78, 2), WHITE, line=4)
    laces = stroke("M54,44L88,58M54,58L88,44", WHITE, 6)
    return group(shaded(_last(70), OCEAN, toe, laces), _sole(BUTTER), flat(star(11).at(29, 44), BUTTER))


def _frog_boots():
    eye_ = shaded(circle(17), WHITE, flat(circle(8), INK), line=4)
    smile = stroke("M50,30Q74,12 98,30", INK, 5)
    return group(
        shaded(_last(88, 5), MEADOW, smile, blush(24).scatter([(34, 32), (114, 32)])),
        _sole(LEAF, 14),
        eye_.scatter([(50, 58), (96, 58)]),
    )


def _bunny_slippers():
    ear = shaded(petal(66, 32), WHITE, flat(petal(48, 15).at(0, 6), BLOSSOM))
    features = flat(circle(5.5), INK).scatter([(50, 32), (96, 32)]) + flat(heart(15).at(73, 22), BERRY)
    return group(
        ear.turn(20).at(52, 42),
        ear.turn(-24).at(92, 42),
        shaded(box(132, 70, 32).at(71, 26), "#FFE6F0", features, blush(24).scatter([(32, 20), (114, 20)])),
    )


def _roller_skates():
    wheels = (shaded(circle(19), BUTTER) + flat(circle(7), BERRY)).scatter([(36, -14), (108, -14)])
    stripes = group(
        stroke(f"M0,{y}Q70,{y - 12} 140,{y}", colour, 10) for y, colour in ((34, SKY), (44, BUTTER), (54, BLOSSOM))
    )
    return group(shaded(_last(82), WHITE, stripes), _sole(VIOLET, 16), wheels)


def _snow_boots():
    bobbles = stroke("M66,70L52,38M66,70L88,40", WHITE, 4) + pearl(11, BLOSSOM).scatter([(52, 34), (88, 36)])
    return group(
        shaded(_last(80), "#D39A6E"), _sole(COCOA, 14), bobbles, shaded(scallop(128, 44, 11).at(65, 76), WHITE)
    )


def _elf_shoes():
    outline = "M13,62L10,26Q10,-6 46,-6H104C160,-6 180,40 160,70C154,48 136,42 117,50V62Z"
    collar = polygon((8, 76), (122, 76), (118, 42), (94, 58), (66, 36), (40, 58), (12, 42), r=6)
    return group(shaded(outline, LEAF, _SHINE), shaded(collar, CHERRY), pearl(13, GOLD).at(158, 76))


def _winged_boots():
    wing = shaded("M0,0C10,36 44,56 68,54C70,40 62,32 54,30C60,16 48,8 38,8C36,-8 14,-12 0,0Z", WHITE).at(110, 54)
    cuff = shaded(pill(116, 20).at(65, 78), GOLD)
    return group(
        wing, shaded(_last(80, 3), linear(LILAC, VIOLET), _SHINE), _sole(GOLD, 13), cuff, shiny_star(21).at(74, 36)
    )


SHOES = {
    number: paired({"shoes": make()})
    for number, make in enumerate(
        (_party_shoes, _trainers, _bunny_slippers, _frog_boots, _roller_skates, _elf_shoes, _snow_boots, _winged_boots),
        1,
    )
}
