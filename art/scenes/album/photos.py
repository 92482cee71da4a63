"""The two photos that the album comes with. They are composed on a whole screen, and cut out of its middle."""

from art.cast.mirel_figure import Look, figure
from art.cast.pets import COW, DOG, ELEPHANT, KITTY, MOUSE, SHEEP, UNICORN
from art.kit.colour import BLOSSOM, BUTTER, LILAC, MEADOW, MINT, NIGHT, RAINBOW, SKY, VIOLET, WHITE, lighten
from art.kit.drawing import ground_shadow, group, halo, shaded
from art.kit.scenery import WIDTH, balloon, bunting, chequered_floor, clouds, fairy_lights, hills, meadow, rainbow, rug
from art.kit.scenery import sky, sun, tree, twinkles
from art.kit.shapes import crescent
from art.kit.subject import subject

_MIDDLE = WIDTH / 2
_CUT = (_MIDDLE - 640, 0, _MIDDLE + 640, 768)


def _standing(drawing, scale, x, y):
    return (ground_shadow(380) + drawing).scale(scale).at(_MIDDLE + x, y)


def _picnic():
    scenery = group(
        sky(),
        rainbow(540, 150).fade(0.8).at(_MIDDLE, 200),
        clouds(5, (420, 520, 1500, 720)),
        sun(60).at(310, 650),
        hills(300, lighten(LILAC, 0.3), seed=1),
        hills(240, MEADOW, 24, seed=4),
        tree(340, BLOSSOM).at(1370, 210),
        tree(260, MINT).at(270, 220),
        meadow(34, (180, 10, 1480, 200), 56),
        rug(940, 170, BLOSSOM).at(_MIDDLE, 90),
    )
    return group(
        scenery.pale(0.08),
        _standing(SHEEP.figure("happy"), 0.44, -470, 70),
        _standing(DOG.figure("wink", 70), 0.44, 470, 70),
        _standing(figure("wave"), 0.9, 0, 66),
        _standing(UNICORN.figure("open", 50), 0.48, -262, 36),
        _standing(KITTY.figure("happy"), 0.48, 262, 36),
    )


def _party():
    balloons = group(balloon(96, RAINBOW[i]).turn(turn, (0, -172)) for i, turn in ((0, 26), (3, -26), (2, 0)))
    scenery = group(
        sky((NIGHT, VIOLET, BLOSSOM), 150),
        twinkles(46, (190, 300, 1480, 760), 16, BUTTER),
        (halo(300, BUTTER, 0.5) + shaded(crescent(58), BUTTER)).at(1170, 600),
        hills(230, LILAC, 30, seed=6),
        chequered_floor(180, SKY, WHITE),
        bunting((160, 740), (_MIDDLE, 780), 50, 60).both(_MIDDLE),
        fairy_lights((160, 520), (1500, 520), 70),
        balloons.at(320, 470).both(_MIDDLE),
        halo(760, WHITE, 0.6).at(_MIDDLE, 360),
    )
    return group(
        scenery.pale(0.04),
        _standing(COW.figure("happy", 80), 0.46, -420, 70),
        _standing(ELEPHANT.figure("wink", 60), 0.5, 350, 50),
        _standing(figure("cheer", Look(hair=2, dress=2, hat=1, shoes=2)), 0.88, 0, 56),
        _standing(MOUSE.figure("wow"), 0.38, -230, 22),
    )


@subject
def built_in(out):
    for number, photo in enumerate((_picnic(), _party()), 1):
        out.picture(f"game/03_minigames/p003/{number:03}.png", photo, box=_CUT, scale=0.8)
