"""What stands at the edges of every scene: the item menus, the heart and level badges and the star bar.

A menu's bars stand on a cloud, whose inner end carries the button. The widths are chosen so that the game's partial
slide takes the bars off the screen and leaves that end on it.
"""

from typing import NamedTuple

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, PLUM, SKY, VIOLET, WHITE
from art.kit.colour import darken, lighten, linear, outline_of
from art.kit.drawing import flat, group, shaded, stroke
from art.kit.layout import NUMBER_FONT, Layout
from art.kit.motifs import bow, shiny_heart, shiny_star, twinkle
from art.kit.shapes import circle, heart, oval, pill, rect, sparkle, star, weld
from art.kit.subject import subject
from art.kit.widgets import slot

# The game finds a bar's cells by adding to its file name, and a chosen cell by a "_": there must be no other.
_PICTURES = "game/menu"
_ITEMS_WIDTH, _ITEM_CELL = 150, 126
_COLUMN_WIDTH, _COLUMN_CELL = 120, (104, 108)
_FLOOR = 22  # where the bars stand, within the cloud
_BUTTON_Y = 60
_BOW = bow(78, BERRY, tails=False)
_GEM = shiny_heart(32, BUTTER)


class _Side(NamedTuple):
    name: str
    inwards: int  # the way from the screen's edge to its middle
    height: int
    column_height: int
    bodies: dict  # menu type -> (width, the button's distance from the edge)


_RIGHT = _Side("right", -1, 600, 590, {1: (260, 196), 2: (348, 316)})
# The hub raises this one by 50, and it must still pass under the level badge.
_LEFT = _Side("left", 1, 470, 376, {1: (192, 204), 2: (300, 320)})


def _bar(width, height, colour, top_margin):
    """From the origin up and right. The list shows in its well."""
    frame = rect(2, 2, width - 2, height - 2, 30)
    well = rect(9, 14, width - 9, height - top_margin + 2, 14)
    beads = (flat(circle(2.6), WHITE, 0.85).at(x, height - top_margin / 2 - 1) for x in range(30, width - 25, 15))
    return group(
        shaded(frame, colour, depth=3),
        flat(well, linear(lighten(colour, 0.25), colour)),
        stroke(well, darken(colour, 0.2), 2),
        beads,
    )


def _cloud(length):
    """Floats clear of the screen's edge, at x = 0, and of its foot. It cradles the button, at `length`."""
    count = round(length / 42)
    puffs = [oval(58, 40 + 8 * (i % 2)).at(32 + i * (length - 32) / count, 28) for i in range(count + 1)]
    body = weld(*puffs, circle(22).at(length + 38, 29), circle(25).at(length - 42, 36))
    glints = flat(sparkle(8), GOLD).scatter([(x, 25 + (x % 3) * 3) for x in range(36, length - 60, 62)])
    return shaded(body, linear((0.4, WHITE), lighten(SKY, 0.55)), glints, ink=darken(LILAC, 0.35), depth=4, line=2.6)


def _menu(layout, side, kind):
    width, button = side.bodies[kind]
    height = side.height + _FLOOR
    on_right = side.inwards < 0
    edge = int(on_right)
    body = layout.layer(
        f"{side.name}_uilayer_{kind}", (1663 * edge, height / 2 + 4), (width, height), anchor=(edge, 0.5)
    )

    def place(distance, y):
        return (side.inwards * distance, y - height / 2)

    def bar(name, file, size, distance, colour, top_margin):
        # Anchored at the foot of its outer side, which is where it folds to.
        box = (0, 0, *size)
        at = place(distance + size[0] * edge, _FLOOR)
        path = f"{_PICTURES}/{side.name}{file}.png"
        if kind == 2:
            picture = _bar(*size, colour, top_margin)
            return body.sprite(name, picture, at, file=path, box=box, anchor=(edge, 0))
        return body.sprite(name, path, at, box=box, anchor=(edge, 0))

    column_width = _COLUMN_WIDTH if kind == 2 else 0
    items = bar(f"{side.name}_items_bg_{kind}", "items", (_ITEMS_WIDTH, side.height), column_width, BLOSSOM, 24)
    items.sprite("bow", _BOW, (_ITEMS_WIDTH / 2, side.height - 6))
    if kind == 2:
        column = bar(f"{side.name}_cate_bg", "column", (_COLUMN_WIDTH, side.column_height), 0, LILAC, 20)
        column.sprite("gem", _GEM, (_COLUMN_WIDTH / 2, side.column_height - 2))

    cloud = _cloud(button)
    body.sprite(f"{side.name}_cloud_{kind}", cloud.mirror() if on_right else cloud, place(0, 0))
    body.sprite(f"{side.name}_shrink_{kind}", "button/close.png", place(button, _BUTTON_Y))
    if on_right:
        body.sprite("right_shrink_3", "game/01_common/ui/down.png", place(button, _BUTTON_Y), visible=False)


