"""The pets' twelve outfits, each as {slot: drawing} in the pet's own space."""

from art.cast.pet_plan import SHOULDER, paired
from art.kit.colour import (
    BERRY,
    BLOSSOM,
    BUTTER,
    CHERRY,
    CORAL,
    CREAM,
    GOLD,
    LEAF,
    LILAC,
    MEADOW,
    MINT,
    OCEAN,
    SILVER,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    lighten,
    linear,
    outline_of,
)
from art.kit.drawing import flat, group, pattern, shaded, stroke, tube
from art.kit.geometry import path
from art.kit.motifs import bow, daisy, gem, pearl, rose, shiny_heart, shiny_star
from art.kit.shapes import (
    arc,
    arch,
    box,
    bumps,
    circle,
    curve,
    drop,
    fluffy,
    frill,
    leaf,
    limb,
    oval,
    petal,
    pill,
    rect,
    scallop,
    sparkle,
    star,
    symmetric,
    twin_blob,
)

# Both are a little larger than the fur, so that none shows through.
_SUIT = twin_blob((0, 332), (86, 312), (122, 238), (142, 150), (113, 80), (0, 60))
_BODICE = symmetric("M0,330C60,330 100,310 114,262C122,230 128,200 134,160Q70,140 0,140")
_ARM_ANGLE = 39


def _bodice(paint, *inside, shape=_BODICE):
    return shaded(shape, paint, inside, flat(oval(250, 84).at(0, 298), VIOLET, 0.16))


def _on_arm(drawing):
    """Places what was drawn hanging straight down from the origin."""
    return drawing.turn(_ARM_ANGLE).at(SHOULDER)


def _puff_sleeve(colour, cuff=WHITE):
    gathers = stroke("M-16,14Q-24,-10 -16,-34M14,14Q22,-10 14,-34", outline_of(colour), 4, 0.35)
    return _on_arm(shaded(frill(80, 34, 4).at(0, -30), cuff) + shaded(oval(88, 80).at(0, -4), colour, gathers))


def _sleeve(paint, length, *inside, cuff=None, flare=41):
    outline = symmetric(f"M0,35C22,35 34,20 36,0L{flare},{-length}Q20,{-length - 9} 0,{-length - 9}")
    band = cuff and shaded(pill(2 * flare + 8, 22).at(0, -length), cuff)
    return _on_arm(group(shaded(outline, paint, inside), band))


def _bell(half, hem, scallops=0, top=196, waist=124):
    """A skirt that is `half` wide on each side at the height `hem`, and dips in front."""
    edge = curve((-half, hem + 22), (-half * 0.55, hem + 3), (0, hem - 2), (half * 0.55, hem + 3), (half, hem + 22))
    if scallops:
        edge = bumps(edge.along(scallops + 1), 0.42, close=False)
    bulge = f"{half - 8},{(top + hem) / 2 + 34}"
    upper = f"Q{bulge} {waist},{top}Q0,{top - 26} {-waist},{top}Q-{bulge} {-half},{hem + 22}Z"
    return path(edge.svg() + upper)


def _pleats(colour, half, hem):
    lines = (f"M{110 * s},180Q{half * s * 0.95},130 {half * s},{hem}" for s in (-0.72, -0.43, -0.14, 0.14, 0.43, 0.72))
    return stroke("".join(lines), outline_of(colour), 4, 0.3)


def _sash(colour):
    return shaded("M-127,204Q0,178 127,204Q134,192 132,180Q0,150 -132,180Q-134,192 -127,204Z", colour)


def _round_collar(colour):
    return shaded("M0,290C-2,246 40,232 70,250C92,264 94,290 84,312Z", colour).both()


def _trouser(paint, hem, *inside, cuff=None):
    leg = shaded(rect(8, hem, 121, 150, 14), paint, inside)
    return group(leg, cuff and shaded(pill(118, 22).at(65, hem + 6), cuff))


def _ballerina():
    sequins = flat(sparkle(9), WHITE).scatter([(-150, 138), (-84, 150), (-30, 126), (44, 144), (104, 130), (158, 146)])
    lacing = stroke("M-22,270L22,246L-22,222L22,200M22,270L-22,246L22,222L-22,200", WHITE, 5)
    return {
        "body": _bodice(BERRY, lacing, shape=_SUIT),
        "arm": _on_arm(shaded(scallop(86, 66, 8).at(0, 4), "#FFD3E4")),
        "skirt": shaded(_bell(216, 80, 11), "#FFE3EE")
        + shaded(_bell(204, 100, 10), "#FFBCD8", _pleats(BLOSSOM, 204, 90)),
        "skirtq": shaded(_bell(184, 128, 9), BLOSSOM, sequins),
        "bodyq": _sash(WHITE) + shiny_heart(58).at(0, 178),
    }


