"""The wing maker's studio, where a pair is chosen, and painted on the big board."""

import math

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MINT, OCEAN, PEACH, RAINBOW, SKY, VIOLET, WHITE
from art.kit.colour import WOOD, darken, lighten, linear, mix
from art.kit.drawing import flat, ground_shadow, group, halo, pattern, shaded, stroke, tube
from art.kit.effects import butterfly
from art.kit.layout import NUMBER_FONT, Layout
from art.kit.motifs import bow, pearl, shiny_heart
from art.kit.scenery import WIDTH, bunting, fairy_lights, floorboards, jar, potted_plant, rug, shelf, twinkles
from art.kit.scenery import wainscot, wallpaper, window
from art.kit.shapes import box, circle, fluffy, limb, oval, pebble, petal, pill, polygon, sparkle
from art.kit.subject import subject
from art.scenes.wings.paints import ERASER_SIZE, PEN_SIZE, PEN_TIP, duster, eraser
from art.scenes.wings.styles import CANVAS, FOLDER, STYLES

SEAM = (804, 385)
FLOOR = 120
PRICES = {4: 3, 5: 5}

# The list scrolls 3000 beyond its end, so the styles are spread widely enough for the last to stay in sight.
FIRST_STYLE, STYLE_STEP = 450, 700
CARD = (640, 500)

# From the finger to the pen's tip.
PEN_REACH = (-50, 94)


def _board():
    """A velvet board on an easel, dark enough for bare wings to stand out."""
    velvet = mix(OCEAN, VIOLET, 0.5)
    face = box(850, 620, 110)
    legs = shaded(limb((300, 0, 20), (336, -200, 19), (366, -352, 17)), WOOD).both()
    quilting = pattern(flat(sparkle(8), WHITE, 0.22), face, (72, 52))
    return group(
        ground_shadow(960, 70).at(0, -358),
        legs,
        shaded(fluffy(box(884, 652, 126), 62, 0.42), WHITE, depth=5),
        shaded(
            face, linear(lighten(velvet, 0.1), lighten(velvet, 0.34)), quilting, halo(820, WHITE, 0.3, 620), depth=9
        ),
        stroke(box(818, 588, 96), WHITE, 3.5, 0.7, dash=(13, 12)),
        shaded(pill(800, 26).at(0, -326), WOOD),
        bow(120, BLOSSOM, GOLD).at(0, 324),
    )


def _paint_pot(colour):
    spill = shaded("M-32,52H32V38Q26,24 18,38Q8,44 2,26Q-6,14 -12,34Q-22,44 -32,36Z", colour)
    return group(shaded(box(60, 52, 13).at(0, 26), CREAM), spill, shaded(oval(66, 16).at(0, 52), lighten(colour, 0.2)))


def _brush_cup():
    def brush(angle, colour):
        return (tube("M0,0V96", WOOD, 7) + shaded(petal(36, 20).flip().at(0, 128), colour)).turn(angle).at(0, 14)

    cup = shaded(polygon((-34, 70), (-27, 0), (27, 0), (34, 70), r=10), MINT, flat(circle(12).at(0, 34), WHITE, 0.8))
    return group(brush(16, BERRY), brush(-15, OCEAN), brush(0, GOLD), cup)


def _spool(colour):
    thread = stroke("M-20,0H20", darken(colour, 0.12), 2).repeat(4, 0, 9).at(0, 16)
    return shaded(box(38, 48, 6).at(0, 30), colour, thread) + shaded(pill(54, 11), WOOD).scatter([(0, 5), (0, 55)])


def _supplies():
    """Three shelves, centred on x = 0."""
    rows = (
        (540, (jar(92, GOLD, BLOSSOM), _spool(BERRY), jar(78, SKY, MINT), potted_plant(104))),
        (390, (_brush_cup().scale(0.8), _paint_pot(BLOSSOM), _paint_pot(SKY), _paint_pot(BUTTER))),
        (250, (_spool(LILAC), _spool(MINT), jar(88, BERRY), _spool(GOLD))),
    )
    return group(
        (shelf(340) + group(thing.at(78 * i - 117, 0) for i, thing in enumerate(things))).at(0, y) for y, things in rows
    )


