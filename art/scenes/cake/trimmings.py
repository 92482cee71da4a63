"""What turns the cake into an animal, and its stickers.

A face is drawn round the point where the game puts it. Ears and horns stand on the middle of the cake's top.
"""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, COCOA, CORAL, CREAM, GOLD, INK, LEAF, LILAC, MINT, OCEAN, ORANGE
from art.kit.colour import RAINBOW, SILVER, SKY, TEAL, VIOLET, WHITE, WOOD, darken, lighten, linear
from art.kit.drawing import flat, group, shaded, stroke, tube
from art.kit.faces import blush, eyes, mouth
from art.kit.motifs import bow, crown, daisy, gem, pearl, rose, shiny_heart, shiny_star, sprig
from art.kit.shapes import box, circle, crescent, drop, heart, leaf, limb, oval, petal, pill, polygon, scallop, spiral
from art.kit.shapes import star, symmetric
from art.kit.subject import subject
from art.scenes.cake import treats
from art.scenes.cake.kitchen import FOLDER

_FACE_SIZE = (300, 230)
_APART = 136
_BELOW_ICING = 20


def _face(pair, lips, *extra):
    return group(blush(56, BERRY).fade(0.6).at(106, -48).both(), pair.at(0, -4), lips.at(0, -62), extra).at(
        0, -_BELOW_ICING
    )


def _spectacles():
    lens = flat(circle(46), WHITE, 0.3) + tube(circle(46), BERRY, 5, 1.6)
    return (lens.at(_APART / 2, 0).both() + tube("M-20,8Q0,20 20,8", BERRY, 5, 1.6)).at(0, -4)


def _whiskers():
    return stroke("M92,-40L138,-32M92,-52L136,-60", INK, 3.5).both() + shaded(heart(22, 16), BERRY).at(0, -42)


def _sleepy_lids():
    lid = flat("M-34,-4Q0,34 34,-4Q0,-32 -34,-4Z", LILAC)
    return lid.at(_APART / 2, 0).both() + eyes(34, _APART, mood="shut")


FACES = (
    _face(_sleepy_lids(), mouth(38, "smile")),
    _face(eyes(29, _APART), mouth(46)),
    _face(shiny_star(37).sticker(3, INK).at(_APART / 2, 0).both(), mouth(56, "grin")),
    _face(eyes(31, _APART, mood="happy"), mouth(58)),
    _face(eyes(29, _APART, OCEAN, "wink"), mouth(44, "grin")),
    _face(shiny_heart(70).sticker(3, INK).at(_APART / 2, 0).both(), mouth(38, "wow")),
    _face(eyes(27, _APART, LEAF), mouth(48, "cat"), _whiskers()),
    _face(eyes(24, _APART, COCOA, lashes=False), mouth(50, "smile"), _spectacles()),
)


def _ears(outline, fur, lining=BLOSSOM, lean=18, x=104, trim=None):
    """`outline` is one ear standing on the origin."""
    middle = outline.bounds.centre
    inner = flat(outline.scale(0.55, 0.62, about=(middle[0], middle[1] * 0.8)), lining)
    return group(shaded(outline, fur, inner).turn(-lean), trim).at(x, -4).both()


_POINTED = symmetric("M0,92Q10,92 24,64Q42,30 40,6Q20,-6 0,-6")
_ANTLER = tube("M0,0Q4,50 34,96M10,48Q-14,62 -16,88M22,76Q48,72 60,82", WOOD, 13)
EARS = (
    _ears(leaf(112, 70), WHITE, trim=daisy(17, BUTTER).at(-8, 4)),
    _ears(_POINTED, ORANGE, CREAM),
    _ears(petal(176, 68), CREAM, lean=12, x=88, trim=bow(46, SKY, tails=False).at(2, 12)),
    _ears(oval(84, 80).at(0, 32), COCOA, lighten(WOOD)),
    _ears(circle(58).at(0, 50), SILVER, lean=26),
    _ears(leaf(104, 60), lighten(LILAC, 0.3), lean=68, x=112, trim=shaded(scallop(54, 42, 7), WHITE).at(-4, 8)),
    _ears(petal(132, 76), WOOD, darken(WOOD, 0.15), lean=146, x=122, trim=shaded(heart(28), BERRY).at(2, 2)),
    _ANTLER.at(92, -2).both() + _ears(leaf(74, 46), COCOA, lean=66, x=100),
)


def _cone(h=150, w=62):
    return symmetric(f"M0,{h}Q5,{h} 7,{h - 10}L{w / 2},4Q{w / 3},-10 0,-10")