def _cells(out, side):
    for chosen, suffix in ((False, "a"), (True, "a_l")):
        item, category = _cell(_ITEM_CELL, darken(BLOSSOM, 0.05), chosen), _cell(_COLUMN_CELL[0], VIOLET, chosen)
        out.picture(f"{_PICTURES}/{side.name}items{suffix}.png", item, _ITEM_CELL)
        out.picture(f"{_PICTURES}/{side.name}column{suffix}.png", category, _COLUMN_CELL)


def _cell(size, colour, chosen):
    """An icon covers most of its cell, so the choice has to show at the rim."""
    half = size / 2 - 5
    rim = rect(-half, -half, half, half, size * 0.25)
    return group(slot(size, colour, chosen), chosen and stroke(rim, darken(GOLD, 0.3), 9) + stroke(rim, GOLD, 6))


def _hearts(layout):
    badge = layout.layer("star_bar_layer", (500, 700))
    shine = flat(oval(19, 11).turn(30).at(-24, 26), WHITE, 0.6)
    # A little to the right, clear of the home button.
    badge.sprite("heart", shaded(heart(92), BERRY, shine).sticker(4).shadow(), (8, -2))
    badge.label("star_lbl", "00", (8, 2), 31, WHITE, outline=(outline_of(BERRY), 2), font=NUMBER_FONT)


def _level(layout):
    """A glass star that fills with gold."""
    badge = layout.layer("level", (500, 580))
    form = star(49, inner=0.54, roundness=0.22).at(0, 6)
    badge.sprite("level_glass", shaded(form, lighten(LILAC, 0.6), ink=darken(VIOLET, 0.1)).sticker(4).shadow())
    # From the top of the plate, so that the first point already shows.
    filling = flat(form, linear(BUTTER, GOLD)).clip(rect(-50, -29, 50, 60))
    badge.sprite("level", filling, file=f"{_PICTURES}/filling.png")
    plate = shaded(pill(94, 29).at(0, -42), VIOLET, depth=3, line=2.5)
    shine = flat(oval(13, 8).turn(50).at(-7, 27), WHITE, 0.8)
    badge.sprite("level_rim", group(stroke(form, darken(VIOLET, 0.1), 3.5), shine, plate))
    badge.label("jiaobiaolevel_lbl", "", (-20, -42), 19, WHITE)
    badge.label("numberlevel_lbl", "1", (14, -42), 22, BUTTER, font=NUMBER_FONT)


def _star_bar(layout):
    """It stands free, since a long screen shows it well clear of the edge. Others cut 20 points off its margin."""
    width, height = 138, 270
    strip = layout.layer("star_progress_layer", (700, 120), (width, height))
    tab = rect(23, 2, width - 23, height - 2, 42)
    seam = stroke(rect(30, 9, width - 30, height - 9, 35), WHITE, 2.5, 0.8, dash=(8, 8))
    strip.sprite("progress_bar", shaded(tab, LILAC, seam, depth=5), box=(0, 0, width, height))
    socket = shaded(star(31), darken(LILAC, 0.22), ink=darken(LILAC, 0.35), line=2.5, depth=0, sheen=0)
    places = [(width / 2, 56 + 77 * i) for i in range(3)]
    strip.sprite("sockets", socket.scatter(places))
    lit = shiny_star(36).sticker(3, CREAM) + twinkle(9).at(22, 24)
    for number, place in enumerate(places, 1):
        strip.sprite(f"star{number:03}", lit, place, size=88)


@subject
def edges(out):
    with Layout(out, "game/json/sroll_double.json", pictures=_PICTURES) as layout:
        for side in (_LEFT, _RIGHT):
            _cells(out, side)
            _menu(layout, side, 2)
            _menu(layout, side, 1)
        _hearts(layout)
        _level(layout)
        _star_bar(layout)


@subject
def snapshot_frame(out):
    """Stretched to the screen's shape. The photo covers y 104 to 699 and all but the outer ninth on either side."""
    w, h = 1200, 768
    card = rect(10, 6, w - 10, h - 6, 44)
    dots = (flat(circle(5), WHITE, 0.6).at(x + 24 * (y // 42 % 2), y) for x in range(0, w, 48) for y in range(0, h, 42))
    mount = rect(108, 88, w - 108, 715, 16)
    charms = (
        (shiny_heart(50).turn(14), 560),
        (shiny_star(27).turn(-10), 440),
        (bow(66, LILAC).turn(8), 320),
        (shiny_heart(42, WHITE).turn(-12), 200),
    )
    frame = group(
        shaded(card, BLOSSOM, group(dots), depth=8),
        stroke(rect(24, 19, w - 24, h - 19, 33), WHITE, 3, 0.9, dash=(12, 10)),
        flat(mount.at(3, -6), PLUM, 0.2),
        shaded(mount, WHITE, depth=0, ink=darken(BLOSSOM, 0.3), line=3),
        group(charm.at(66, y) for charm, y in charms).both(w / 2),
        bow(120, BERRY, tails=False).at(w / 2, 730),
    )
    out.picture("snapshotBg.png", frame, box=(0, 0, w, h))
    out.picture("snapshotEffect.png", flat(rect(-8, -8, 8, 8), WHITE), 4)