def _room():
    splashes = ((250, 46), (560, 22), (1080, 30), (1330, 62), (1560, 28))
    furniture = group(
        wallpaper(BLOSSOM, butterfly(lighten(LILAC, 0.2)).scale(0.42).fade(0.5), bottom=FLOOR),
        wainscot(FLOOR, FLOOR + 110),
        floorboards(FLOOR),
        rug(1080, 120, MINT).at(SEAM[0], 44),
        (flat(pebble(64, 20, i, 0.3).at(at), RAINBOW[i]) for i, at in enumerate(splashes)),
        window(200, 290, SKY).at(180, 300),
        _supplies().at(1460, 0),
        bunting((-20, 770), (420, 780), 44) + fairy_lights((1190, 775), (WIDTH + 20, 765), 50),
        potted_plant(150, PEACH, LILAC).at(90, 84) + _brush_cup().at(290, 70),
        group(_paint_pot(colour).at(1370 + 76 * i, 56 + 14 * (i % 2)) for i, colour in enumerate(RAINBOW[3:])),
    )
    return furniture.pale(0.12) + _board().pale(0.04).at(SEAM)


def _card(style):
    """A pair on show, on a padded plaque."""
    plaque = box(CARD[0] - 60, CARD[1] - 60, 150)
    glow = halo(560, lighten(style.backing, 0.7), 0.9, 420) + twinkles(14, (-260, -190, 260, 190), 13)
    return group(
        shaded(fluffy(box(CARD[0] - 26, CARD[1] - 26, 164), 44, 0.42), CREAM, depth=5),
        shaded(plaque, style.backing, glow),
        pearl(5, WHITE).scatter(box(CARD[0] - 43, CARD[1] - 43, 157).along(44)),
        style.pair().scale(0.66).shadow(2, -6, 4),
    )


def _price_tag():
    return shaded(pill(150, 76), CREAM, ink=BERRY, line=4).shadow() + shiny_heart(62).at(-34, 0)


def _add_styles(scene):
    width = FIRST_STYLE * 2 + STYLE_STEP * (len(STYLES) - 1)
    styles = scene.list("selectList", (0, 0), (width, 768), kind="ScrollView", clip=False)
    for number, style in enumerate(STYLES, 1):
        place = (FIRST_STYLE + STYLE_STEP * (number - 1), 372)
        holder = styles.layer(f"style_{number}", place, CARD, anchor=(0.5, 0.5))
        holder.sprite(f"card_{number}", _card(style))
        if number in PRICES:
            charge = holder.sprite("charge", _price_tag(), (0, -212))
            charge.label("number", str(PRICES[number]), (32, 0), 54, BERRY, font=NUMBER_FONT)


def _add_wings(scene):
    wings = scene.layer("wings", SEAM, (2 * CANVAS.width, CANVAS.height), anchor=(0.5, 0.5))
    # The masks lie hidden under the wings until the painting layer takes them.
    for suffix in ("_s", ""):
        for side, facing in ((1, 1), (2, -1)):
            picture = f"{FOLDER}/style/001{suffix}.png"
            wings.sprite(f"wings00{side}{suffix}", picture, box=CANVAS, scale=(facing, 1))


def _add_tools(scene):
    scene.sprite("eraser", eraser(), (470, 104), size=ERASER_SIZE)
    scene.out.picture(f"{FOLDER}/take.png", duster(), ERASER_SIZE)

    lean = math.degrees(math.atan2(*PEN_TIP) - math.atan2(*PEN_REACH))
    scale = math.hypot(*PEN_REACH) / math.hypot(*PEN_TIP)
    scene.sprite("brush", f"{FOLDER}/patternPen/001.png", (1110, 205), size=PEN_SIZE, turn=lean, scale=scale)


@subject
def layout(out):
    with Layout(out, "game/json/p006_wings001.json", pictures=f"{FOLDER}/studio") as scene:
        scene.backdrop("bg", _room())
        _add_wings(scene)
        _add_styles(scene)
        _add_tools(scene)
