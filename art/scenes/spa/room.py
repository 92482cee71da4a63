"""The spa's parlour, and the layout of everything in it."""

from art.cast.pet_plan import DIRT_SIZE, FACE_CENTRE, PAINT_SIZE
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LEAF, LILAC, MINT, ORANGE, PEACH, PLUM, SKY, TEAL, WHITE
from art.kit.colour import darken, lighten, linear, radial
from art.kit.drawing import flat, group, ground_shadow, halo, shaded, stroke
from art.kit.effects import BUBBLES, CONFETTI_CANNON, SHIMMER, TRAIL, glints, note
from art.kit.layout import ORIGIN, SCREEN, Layout
from art.kit.motifs import bubble, daisy, pearl, rose, sprig
from art.kit.scenery import fairy_lights, jar, potted_plant, shelf, tiles, twinkles, wallpaper, window
from art.kit.shapes import arch, box, circle, drop, egg, flower, frill, heart, oval, petal, pill, rect, spiral
from art.kit.subject import subject
from art.kit.timeline import LINEAR
from art.scenes.spa import props
from art.scenes.spa.face import DISH_MASK_SIZE, EYE_AT, FOLDER, MASK_SIZE

WIDTH = SCREEN[0]
# Paint lands under the brush only when the face is half a pattern's height up.
FACE = (WIDTH / 2, PAINT_SIZE[1] / 2)
# The game moves the pet and the dish up by this much, and the two tools by these.
LIFT = 64
BRUSH_SHIFT = (-20, -20)
ERASER_SHIFT = (100, -10)

_DISH = (1172, 118 - LIFT)
_BRUSH = (1108, 300)
_ERASER = (480, 196)
_BUBBLE = (622, 446)


def _from(point, dx, dy):
    return (point[0] + dx, point[1] + dy)


def _bottle(h, colour, round_=False):
    glass = egg(70, 76).at(0, 38) if round_ else box(50, 78, 18).at(0, 39)
    label = flat(oval(32, 34).at(0, 36), WHITE) + flat(heart(18).at(0, 35), darken(colour, 0.15))
    pump = shaded(box(20, 18, 5).at(0, 82), GOLD)
    cap = pearl(13, CREAM).at(0, 100) if round_ else shaded(pill(40, 13).at(8, 96), CREAM)
    return group(pump, cap, shaded(glass, colour, label, gloss=True)).scale(h / 110)


def _rolled_towels():
    def roll(colour):
        return shaded(circle(29), colour, stroke(spiral(22, 2.2), darken(colour, 0.25), 3))

    return roll(SKY).at(-29, 29) + roll(BUTTER).at(29, 29) + roll(BLOSSOM).at(0, 78)


def _candle(h, colour):
    flame = halo(90, BUTTER, 0.9) + flat(drop(17, 28), linear(ORANGE, BUTTER))
    return shaded(box(40, h, 9).at(0, h / 2), colour, flat(frill(44, 18, 3).at(0, h), WHITE, 0.8)) + flame.at(0, h + 17)


def _lotus(w, colour=BLOSSOM):
    petals = (
        shaded(petal(52, 30).turn(turn), lighten(colour, 0.5 - abs(turn) / 150)) for turn in (-68, 68, -34, 34, 0)
    )
    return group(shaded(oval(120, 22), LEAF), petals).scale(w / 120)


def _vine(length):
    leaves = (
        sprig(44, (LEAF, MINT)[i % 2]).turn((125, -125)[i % 2]).at(0, -y) for i, y in enumerate(range(0, length, 26))
    )
    blossoms = daisy(13, BLOSSOM).scatter([(6 * (-1) ** i, -y) for i, y in enumerate(range(50, length, 78))])
    return group(stroke(f"M0,0V{-length}", LEAF, 4), leaves, blossoms)