def _dungarees():
    denim = "#6FAEEA"
    stripes = stroke("M-150,0H150", CHERRY, 13).repeat(6, 0, 28)
    overalls = shaded(
        "M-62,252H62Q66,190 136,186C150,130 130,84 108,74Q50,56 0,62Q-50,56 -108,74C-130,84 -150,130 -136,186Q-66,190 -62,252Z",
        denim,
        stroke("M-128,140Q-84,134 -80,176M128,140Q84,134 80,176M0,120V64", WHITE, 4, 0.8, dash=(9, 9)),
    )
    pocket = shaded(arch(76, 66).flip().at(0, 212), lighten(denim, 0.3)) + shiny_star(20).at(0, 182)
    straps = (tube("M48,240L62,284", denim, 18, 5) + pearl(12, GOLD).at(47, 236)).both()
    return {
        "body": _bodice(WHITE, stripes.at(0, 170), shape=_SUIT) + overalls,
        "arm": _sleeve(WHITE, 44, stripes.at(0, -66)),
        "leg": _trouser(denim, 48, cuff="#D6EBFF"),
        "bodyq": pocket + straps,
    }


def _ball_gown():
    swag = shaded(
        "M4,186C20,110 110,70 196,84C190,150 160,184 124,200Z",
        VIOLET,
        stroke("M40,176Q90,116 180,112M80,182Q116,150 164,146", LILAC, 5),
    )
    gown = shaded(
        _bell(218, 36, 9),
        "#DCC8FF",
        _pleats(LILAC, 218, 30),
        flat(sparkle(12), WHITE).scatter([(-70, 66), (0, 96), (70, 66), (-160, 58), (160, 58)]),
    )
    return {
        "skirth": bow(400, BLOSSOM, tails=False).at(0, 190),
        "body": _bodice(VIOLET, flat("M-46,300L0,170L46,300Z", "#DCC8FF")),
        "arm": _puff_sleeve(LILAC),
        "skirt": gown,
        "skirtq": (swag + rose(21, BLOSSOM).at(186, 90)).both(),
        "bodyq": _sash(GOLD) + gem(54, BLOSSOM).at(0, 176),
        "ling": pearl(10).scatter(path("M-72,284Q0,214 72,284").along(9)),
    }


def _sailor():
    navy = "#5470C8"
    collar = shaded(
        "M0,218C40,236 96,250 120,276L88,316L0,290Z", navy, stroke("M6,236C44,252 84,262 110,286", WHITE, 5)
    )
    return {
        "body": _bodice(WHITE),
        "arm": _sleeve(WHITE, 40, cuff=navy),
        "skirt": shaded(_bell(176, 72), navy, _pleats(WHITE, 176, 66), stroke("M-176,116Q0,66 176,116", WHITE, 8)),
        "leg": _trouser(WHITE, 30, stroke("M0,52H130", navy, 7)),
        "bodyq": pearl(9, GOLD).scatter([(58, 200), (60, 162)]).both(),
        "ling": collar.both() + bow(104, CHERRY).at(0, 222),
    }


def _strawberry():
    seeds = pattern(flat(drop(11).flip(), BUTTER), (-170, 60, 170, 230), (58, 40))
    fruit = twin_blob((0, 326), (92, 300), (146, 214), (164, 140), (124, 72), (0, 46))
    calyx = group(shaded(leaf(92, 56).turn(180 + angle).at(angle * 0.7, 304), LEAF) for angle in (-58, 58, -28, 28, 0))
    return {
        "body": _bodice(CHERRY, seeds, stroke("M-128,190Q-142,150 -128,118", WHITE, 10, 0.5), shape=fruit),
        "arm": _puff_sleeve(MEADOW),
        "leg": _trouser(WHITE, 34, stroke("M0,58H130M0,82H130", MEADOW, 12)),
        "ling": calyx + daisy(28, WHITE).at(0, 256),
    }


