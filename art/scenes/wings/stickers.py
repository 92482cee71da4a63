"""The ten stickers, in the order of their menu."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CREAM, GOLD, INK, LEAF, LILAC, OCEAN, ORANGE, PLUM, SKY
from art.kit.colour import WHITE, lighten
from art.kit.drawing import flat, group, pattern, shaded, stroke
from art.kit.faces import face
from art.kit.motifs import bow, crown, daisy, gem, pearl, rose, sprig
from art.kit.scenery import rainbow
from art.kit.shapes import circle, cloud, drop, heart, oval, petal, star, twin_blob
from art.kit.subject import subject
from art.scenes.wings.styles import FOLDER

SIZE = 100


def _rose():
    return sprig(62).turn(-115).both() + rose(36)


def _star():
    return shaded(star(52, inner=0.6), GOLD, face(52).at(0, -2))


def _rainbow():
    puffs = shaded(cloud(46, 28), WHITE, ink=LILAC).at(36, 0).both()
    return rainbow(52, 30, (CHERRY, ORANGE, BUTTER, LEAF, OCEAN)) + puffs


def _ladybird():
    feelers = (stroke("M8,44Q12,56 22,58", PLUM, 3) + flat(circle(4.5).at(22, 58), PLUM)).both()
    eyes = (flat(circle(6.5), WHITE) + flat(circle(3.5), INK)).at(10, 37).both()
    spots = flat(circle(7), PLUM).scatter([(18, 6), (26, -14), (12, -28)]).both()
    shell = shaded(oval(84, 74).at(0, -8), CHERRY, stroke("M0,30V-50", PLUM, 3), spots, gloss=True)
    return group(feelers, shaded(oval(52, 42).at(0, 30), lighten(PLUM, 0.15)), eyes, shell)


def _strawberry():
    seeds = pattern(flat(drop(5), BUTTER), (-40, -44, 40, 20), (20, 15))
    fruit = shaded(twin_blob((0, 32), (32, 32), (42, 4), (22, -36), (0, -50)), CHERRY, seeds, gloss=True)
    leaves = group(shaded(petal(28, 17), LEAF).turn(angle) for angle in (100, -100, 145, -145, 0))
    return fruit + leaves.at(0, 34)


def _brooch():
    setting = pearl(8, CREAM).scatter(heart(92).along(16))
    return setting + shaded(heart(80), BERRY, flat(heart(44).at(0, 2), BLOSSOM), gloss=True)


def _posy():
    blossoms = ((LILAC, (-22, -14)), (SKY, (24, -12)), (WHITE, (0, 24)))
    return sprig(56).turn(60).around(3) + group(daisy(27, colour).at(at) for colour, at in blossoms)


STICKERS = (
    bow(100, BERRY, GOLD),
    _star(),
    crown(100),
    _rose(),
    _ladybird(),
    _rainbow(),
    _strawberry(),
    gem(96, SKY),
    _posy(),
    _brooch(),
)


@subject
def stickers(out):
    for number, drawing in enumerate(STICKERS, 1):
        cut_out = drawing.fit(SIZE - 10).sticker(5)
        out.picture(f"{FOLDER}/deco/{number:03}.png", cut_out.shadow(1, -2, 1.5), SIZE + 10)
        out.picture(f"{FOLDER}/decoicon/{number:03}.png", cut_out, 110)
