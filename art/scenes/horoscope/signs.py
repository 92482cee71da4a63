"""The twelve star signs. Each is drawn round the origin, about 200 across."""

from typing import Callable, NamedTuple

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, COCOA, CORAL, CREAM, GOLD, LEAF, LILAC, MINT, OCEAN, ORANGE
from art.kit.colour import PEACH, SILVER, SKIN, SKY, TEAL, VIOLET, WHITE, WOOD, darken, lighten, radial
from art.kit.drawing import flat, group, shaded, stroke, tube
from art.kit.faces import blush, eye, eyes, face, mouth
from art.kit.geometry import polar
from art.kit.motifs import bow, bubble, daisy, shiny_heart, shiny_star
from art.kit.shapes import SHARP, blob, circle, drop, heart, leaf, limb, oval, petal, pill, polygon, scallop
from art.kit.shapes import spiral, star, twin_blob, wave
from art.kit.subject import subject

FOLDER = "game/03_minigames/p009"
PICTURE_SIZE = 200


def _ear(length, colour):
    return shaded(leaf(length, length * 0.62), colour, flat(leaf(length * 0.62, length * 0.3).at(0, 8), BLOSSOM))


def _muzzle_face(iris, y=0):
    """Eyes, cheeks and a little nose, for a head about 120 wide."""
    return group(
        blush(30).at(42, -20).both(),
        eyes(12, 56, iris, lashes=False),
        flat(heart(15).at(0, -17), BERRY),
        mouth(24, "cat").at(0, -30),
    ).at(0, y)


def ram():
    horn = shaded(circle(37), GOLD, stroke(spiral(27, 1.7), darken(GOLD, 0.4), 4.5))
    return group(
        shaded(scallop(170, 164, 11), WHITE),
        _ear(46, PEACH).turn(-118).at(50, -12).both(),
        shaded(oval(118, 108).at(0, -14), PEACH),
        horn.at(70, 34).both(),
        shaded(scallop(92, 54, 7).at(0, 44), WHITE),
        _muzzle_face(COCOA, -12),
    )


def bull():
    hide = "#D49A72"
    horn = shaded("M34,44Q72,44 72,92Q104,40 52,16Z", CREAM)
    return group(
        horn.both(),
        _ear(52, hide).turn(-100).at(54, 4).both(),
        shaded(oval(138, 134).at(0, -6), hide, flat(oval(60, 70).at(44, 30), CREAM)),
        shaded(scallop(56, 32, 6).at(0, 56), COCOA),
        eyes(12, 58, COCOA, lashes=False).at(0, 8),
        shaded(oval(112, 64).at(0, -48), lighten(BLOSSOM, 0.35)),
        flat(oval(11, 15).at(20, -38), darken(BLOSSOM, 0.5)).both(),
        mouth(30, "smile").at(0, -58),
    )


def _child(hair, dress, eyes_mood):
    fringe = "M-48,2C-54,62 54,62 48,2Q26,10 10,28Q-14,6 -48,2Z"
    return group(
        shaded(twin_blob((0, -26), (24, -40), (40, -96), (0, -104)), dress, flat(star(12).at(0, -72), WHITE)),
        shaded(circle(21).at(42, 40), hair),
        shaded(oval(102, 98).at(0, 4), hair),
        shaded(oval(86, 78).at(0, -4), SKIN),
        shaded(fringe, hair),
        face(76, eyes_mood=eyes_mood).at(0, -8),
        shiny_star(13).at(30, 34),
    )


def twins():
    return group(
        _child(ORANGE, SKY, "open").turn(5).at(48, 14).mirror(),
        _child(ORANGE, BERRY, "happy").turn(5).at(48, 14),
        shiny_heart(36).at(0, -50),
    )


def _claw(colour):
    """Opens upwards."""
    return shaded(blob((0, -26), (27, -6), (15, 32, SHARP), (0, 4, SHARP), (-17, 30, SHARP), (-26, -6)), colour)


