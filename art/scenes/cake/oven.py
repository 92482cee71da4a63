"""The third step: a friendly oven on the worktop."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, GOLD, LEAF, LILAC, MINT, NIGHT, ORANGE, SILVER, SKY
from art.kit.colour import WHITE, darken, lighten, linear, mix, radial
from art.kit.drawing import flat, ground_shadow, group, halo, shaded, stroke, tube
from art.kit.effects import SHIMMER, STEAM
from art.kit.faces import face
from art.kit.layout import ORIGIN, Layout
from art.kit.motifs import bow, pearl
from art.kit.shapes import arc, box, circle, heart, oval, pill, polygon, rect, spiral, wave
from art.kit.subject import subject
from art.scenes.cake.cakes import PURPLE, drum, sponge
from art.scenes.cake.kitchen import FINGER, FOLDER, kitchen

# The oven is drawn round the middle of its opening.
_OVEN = (831, 424)
_OPENING = box(480, 260, 30)
_ENAMEL = BLOSSOM
_SWITCH = (_OVEN[0] + 200, _OVEN[1] + 204)
_TRAY = (_OVEN[0], _OVEN[1] - 88)
_MOULD = (_OVEN[0], _OVEN[1] - 52)
_COILS = wave(360, 16, 7).at(0, 100)


def _inside():
    wall = mix(NIGHT, LILAC, 0.25)
    floor = flat(polygon((-250, -132), (250, -132), (190, -50), (-190, -50)), lighten(wall, 0.15))
    runners = stroke("M240,-20L192,0M240,40L192,46", lighten(wall, 0.3), 5).both()
    back = flat(rect(-190, -50, 190, 120, 12), wall)
    return group(flat(_OPENING, darken(wall, 0.45)), back, floor, runners, stroke(_COILS, lighten(wall, 0.35), 7)).clip(
        _OPENING
    )


def _dial(colour, turn):
    ticks = flat(circle(2.5).at(0, 38), BERRY).around(10)
    return ticks + shaded(circle(29), colour, gloss=True) + shaded(pill(12, 48), WHITE).turn(turn)


def _oven():
    ear = shaded(oval(96, 96), _ENAMEL, flat(circle(27), lighten(_ENAMEL, 0.5))).at(226, 276)
    return group(
        ground_shadow(720, 90, 0.3).at(0, -176),
        shaded(box(70, 50, 16), LILAC).at(236, -170).both(),
        ear.both(),
        shaded(rect(-300, -166, 300, 276, 64), _ENAMEL),
        shaded(rect(-268, 152, 268, 256, 44), CREAM, depth=4),
        face(150).at(0, 210),
        _dial(SKY, 30).at(-206, 204),
        bow(84, BUTTER).turn(14).at(-170, 282),
        tube(_OPENING, CREAM, 14),
        _inside(),
    )


def _open_door():
    """Lying flat, towards the child."""
    door = polygon((-256, -140), (256, -140), (316, -330), (-316, -330), r=26)
    glass = polygon((-206, -164), (206, -164), (250, -302), (-250, -302), r=20)
    gleam = stroke("M-150,-170L-226,-296M-112,-170L-186,-296", WHITE, 10, 0.5)
    return group(
        tube("M-170,-336V-356H170V-336", GOLD, 13),
        shaded(door.at(0, -14), darken(_ENAMEL, 0.12)),
        shaded(door, lighten(_ENAMEL, 0.3), depth=4),
        shaded(glass, lighten(SKY, 0.3), gleam, depth=0),
    )


def _shut_door():
    window = box(420, 196, 30).at(0, -12)
    gleam = stroke("M-130,100L-220,-40M-90,100L-200,-74", WHITE, 12, 0.25).clip(window)
    return group(
        flat(window, WHITE, 0.1),
        gleam,
        shaded(box(516, 288, 38), lighten(_ENAMEL, 0.3), depth=5).cut(window),
        tube(window, CREAM, 7),
        tube("M-160,114H160", GOLD, 13),
        pearl(13, GOLD).at(164, 114).both(),
    )


def _switch(colour, lit):
    sign = stroke(arc(19, 125, 415), WHITE, 7) + stroke("M0,4V25", WHITE, 7)
    return group(lit and halo(150, BUTTER), shaded(circle(46), WHITE), shaded(circle(38), colour, gloss=True), sign)


def _tray():
    sheet = polygon((-180, 36), (180, 36), (222, -34), (-222, -34), r=16)
    return shaded(sheet.at(0, -9), darken(SILVER, 0.2)) + shaded(
        sheet, SILVER, flat(sheet.scale(0.9, 0.76), WHITE, 0.4)
    )


def _add_mould(scene):
    radius, depth, face_ = 136, 64, 66
    rim = oval(2 * radius, face_).at(0, depth / 2)
    near_rim = arc(1, 180, 360).scale(radius, face_ / 2).at(0, depth / 2)
    hearts = group(
        flat(heart(24), WHITE).at(x, y) for x, y in ((-100, -20), (-52, -31), (0, -34), (52, -31), (100, -20))
    )
    wall = shaded(drum(radius, depth, face_), MINT, hearts)
    surface = oval(2 * radius - 16, face_ - 10).at(0, depth / 2 - 6)
    batter = shaded(surface, PURPLE, stroke(spiral(100, 2).scale(1, 0.2).at(0, 28), lighten(PURPLE), 4), depth=3)
    frame = (2 * radius + 40, 190)

    scene.sprite("muzi", wall + flat(rim, darken(MINT, 0.3)) + tube(rim, CREAM, 7), _MOULD, size=frame)
    scene.sprite("ziseroll", batter, _MOULD)
    scene.sprite("purple", sponge(radius - 10).at(0, 4), _MOULD)
    front = wall.cut(rim).cut(rect(-200, depth / 2, 200, 200)) + tube(near_rim, CREAM, 7)
    scene.sprite("muzi_f", front, _MOULD, size=frame)


@subject
def layout(out):
    glow = flat(_OPENING, radial(BUTTER, (0.55, lighten(ORANGE, 0.2)), CORAL, reach=1.3))
    glow += stroke(_COILS, CORAL, 13, 0.7) + stroke(_COILS, CREAM, 6)
    arrow = polygon((0, 70), (66, 0), (28, 0), (28, -62), (-28, -62), (-28, 0), (-66, 0), r=12)
    steam = STEAM.but(duration=4.5, rate=12, x=(0, 240), size=(70, 14))

    with Layout(out, "game/json/p004_cake003.json", pictures=f"{FOLDER}/oven") as scene:
        scene.backdrop("bg", kitchen(paper=SKY, glaze=LILAC) + _oven().at(_OVEN))
        scene.sprite("oven_door002", _open_door(), _OVEN)
        scene.sprite("ovenworking", glow, _OVEN)
        scene.sprite("ovendish", _tray(), _TRAY, anchor=ORIGIN)
        _add_mould(scene)
        scene.sprite("oven_door001", _shut_door(), _OVEN)
        scene.sprite("oven_off", _switch(BERRY, False), _SWITCH, size=112)
        scene.sprite("oven_on", _switch(LEAF, True), _SWITCH)
        scene.particles("hint002", SHIMMER.but(x=(0, 46), y=(0, 46), radial=90), _SWITCH, visible=False)
        scene.particles("smoke", steam, (_OVEN[0], _OVEN[1] + 130))
        scene.sprite("arrowup", shaded(arrow, linear(BUTTER, GOLD), gloss=True).sticker(6), (_OVEN[0], _OVEN[1] - 50))
        scene.sprite("finger", FINGER, _MOULD, visible=False)
