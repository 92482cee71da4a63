"""The mixing bowl and what lies in it, all drawn round the bowl's middle."""

from art.kit.colour import BLOSSOM, BUTTER, CREAM, GOLD, LILAC, ORANGE, SKY, WHITE, alpha, darken, lighten, linear, mix
from art.kit.drawing import flat, ground_shadow, group, shaded, stroke, tube
from art.kit.effects import DROPS
from art.kit.faces import face
from art.kit.particles import ENDLESS, Emitter
from art.kit.scenery import strewn
from art.kit.shapes import arc, blob, box, circle, heart, oval, pebble, polygon, sparkle, symmetric

SIZE = (420, 300)
_GLAZE = "#7CC8F5"
_RIM_Y = 60
_RIM = oval(396, 160).at(0, _RIM_Y)
_NEAR_RIM = arc(1, 180, 360).scale(198, 80).at(0, _RIM_Y)
_WALL = "M-200,60C-200,14 -110,-20 0,-20C110,-20 200,14 200,60C204,-60 130,-136 0,-136C-130,-136 -204,-60 -200,60Z"

BACK = group(
    shaded(box(190, 40, 18).at(0, -127), darken(_GLAZE, 0.1)),
    flat(_RIM, linear(darken(_GLAZE, 0.22), lighten(_GLAZE, 0.25))),
    flat(oval(250, 84).at(0, 14), lighten(_GLAZE, 0.35), 0.7),
    tube(_RIM, WHITE, 12),
    shaded(_WALL, _GLAZE),
)
_HEARTS = group(flat(heart(w), WHITE, 0.85).turn(x / 7).at(x, y) for x, y, w in ((104, -62, 34), (160, -24, 24)))
FRONT = group(
    shaded(_WALL, _GLAZE, _HEARTS.both(), face(130).at(0, -72)),
    tube(_NEAR_RIM, WHITE, 12),
    stroke(arc(1, 170, 370).scale(198, 80).at(0, _RIM_Y), WHITE, 12),
)
SHADOW = ground_shadow(340, 76, 0.3).at(6, -136)


def heap(w, h, colour, grain=None, seed=0):
    """Standing on the origin."""
    mound = symmetric("M0,1C.14,1 .24,.5 .44,.22C.6,0 .3,-.16 0,-.16").scale(w, h)
    grain = grain or flat(circle(1.8), darken(colour, 0.2))
    return shaded(mound, colour, grain.scatter(strewn(round(w / 7), (-w / 3, -h / 10, w / 3, h * 0.7), seed)))


def butter_block(w, h=56):
    """Seen a little from above."""
    top = flat(polygon((-w, h * 0.14), (w, h * 0.14), (w, h), (-w, h)), lighten(BUTTER, 0.5))
    return shaded(box(w, h, 11), mix(BUTTER, GOLD, 0.25), top)


def yolk(r):
    return shaded(oval(2 * r, 1.7 * r), mix(GOLD, ORANGE, 0.3), gloss=True)


def grains(colour):
    """Falls from a shaker or a sieve."""
    return Emitter(
        [shaded(circle(20), colour, line=4, ink=darken(colour, 0.3)), DROPS[0].silhouette(colour)],
        rate=90,
        duration=ENDLESS,
        life=(0.58, 0.06),
        angle=(-90, 9),
        speed=(150, 40),
        gravity=(0, -700),
        x=(0, 8),
        size=(10, 3),
        end_colour=WHITE,
    )


def stream(length, w, colour):
    """Hangs from the origin."""
    side = w / 2
    right = ((side * 0.9, -20), (side * 0.5, -length / 2), (side, -length))
    left = ((-side, -length), (-side, -length / 2), (-side * 1.1, -20))
    flow = blob((2, 6), *right, *left)
    return shaded(flow, colour, stroke(f"M{-side * 0.3},-24V{-length * 0.7}", WHITE, 3, 0.8), depth=3, line=2.4)


PINK_SALT = lighten(BLOSSOM, 0.6)
POWDER = lighten(LILAC, 0.72)
FLOUR = "#FFFBF2"

_RIPPLES = stroke(oval(190, 50).at(0, 22), alpha(SKY, 0.5), 3) + stroke(oval(100, 24).at(0, 22), alpha(SKY, 0.5), 3)
# Each is (drawing, where its origin goes). The heaps stand far back, so that milk poured last leaves their tops dry.
CONTENTS = {
    "milk01": (shaded(oval(326, 100), WHITE, _RIPPLES.at(0, -22), ink=darken(SKY, 0.1), depth=5), (0, 22)),
    "bakingpower": (heap(124, 64, POWDER, seed=1), (-84, 50)),
    "saltpowder": (heap(112, 58, PINK_SALT, flat(box(4, r=1), WHITE), 2), (84, 52)),
    "sugarpowder": (heap(150, 74, CREAM, flat(sparkle(4.5), GOLD), 3), (0, 52)),
    "egg01": (shaded(pebble(120, 52, 3), lighten(BUTTER, 0.7), depth=3) + yolk(25).at(0, 7), (8, 12)),
}
BUTTER_PIECE = butter_block(44, 50)
# Where each lies, and how it is turned.
BUTTER_PIECES = (((-72, 10), 14), ((-112, 30), -12), ((92, 20), -18))
FLOUR_HEAP = heap(250, 92, FLOUR, seed=5)
FLOUR_HEAP_AT = (0, 24)