def crab():
    legs = group(tube(f"M40,{y}Q{x},{y + 4} {x + 6},{y - 24}", CORAL, 9) for x, y in ((84, -22), (72, -40), (54, -54)))
    return group(
        legs.both(),
        (tube("M48,-4Q80,4 76,38", CORAL, 12) + _claw(CHERRY).scale(1.15).turn(-8).at(76, 54)).both(),
        shaded(oval(142, 104).at(0, -18), CORAL, flat(circle(5), WHITE, 0.6).scatter([(-16, 20), (2, 25), (19, 19)])),
        face(112).at(0, -14),
    )


def lion():
    return group(
        shaded(scallop(196, count=12), ORANGE, flat(scallop(160, count=12).turn(15), darken(ORANGE, 0.12))),
        shaded(circle(21), BUTTER, flat(circle(11), BLOSSOM)).at(46, 46).both(),
        shaded(oval(128, 116).at(0, -6), BUTTER, flat(oval(58, 42).at(0, -32), CREAM)),
        shaded(drop(28).turn(-20).at(0, 56), ORANGE),
        _muzzle_face(LEAF, -2),
    )


def maiden():
    hair = "#C98A5E"
    mane = twin_blob((0, 86), (62, 62), (76, -8), (92, -62), (56, -92), (0, -70))
    wreath = (
        daisy(17, colour).at(polar(66, angle)).at(0, 8)
        for angle, colour in zip(range(30, 151, 30), (BLOSSOM, WHITE, LILAC, WHITE, BLOSSOM))
    )
    return group(
        shaded(mane, hair),
        shaded(twin_blob((0, -44), (34, -58), (46, -94), (0, -100)), MINT),
        shaded(oval(112, 104).at(0, -2), SKIN),
        shaded("M-60,4C-66,84 66,84 60,4Q22,14 0,44Q-22,14 -60,4Z", hair),
        face(98, TEAL, mouth_mood="smile", lashes=True).at(0, -8),
        wreath,
        bow(40, BERRY).at(0, -66),
    )


def scales():
    def pan(load):
        cords = stroke("M-30,-66L0,0L30,-66", darken(GOLD, 0.45), 3.5)
        return group(cords, load.at(0, -52), shaded("M-38,-66H38C34,-100 -34,-100 -38,-66Z", LILAC))

    return group(
        shaded(pill(18, 140).at(0, -14), GOLD),
        shaded("M-46,-94Q-40,-66 0,-64Q40,-66 46,-94Z", GOLD),
        pan(shiny_heart(40)).at(-68, 44),
        pan(shiny_star(23, SKY)).at(68, 44),
        tube("M-70,46Q-36,34 0,52Q36,34 70,46", GOLD, 10),
        shaded(circle(38).at(0, 56), BUTTER),
        face(62).at(0, 57),
    )


def scorpion():
    shell = lighten(VIOLET, 0.2)
    joints = [(44, -14, 24), (66, 14, 21), (68, 46, 19), (48, 70, 17), (20, 78, 15)]
    legs = group(tube(f"M{x},-56q12,-10 10,-32", shell, 8) for x in (10, 32))
    return group(
        (shaded(circle(r).at(x, y), LILAC if index % 2 else shell) for index, (x, y, r) in enumerate(joints)),
        shiny_heart(40).turn(-70).at(-8, 72),
        group(
            legs.both(),
            (tube("M44,-36Q64,-58 74,-52", shell, 10) + _claw(LILAC).scale(0.85).turn(-50).at(84, -46)).both(),
            shaded(oval(122, 98).at(0, -24), shell),
            face(100, BERRY).at(0, -20),
        ).at(-8, 0),
    )


def archer():
    feather = shaded(polygon((0, 0), (-16, 22), (-46, 22), (-30, 0), r=5), SKY)
    return group(
        stroke("M-8,92L-52,0L-8,-92", WHITE, 7) + stroke("M-8,92L-52,0L-8,-92", VIOLET, 3),
        shaded(limb((-10, 94, 6), (26, 66, 10), (44, 0, 14), (26, -66, 10), (-10, -94, 6)), BERRY),
        shaded(circle(11), GOLD).scatter([(-10, 94), (-10, -94)]),
        (feather + feather.flip()).at(-56, 0),
        tube("M-90,0H70", WOOD, 9),
        (shaded(star(46), BUTTER) + face(46)).turn(-38).at(82, 0),
    ).turn(38)


