"""The palette. A colour is "#RRGGBB" or "#RRGGBBAA"; a paint is a colour or a gradient."""

from dataclasses import dataclass, replace

BLOSSOM = "#FF9EC4"
BERRY = "#F0568F"
LILAC = "#C3A4F5"
VIOLET = "#8E6BD8"
SKY = "#8FD6FA"
MINT = "#8FE3C4"
MEADOW = "#A5DE7E"
BUTTER = "#FFE08A"
GOLD = "#FFC04D"
PEACH = "#FFD3B8"
CREAM = "#FFF8EE"
COCOA = "#A9705A"
PLUM = "#5B3A66"

WHITE = "#FFFFFF"
INK = "#3F2750"
CHERRY = "#F4566A"
CORAL = "#FF8F80"
ORANGE = "#FFA552"
LEAF = "#62C27A"
TEAL = "#4FC6C0"
OCEAN = "#58A8F0"
NIGHT = "#4A3F94"
WOOD = "#E2AE7C"
SILVER = "#DAD8EC"
SKIN = "#FFE0CB"

RAINBOW = (BLOSSOM, "#FFBE8F", BUTTER, MINT, SKY, LILAC)


def channels(colour):
    """Red, green, blue and alpha, each from 0 to 1."""
    return tuple(byte / 255 for byte in bytes.fromhex((colour[1:] + "FF")[:8]))


def from_channels(values):
    text = "#" + bytes(round(255 * min(1, max(0, value))) for value in values).hex().upper()
    return text[:7] if text[7:] == "FF" else text


@dataclass(frozen=True)
class Gradient:
    """Laid over the bounds of the shape that it fills; it turns and scales with that shape."""

    stops: tuple
    angle: float = -90
    centre: tuple = None
    reach: float = 1


def _stops(colours):
    last = len(colours) - 1
    return tuple(stop if isinstance(stop, tuple) else (index / last, stop) for index, stop in enumerate(colours))


def linear(*colours, angle=-90):
    """Top to bottom, or towards `angle` (0 is rightwards). A colour may be (offset, colour)."""
    return Gradient(_stops(colours), angle)


def radial(*colours, centre=(0.5, 0.5), reach=1):
    """From the centre, given in fractions of the bounds, out to the rim."""
    return Gradient(_stops(colours), centre=centre, reach=reach)


def _recolour(paint, change):
    if isinstance(paint, Gradient):
        return replace(paint, stops=tuple((offset, change(colour)) for offset, colour in paint.stops))
    return change(paint)


def mix(paint, other, amount=0.5):
    """Moves a paint part of the way towards another colour, keeping its alpha."""

    def change(colour):
        *rgb, opacity = channels(colour)
        return from_channels([a + (b - a) * amount for a, b in zip(rgb, channels(other))] + [opacity])

    return _recolour(paint, change)


def alpha(paint, opacity):
    return _recolour(paint, lambda colour: from_channels((*channels(colour)[:3], channels(colour)[3] * opacity)))


def lighten(paint, amount=0.4):
    return mix(paint, WHITE, amount)


def darken(paint, amount=0.2):
    return mix(paint, PLUM, amount)


def shade_of(paint):
    return mix(paint, VIOLET, 0.2)


def outline_of(paint):
    return mix(paint, PLUM, 0.6)
