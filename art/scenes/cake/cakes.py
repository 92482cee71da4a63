"""The cake in all its states. The whole cake is drawn round its middle, and always has the same silhouette."""

import math

from art.kit.colour import BERRY, BLOSSOM, BUTTER, COCOA, CREAM, GOLD, LILAC, MINT, SKY, VIOLET, WHITE
from art.kit.colour import darken, lighten, linear, mix, outline_of
from art.kit.drawing import flat, group, pattern, shaded, stroke
from art.kit.geometry import path
from art.kit.motifs import pearl
from art.kit.scenery import strewn
from art.kit.shapes import arc, blob, circle, heart, oval, pill, sparkle, star, weld
from art.scenes.cake.treats import sprinkles

BATTER = "#FFE9A8"
PURPLE = "#BC94F0"

# The game works the layers' places out from the guide's height: five layers, and the top face.
_RADIUS, LAYER, _FACE = 170, 60, 90
HEIGHT = 5 * LAYER + _FACE
SIZE = (2 * _RADIUS + 8, HEIGHT + 8)
LAYER_COLOURS = (BLOSSOM, "#FFB877", "#FFE070", MINT, PURPLE)  # from the top
TOP = (HEIGHT - _FACE) / 2  # the middle of the top face


def drum(radius, height, face):
    """A cylinder seen a little from above."""
    y, bulge, side = height / 2, face / 2, 0.55 * radius
    return path(
        f"M{-radius},{y}C{-radius},{y + 0.55 * bulge} {-side},{y + bulge} 0,{y + bulge}"
        f"C{side},{y + bulge} {radius},{y + 0.55 * bulge} {radius},{y}V{-y}"
        f"C{radius},{-y - 0.55 * bulge} {side},{-y - bulge} 0,{-y - bulge}"
        f"C{-side},{-y - bulge} {-radius},{-y - 0.55 * bulge} {-radius},{-y}Z"
    )


def _girdle(y, radius=_RADIUS, face=_FACE):
    """The near half of a level line round the cake."""
    return arc(1, 180, 360).scale(radius, face / 2).at(0, y)


def _sag(x):
    """How far below its ends a girdle hangs."""
    return _FACE / 2 * math.sqrt(max(0, 1 - (x / _RADIUS) ** 2))


def _crumbs(colour, area, count, seed):
    return flat(oval(6, 4), darken(colour, 0.14), 0.7).scatter(strewn(count, area, seed))


def layer(colour):
    """A round of sponge, spread with cream."""
    top = oval(2 * _RADIUS, _FACE).at(0, LAYER / 2)
    return shaded(
        drum(_RADIUS, LAYER, _FACE),
        colour,
        _crumbs(colour, (-160, -70, 160, 10), 34, 1),
        flat(top.at(0, -9), CREAM),
        flat(top, lighten(colour, 0.35)),
        stroke(top, darken(colour, 0.12), 2),
        _crumbs(lighten(colour, 0.3), (-120, 8, 120, 56), 14, 2),
        depth=5,
    )


def slot_y(slot):
    return LAYER * (2 - slot)


def guide():
    """Drawn over the layers: a dashed outline in the colour of each."""
    parts = []
    for slot, colour in reversed(list(enumerate(LAYER_COLOURS))):
        y, r = slot_y(slot), _RADIUS - 2
        edge = group(
            stroke(shape, WHITE, 8, 0.85) + stroke(shape, darken(colour, 0.12), 5, dash=(13, 10))
            for shape in (
                _girdle(y - LAYER / 2 + 4, r),
                path(f"M{r},{y - LAYER / 2 + 4}v{LAYER - 8}"),
                path(f"M{-r},{y - LAYER / 2 + 4}v{LAYER - 8}"),
                *([oval(2 * r, _FACE - 8).at(0, TOP)] if slot == 0 else []),
            )
        )
        parts.append(edge + shaded(heart(38), colour).sticker(3).at(0, y - _FACE / 2 + 2))
    return group(parts)


_BODY = drum(_RADIUS, 5 * LAYER, _FACE)
_TOP_FACE = oval(2 * _RADIUS, _FACE).at(0, TOP)


def _whole(paint, *inside, ink):
    roundness = flat(_BODY, linear("#FFFFFF55", (0.25, "#FFFFFF00"), (0.75, "#8E6BD800"), "#8E6BD840", angle=0))
    return shaded(_BODY, paint, inside, roundness, ink=ink, depth=0)


def plain():
    """Stacked, and waiting for its cream."""
    layers = (layer(colour).pen(0.5).at(0, slot_y(slot)) for slot, colour in reversed(list(enumerate(LAYER_COLOURS))))
    return _whole(CREAM, layers, ink=outline_of(BLOSSOM))


