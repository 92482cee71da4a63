"""What moves on the map by itself: bluebirds in the sky, and fish that leap from the river."""

from art.kit.colour import BLOSSOM, BUTTER, CORAL, CREAM, GOLD, INK, ORANGE, SKY, WHITE, darken
from art.kit.drawing import flat, group, shaded, stroke
from art.kit.faces import blush
from art.kit.geometry import path
from art.kit.motion import EASE_IN, EASE_OUT, LINEAR
from art.kit.rig import Rig
from art.kit.shapes import circle, heart, oval, petal, polygon, weld
from art.kit.subject import subject

_EYE = flat(circle(2.8), INK) + flat(circle(1).at(-0.8, 1), WHITE)


def _birds():
    """They cross the whole map from right to left, and come round again out of sight."""
    rig, seconds = Rig(pen=0.6), 24
    flight = rig.animation("aniIdle", seconds)
    rig.bone("flock")
    flight.move("flock", (0, 900, -30, LINEAR), (seconds, -1100, 40))
    for index, (x, y, colour) in enumerate(((0, 0, SKY), (74, 34, BLOSSOM), (130, -14, BUTTER))):
        bird, wing = f"bird{index}", f"wing{index}"
        form = weld(oval(40, 28), circle(13).at(-14, 8), path("M12,4L36,16L32,4L38,-2L14,-8Z"))
        beak = shaded(polygon((-25, 11), (-35, 7), (-25, 3), r=1), GOLD)
        body = shaded(form, colour, flat(oval(30, 18).at(-8, -10), CREAM))
        rig.bone(bird, (x, y), "flock")
        rig.bone(wing, (x, y + 2), bird)
        rig.slot(bird, bird, group(beak, body, _EYE.at(-18, 11), blush(9).at(-13, 4)).at(x, y))
        rig.slot(wing, wing, shaded(petal(28, 19), darken(colour, 0.08)).turn(-30).at(x, y + 2))
        flight.bob(bird, 0, 12, 8, index / 3)
        flight.scale(wing, *((beat / 4, 1, 1 if (beat + index) % 2 else -0.8) for beat in range(4 * seconds + 1)))
    return rig


def _fish():
    rig = Rig(pen=0.6)
    leaps = rig.animation("aniIdle", 9)
    for index, (x, colour, start) in enumerate(((-130, ORANGE, 1), (470, CORAL, 4), (-560, BLOSSOM, 6.5))):
        arc, fish, ring = f"arc{index}", f"fish{index}", f"ring{index}"
        top, end = start + 0.45, start + 0.9
        body = shaded(heart(20).turn(-90).at(20, 0), darken(colour, 0.08)) + shaded(oval(36, 24), colour, gloss=True)
        rig.bone(ring, (x - 70, 0))
        rig.slot(ring, ring, stroke(oval(70, 20), WHITE, 3).at(x - 70, 0))
        rig.bone(arc, (x, 0))
        rig.bone(fish, (x, 0), arc)
        rig.slot(fish, fish, (body + _EYE.at(-9, 2)).at(x, 0))
        leaps.move(arc, (start, 0, 0, LINEAR), (end, -70, 0))
        leaps.move(fish, (start, 0, 0, EASE_OUT), (top, 0, 56, EASE_IN), (end, 0, 0))
        leaps.turn(fish, (start, -70, LINEAR), (end, 70))
        leaps.fade(fish, (0, 0), (start, 0), (start + 0.1, 1), (end - 0.1, 1), (end, 0))
        leaps.scale(ring, (0, 0, 0), (end - 0.1, 0, 0, EASE_OUT), (end + 0.9, 1, 1))
        leaps.fade(ring, (0, 1), (end + 0.2, 1), (end + 0.9, 0))
    return rig


# By name: the place on the map, and the rig.
FLOCKS = {"birds": ((831, 1830), _birds), "fish": ((831, 900), _fish)}


def skeleton_path(name):
    return f"game/skeleton/hub/{name}"


@subject
def skeletons(out):
    for name, (_, make) in FLOCKS.items():
        make().write(out, skeleton_path(name))
