"""A guest's wish, the reminder of it, and the hole of the teaching mask."""

from art.kit.colour import BLOSSOM, BUTTER, GOLD, LILAC, MEADOW, PLUM, SKY, WHITE
from art.kit.colour import alpha, darken, lighten, linear, radial
from art.kit.drawing import flat, group, halo, shaded, stroke
from art.kit.layout import Layout
from art.kit.motifs import shiny_heart, shiny_star
from art.kit.scenery import rays
from art.kit.shapes import circle, oval, scallop, sparkle
from art.kit.subject import subject
from art.kit.widgets import round_button

_PET = "game/skeleton/p007/pet002/pet002"
_BUBBLE = "game/skeleton/common/air/air"
_BUBBLE_CENTRE = (-105, 135)  # from the tip of its tail
_INK = "#B497DE"


def _daydream():
    """A thought as big as a dialog, with a cushion of light for the wished item."""
    outline = scallop(530, 480, 13, 0.4)
    hem = stroke(scallop(478, 430, 13, 0.4), BLOSSOM, 3, 0.8, dash=(11, 10))
    cloud = shaded(outline, linear(WHITE, lighten(BLOSSOM, 0.85)), hem, ink=_INK, line=4.5, depth=10)
    puffs = (
        shaded(oval(w, w * 0.86), WHITE, ink=_INK, line=4).at(at) for w, at in ((58, (-292, 84)), (34, (-346, 50)))
    )
    shine = halo(330, BUTTER, 0.9) + rays(150, lighten(GOLD, 0.2))
    trinkets = group(
        shiny_heart(44).turn(18).at(-164, 22),
        shiny_heart(30, BLOSSOM).turn(-16).at(150, -84),
        shiny_star(21).turn(-12).at(166, 34),
        flat(sparkle(13), LILAC).scatter([(-146, -80), (188, -30)]),
        flat(sparkle(8), SKY).scatter([(-190, -34), (126, 66)]),
    )
    return group(cloud, puffs).shadow(0, -8, 5) + shine.at(0, -14) + trinkets


@subject
def guest_wish(out):
    with Layout(out, "game/json/main_guestneed.json", pictures="game/01_common/guestneed") as wish:
        wish.skeleton("pet", _PET, (570, 48), scale=0.53)
        thought = wish.layer("guestpop", (1064, 446), (540, 500), anchor=(0.5, 0.5))
        thought.sprite("daydream", _daydream())
        thought.label("title003", "", (0, 142), 34, PLUM, size=(340, 90))
        thought.sprite("icon", shiny_heart(96), (0, -14), size=110)
        thought.sprite("cook", round_button("play", darken(MEADOW, 0.04), 150), (0, -228))


def _riding_cloud():
    """In the space of the pet that stands on it."""
    body = shaded(scallop(210, 66, 9, 0.5), linear(WHITE, lighten(SKY, 0.7)), ink=_INK, line=3, depth=6)
    return (body + shiny_star(15).turn(14).at(72, -20)).scale(0.86)


@subject
def reminders(out):
    pet_scale, bubble_scale, tail = 0.25, 0.86, (-96, 8)
    icon_growth = 1.7  # the game shows the icon this much larger than it is laid out
    cloud = _riding_cloud()
    # The game measures the two at the sides from the visible left edge, or else from the layout's.
    angels = (("angelleft", (440, 330), -1), ("angelright", (900, 330), 1), ("angelup", (800, 540), 1))
    with Layout(out, "game/json/pettips.json", pictures="game/01_common/pettips") as tips:
        for name, at, facing in angels:
            x, y = facing * tail[0] / pet_scale, tail[1] / pet_scale
            size = bubble_scale / pet_scale
            middle = (x + facing * _BUBBLE_CENTRE[0] * size, y + _BUBBLE_CENTRE[1] * size)
            angel = tips.skeleton(name, _PET, at, scale=pet_scale)
            angel.sprite("cloud", cloud, (0, -30), scale=1 / pet_scale)
            angel.skeleton("air", _BUBBLE, (x, y), scale=(facing * size, size))
            angel.sprite("icon", None, middle, scale=1 / pet_scale / icon_growth)


@subject
def teaching_hole(out):
    soft = radial(WHITE, (0.86, WHITE), alpha(WHITE, 0))
    out.picture("game/03_minigames/p009/circle.png", flat(circle(95), soft), 192)