def _alcove():
    """A mirror in a frame of pearl lamps."""
    glass = arch(640, 690)
    glare = stroke("M-270,380L-60,660M-286,300L10,690", WHITE, 22, 0.4)
    lamps = (halo(74, BUTTER) + pearl(14, WHITE)).scatter(arch(690, 716).along(34))
    return group(
        shaded(arch(744, 744), BLOSSOM),
        flat(arch(656, 698), WHITE),
        flat(glass, radial(WHITE, lighten(SKY, 0.25))),
        glare.clip(glass),
        lamps,
    )


def _shell_chair():
    def rib(turn):
        colour = lighten(TEAL, 0.1 + 0.2 * (turn // 20 % 2))
        seam = stroke(petal(470, 190), darken(TEAL, 0.12), 4, 0.6)
        return (shaded(petal(470, 190), colour) + seam + pearl(11, WHITE).at(0, 428)).turn(turn)

    return group(rib(turn) for turn in (-80, 80, -60, 60, -40, 40, -20, 20, 0)).scale(0.9, 1)


def _parlour():
    walls = group(
        wallpaper(MINT, flat(flower(11), WHITE, 0.9), bottom=290),
        tiles(0, 290, TEAL, 58).pale(0.3),
        shaded(rect(-10, 280, WIDTH + 10, 304), WHITE),
    )
    left_shelf = group(
        shelf(190), _bottle(92, BERRY, True).at(-52, 0), _bottle(104, SKY).at(8, 0), _candle(40, LILAC).at(60, 0)
    )
    right_shelf = group(shelf(190, trim=LILAC), _rolled_towels().scale(0.85).at(-32, 0), jar(84, MINT).at(54, 0))
    side = group(
        window(190, 270).at(160, 370), potted_plant(190).at(70, 60), _vine(190).at(470, 775), _vine(120).at(330, 775)
    )
    bubbles = ((300, 230, 26), (250, 160, 15), (420, 590, 18), (1250, 600, 24), (1300, 300, 17), (1420, 220, 28))
    furniture = group(
        side.both(WIDTH / 2),
        fairy_lights((-10, 760), (520, 770), 46).both(WIDTH / 2),
        _alcove().at(WIDTH / 2, 10),
        left_shelf.at(392, 430),
        right_shelf.at(1272, 430),
        _shell_chair().at(WIDTH / 2, 20),
    )
    air = group(bubble(r).at(x, y) for x, y, r in bubbles) + twinkles(9, (540, 480, 1120, 690), 13)
    return walls.pale(0.1) + furniture.pale(0.16) + air


def _counter():
    """It stands in front of the pet."""
    cloth = shaded(frill(WIDTH + 40, 40, 34).at(WIDTH / 2, 50), WHITE, depth=3)
    front = flat(rect(0, 0, WIDTH, 40), linear(darken(BLOSSOM, 0.06), lighten(BLOSSOM, 0.2)))
    top = shaded(rect(-10, 44, WIDTH + 10, 66), lighten(PEACH, 0.5), depth=3)
    return group(front, cloth, top).pen(0.6).clip(rect(0, 0, WIDTH, 70))


def _ornaments():
    return group(
        ground_shadow(150),
        _candle(62, BUTTER).at(-42, 0),
        _candle(40, BLOSSOM),
        _lotus(96).at(70, 4),
        rose(15).at(-70, 10),
    )


def _add_dish(scene):
    scene.sprite("dish", props.dish(), _DISH)
    scene.sprite("facial001_icon01", f"{FOLDER}/mask001/001.png", _from(_DISH, 0, 8), size=DISH_MASK_SIZE)
    in_dish = props.cucumber(50)
    for number, side in ((1, -1), (2, 1)):
        scene.sprite(f"huanggua_icon{number:03}", in_dish, _from(_DISH, 58 * side, 4), size=108)
    scene.sprite("facial001_icon02", f"{FOLDER}/mask002/001.png", _from(_DISH, 0, LIFT))


def _add_clock(scene):
    """The game moves the holder, and the timelines what is in it."""
    holder = scene.sprite("clock", "base/none.png", (1212, 500), size=2)
    body = holder.sprite("clock_body", props.clock(), anchor=ORIGIN)
    hour = body.sprite("hour_hand", props.clock_hand(40, PLUM), anchor=ORIGIN, turn=60)
    minute = body.sprite("minute_hand", props.clock_hand(56, BERRY), anchor=ORIGIN)
    ringing = SHIMMER.but(pictures=[note(c) for c in (BERRY, GOLD, TEAL)], angle=(90, 80), speed=(190, 40), end_size=24)
    holder.particles("clockshake", ringing.but(y=0), (0, 110))

    running = scene.timeline("time").turn(minute, (0, 0, LINEAR), (3, -720)).turn(hour, (0, 0, LINEAR), (3, -60))
    running.turn(body, *((beat / 2, 3 * (-1) ** beat * (0 < beat < 6)) for beat in range(7)))
    scene.timeline("shake").turn(body, (0, 0), (0.05, 9), (0.15, -9), (0.2, 0))


def _add_tools(scene):
    at = _from(_ERASER, -ERASER_SHIFT[0], -ERASER_SHIFT[1])
    eraser = scene.sprite("eraser", props.eraser(), at, box=(-70, -135, 155, 65), anchor=ORIGIN)
    eraser.particles("Particle_clean", TRAIL.but(pictures=BUBBLES, gravity=(0, 110), x=(0, 30)), props.ERASER_TIP)

    at = _from(_BRUSH, -BRUSH_SHIFT[0], -BRUSH_SHIFT[1])
    brush = scene.sprite("brush", f"{FOLDER}/patternbrush/001.png", at, box=props.BRUSH_BOX, anchor=ORIGIN)
    brush.particles("Particle_walk", TRAIL, props.BRUSH_TIP)
    scene.layer("brushpanel", _from(at, *props.BRUSH_TIP), (40, 40), anchor=(0.5, 0.5))


@subject
def layout(out):
    with Layout(out, "game/json/p005_face001.json", pictures=f"{FOLDER}/room") as scene:
        scene.backdrop("parlour", _parlour() + _ornaments().pale(0.05).at(250, 62).both(WIDTH / 2))
        scene.skeleton("pet", "game/skeleton/p007/pet001/pet001", _from(FACE, 0, -FACE_CENTRE[1] - LIFT))
        scene.sprite("counter", _counter(), box=(0, 0, WIDTH, 70))
        scene.sprite("dirty", f"{FOLDER}/pattern/pet001/dirty_h.png", FACE, size=DIRT_SIZE)
        scene.layer("captrue_layer", FACE, (720, 640), anchor=(0.5, 0.5))

        scene.sprite("facial001", f"{FOLDER}/mask/facial001.png", FACE, size=MASK_SIZE)
        on_eye = props.cucumber(76)
        for number, side in ((1, -1), (2, 1)):
            scene.sprite(f"huanggua{number:03}", on_eye, _from(FACE, side * EYE_AT[0], EYE_AT[1]), size=168)
        scene.particles("clean", SHIMMER.but(pictures=glints(), rate=40, duration=1.4, x=(0, 220), y=(0, 170)), FACE)
        _add_dish(scene)
        _add_clock(scene)
        scene.sprite("towel001", props.towel(), (1206, 190), anchor=ORIGIN)
        _add_tools(scene)

        scene.skeleton("air", "game/skeleton/common/air/air", _BUBBLE)
        scene.sprite("icon", f"{FOLDER}/decoicon/001.png", _from(_BUBBLE, -105, 135), scale=1.2)
        for number, (x, lean) in enumerate(((340, 80), (500, 98), (1163, 82), (1323, 100)), 1):
            scene.particles(f"caidai{number:02}", CONFETTI_CANNON.but(angle=(lean, 16), speed=(1250, 450)), (x, 0))
