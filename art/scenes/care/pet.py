"""The pet's place in the three scenes, and the mud and water that it wears. Marks are drawn in the pet's own units,
round the bone that carries them, and keep clear of its eyes and mouth."""

from art.cast.pet_plan import BELLY, FACE_CENTRE
from art.kit.colour import COCOA, OCEAN, SKY, WHITE, darken, lighten
from art.kit.drawing import flat, ground_shadow, group, shaded, stroke
from art.kit.shapes import blob, circle, drop, oval, pebble, weld

PICTURES = "game/03_minigames/p007"
PLACEHOLDER = "game/skeleton/p007/pet002/pet002"
SHADOW = ground_shadow(420, 80, 0.26)
MUD = "#B98A62"


def on_pet(feet, scale, point):
    return (feet[0] + point[0] * scale, feet[1] + point[1] * scale)


def wear(scene, stem, marks, feet, scale, sprite_scale=1):
    """Adds the sprites stem + "_b" and stem + "_h" over a pet. The game centres them on their bones."""
    for suffix, bone, mark, size in zip("bh", (BELLY, FACE_CENTRE), marks, ((270, 220), (500, 370))):
        zoom = scale / sprite_scale
        frame = tuple(round(length * zoom) for length in size)
        picture = mark.scale(zoom).pen(1 / sprite_scale)
        scene.sprite(f"{stem}_{suffix}", picture, on_pet(feet, scale, bone), size=frame, scale=sprite_scale)


def _splat(w, h, seed):
    dribble = blob((-0.2 * w, 0), (-0.15 * w, -0.7 * h), (0.02 * w, -0.72 * h), (0.08 * w, 0))
    patch = weld(pebble(w, h, seed, wobble=0.3, count=11), dribble)
    grit = flat(circle(4), darken(MUD, 0.3)).scatter([(-0.2 * w, 0.1 * h), (0.16 * w, -0.12 * h), (0.08 * w, 0.2 * h)])
    flecks = flat(circle(7).at(0.62 * w, 0.3 * h), MUD) + flat(circle(5).at(-0.64 * w, -0.25 * h), MUD)
    return group(shaded(patch, MUD, grit, ink=darken(COCOA, 0.15), line=2.2), flecks).fade(0.92)


MUDDY = (
    group(_splat(96, 62, 3).at(-38, 34), _splat(70, 46, 8).mirror().at(58, -52)),
    group(
        _splat(104, 56, 1).at(-72, 124),
        _splat(62, 40, 6).mirror().at(98, 112),
        _splat(84, 48, 4).at(158, -122),
        _splat(58, 38, 9).mirror().at(-124, -132),
    ),
)


def _bead(w):
    glint = stroke("M-9,-10Q-11,0 -5,8", WHITE, 4.5).scale(w / 36)
    rim = stroke(drop(w), WHITE, 9)  # or it would be lost on the elephant
    return rim + shaded(drop(w), lighten(SKY, 0.1), glint, ink=OCEAN, line=2.8)


def _trickle(w, length):
    trail = stroke(f"M0,0Q{w * 0.2},{length / 2} 0,{length}", SKY, w * 0.34, 0.6)
    return trail + _bead(w)


def _wet_patch(w, h, seed):
    return flat(pebble(w, h, seed), SKY, 0.5) + flat(
        oval(w * 0.34, h * 0.16).turn(14).at(-w * 0.14, h * 0.16), WHITE, 0.8
    )


WET = (
    group(
        _wet_patch(150, 100, 2).at(0, 14),
        _trickle(40, 56).at(-62, 10),
        _trickle(34, 64).at(16, -52),
        _bead(36).at(72, 34),
        _bead(26).scatter([(-74, -62), (84, -50)]),
    ),
    group(
        _wet_patch(230, 84, 5).at(0, 126),
        _trickle(48, 60).at(-96, 104),
        _trickle(40, 76).at(6, 56),
        _trickle(44, 70).at(196, 20),
        _trickle(42, 80).at(-202, -36),
        _bead(42).scatter([(112, 122), (150, -122)]),
        _bead(32).scatter([(-128, -134), (-178, 84), (208, -76)]),
    ),
)
