"""The album itself, round the middle of its spine, and the skeletons that open it and turn its pages."""

import math

from art.cast.pets import UNICORN
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MINT, SKY, VIOLET, WHITE
from art.kit.colour import alpha, darken, lighten, linear
from art.kit.drawing import flat, group, pattern, shaded, stroke
from art.kit.motifs import bow, daisy, gem, pearl, shiny_heart, shiny_star, twinkle
from art.kit.motion import LINEAR
from art.kit.rig import Rig
from art.kit.scenery import rainbow, soft_cloud
from art.kit.shapes import box, circle, heart, rect, scallop, star
from art.kit.subject import subject
from art.kit.widgets import SIGNS

OPENING = "game/skeleton/p003/opening/opening"
TURNING = "game/skeleton/p003/turning/turning"

# The middles of the six photos, the left page's first.
PLACES = tuple((x, y) for x in (-196, 196) for y in (184, 0, -184))
COLOURS = (BLOSSOM, SKY, BUTTER, MINT, LILAC, BLOSSOM)
PHOTO_SCALE = 0.36  # the widest photo is then 332 x 151

_BOARD = rect(0, -306, 412, 306, 22)
_PAGE = rect(0, -288, 390, 288, 12)
_LEFT, _RIGHT = -1, 1


def _mount(colour, sticker):
    """A card for a photo of any width. The camera in its middle asks for one."""
    dots = pattern(flat(circle(3), lighten(colour, 0.3)), (-180, -90, 180, 90), 20)
    gap = box(190, 136, 14)
    camera = flat(circle(42), colour) + SIGNS["camera"].scale(0.85)
    card = shaded(box(348, 166, 14), lighten(colour, 0.6), dots, ink=darken(colour, 0.08), line=2.5, depth=3)
    return group(
        card,
        flat(gap, WHITE, 0.85) + stroke(gap, colour, 3, dash=(9, 8)) + camera,
        sticker.turn(14).at(-150, -52) + sticker.scale(0.75).turn(-14).at(152, 54),
    )


def _page(side):
    stickers = (shiny_heart(28), shiny_star(16), daisy(16, WHITE)) * 2
    mounts = (
        _mount(colour, sticker.pen(0.6)).at(at)
        for colour, sticker, at in zip(COLOURS, stickers, PLACES)
        if at[0] * side > 0
    )
    gutter = flat(rect(0, -288, 40, 288), linear(alpha(VIOLET, 0.28), alpha(VIOLET, 0), angle=0))
    return shaded(_PAGE, CREAM, gutter, line=2, depth=3).scale(side, 1) + group(mounts)


def _half(side):
    """A board with its pile of pages."""
    edges = (shaded(_PAGE.at(3.5 * n, -2.5 * n), darken(CREAM, 0.03 * n), line=1.2, depth=0) for n in (3, 2, 1))
    return group(shaded(_BOARD, VIOLET), edges).scale(side, 1) + _page(side)


def open_book():
    return _half(_LEFT) + _half(_RIGHT)


def _cover():
    quilting = pattern(flat(heart(14), WHITE, 0.3) + flat(star(5), WHITE, 0.4).at(24, 0), _BOARD, 48)
    spine = flat(rect(0, -306, 44, 306), VIOLET) + stroke("M0,0H44", GOLD, 9).scatter((0, y) for y in (-230, 0, 230))
    cameo = shaded(circle(112), linear(SKY, WHITE), UNICORN.portrait("happy").fit(214).at(0, -2).pen(0.8))
    front = group(
        stroke(box(318, 556, 26), GOLD, 5),
        stroke(box(296, 534, 20), WHITE, 3, 0.8, dash=(9, 9)),
        gem(34, BERRY).at(150, 268).both() + gem(34, SKY).at(150, -268).both(),
        (rainbow(96, 44) + soft_cloud(84).at(74, 4).both()).at(0, -226),
        group(shaded(scallop(276, count=20), GOLD), pearl(5, WHITE).at(0, 125).around(20), cameo).at(0, 56),
        bow(104, BERRY).at(0, -70),
        twinkle(15).at(104, 214).both(),
    )
    return shaded(_BOARD, LILAC, quilting, spine) + front.at(226, 0)


class _Leaf:
    """One face of something hinged on the spine, as a mesh that bends as it swings."""

    _REACHES = (0, 140, 280, 420)
    _STEPS = 10

    def __init__(self, rig, name, side, parent="root"):
        self.name, self.side = name, side
        self.bones = [f"{name}{index}" for index in range(len(self._REACHES))]
        for bone, reach in zip(self.bones, self._REACHES):
            rig.bone(bone, (side * reach, 0), parent)

    def swing(self, animation, flat_at, upright_at, attachment):
        """Between lying flat and standing on the spine, whichever comes first. Past upright, it does not show."""
        for bone, reach in zip(self.bones, self._REACHES):
            keys = []
            for step in range(self._STEPS + 1):
                share = step / self._STEPS
                angle = math.pi / 2 * share**1.5
                lift = 84 * math.sin(angle) * (reach / self._REACHES[-1]) ** 0.6
                time = flat_at + (upright_at - flat_at) * share
                keys.append((time, self.side * reach * (math.cos(angle) - 1), lift, LINEAR))
            animation.move(bone, *sorted(keys))
        rises = flat_at < upright_at
        before, after = (attachment, None) if rises else (None, attachment)
        animation.show(self.name, (0, before), (upright_at, after))
        animation.tint(self.name, *sorted([(flat_at, 1, 1, 1, 1), (upright_at, 0.86, 0.82, 0.94, 1)]))


@subject
def opening(out):
    """Shut, it stands in the middle of the screen; it slides aside as the cover swings open."""
    shift = _BOARD.bounds.width / 2
    rig = Rig()
    rig.bone("book")
    cover, inside = _Leaf(rig, "cover", _RIGHT, "book"), _Leaf(rig, "inside", _LEFT, "book")
    rig.slot("back", "book", _half(_RIGHT))
    rig.slot("inside", inside.bones, _half(_LEFT), hidden=True)
    rig.slot("cover", cover.bones)
    rig.skin("book001", "cover", _cover())

    motion = rig.animation("aniOpen", 1.6)
    motion.squash("book", (0, 1), (0.14, 0.96), (0.3, 1.03), (0.44, 1))
    motion.move("book", (0, -shift, 0), (0.4, -shift, 0), (1.4, 0, 0))
    cover.swing(motion, 0.4, 0.95, "cover")
    inside.swing(motion, 1.5, 0.95, "inside")
    rig.animation("aniShut", 1).move("book", (0, -shift, 0))
    rig.write(out, OPENING)


@subject
def turning(out):
    rig = Rig()
    right, left = _Leaf(rig, "right", _RIGHT), _Leaf(rig, "left", _LEFT)
    for leaf in (right, left):
        rig.slot(leaf.name, leaf.bones, _page(leaf.side), hidden=True)
    for name, rising, falling in (("aniIdle", right, left), ("aniIdle02", left, right)):
        motion = rig.animation(name, 0.8)
        rising.swing(motion, 0, 0.4, rising.name)
        falling.swing(motion, 0.8, 0.4, falling.name)
    rig.write(out, TURNING)