def _raincoat():
    yellow = "#FFD84F"
    pocket = shaded(arch(62, 54).flip().at(0, 28), SKY, flat(drop(20).at(0, 2), WHITE)).turn(10).at(98, 112)
    return {
        "skirth": shaded(oval(320, 130).at(0, 288), yellow),
        "body": _bodice(yellow, shape=_SUIT),
        "skirt": shaded(_bell(180, 54, top=206, waist=130), yellow),
        "arm": _sleeve(yellow, 78, cuff=SKY),
        "bodyq": group(
            stroke("M18,286V204", outline_of(yellow), 5),
            pearl(11, OCEAN).at(-6, 228),
            _sash(SKY),
            shaded(box(44, 38), WHITE).at(0, 178),
        ),
        "skirtq": stroke("M18,170V56", outline_of(yellow), 5)
        + pocket.both()
        + pearl(11, OCEAN).scatter([(-6, 130), (-6, 88)]),
        "ling": _round_collar(SKY),
    }


def _bumblebee():
    dark = "#6B4E6E"
    stripes = stroke("M-170,0Q0,-50 170,0", dark, 30).repeat(3, 0, 62).at(0, 112)
    glassy = linear(WHITE, "#C9EEFF")
    wings = shaded(petal(170, 96).turn(-112), glassy) + shaded(
        petal(220, 124).turn(-78), glassy, stroke("M60,12Q120,34 180,36", SKY, 5)
    )
    return {
        "skirth": wings.at(54, 236).both(),
        "body": _bodice(
            "#FFD84F", stripes, shape=twin_blob((0, 330), (92, 304), (140, 226), (156, 146), (118, 74), (0, 50))
        ),
        "arm": _sleeve(dark, 70, cuff="#FFD84F"),
        "leg": _trouser(dark, 36),
        "ling": shaded(scallop(220, 100, 12).at(0, 284), CREAM),
    }


def _mermaid():
    scales = pattern(stroke(arc(19, 180, 360), WHITE, 4, 0.6), (-140, 30, 240, 200), (38, 24))
    tail = "M-130,196Q0,160 130,196C146,150 150,104 176,92C200,84 214,98 224,116L246,100C236,50 180,22 90,30C-20,26 -170,40 -130,196Z"
    fin = shaded(leaf(108, 66), LILAC, stroke("M0,10V84M0,20L16,64M0,20L-16,64", WHITE, 4, 0.7))
    ribs = stroke("M0,-26V24M0,-26L20,16M0,-26L-20,16", outline_of(LILAC), 3.5, 0.5)
    shell = shaded(
        path(bumps([(34, 2), (20, 22), (0, 28), (-20, 22), (-34, 2)], 0.5, False).svg() + "L-8,-28H8Z"), BLOSSOM, ribs
    )
    return {
        "body": _bodice("#D8F7F0", shape=_SUIT),
        "arm": _on_arm(
            shaded(frill(78, 50, 3).at(0, 22), LILAC) + pearl(8).scatter(path("M-34,-76Q0,-90 34,-76").along(5))
        ),
        "skirtyu": group(
            fin.turn(-2).at(230, 102),
            fin.turn(-62).scale(0.82).at(230, 102),
            shaded(tail, linear(MINT, TEAL, OCEAN), scales),
        ),
        "bodyq": group(
            shell.turn(-14).at(36, 236).both(),
            pearl(11).scatter(path("M-128,194Q0,156 128,194").along(13)),
            shiny_star(27, CORAL).at(0, 172),
        ),
    }


def _hero():
    cape = symmetric("M0,330H90C170,280 240,170 268,62Q220,24 170,50Q110,16 60,42Q30,30 0,30")
    folds = stroke("M120,260Q170,160 170,54", outline_of(VIOLET), 5, 0.4) + flat(star(15).at(216, 84), BUTTER)
    belt = shaded("M-141,158Q0,128 141,158L142,132Q0,100 -142,132Z", WHITE)
    return {
        "skirth": shaded(cape, VIOLET, folds.both()),
        "body": _bodice(CORAL, shape=_SUIT) + belt,
        "arm": _sleeve(CORAL, 76, cuff=WHITE),
        "leg": _trouser(CORAL, 34),
        "bodyq": shaded(circle(44).at(0, 204), WHITE) + shiny_star(36).at(0, 204) + pearl(19, GOLD).at(0, 128),
        "ling": shaded("M-92,300Q0,270 92,300Q96,276 80,268Q0,244 -80,268Q-96,276 -92,300Z", VIOLET),
    }


