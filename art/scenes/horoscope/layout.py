"""The horoscope's layout, from back to front."""

from art.kit.colour import BUTTER, NIGHT, VIOLET, WHITE, darken
from art.kit.effects import CONFETTI, CONFETTI_CANNON, TRAIL
from art.kit.geometry import polar
from art.kit.layout import SCREEN, Layout
from art.kit.subject import subject
from art.kit.widgets import round_button
from art.scenes.horoscope import cards, gifts, terrace
from art.scenes.horoscope.signs import FOLDER


def _wheel(scene):
    x, y = terrace.WHEEL_CENTRE
    radius = terrace.WHEEL_RADIUS
    scene.sprite("panel", terrace.wheel(), (x, y), size=2 * (radius + 10))
    scene.sprite("sun", terrace.sun(), (x, y))
    scene.sprite("pointer", terrace.pointer(), (x, y + radius - 34))
    for number in range(1, 5):
        dx, dy = polar(radius, 90 * number - 45)
        scene.particles(f"start0{number}", TRAIL.but(angle=(90 * number - 135, 25), speed=(260, 90)), (x + dx, y + dy))

    ball = scene.layer("textPanel", (x, y - 7))
    ball.sprite("ball", terrace.crystal_ball())
    ball.label("taptext", "", (0, 34), 28, WHITE, size=(180, 110), outline=(darken(VIOLET, 0.6), 2))


def _confetti(scene):
    scene.particles("caidai01", CONFETTI_CANNON.but(angle=(65, 22)), (380, 0))
    scene.particles("caidai02", CONFETTI_CANNON.but(angle=(115, 22)), (1283, 0))
    for number, x in ((3, 560), (4, 1100)):
        scene.particles(f"caidai0{number}", CONFETTI.but(rate=22, x=(0, 300)), (x, 790))


@subject
def scene(out):
    with Layout(out, "game/json/p009_Constellation001.json", pictures=FOLDER) as layout:
        layout.backdrop("bg", terrace.backdrop())
        _wheel(layout)
        layout.skeleton("mirel", "game/skeleton/p001/mirel", (1228, 30), "aniIdle", scale=0.6)

        layout.layer("popPanel", size=SCREEN, colour=darken(NIGHT, 0.45), visible=False)
        cards.birthday(layout)
        cards.typing_frames(layout)
        cards.error_box(layout)
        cards.reading(layout)
        _confetti(layout)
        gifts.bar_and_show(layout)
        layout.sprite("reset", round_button(cards.cake().scale(0.66).pen(0.6), BUTTER), (1183, 708))
