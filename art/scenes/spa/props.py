"""The spa's tools. The origin of each is the point that the game puts under the finger."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LEAF, LILAC, MEADOW, MINT, PLUM, SILVER, SKY, WHITE
from art.kit.colour import darken, lighten, radial
from art.kit.drawing import flat, group, pattern, shaded, stroke, tube
from art.kit.faces import blush, eyes, mouth
from art.kit.geometry import polar
from art.kit.motifs import bow, bubble, pearl, shiny_heart
from art.kit.shapes import box, circle, drop, fluffy, heart, limb, oval, petal, scallop, symmetric

# Where the game lays and lifts paint, from the finger, for a pet in the middle of the screen.
BRUSH_TIP = (-20, 0)
ERASER_TIP = (78, -64)
BRUSH_BOX = (-75, -200, 75, 50)


def towel():
    """A folded flannel with a few soap bubbles on it."""
    loops = pattern(stroke("M-4,0Q0,6 4,0", WHITE, 2.5, 0.6), (-90, -80, 90, 80), (24, 18))
    hem = stroke("M-110,-36Q0,-50 110,-36", WHITE, 15) + stroke("M-110,-56Q0,-70 110,-56", BUTTER, 7)
    under = shaded(fluffy(box(176, 150, 34), 26, 0.25).turn(-7).at(8, -12), darken(BLOSSOM, 0.1))
    cloth = shaded(fluffy(box(176, 152, 36), 26, 0.25), BLOSSOM, loops, hem)
    suds = group(bubble(r).at(x, y) for x, y, r in ((-70, 70, 22), (-40, 84, 13), (78, 60, 15)))
    return group(under, cloth, shiny_heart(58, WHITE).at(0, 16), suds).turn(10)


def dish():
    rim = scallop(300, 178, 18, 0.3)
    well = shaded(oval(244, 130), radial(WHITE, lighten(SKY, 0.7)), line=2, ink=lighten(SKY, 0.1), depth=-8)
    foot = shaded(oval(220, 110).at(0, -46), darken(LILAC, 0.1))
    return foot + shaded(rim, lighten(LILAC, 0.35), stroke(oval(270, 152), WHITE, 6, dash=(0, 17)), well)


def cucumber(r):
    seeds = flat(drop(13, 22).flip().at(0, 33), CREAM).around(7)
    heart_of_it = flat(petal(52, 40), lighten(MEADOW, 0.25)).around(7)
    flesh = flat(circle(63), radial(lighten(MEADOW, 0.5), (0.8, lighten(MEADOW, 0.72)), MEADOW))
    gleam = stroke("M-48,22Q-40,42 -22,50", WHITE, 6, 0.8)
    return shaded(scallop(150, 150, 18, 0.16), darken(LEAF, 0.08), flesh, heart_of_it, seeds, gleam).scale(r / 75)


def clock():
    """Without its hands."""
    bell = shaded("M-42,0C-42,50 42,50 42,0Q0,-8 -42,0Z", GOLD, gloss=True) + pearl(8, GOLD).at(0, 42)
    foot = shaded(limb((40, -70, 10), (62, -100, 13)), GOLD)
    hours = group(flat(circle(6 if hour % 3 == 0 else 3.5).at(polar(61, 30 * hour)), BERRY) for hour in range(12))
    smile = eyes(10, 58).at(0, 8) + blush(26).at(42, -16).both() + mouth(24).at(0, -26)
    dial = shaded(circle(74), CREAM, hours, smile, depth=-5)
    handle = tube("M-40,104Q0,150 40,104", SILVER, 7)
    return group(handle, foot.both(), bell.at(0, 90).turn(-34).both(), shaded(circle(94), MINT, gloss=True), dial)


def clock_hand(length, colour):
    return stroke(f"M0,0V{length - 10}", colour, 6) + flat(heart(20).flip().at(0, length - 6), colour) + pearl(7, PLUM)


def brush(colour, emblem):
    """Its bristles are wet with the colour, and it wears the emblem as a charm."""
    tuft = symmetric("M0,22C10,10 30,-8 28,-34Q26,-52 18,-58H0")
    paint = flat("M-40,30H40V-26Q26,-42 14,-28Q2,-46 -12,-30Q-24,-40 -40,-26Z", colour)
    hairs = stroke("M-12,-38L-9,-56M2,-40V-56M15,-36L11,-56", darken(CREAM, 0.3), 2)
    bristles = shaded(tuft, CREAM, hairs, paint, ink=darken(colour, 0.55), gloss=True)
    twist = stroke("M-24,-10L24,10", WHITE, 7, 0.8).repeat(4, 0, -24).at(0, -108)
    handle = shaded(limb((0, -80, 16), (0, -130, 19), (0, -182, 11)), colour, twist)
    ferrule = shaded(box(44, 30, 8).at(0, -68), GOLD, stroke("M-24,-68H24", WHITE, 3, 0.7))
    charm = shaded(scallop(62, 62, 10, 0.3), WHITE, emblem.fit(42), depth=2).at(0, -112)
    return group(handle, bristles, ferrule, charm).sticker(4).turn(18).at(BRUSH_TIP)


def eraser():
    """A soft sponge on a wand."""
    pores = flat(oval(11, 8), darken(BUTTER, 0.2), 0.6).scatter(
        [(-24, 14), (4, 28), (24, 4), (-6, -6), (12, -26), (-26, -20)]
    )
    sponge = shaded(scallop(108, 104, 11, 0.3), BUTTER, pores, gloss=True)
    suds = group(bubble(r).at(x, y) for x, y, r in ((44, 34, 16), (54, 10, 9), (-20, -48, 12)))
    twist = stroke("M-10,-20L10,20", WHITE, 6, 0.8).repeat(5, -22).at(-70, 0)
    wand = shaded(limb((-40, 0, 12), (-110, 0, 16), (-156, 0, 13)), SKY, twist)
    ribbon = bow(66, BLOSSOM).turn(51).at(polar(58, 141))
    return (group(wand.turn(-39), sponge, ribbon).sticker(4) + suds).at(ERASER_TIP)
