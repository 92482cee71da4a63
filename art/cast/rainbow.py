"""The rainbow behind a prize: 900 wide, standing on the origin."""

from art.kit.colour import BUTTER, RAINBOW, VIOLET, WHITE
from art.kit.drawing import flat, group, shaded, stroke
from art.kit.faces import face
from art.kit.geometry import polar
from art.kit.motifs import shiny_star, twinkle
from art.kit.motion import LINEAR, OVERSHOOT
from art.kit.rig import Rig
from art.kit.shapes import arc, cloud, polygon
from art.kit.subject import subject

_RADIUS = 390
_BAND = 27
_FOOT = 50
_WEDGES = 12
_SWEEP = (0.15, 0.85)


def bands(start=0, end=180):
    """The arc between two angles, round the origin."""
    stripes = (
        stroke(arc(_RADIUS - _BAND * i, start - 3, end + 3), colour, _BAND + 1) for i, colour in enumerate(RAINBOW)
    )
    rim = stroke(arc(_RADIUS - _BAND * 2.5, start - 3, end + 3), WHITE, _BAND * 6 + 12)
    fan = polygon((0, 0), *(polar(_RADIUS * 1.5, start + (end - start) * i / 4) for i in range(5)))
    return group(rim, stripes).clip(fan)


def _cloud(mood):
    return shaded(cloud(250, 132), WHITE, flat(cloud(150, 60).at(30, -52), "#E8F1FF")) + face(110, VIOLET, mood).at(
        0, -12
    )


@subject
def skeleton(out):
    rig = Rig()
    step = 180 / _WEDGES
    begin, end = _SWEEP
    start, idle = rig.animation("aniStart", 1.3), rig.animation("aniIdle", 3)
    rig.bone("arc", (0, _FOOT))

    # The arc opens like a fan: all its wedges set off from the left cloud, and each stops in its place.
    for index in range(_WEDGES):
        name, angle = f"wedge{index}", 180 - step * (index + 1)
        rig.bone(name, (0, _FOOT), "arc")
        rig.slot(name, name, bands(angle - 0.5, angle + step + 0.5).at(0, _FOOT))
        start.turn(name, (begin, step * index, LINEAR), (begin + (end - begin) * index / _WEDGES, 0))
        start.show(name, (0, None), (begin, name))
        idle.rest(name, **{name: name})

    def pop(name, drawing, place, time):
        rig.bone(name, place)
        rig.slot(name, name, drawing.at(place))
        start.scale(name, (time, 0, 0, OVERSHOOT), (time + 0.3, 1, 1))

    pop("cloudl", _cloud("happy"), (-322, 66), 0)
    pop("cloudr", _cloud("open"), (322, 66), end - 0.25)
    idle.breathe("arc", 0.01).breathe("cloudl", 0.04, 2).breathe("cloudr", -0.04, 2)
    for index, angle in enumerate(range(150, 29, -20)):
        name, (x, y) = f"star{index}", polar(_RADIUS + (-60 if index % 2 else 22), angle)
        pop(name, twinkle(24) if index % 2 else shiny_star(21, BUTTER), (x, y + _FOOT), 0.3 + 0.1 * index)
        idle.sway(name, 16 * (-1) ** index, 2).scale(name, (0, 1, 1), (0.6 + 0.3 * index, 1.35, 1.35), (3, 1, 1))
    rig.write(out, "game/skeleton/common/rainbow/rainbow")
