"""Fruit and sweets, each about 70 across: the cake's stickers, and the kitchen's clutter."""

import random

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, COCOA, CREAM, LEAF, LILAC, MINT, OCEAN, ORANGE, RAINBOW
from art.kit.colour import SKY, VIOLET, WHITE, darken, lighten, mix
from art.kit.drawing import flat, group, shaded, stroke, tube
from art.kit.faces import face
from art.kit.motifs import sprig
from art.kit.scenery import rainbow, strewn
from art.kit.shapes import circle, cloud, drop, oval, pebble, petal, pill, scallop, spiral, star, symmetric


def strawberry():
    seeds = flat(oval(4, 6), BUTTER).scatter([(-16, 6), (0, 2), (16, 6), (-9, -12), (9, -12), (0, -26)])
    fruit = shaded(symmetric("M0,24C16,32 34,24 31,4C28,-16 12,-38 0,-38"), CHERRY, seeds, gloss=True)
    hull = shaded(star(22, 6, 0.45).scale(1, 0.55).at(0, 25), LEAF)
    return fruit + tube("M0,28Q0,36 5,40", LEAF, 3, 1.5) + hull


def cherries():
    stalks = tube("M-18,-8Q-14,20 4,34Q18,14 19,-12", LEAF, 3, 1.5)
    fruit = shaded(circle(18), darken(CHERRY, 0.08), gloss=True).scatter([(-19, -17), (19, -21)])
    return stalks + sprig(30).turn(-80).at(4, 33) + fruit


def blueberries():
    berry = shaded(circle(17), mix(OCEAN, VIOLET, 0.6), flat(star(6).at(4, 3), darken(VIOLET, 0.5)), gloss=True)
    return sprig(38).turn(-50).at(6, 6) + berry.scatter([(-2, 14), (-18, -12), (16, -13)])


def orange_slice():
    segment = flat(petal(24, 16).at(0, 3), ORANGE)
    return shaded(circle(35), ORANGE, flat(circle(30), CREAM), segment.around(8))


def lollipop(colour=BERRY):
    sweet = shaded(circle(27), WHITE, stroke(spiral(28, 2.2), colour, 6.5), gloss=True)
    return (tube("M0,-20V-56", CREAM, 6, 2) + sweet).at(0, 15).turn(-15)


def macaron(colour=MINT):
    shell = shaded(symmetric("M0,26C22,26 36,18 36,8Q36,3 30,3H0"), colour, gloss=True)
    return shaded(pill(68, 16), CREAM) + shell + shell.flip()


def cookie():
    chips = group(
        flat(pebble(11, 9, seed), COCOA).at(point)
        for seed, point in enumerate([(-15, 12), (8, 18), (18, -4), (-2, -2), (-16, -13), (6, -20)])
    )
    return shaded(pebble(66, seed=4, wobble=0.05, count=10), "#F0C083", chips)


def little_rainbow():
    puff = shaded(cloud(40, 24), WHITE)
    return (rainbow(38, 22).sticker(2, darken(LILAC, 0.3)) + puff.at(27, 0).both()).at(0, -14)


def swirl(colour=CREAM):
    """A dab of piped cream, standing on the origin."""
    tiers = (pill(60, 24).at(0, 12), pill(46, 20).at(0, 28), drop(28, 30).turn(-12).at(1, 46))
    return group(shaded(tier, colour) for tier in tiers)


def cupcake(cream=BLOSSOM, case=SKY):
    """Standing on the origin."""
    pleats = stroke("M-12,2L-16,32M0,2V32M12,2L16,32", WHITE, 3, 0.7)
    cherry = shaded(circle(8), CHERRY, gloss=True).at(2, 88)
    return group(shaded(symmetric("M0,34H29L22,4Q21,0 17,0H0"), case, pleats), swirl(cream).at(0, 27), cherry)


def sprinkles(count, area, colours=RAINBOW, seed=0):
    chance = random.Random(seed)
    return group(
        flat(pill(15, 6), darken(colours[index % len(colours)], 0.04)).turn(chance.uniform(0, 180)).at(point)
        for index, point in enumerate(strewn(count, area, seed))
    )


def label(emblem, w=84, colour=CREAM):
    """A packet's scalloped label."""
    return shaded(scallop(w, w, 12, 0.4), colour, line=1.6, ink=lighten(darken(colour, 0.6), 0.2), depth=0) + emblem


def smile(w):
    return face(w, mouth_mood="smile")