def goat():
    ridges = stroke("M10,58l30,-12M20,76l28,-16M36,92l20,-20", darken(WOOD, 0.35), 3)
    horn = shaded(limb((22, 40, 16), (36, 76, 13), (62, 94, 8), (82, 82, 3)), WOOD, ridges)
    return group(
        horn.both(),
        _ear(58, SILVER).turn(-108).at(44, 20).both(),
        shaded(leaf(54, 40).flip().at(0, -52), WHITE),
        shaded(twin_blob((0, 58), (48, 42), (60, -6), (36, -54), (0, -68)), lighten(SILVER, 0.6)),
        shaded(scallop(48, 30, 5).at(0, 52), WHITE),
        _muzzle_face(OCEAN, -2),
        daisy(14, BLOSSOM).at(42, 40),
    )


def water_jug():
    jug = twin_blob((0, 66), (38, 66, SHARP), (28, 38), (62, -8), (46, -58), (0, -68))
    stream = limb((-30, 62, 16), (-66, 56, 17), (-84, 6, 14), (-76, -56, 18))
    return group(
        shaded(stream, SKY, stroke("M-58,60Q-86,44 -82,-30", WHITE, 4, 0.8)),
        shaded(scallop(88, 34, 7).at(-62, -72), lighten(SKY, 0.4)),
        group(
            tube("M30,44C96,66 96,-10 54,-20", TEAL, 11),
            shaded(jug, TEAL, stroke(wave(130, 8, 5).at(0, -46), CREAM, 7)),
            shaded(pill(88, 20).at(0, 66), GOLD),
            face(88, OCEAN).at(0, -2),
        )
        .turn(26)
        .at(22, -2),
        shaded(drop(18), SKY).scatter([(-102, -40), (-46, -40)]),
    )


def _fish(colour, fins):
    """Swims to the left."""
    return group(
        shaded(heart(64).turn(-90).at(62, 0), fins),
        shaded(petal(30, 36).turn(-30).at(-6, 26), fins),
        shaded(
            oval(122, 78).at(-10, 0), colour, stroke("M6,26q12,-13 0,-26q12,-13 0,-26M26,13q12,-13 0,-26", WHITE, 4)
        ),
        blush(22).at(-28, -14),
        eye(11, OCEAN, lashes=False).at(-38, 7),
        mouth(15, "smile").at(-55, -13),
    )


def fishes():
    return group(
        _fish(SKY, OCEAN).mirror().turn(8).at(2, -48),
        _fish(BLOSSOM, BERRY).turn(8).at(-2, 46),
        bubble(10).at(-88, 76) + bubble(9).at(90, -16),
    )


class Sign(NamedTuple):
    draw: Callable
    colour: str  # of its part of the wheel, which sets it off


# From the ram, which the game counts as 1.
SIGNS = (
    Sign(ram, BLOSSOM),
    Sign(bull, MINT),
    Sign(twins, LILAC),
    Sign(crab, BUTTER),
    Sign(lion, SKY),
    Sign(maiden, BLOSSOM),
    Sign(scales, MINT),
    Sign(scorpion, BUTTER),
    Sign(archer, SKY),
    Sign(goat, LILAC),
    Sign(water_jug, PEACH),
    Sign(fishes, BUTTER),
)


def medallion(sign):
    return group(
        shaded(scallop(194, count=18), GOLD, depth=4),
        flat(circle(82), radial(WHITE, lighten(sign.colour, 0.15))),
        stroke(circle(82), darken(GOLD, 0.3), 3),
        sign.draw().fit(134).pen(0.85),
    )


@subject
def pictures(out):
    for number, sign in enumerate(SIGNS, 1):
        out.picture(f"{FOLDER}/icon/{number:03}.png", medallion(sign), PICTURE_SIZE)
