"""The dialogs that a locked item opens. Each tells its story in a picture, for those who cannot read yet."""

from contextlib import contextmanager

from art.cast.bubble import crystal_ball
from art.cast.mirel_figure import figure
from art.cast.pets import PETS
from art.kit.colour import BERRY, BLOSSOM, BUTTER, GOLD, LILAC, MEADOW, MINT, PLUM, SILVER, SKY, WHITE
from art.kit.colour import darken, lighten
from art.kit.drawing import flat, ground_shadow, group, halo, shaded, stroke, tube
from art.kit.layout import Layout
from art.kit.motifs import shiny_heart, shiny_star
from art.kit.shapes import box, circle, heart, polygon, sparkle
from art.kit.subject import subject
from art.kit.widgets import panel, round_button
from art.ui.prizes import daily_present, starry_present

# The game measures from this frame when it moves a dialog beside an item.
_FRAME = (1364, 768)
_X, _Y = 682, 404
_WIDTH, _HEIGHT = 680, 500
_STAGE = (_X, _Y + 66)  # the middle of the picture
_BUTTON_Y = _Y - _HEIGHT / 2 + 22
_PICTURES = "game/01_common/dialog"

_YES = round_button("yes", darken(MEADOW, 0.04), 128)
_NO = round_button("no", BERRY, 128)
_ARROW = shaded(polygon((-36, 14), (2, 14), (2, 36), (44, 0), (2, -36), (2, -14), (-36, -14), r=9), MINT, gloss=True)


def _glitter(*points, colour=GOLD):
    return group(flat(sparkle(r), colour).at(x, y) for x, y, r in points)


def _open_padlock():
    shackle = tube("M30,20V62C30,112 98,112 98,62V52", SILVER, 15)
    keyhole = flat(heart(34).at(0, 2) | polygon((-5, 0), (5, 0), (9, -32), (-9, -32), r=3), darken(GOLD, 0.6))
    return (shackle + shaded(box(116, 96, 24).at(0, -10), GOLD, keyhole, gloss=True)).at(-14, -16)


@contextmanager
def _dialog(out, name, colour, picture, label, card="bg", asks=False):
    """One that `asks` has a yes and a no side by side; any other has a yes, and a small cross on its corner."""
    with Layout(out, f"game/json/{name}.json", pictures=f"{_PICTURES}/{name}", size=_FRAME) as dialog:
        glow = halo(480, lighten(colour, 0.45), 0.9, 290)
        dialog.sprite(card, panel(_WIDTH, _HEIGHT, colour) + (glow + picture).at(0, _STAGE[1] - _Y), (_X, _Y))
        dialog.label(label, "", (_X, _Y - 108), 33, PLUM, size=(540, 96))
        yield dialog
        if asks:
            dialog.sprite("cancel", _NO, (_X - 110, _BUTTON_Y))
        else:
            dialog.sprite("cancel", _NO.scale(0.75), (_X + _WIDTH / 2 - 44, _Y + _HEIGHT / 2 - 44))
        dialog.sprite("sure", _YES, (_X + 110 * asks, _BUTTON_Y))


@subject
def spend_hearts(out):
    hearts = group(
        shiny_heart(118).turn(8).at(-14, 22),
        shiny_heart(72, BLOSSOM).turn(-16).at(46, -38),
        shiny_heart(48, BLOSSOM).turn(20).at(-58, -56),
    )
    sparks = _glitter((96, 66, 15), (238, -18, 17), (216, -70, 10), (130, 92, 8))
    picture = hearts.at(-164, -6) + _ARROW.at(-4, -16) + _open_padlock().at(156, -4) + sparks
    with _dialog(out, "usestar", BLOSSOM, picture, "title003", asks=True):
        pass


@subject
def level_too_low(out):
    places = ((0, (-196, 30), 12), (6, (-96, 34), -10), (3, (-148, -34), 0))
    friends = group(PETS[pet].portrait("happy").fit(140).pen(0.7).turn(lean).at(at) for pet, at, lean in places)
    rising = stroke("M-24,-4L0,20L24,-4M-24,-30L0,-6L24,-30", WHITE, 12)
    level = shiny_star(92) + rising.silhouette(darken(GOLD, 0.35), 2.5) + rising
    sparks = _glitter((96, 74, 13), (242, 66, 16), (250, -62, 10))
    picture = friends + shiny_heart(38).turn(-14).at(-50, -56) + _ARROW.at(22, -6) + level.at(168, -4) + sparks
    with _dialog(out, "nolevel", SKY, picture, "title003", card="words"):
        pass


@subject
def too_few_hearts(out):
    def wanting(w):
        return flat(heart(w), WHITE, 0.8) + stroke(heart(w), BERRY, 4, 0.7, dash=(9, 10))

    hearts = shiny_heart(88).turn(10).at(24, -22) + wanting(88).at(116, 18) + wanting(88).turn(-10).at(204, -30)
    picture = ground_shadow(170).at(-160, -118) + hearts
    with _dialog(out, "nostar", BLOSSOM, picture, "nostartext") as dialog:
        dialog.skeleton("NVSpine", "game/skeleton/p007/pet004/pet004", (_X - 160, _STAGE[1] - 118), scale=0.33)


@subject
def daily_tip(out):
    rays = stroke("M0,56V72", GOLD, 8).around(10)
    smile = flat(circle(4.5), PLUM).at(15, 5).both() + stroke("M-10,-9Q0,-20 10,-9", PLUM, 4)
    sun = rays + shaded(circle(44), BUTTER, flat(circle(8), BLOSSOM, 0.7).at(27, -9).both(), smile)
    treats = shiny_heart(52).turn(-22).at(126, 40) + shiny_star(22).at(172, 82) + shiny_heart(30, BLOSSOM).at(168, -4)
    sparks = _glitter((228, 44, 16), (176, -44, 12), (-100, -70, 11), (236, -10, 8))
    picture = sun.at(-176, 20) + (treats + daily_present().fit(200)).at(10, -4) + sparks
    with _dialog(out, "dailytips", MINT, picture, "dailytext002"):
        pass


@subject
def horoscope_tip(out):
    sparks = _glitter((-250, 66, 14), (84, 70, 12), (250, 52, 15), (252, -62, 9))
    picture = crystal_ball().scale(1.6).at(-150, 6) + _ARROW.at(6, -10) + starry_present().fit(176).at(162, -4)
    with _dialog(out, "horoscopetips", LILAC, picture + sparks, "horotiptext"):
        pass


@subject
def play_to_win(out):
    """Wordless: the activity, and the present that it leads to."""
    picture = _ARROW.at(96, -46) + starry_present().fit(140).at(218, -46)
    with _dialog(out, "getpet", MINT, picture, "words", asks=True) as dialog:
        games = dialog.layer("games_icon", (_X - 124, _Y + 20))
        for game in range(4, 9):
            games.sprite(f"p{game:03}_icon", f"game/02_main/popicon/{game:03}.png", scale=0.9)
        games.sprite("p001_icon", figure("show").fit(290).pen(0.8))
        games.sprite("p009_icon", crystal_ball().fit(240))
