"""Mirel's nine pairs of shoes: the one on the picture's right, standing on the origin."""

from art.cast.mirel_body import LEG
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, COCOA, CREAM, GOLD, INK, LILAC, MINT, OCEAN, SKY, VIOLET
from art.kit.colour import WHITE, WOOD, darken, linear
from art.kit.drawing import flat, group, pattern, shaded, stroke, tube
from art.kit.motifs import bow, daisy, gem, pearl, shiny_heart, shiny_star, twinkle
from art.kit.shapes import circle, fluffy, frill, oval, petal, pill, rect

_PUMP = "M-13,44C-22,26 -22,0 2,-1C28,-1 28,22 13,44C14,28 10,21 2,21C-8,21 -13,28 -13,44Z"


def _sock(top, colour, *inside):
    return shaded(LEG, colour, *inside, line=2.6, depth=3).clip(rect(-40, 0, 40, top))


def _sole(colour):
    return shaded(pill(46, 11).at(2, 2), colour)


def _boot(top, colour, *inside):
    foot = "-13,56 -15,42C-24,20 -22,2 2,2C30,2 28,22 15,42C14,56"
    outline = f"M-19,{top}C-17,70 {foot} 20,70 22,{top}Q2,{top - 7} -19,{top}Z"
    return shaded(outline, colour, *inside, flat(oval(12, 7).turn(25).at(-6, 22), WHITE, 0.6))


def party_shoes():
    sock = _sock(66, WHITE) + shaded(frill(32, 14, 4), WHITE).at(0, 70)
    return group(
        sock,
        tube("M-12,38Q0,33 13,38", BERRY, 3.6, 1.6),
        shaded(_PUMP, BERRY, gloss=True),
        bow(24, GOLD, tails=False).at(2, 18),
    )


def ballet_slippers():
    ribbons = tube("M-12,36L10,58L-11,76L13,94M13,36L-10,58L12,76L-12,94", BLOSSOM, 3.4, 1.2)
    slipper = shaded("M-13,44C-20,24 -14,-2 2,-2C20,-2 24,22 13,44C13,26 9,19 2,19S-12,26 -13,44Z", BLOSSOM, gloss=True)
    return ribbons + slipper + bow(28, BLOSSOM).at(10, 96)


def glass_slippers():
    slipper = shaded(
        "M-13,48C-22,26 -14,6 4,-3C24,6 26,26 13,48C13,30 9,24 2,24S-12,30 -13,48Z", linear(WHITE, SKY), gloss=True
    )
    anklet = pearl(2.8).scatter([(-10, 58), (-5, 55), (1, 54), (6, 55), (11, 58)])
    return group(shaded(rect(-15, 0, -8, 28, 3), SKY), slipper, anklet, gem(19, LILAC).at(3, 20), twinkle(9).at(19, 32))


def rain_boots():
    dots = pattern(flat(circle(3.4), WHITE), (-20, 44, 22, 100), 15)
    return group(_boot(108, "#FFD45E", dots), _sole(CHERRY), tube("M-18,108Q2,102 21,108", CHERRY, 6, 2))


def daisy_sandals():
    toes = stroke("M-5,5V10M2,4V10M9,5V10", "#C9847E", 1.4)
    straps = tube("M-13,20Q2,28 18,20M1,26V52M-10,54Q0,49 10,54", MINT, 4.4, 1.6)
    return group(
        shaded("M-18,14Q-20,-4 2,-4Q26,-4 23,14Q20,3 2,3Q-14,3 -18,14Z", WOOD), toes, straps, daisy(12).at(2, 27)
    )


def roller_skates():
    sock = _sock(140, WHITE, stroke("M-20,130H22", BERRY, 5), stroke("M-20,119H22", SKY, 5)) + tube(
        "M-15,140H18", WHITE, 3, 2
    )
    laces = stroke("M-6,34L8,44L-6,54L8,64M8,34L-6,44L8,54L-6,64", WHITE, 2.2)
    wheel = shaded(circle(9), BUTTER) + flat(circle(3), BERRY)
    return group(
        sock,
        _boot(76, MINT, flat(oval(50, 30).at(2, 12), WHITE), laces),
        _sole(BERRY).at(0, 7),
        wheel.scatter([(-10, 1), (16, 1)]),
    )


def snow_boots():
    pompom = stroke("M12,88L22,66", CREAM, 2) + shaded(fluffy(circle(6), 7), WHITE).at(23, 62)
    cuff = shaded(fluffy(pill(42, 22), 10), WHITE).at(1, 94)
    return group(
        _boot(90, "#D69C78", stroke("M-16,34Q2,44 20,34", CREAM, 1.8, dash=(3, 4))),
        _sole(COCOA),
        pompom,
        cuff,
        shiny_heart(15, BLOSSOM).at(0, 60),
    )


def bunny_slippers():
    ear = shaded(petal(38, 16), WHITE, flat(petal(30, 7).at(0, 2), BLOSSOM))
    face = (
        flat(circle(2.6), INK).scatter([(-7, 19), (13, 19)])
        + flat(oval(7, 5).at(3, 13), BERRY)
        + flat(oval(8, 5), BLOSSOM).scatter([(-13, 12), (19, 12)])
    )
    return group(ear.turn(14).at(-4, 26), ear.turn(-20).at(10, 26), shaded(oval(50, 38).at(3, 16), WHITE, face))


def winged_boots():
    wing = group(shaded(petal(length, 15), WHITE).turn(angle) for length, angle in ((26, -96), (36, -66), (46, -36)))
    boot = _boot(124, linear(LILAC, VIOLET), stroke("M1,40V116", GOLD, 4, dash=(0, 12)))
    return group(
        wing.at(12, 66),
        boot,
        _sole(darken(GOLD, 0.05)),
        tube("M-18,124L1,114L21,124", GOLD, 5, 2),
        shiny_star(9).at(1, 112),
        pearl(4, OCEAN).at(15, 68),
    )


SHOES = (
    party_shoes,
    ballet_slippers,
    glass_slippers,
    rain_boots,
    daisy_sandals,
    roller_skates,
    snow_boots,
    bunny_slippers,
    winged_boots,
)
