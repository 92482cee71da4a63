"""The cards that open over the terrace: the birthday with its typing frames and error box, and the reading."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, COCOA, CORAL, CREAM, GOLD, LEAF, LILAC, MEADOW, MINT, OCEAN
from art.kit.colour import PLUM, SKY, VIOLET, WHITE, darken, lighten
from art.kit.drawing import flat, ground_shadow, group, halo, shaded, stroke, tube
from art.kit.effects import POP, SHIMMER, glints
from art.kit.faces import face
from art.kit.layout import CENTRE, NUMBER_FONT, ORIGIN, SCREEN
from art.kit.motifs import shiny_heart, shiny_star, sprig, twinkle
from art.kit.scenery import rays
from art.kit.shapes import box, crescent, drop, frill, heart, pill, rect, star, twin_blob
from art.kit.widgets import panel, pill_button, ribbon, round_button
from art.scenes.horoscope.signs import FOLDER, PICTURE_SIZE

# Both hold the longest text of every language.
_PROMISE_BOX = (400, 76)
_MESSAGE_BOX = (286, 372)
_MESSAGE_FONT_SIZE = 28  # ten Chinese characters to a line, as the readings are written

_HEARTS_X = [-182 + 48 * index for index in range(5)]


def cake():
    """A birthday cake, about 100 across."""
    candle = shaded(box(9, 26, 3), SKY) + shaded(drop(13).at(0, 23), GOLD)
    return group(
        candle.scatter([(-22, 26), (0, 30), (22, 26)]),
        shaded(box(84, 52, 14).at(0, -12), BLOSSOM, shaded(frill(92, 14, 5).at(0, 16), CREAM)),
        shaded(pill(102, 11).at(0, -39), WHITE),
    )


def _calendar_leaf(w, h, colour):
    """A sheet with a coloured head 48 high."""
    head = flat(rect(-w, h / 2 - 48, w, h), colour)
    rings = tube("M0,-5V9", GOLD, 7).at(w * 0.36, h / 2).both()
    return (
        flat(box(w, h, 22).at(0, -6), PLUM, 0.15) + shaded(box(w, h, 22), WHITE, head, ink=darken(colour, 0.35)) + rings
    )


def _heading(node, name, at, font_size, colour):
    node.label(name, "", at, font_size, WHITE, outline=(darken(colour, 0.4), 2))


def _digits(node, name, at, size, scale):
    """Where the game puts a field, whose digits grow by `scale`."""
    node.layer(name, at, (size[0] / scale, size[1] / scale), anchor=(0.5, 0.5), scale=scale)


def birthday(scene):
    leaves = (("Text_month", "enterlayer01", 10, BERRY), ("Text_day", "enterlayer02", 210, OCEAN))
    paper = group(
        panel(780, 480, LILAC),
        halo(280, BUTTER, 0.7).at(-220, -20) + ground_shadow(190).at(-220, -148),
        ribbon(500, 76, VIOLET).at(0, 206),
        (_calendar_leaf(170, 150, colour).at(x, -8) for _, _, x, colour in leaves),
        (stroke("M-44,-62H44", lighten(colour, 0.4), 4, dash=(10, 9)).at(x, 0) for _, _, x, colour in leaves),
        cake().turn(10).sticker(4).at(-338, 196),
    )
    card = scene.sprite("pop", paper, (CENTRE[0], 300), anchor=ORIGIN)
    _heading(card, "Text001", (0, 218), 32, VIOLET)
    card.label("Text002", "", (110, 116), 26, size=_PROMISE_BOX)
    card.sprite("pet", None, (-220, -148), scale=0.34)
    for caption, area, x, colour in leaves:
        _heading(card, caption, (x, 41), 28, colour)
        _digits(card, area, (x, -28), (180, 160), 1.8)
    card.sprite("buttonyes", pill_button(200, 88, MEADOW, "yes"), (110, -150))
    card.sprite("close", round_button("no", CORAL, 92), (350, 196))


def typing_frames(scene):
    """High up, clear of an on-screen keyboard and of the card's own two boxes."""
    scene.layer("mengban", size=SCREEN, colour="#2A1D5280", visible=False)
    for name, holder, button, colour in (
        ("checkframe", "Panel", "checkbotton", BERRY),
        ("checkframeTwo", "PanelT", "checkbottonT", OCEAN),
    ):
        paper = panel(520, 310, lighten(colour, 0.35), flowers=False) + _calendar_leaf(230, 180, colour).at(-66, -4)
        frame = scene.sprite(name, paper, (CENTRE[0] + 30, 560), visible=False)
        _heading(frame, "caption", (-66, 60), 30, colour)
        _digits(frame, holder, (-66, -28), (200, 120), 2.8)
        frame.sprite(button, round_button("yes", MEADOW, 112), (130, -6))