def _flower_fairy():
    def petals(length, colour, spread):
        one = shaded(
            leaf(length, 96), linear(colour, lighten(colour, 0.55)), stroke(f"M0,20V{length * 0.7}", WHITE, 4, 0.6)
        )
        return group(one.turn(180 + 42 * s).at(104 * s, 192 + 10 * abs(s)) for s in spread)

    spots = flat(circle(15), WHITE, 0.8).scatter([(176, 44), (140, 8)])
    wing = shaded(petal(170, 110).turn(-122), BUTTER) + shaded(leaf(240, 130).turn(-72), linear(MINT, SKY), spots)
    return {
        "skirth": wing.at(44, 236).both(),
        "body": _bodice(MEADOW, stroke("M0,170V280M0,200L44,240M0,200L-44,240", WHITE, 5, 0.5), shape=_SUIT),
        "arm": _on_arm(group(shaded(leaf(74, 46).turn(180 + a).at(0, 30), LEAF) for a in (-30, 30, 0))),
        "skirt": petals(152, BERRY, (-1, 1, -0.55, 0.55, -0.18, 0.18)),
        "skirtq": petals(116, BLOSSOM, (-0.9, 0.9, -0.42, 0.42, 0)),
        "bodyq": _sash(LEAF)
        + group(daisy(r, WHITE).at(x, y) for x, y, r in ((-60, 182, 21), (60, 182, 21), (0, 176, 30))),
    }


def _winter_coat():
    colour = "#55C4C8"
    flake = stroke("M0,0V20M0,11L7,17M0,11L-7,17", WHITE, 3.5).around(6)
    hem = fluffy(limb((-164, 96, 17), (0, 70, 17), (164, 96, 17)), 24)
    knit = stroke("M0,180L8,340", WHITE, 12).repeat(7, 36).at(-112, 0)
    end = shaded(frill(52, 104, 4), BERRY, stroke("M-30,-50H30M-30,-74H30", WHITE, 10)).turn(-8).at(-34, 272)
    return {
        "body": _bodice(colour, shape=_SUIT),
        "skirt": shaded(_bell(168, 70), colour, flake.scatter([(-96, 136), (96, 136)])),
        "skirtq": shaded(hem, WHITE),
        "arm": _sleeve(colour, 72) + _on_arm(shaded(scallop(98, 38, 10).at(0, -76), WHITE)),
        "leg": _trouser(BERRY, 32),
        "bodyq": shaded(scallop(32, count=7), WHITE).scatter([(26, 214), (26, 172), (26, 130)]),
        "ling": end + shaded(limb((-84, 292, 24), (0, 270, 26), (84, 292, 24)), BERRY, knit),
    }


def _rainbow_gown():
    tiers = zip((LILAC, SKY, MINT, BUTTER, BLOSSOM), (222, 208, 192, 174, 154), (34, 62, 88, 114, 142))
    feathers = (
        "M0,0C50,60 140,92 204,78C208,52 190,36 172,32C184,8 160,-10 138,-8C144,-34 114,-46 94,-38C80,-64 30,-56 0,-30Z"
    )
    return {
        "skirth": shaded(feathers, WHITE, stroke("M110,34Q146,40 172,32M80,2Q110,-2 138,-8", SILVER, 5))
        .at(74, 246)
        .both(),
        "body": _bodice(linear(SKY, "#D6F1FF"), flat(sparkle(10), WHITE).scatter([(-56, 226), (58, 232)])),
        "arm": _on_arm(shaded(scallop(94, 80, 7).at(0, -4), WHITE)),
        "skirt": group(shaded(_bell(half, hem, 9), colour) for colour, half, hem in tiers),
        "bodyq": shaded(fluffy(limb((-116, 194, 11), (0, 178, 12), (116, 194, 11)), 18), WHITE)
        + shiny_star(40).at(0, 188),
        "ling": _round_collar(WHITE),
    }


DRESSES = {
    number: paired(make())
    for number, make in enumerate(
        (
            _ballerina,
            _dungarees,
            _ball_gown,
            _sailor,
            _bumblebee,
            _raincoat,
            _strawberry,
            _mermaid,
            _hero,
            _winter_coat,
            _flower_fairy,
            _rainbow_gown,
        ),
        1,
    )
}