def _twist(colours, width=5, step=24):
    return group(
        stroke("M-40,-8Q0,-6 40,16", colours[index % len(colours)], width).at(0, step * index)
        for index in range(160 // step)
    )


def _garland(*flowers):
    leaves = sprig(40).turn(-84).at(34, -6).both()
    return leaves + group(flower.at(32 * (index - 1), -6 - 8 * (index % 2)) for index, flower in enumerate(flowers))


def _candle():
    flame = shaded(drop(30, 46), GOLD, flat(drop(14, 22).at(0, -7), CREAM)).at(0, 132)
    return stroke("M0,96V114", INK, 3) + shaded(box(34, 104, 9).at(0, 48), WHITE, _twist([BERRY], 9)) + flame


def _waffle_cone():
    grid = group(stroke(f"M-60,{y}l120,70M60,{y}l-120,70", darken(WOOD, 0.2), 2.5) for y in range(-40, 150, 24))
    return shaded(scallop(104, 56, 9).at(0, 4), BLOSSOM, gloss=True) + shaded(_cone(132, 68).at(0, 24), WOOD, grid)


def _crystal():
    facets = flat(polygon((0, 160), (0, -10), (40, -10), (40, 160)), VIOLET, 0.25) + stroke("M-10,20V96", WHITE, 4, 0.8)
    spire = shaded(polygon((0, 152), (27, 104), (20, -6), (-20, -6), (-27, 104), r=5), SKY, facets)
    return spire.scale(0.5).turn(-30).at(16, -2).both() + spire + gem(34, BLOSSOM).at(0, -2)


HORNS = (
    shaded(_cone(), GOLD, _twist([darken(GOLD, 0.2)])) + _garland(rose(18), daisy(21), rose(18, LILAC)),
    shaded(_cone(), WHITE, _twist(RAINBOW[::-1], 24)) + shaded(scallop(100, 36, 9).at(0, -6), WHITE),
    _crystal(),
    _waffle_cone(),
    _candle() + treats.swirl().scale(1.2, 0.6).at(0, -14),
    shaded(_cone(124, 54), LILAC, _twist([WHITE])) + shiny_star(27).at(0, 134) + crown(84).at(0, 10),
    shaded(limb((0, 8, 27), (4, 70, 19), (30, 126, 7)), linear(MINT, TEAL), _twist([WHITE], 4))
    + pearl(11).at(-33, -8).repeat(4, 22),
    shaded(_cone(120, 92), CORAL, flat(star(10), BUTTER).scatter([(-16, 22), (18, 40), (-4, 70)]))
    + shaded(scallop(38, count=8), BUTTER).at(0, 124)
    + shaded(pill(104, 20).at(0, -4), SKY, stroke("M-40,-4H40", WHITE, 6, dash=(0, 16))),
)


def _sweet():
    wrapper = shaded(polygon((18, 0), (46, 20), (40, 0), (46, -20), r=5), lighten(LILAC, 0.3))
    return (wrapper.both() + shaded(oval(52, 42), LILAC, stroke(spiral(18), WHITE, 4), gloss=True)).turn(20)


STICKERS = (
    treats.strawberry(),
    treats.cherries(),
    treats.little_rainbow(),
    shiny_star(35) + treats.smile(38).at(0, -2),
    treats.macaron(),
    treats.blueberries(),
    treats.lollipop(),
    shaded(crescent(34), BUTTER, gloss=True) + shiny_heart(28).at(16, 12),
    sprig(40).turn(-110).both() + daisy(30, BLOSSOM),
    treats.orange_slice(),
    _sweet(),
)

_ICON, _CATEGORY_ICON = 110, 90


def _write_kind(out, kind, items, icons, size=None):
    for number, (item, icon) in enumerate(zip(items, icons), 1):
        out.picture(f"{FOLDER}/deco/{kind}/{number:03}.png", item, size)
        out.icon(f"{FOLDER}/decoicon/{kind}/{number:03}.png", icon.pen(0.8), _ICON, margin=8)


def _on_cream(face):
    return shaded(box(310, 250, 90).at(0, -24 - _BELOW_ICING), CREAM) + face


def _close_together(ears):
    """A pair on a small head, so that each ear is large in an icon."""
    right = ears.clip(box(400, 600, 0).at(200, 0)).at(-52, 0)
    return shaded(oval(150, 110).at(0, -38), CREAM, treats.smile(84).at(0, -44)) + right.both()


@subject
def items(out):
    _write_kind(out, "eye", FACES, map(_on_cream, FACES), _FACE_SIZE)
    _write_kind(out, "ear", EARS, map(_close_together, EARS))
    _write_kind(out, "horn", HORNS, HORNS)
    _write_kind(out, "deco", STICKERS, STICKERS)
    categories = {"eye": eyes(29, 80), "ear": _close_together(EARS[0]), "horn": HORNS[0], "deco": STICKERS[0]}
    for kind, drawing in categories.items():
        out.icon(f"{FOLDER}/decoicon/{kind}icon.png", drawing.pen(0.8), _CATEGORY_ICON, margin=7)