def error_box(scene):
    scene.layer("popPanel001", size=SCREEN, colour="#2A1D5280", visible=False)
    puzzled = shaded(star(74), BUTTER) + face(76, mouth_mood="wow") + shaded(drop(17).at(44, 44), SKY)
    error = scene.sprite("paycheck", panel(620, 330, CORAL) + puzzled.turn(10).at(-166, 14), CENTRE, visible=False)
    error.label("checktext", "", (80, 20), 32, size=(304, 150))
    error.sprite("buttonno", pill_button(190, 88, SKY, "again"), (0, -134))


def _clover():
    return tube("M0,0Q4,-16 14,-24", LEAF, 4) + shaded(heart(25).at(0, 13), LEAF).turn(45).around(4)


def _two_hearts():
    return shiny_heart(30, BLOSSOM).turn(-16).at(10, 7) + shiny_heart(33, CHERRY).turn(14).at(-7, -4)


def _open_book():
    page = shaded("M0,14Q11,22 22,17V-12Q11,-8 0,-16Z", WHITE) + stroke("M6,8L17,10M6,-1L17,1", OCEAN, 2)
    return shaded(box(52, 34, 5).at(0, -2), OCEAN) + page.both()


def _apple():
    fruit = shaded(twin_blob((0, 13), (13, 18), (22, 2), (13, -19), (0, -18)), CHERRY, gloss=True)
    return group(stroke("M0,12L-2,24", COCOA, 4), sprig(19).turn(-60).at(0, 17), fruit)


_ROWS = (
    ("general", _clover, BUTTER),
    ("love", _two_hearts, BLOSSOM),
    ("study", _open_book, SKY),
    ("health", _apple, MINT),
)


def _row_y(index):
    return -6 - 64 * index


def _row_strip(emblem, colour):
    socket = flat(heart(38), WHITE) + stroke(heart(38), darken(colour, 0.15), 2)
    strip = flat(pill(410, 56).at(-163, 0), lighten(colour, 0.5))
    return group(strip, emblem().at(-338, 0), socket.scatter([(x, 0) for x in _HEARTS_X]))


def _reading_paper():
    return group(
        panel(890, 640, lighten(VIOLET, 0.2), flowers=False),
        stroke("M-140,128H20", LILAC, 3, dash=(0, 10)),
        twinkle(13, GOLD).scatter([(-120, 222), (14, 62)]) + twinkle(9, LILAC).scatter([(10, 228), (-130, 58)]),
        (_row_strip(emblem, colour).at(0, _row_y(index)) for index, (_, emblem, colour) in enumerate(_ROWS)),
        shaded(crescent(46), BUTTER).turn(20).sticker(4).at(-410, 284),
        (shiny_star(32).turn(-14) + shiny_star(17, BLOSSOM).at(-44, -12)).sticker(4).at(408, -282),
    )


def reading(scene):
    at = (CENTRE[0] + 24, 344)
    scene.sprite("light_pop", rays(620, BUTTER, 18), at, zoom=0.5, scale=2, anchor=ORIGIN, visible=False)
    card = scene.layer("popLayer", at, visible=False)
    card.sprite("reading", _reading_paper())

    picture = card.sprite("icon", f"{FOLDER}/icon/001.png", (-272, 144), size=PICTURE_SIZE)
    picture.sprite("009icon", (shaded(star(30), BUTTER) + face(30)).turn(14).sticker(3))
    card.label("name", "", (-60, 166), 38, darken(BERRY, 0.15))
    card.label("date", "", (-60, 98), 30, VIOLET, font=NUMBER_FONT)

    for index, (name, _, _) in enumerate(_ROWS):
        row = card.layer(f"{name}Panl", (0, _row_y(index)))
        row.label(name, "", (-259, 0), 25)
        for number, x in enumerate(_HEARTS_X, 1):
            row.sprite(f"heart00{number}", shiny_heart(42), (x, 0))
        shimmer = SHIMMER.but(rate=5, x=(0, 120), y=(0, 20), size=(26, 8))
        row.particles(f"staridle00{index + 1}", shimmer, (_HEARTS_X[2], 0))

    sheet = shaded(box(318, 440, 26), lighten(BUTTER, 0.72), ink=GOLD, depth=4) + ribbon(210, 58).at(0, 214)
    note = card.sprite("smallpop", sheet, (216, -8))
    _heading(note, "daily", (0, 223), 28, BERRY)
    note.label("Text", "", (0, -12), _MESSAGE_FONT_SIZE, size=_MESSAGE_BOX, align="Left")

    card.sprite("buttonyes002", pill_button(200, 88, MEADOW, "yes"), (0, -284))
    for number, place in enumerate(((-400, 250), (400, 250), (0, 300)), 1):
        card.particles(f"Particle00{number}", POP.but(pictures=glints()), place)
