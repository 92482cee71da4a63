"""The buttons, marks and badges that every scene shares."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, GOLD, LILAC, MEADOW, MINT, OCEAN, ORANGE, SILVER
from art.kit.colour import SKY, TEAL, VIOLET, WHITE, WOOD, darken, lighten, linear
from art.kit.drawing import flat, group, shaded, stroke
from art.kit.lettering import lettering
from art.kit.motifs import crown, shiny_heart, shiny_star, twinkle
from art.kit.scenery import rays
from art.kit.shapes import box, circle, drop, limb, oval, pill, polygon, rect, star
from art.kit.subject import subject
from art.kit.widgets import SIGNS, price_tag, round_button

CORNER = 102  # the corner grid's columns are 104 apart
SNAPSHOT = 150  # shown at 0.7
UI = "game/01_common/ui"

MUTED = SIGNS["music"] + stroke("M-27,27L27,-27", WHITE, 13) + stroke("M-27,27L27,-27", BERRY, 7)
TROPHY = group(
    stroke("M17,20H28Q29,2 13,-1", WHITE, 5).both(),
    flat(polygon((-20, 28), (-18, -8), (18, -8), (20, 28), r=8) | rect(-4, -22, 4, 0) | pill(32, 10).at(0, -24), WHITE),
    flat(star(10).at(0, 11), GOLD),
)
BALLOONS = group(
    stroke("M-15,0L0,-32L16,-2M0,6V-32", WHITE, 2.5),
    (shaded(oval(27, 32), c, gloss=True).at(at) for c, at in ((BUTTER, (-18, 9)), (SKY, (18, 7)), (BLOSSOM, (0, 19)))),
)


def photo():
    view = box(48, 34, 3).at(0, 4)
    land = flat(oval(60, 30).at(-12, -16), MEADOW) + flat(oval(50, 26).at(18, -17), MINT)
    return shaded(box(58, 52, 6), WHITE, (flat(view, SKY) + flat(circle(6).at(12, 11), BUTTER) + land).clip(view))


def album():
    """The photo album, about 70 across."""
    cover = shaded(box(60, 66, 8), BLOSSOM, flat(rect(-31, -34, -20, 34), BERRY))
    return group(
        shaded(box(58, 62, 8).at(5, -5), CREAM),
        cover,
        photo().scale(0.6).turn(7).at(5, 4),
        shiny_heart(17).at(16, -14),
    )


def paint_box():
    """A painter's palette and brush, about 70 across."""
    board = "M-4,28C24,32 38,10 32,-6C28,-16 14,-6 10,-14C7,-20 12,-28 -2,-29C-40,-30 -46,22 -4,28Z"
    dabs = zip((BERRY, GOLD, MEADOW, OCEAN), ((-10, -17), (-22, -2), (-13, 14), (6, 18)))
    brush = shaded(limb((0, -34, 3), (0, 8, 4.5)), WOOD) + shaded(drop(14, 25).at(0, 21), BERRY)
    return group(shaded(board, CREAM), (flat(circle(6.5).at(at), c) for c, at in dabs), brush.turn(-32).at(19, 2))


CORNER_BUTTONS = {
    "home": ("home", OCEAN),
    "camera": ("camera", VIOLET),
    "next": ("next", darken(MEADOW, 0.04)),
    "menu": ("menu", ORANGE),
    "menu_opened": ("no", ORANGE),
    "music_on": ("music", TEAL),
    "music_off": (MUTED, darken(SILVER, 0.15)),
    "music_def_on": ("music", TEAL),
    "music_def_off": (MUTED, darken(SILVER, 0.15)),
    "rate": ("star", GOLD),
    "moregame": (BALLOONS, LILAC),
    "forParents": ("family", CORAL),
    "deco": (paint_box(), BLOSSOM),
    "crown": (crown(68).at(0, 1), LILAC),
    "uiButton014": ("info", OCEAN),
    "uiButton015": ("music", TEAL),
    "uiButton016": (MUTED, darken(SILVER, 0.15)),
}
SNAPSHOT_BUTTONS = {
    "album": (album().scale(0.92), BUTTER),
    "contest": (TROPHY, ORANGE),
    "facebook": ("share", OCEAN),
    "email": ("mail", TEAL),
    "photos": ("save", VIOLET),
}


def _write(out, path, sign, colour, size):
    out.picture(path, round_button(sign, colour, size), size)


@subject
def corners(out):
    for name, (sign, colour) in CORNER_BUTTONS.items():
        _write(out, f"button/{name}.png", sign, colour, CORNER)
    _write(out, f"{UI}/skip.png", "skip", BLOSSOM, CORNER)


@subject
def snapshot(out):
    _write(out, "button/snapshot/close.png", "no", BERRY, CORNER)
    for name, (sign, colour) in SNAPSHOT_BUTTONS.items():
        _write(out, f"button/snapshot/{name}.png", sign, colour, SNAPSHOT)
        pressed = round_button(sign, darken(colour, 0.15), SNAPSHOT * 0.92)
        out.picture(f"button/snapshot/{name}_selected.png", pressed, SNAPSHOT)
    out.icon(f"{UI}/album.png", album().scale(3.4).pen(1.6).sticker(9), 280)


@subject
def menus(out):
    _write(out, "button/close.png", "no", BERRY, 86)
    _write(out, f"{UI}/up.png", "up", VIOLET, 86)
    _write(out, f"{UI}/down.png", "down", VIOLET, 86)
    forbidden = (circle(40) - circle(29)) | box(66, 11, 2).turn(-45)
    out.picture(f"{UI}/cancel.png", flat(circle(45), WHITE) + shaded(forbidden, CORAL, depth=3).pen(0.5), 100)
    out.picture(f"{UI}/jiaobiao.png", price_tag(), box=(-28.5, -14.3, 43.5, 17.7))
    level_tag = shaded(pill(74, 28), lighten(BUTTER, 0.5), ink=darken(GOLD, 0.3), line=2, depth=2)
    out.picture(f"{UI}/jiaobiao_level.png", level_tag, (78, 32))


@subject
def rewards(out):
    out.picture("game/02_main/heart.png", shiny_heart(84).sticker(4))
    out.picture("game/02_main/levelflyicon.png", shiny_star(44).sticker(4))
    glints = (twinkle(34).at(0, 400) + twinkle(22).at(110, 270)).around(7)
    out.picture("game/01_common/light.png", rays(560, lighten(BUTTER, 0.55)) + glints, 1140)


@subject
def countdown(out):
    def numeral(text, colour):
        letters = lettering(text, 260)
        body = stroke(letters, darken(colour, 0.5), 26) + stroke(letters, colour, 18)
        return (body + flat(letters, linear(lighten(colour, 0.5), colour))).sticker(9).shadow()

    for number, colour in enumerate((MINT, GOLD, BLOSSOM), 1):
        out.picture(f"game/k01_ui/count/num{number}.png", numeral(str(number), colour))
    out.picture("game/k01_ui/count/go.png", round_button("play", MEADOW, 260))
