"""Mirel's nine hats, drawn round the middle of her face."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CORAL, CREAM, GOLD, LEAF, LILAC, MINT, SKY, VIOLET, WHITE
from art.kit.colour import darken, linear
from art.kit.drawing import flat, group, pattern, shaded, stroke, tube
from art.kit.geometry import path
from art.kit.motifs import bow, daisy, gem, pearl, rose, shiny_heart, shiny_star, sprig, twinkle
from art.kit.shapes import circle, crescent, fluffy, limb, oval, star, symmetric

_HAIRBAND = path("M-104,46C-84,128 84,128 104,46")


def tiara():
    outline = symmetric(
        "M0,166C8,148 18,140 22,128Q30,140 40,146Q44,126 50,116Q60,122 70,122Q64,104 64,88Q32,102 0,102"
    )
    band = stroke("M-66,95Q0,122 66,95", "#FFF0BE", 5)
    tips = pearl(6).scatter([(0, 167), (40, 147), (-40, 147), (70, 123), (-70, 123)])
    return group(shaded(outline, GOLD, band), tips, shiny_heart(27).at(0, 129), pearl(5, SKY).at(37, 120).both())


def big_bow():
    dots = flat(circle(5), WHITE).scatter([(32, 16), (56, 26), (50, 2), (68, 10), (34, -10), (62, -16)])
    return tube(_HAIRBAND, CHERRY, 9) + (bow(164, CHERRY, tails=False) + dots.both()).turn(-12).at(16, 120)


def sun_hat():
    straw = "#FFDF9E"
    brim = path("M-172,50C-160,104 -70,122 0,122S160,104 172,50C150,30 110,70 0,70S-150,30 -172,50Z")
    weave = stroke("M-156,54C-120,66 -90,84 0,84S120,66 156,54", "#E0AC66", 2, dash=(7, 7))
    ribbon = stroke("M-90,106Q0,90 90,106", SKY, 24)
    crown = shaded(
        "M-82,98C-84,184 84,184 82,98Q0,78 -82,98Z",
        straw,
        ribbon,
        stroke("M-60,134Q0,124 60,134M-40,150Q0,144 40,150", "#E0AC66", 2, dash=(7, 7)),
    )
    flowers = sprig(40).turn(-80).at(70, 104) + daisy(24).at(60, 108) + daisy(15, BLOSSOM).at(28, 98)
    return (shaded(brim, straw, weave) + crown + flowers).turn(6, (0, 40))


def flower_wreath():
    line = path("M-106,48C-70,112 70,112 106,48")
    blooms = (
        daisy(17, SKY, WHITE),
        rose(19, BLOSSOM),
        daisy(21),
        rose(24),
        daisy(21, BUTTER, CORAL),
        rose(19, CORAL),
        daisy(17, LILAC),
    )
    leaves = ((sprig(36).turn(-x * 0.5 + 35) + sprig(30).turn(-x * 0.5 - 140)).at(x, y) for x, y in line.along(8))
    return tube(line, LEAF, 5) + group(leaves) + group(bloom.at(point) for bloom, point in zip(blooms, line.along(7)))


def kitten_ears():
    inner = flat("M-18,4Q-12,36 4,50Q20,30 20,2Z", BLOSSOM) + flat(fluffy(oval(30, 18), 6), WHITE)
    ear = shaded("M-34,-4Q-26,48 2,68Q6,70 9,66Q36,38 34,-6Q0,4 -34,-4Z", WHITE, inner).turn(-32).at(62, 92)
    return ear.both() + tube(_HAIRBAND, BLOSSOM, 10) + bow(46, BERRY, GOLD, tails=False).turn(-30).at(60, 96)


def cherry_beret():
    cap = shaded(
        "M-92,70C-150,92 -104,156 0,156C96,156 134,104 88,72Q0,98 -92,70Z",
        MINT,
        pattern(flat(circle(4), WHITE, 0.7), (-130, 80, 130, 160), 30),
    )
    cherries = (
        stroke("M-12,0Q-8,22 4,30Q12,16 14,-2", darken(LEAF), 3)
        + pearl(12, CHERRY).scatter([(-12, -4), (14, -6)])
        + sprig(24).turn(-70).at(4, 30)
    )
    return group(
        tube("M0,154Q0,168 10,170", MINT, 7), cap, tube("M-90,70Q0,98 88,72", CREAM, 11), cherries.at(62, 104)
    ).turn(12, (0, 20))


def magic_hat():
    stars = pattern(flat(star(7), BUTTER), (-70, 110, 90, 200), 34)
    cone = shaded(
        "M-72,96C-50,140 -30,192 24,192C60,192 90,176 104,152Q72,166 52,156Q58,124 72,96Q0,74 -72,96Z",
        VIOLET,
        stars,
        stroke("M-80,104Q0,82 80,104", BLOSSOM, 20),
    )
    brim = shaded("M-152,68C-110,124 110,124 152,68C110,50 70,68 0,68S-110,50 -152,68Z", darken(VIOLET, 0.1))
    return group(brim, cone, shaded(crescent(17), GOLD).at(0, 98), shiny_star(14).at(108, 142)).turn(7, (0, 40))


def unicorn_band():
    twist = stroke("M-22,0Q0,-2 22,14", WHITE, 4, 0.8).repeat(4, 0, 18).at(0, 116)
    horn = shaded(symmetric("M0,192Q3,192 4,187L21,108H0"), linear(BUTTER, GOLD), twist)
    ear = (
        shaded("M-18,0Q-26,34 0,56Q26,34 18,0Z", WHITE, flat("M-8,0Q-13,24 0,40Q13,24 8,0Z", BLOSSOM))
        .turn(-34)
        .at(70, 88)
    )
    flowers = (sprig(30, MINT).turn(-100).at(46, 100) + daisy(16, SKY, WHITE).at(34, 103)).both() + rose(
        19, BLOSSOM
    ).at(0, 106)
    return group(ear.both(), tube(_HAIRBAND, LILAC, 9), horn, flowers, twinkle(10, BUTTER).at(24, 172))


def royal_crown():
    velvet = shaded(symmetric("M0,160C40,184 96,160 62,100H0"), BERRY)
    points = symmetric("M0,160Q10,130 24,124Q38,128 48,152Q52,126 62,122Q74,126 84,140Q74,112 68,92H0")
    spots = flat(oval(4, 8), VIOLET).scatter(path("M-56,91Q0,104 56,91").along(6))
    ermine = shaded(fluffy(limb((-66, 88, 10), (0, 97, 11), (66, 88, 10)), 22, 0.35), WHITE, spots)
    tips = pearl(6.5).scatter([(48, 154), (84, 142)]).both()
    return group(
        velvet,
        shaded(points, GOLD),
        ermine,
        tips,
        gem(26).at(0, 125),
        gem(15, MINT).at(46, 118).both(),
        shiny_star(15).at(0, 174),
    )


HATS = (tiara, big_bow, sun_hat, flower_wreath, kitten_ears, cherry_beret, magic_hat, unicorn_band, royal_crown)
