"""The ten face stickers. Their menu icons are the same pictures."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CREAM, GOLD, LEAF, LILAC, MINT, OCEAN, ORANGE, SKY, VIOLET
from art.kit.colour import WHITE, darken
from art.kit.drawing import flat, group, shaded, stroke, tube
from art.kit.faces import face
from art.kit.motifs import bow, crown, daisy, gem, shiny_heart, shiny_star
from art.kit.shapes import arc, circle, cloud, crescent, drop, leaf, oval, twin_blob
from art.kit.subject import subject
from art.scenes.spa.face import FOLDER


def _butterfly():
    spot = flat(circle(8), WHITE, 0.9)
    upper = shaded("M2,2C10,50 58,58 56,24C54,2 30,-6 2,2Z", SKY, spot.at(36, 26))
    lower = shaded("M2,0C40,4 52,-24 38,-38C20,-50 4,-26 2,0Z", LILAC, spot.scale(0.7).at(27, -22))
    feeler = stroke("M1,20Q4,40 14,46", darken(VIOLET), 3)
    return group(lower, upper, feeler).both() + shaded(oval(15, 54), VIOLET)


def _rainbow():
    bands = group(tube(arc(50 - 11 * i, 0, 180), c, 10, 1.4) for i, c in enumerate((BERRY, GOLD, MINT, OCEAN)))
    return bands + shaded(cloud(54, 34).at(36, -2), WHITE).both()


def _strawberry():
    pips = flat(drop(5, 8), BUTTER).scatter([(-22, 8), (0, 12), (22, 8), (-12, -10), (12, -10), (0, -28)])
    berry = shaded(twin_blob((0, 34), (30, 34), (41, 6), (22, -32), (0, -46)), CHERRY, pips, gloss=True)
    leaves = group(shaded(leaf(32, 17).turn(turn), LEAF) for turn in (100, -100, 145, -145, 0))
    return (berry + leaves.at(0, 36)).turn(-12)


def _moon():
    return shaded(crescent(48), BUTTER, gloss=True) + shiny_star(20, BLOSSOM).turn(-15).at(22, 16)


STICKERS = (
    shiny_heart(100),
    shiny_star(54) + face(50).at(0, -3),
    daisy(50, BLOSSOM, ORANGE, 6) + flat(circle(4).at(-5, 5), CREAM),
    _butterfly(),
    bow(110, LILAC, GOLD),
    _strawberry(),
    _rainbow(),
    crown(105),
    gem(100),
    _moon(),
)


@subject
def pictures(out):
    for number, sticker in enumerate(STICKERS, 1):
        for folder in ("deco", "decoicon"):
            out.picture(f"{FOLDER}/{folder}/{number:03}.png", sticker.fit(92).sticker(5), 110)