def _icing(colour, *drips):
    """Over the top, running down by these lengths."""
    step = 2 * _RADIUS / len(drips)
    runs = [
        pill(step * 0.62, 2 * length).at(x, TOP - _sag(x) - 6)
        for x, length in ((step * (index + 0.5) - _RADIUS, length) for index, length in enumerate(drips))
    ]
    cap = weld(drum(_RADIUS + 4, 18, _FACE).at(0, TOP - 6), *runs)
    gleam = stroke(arc(1, 110, 165).scale(140, 32).at(0, TOP), WHITE, 6, 0.6)
    return shaded(cap, colour, depth=4).pen(0.6) + flat(_TOP_FACE, lighten(colour, 0.25)) + gleam


def _beads(colours, r=13):
    points = _girdle(-TOP + r + 2, _RADIUS - r).along(15)
    return group(pearl(r, colours[index % len(colours)]).at(point) for index, point in enumerate(points))


def _strawberry_cream():
    dots = pattern(flat(heart(15), WHITE, 0.75), (-160, -150, 160, -90), (52, 34))
    topping = sprinkles(24, (-130, TOP - 28, 130, TOP + 28), (BERRY, SKY, GOLD, MINT, VIOLET))
    icing = _icing(CREAM, 34, 46, 26, 30, 22, 32, 48, 30)
    return _whole(lighten(BLOSSOM, 0.25), dots, icing, topping, _beads([CREAM, BERRY]), ink=outline_of(BLOSSOM))


def _rainbow_cream():
    bands = group(
        stroke(_girdle(-TOP + 22 + 17 * index, _RADIUS + 10), lighten(colour, 0.1), 18)
        for index, colour in enumerate((LILAC, SKY, MINT, BUTTER, BLOSSOM))
    )
    stars = flat(sparkle(10), GOLD).scatter([(-140, 40), (138, 20), (-126, -30), (146, 66), (120, -44)])
    topping = flat(star(9), WHITE).scale(1, 0.7).scatter(strewn(12, (-125, TOP - 26, 125, TOP + 26), 3))
    icing = _icing(mix(GOLD, BUTTER, 0.4), 44, 28, 38, 22, 28, 22, 40, 30, 48)
    return _whole(WHITE, bands, stars, icing, topping, _beads([WHITE], 11), ink=outline_of(LILAC))


def _mint_cream():
    chocolate = mix(COCOA, "#7A4638", 0.4)
    swags = group(
        stroke(blob((-28, 0), (0, -16), (28, 0), (0, -15)), WHITE, 6).at(x, -84 - _sag(x)) for x in range(-140, 141, 56)
    )
    topping = flat(circle(4.5), CREAM).scatter(strewn(22, (-130, TOP - 28, 130, TOP + 28), 4))
    icing = _icing(chocolate, 52, 32, 28, 20, 30, 54, 36)
    return _whole(lighten(MINT, 0.25), swags, icing, topping, _beads([chocolate, CREAM]), ink=outline_of(MINT))


# Each with the colours of its piping bag.
CREAMS = (
    (_strawberry_cream(), (BLOSSOM, CREAM)),
    (_rainbow_cream(), (LILAC, SKY, MINT, BUTTER, BLOSSOM)),
    (_mint_cream(), (MINT, COCOA)),
)


def sponge(radius=130):
    """Fresh from the oven, with its foot's middle on the origin."""
    dome = path("M-1,0V.42C-1.08,.9 -.5,1.08 0,1.08C.5,1.08 1.08,.9 1,.42V0C1,-.32 -1,-.32 -1,0Z").scale(
        radius, radius * 0.85
    )
    crust = flat(oval(radius * 2.1, radius * 0.74).at(0, radius * 0.62), lighten(PURPLE, 0.3))
    cracks = stroke(path("M-.4,.66L-.15,.74L.05,.64L.38,.74").scale(radius), mix(PURPLE, VIOLET, 0.6), 4)
    return shaded(dome, PURPLE, _crumbs(PURPLE, (-radius, -20, radius, radius * 0.3), 22, 5), crust, cracks)


def stand():
    """With the middle of its plate on the origin."""
    foot = path("M-34,-30Q-26,-84 -96,-98C-90,-124 90,-124 96,-98Q26,-84 34,-30Z")
    lace = stroke(oval(410, 108), WHITE, 7, dash=(0, 15))
    return group(
        shaded(foot, SKY),
        shaded(oval(440, 126).at(0, -10), darken(SKY, 0.08)),
        shaded(oval(440, 126), lighten(SKY, 0.4), lace, depth=3),
    )
