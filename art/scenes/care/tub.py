"""The bath on wheels, in two halves so that the pet can sit between them. The origin is on the floor under it."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, OCEAN, SKY, WHITE, darken, lighten, linear
from art.kit.drawing import flat, ground_shadow, group, shaded, stroke, tube
from art.kit.motifs import bubble, daisy, pearl, shiny_heart, sprig
from art.kit.shapes import circle, frill, oval, petal, pill, rect, ring, symmetric
from art.scenes.care.toiletries import duck

RIM_Y = 252
WATER = oval(548, 104)
WATER_AT = (0, RIM_Y - 6)
TAP_AT = (-236, 290)
WHEELS = ((-176, 50), (176, 50))

_OPENING = oval(580, 132).at(0, RIM_Y)
_RIM = tube(_OPENING, CREAM, 22, 3.2)


def tap():
    spout = tube("M0,0V52C0,84 46,84 46,56", GOLD, 15) + stroke("M-2,8V52Q-1,66 10,71", WHITE, 3.5, 0.7)
    return group(spout, shaded(pill(28, 12), GOLD).at(46, 52), shaded(pill(44, 16), GOLD), shiny_heart(26).at(-20, 32))


def back():
    plug = shaded(oval(40, 14), GOLD).at(130, 222)
    gleam = stroke("M-230,240C-160,286 160,286 230,240", WHITE, 5, 0.5)
    inside = flat(_OPENING, linear(lighten(LILAC, 0.75), lighten(LILAC, 0.25))) + gleam
    return group(ground_shadow(600, 44).at(0, 6), inside, plug, _RIM)


def front():
    belly = symmetric("M0,186C160,186 290,216 288,246C284,130 240,44 130,40Q60,36 0,36")
    skirt = flat(frill(600, 110, 11).flip(), darken(BLOSSOM, 0.07)).at(0, -14)
    bubbles = (
        bubble(r, WHITE).at(x, y) for r, x, y in ((15, -216, 164), (9, -184, 146), (14, 206, 160), (9, 234, 180))
    )
    shine = stroke("M-262,196Q-250,140 -222,104", WHITE, 9, 0.6)
    badge = shaded(circle(46), CREAM, stroke(circle(38), GOLD, 3.5, dash=(0, 9)), duck(62), ink=BERRY).at(0, 110)
    rim = _RIM.clip(rect(-310, 0, 310, RIM_Y + 2)) + stroke("M-246,219Q-190,200 -110,193", WHITE, 6)
    return group(shaded(belly, BLOSSOM, skirt, bubbles, shine), badge, rim)


def wheel():
    spokes = shaded(petal(36, 22), BUTTER, line=2).around(6)
    return group(flat(circle(40), lighten(LILAC, 0.6)), spokes, shaded(ring(50, 14), LILAC), pearl(11, BERRY))


def ripples():
    ripple = stroke("M-26,0Q-13,-7 0,0Q13,-7 26,0", WHITE, 3, 0.8)
    return ripple.scatter([(-190, 12), (-96, -24), (-40, 30), (70, -8), (150, 26), (206, -4)]) + stroke(
        WATER, WHITE, 7, 0.6
    )


def water():
    return (flat(WATER, linear(lighten(OCEAN, 0.25), lighten(SKY, 0.2))) + ripples()).clip(WATER)


def floating_flower(colour):
    leaves = sprig(36).turn(100) + sprig(32).turn(-70)
    ripple = stroke(oval(74, 22).at(0, -8), WHITE, 2.5, 0.8)
    return ripple + (leaves + daisy(25, colour, petals=6)).scale(1, 0.74)
