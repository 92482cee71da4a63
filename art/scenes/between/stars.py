"""The result of an activity: a pet under a rainbow, and up to three stars that drop into their places."""

from art.kit.colour import BUTTER, GOLD, LILAC, NIGHT, WHITE, alpha, lighten
from art.kit.drawing import flat, group, halo, shaded, stroke
from art.kit.effects import CONFETTI
from art.kit.faces import face
from art.kit.layout import SCREEN, Layout
from art.kit.motifs import twinkle
from art.kit.motion import EASE_IN, EASE_OUT
from art.kit.rig import Rig
from art.kit.scenery import rays, soft_cloud
from art.kit.shapes import star
from art.kit.subject import subject

SKELETON = "game/skeleton/common/stars/stars"
# The place, radius and lean of each star, in the order in which they are won.
STARS = (((-225, -52), 92, 18), ((0, 0), 112, 0), ((225, -52), 92, -18))
FIRST_CHIME, BETWEEN_CHIMES = 0.3, 0.5


def _socket(r):
    return flat(star(r + 13), WHITE) + shaded(
        star(r), lighten(LILAC, 0.3), stroke(star(r * 0.7), WHITE, 3, dash=(7, 9))
    )


def _star(r, mood):
    return shaded(star(r + 3), GOLD, flat(star(r * 0.78), BUTTER)) + face(r * 0.95, eyes_mood=mood).at(0, -r * 0.06)


@subject
def skeleton(out):
    rig = Rig()
    for index, (place, r, lean) in enumerate(STARS):
        rig.bone(f"socket{index}", place)
        rig.slot(f"socket{index}", f"socket{index}", _socket(r).turn(lean).at(place))
    for index, (place, r, lean) in enumerate(STARS):
        burst = halo(r * 3, BUTTER, 0.8) + twinkle(r / 5).at(0, r * 1.3).around(10)
        faces = {mood: _star(r, mood).turn(lean).at(place) for mood in ("open", "happy")}
        for name, drawing in ((f"burst{index}", burst.at(place)), (f"star{index}", faces)):
            rig.bone(name, place, f"socket{index}")
            rig.slot(name, name, drawing, hidden=True)

    for won in (1, 2, 3):
        arrive, idle = rig.animation(f"aniStar{won}", 0.5 + BETWEEN_CHIMES * won), rig.animation(f"aniIdle{won}", 2)
        for index in range(len(STARS)):
            arrive.scale(f"socket{index}", (0, 0, 0, EASE_OUT), (0.2, 1, 1))
        for index in range(won):
            name, burst, chime = f"star{index}", f"burst{index}", FIRST_CHIME + BETWEEN_CHIMES * index
            arrive.show(name, (0, None), (chime - 0.2, "open")).fade(name, (chime - 0.2, 0), (chime - 0.05, 1))
            arrive.scale(name, (chime - 0.2, 2.4, 2.4, EASE_IN), (chime, 0.85, 0.85), (chime + 0.15, 1.12, 1.12))
            arrive.scale(name, (chime + 0.3, 1, 1)).turn(name, (chime - 0.2, 100, EASE_IN), (chime, 0))
            arrive.show(burst, (0, None), (chime, burst)).fade(burst, (chime + 0.2, 1), (chime + 0.6, 0))
            arrive.scale(burst, (chime, 0.6, 0.6, EASE_OUT), (chime + 0.6, 1.4, 1.4))
            idle.show(name, (0, "open"), (0.3 + 0.3 * index, "happy"), (1.1 + 0.3 * index, "open"))
            idle.sway(f"socket{index}", 6 * (-1) ** index).breathe(f"socket{index}", 0.03, 2)
    rig.write(out, SKELETON)


@subject
def result(out):
    with Layout(out, "game/json/stars.json", pictures="game/01_common/stars") as screen:
        screen.layer("veil", size=SCREEN, colour=alpha(NIGHT, 0.72))
        screen.sprite("light", group(rays(260, BUTTER), halo(300, WHITE, 0.8)), (831, 340), scale=1.9)
        screen.skeleton("rainbow", "game/skeleton/common/rainbow/rainbow", (831, 90))
        screen.sprite("cloud", soft_cloud(470).scale(1, 0.55), (831, 95))
        screen.skeleton("pet", SKELETON, (831, 92), scale=0.45)  # only a stand-in, so one that is loaded anyway
        for won in (1, 2, 3):
            layer = screen.layer(f"star_layer_{won}", visible=won == 3)
            layer.skeleton(f"star{won}_{won}", SKELETON, (831, 622))
            layer.particles("confetti", CONFETTI.but(rate=15 * won), (831, 790))
