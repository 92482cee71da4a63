"""The bucket that fills the bath. It waits near the screen's right edge, wherever that is, so it pours from far
enough to the left for the stream to land in the bath on every screen."""

from art.kit.colour import BUTTER, GOLD, OCEAN, SKY, WHITE, darken, lighten, linear
from art.kit.drawing import flat, group, shaded, stroke, tube
from art.kit.faces import face
from art.kit.motion import EASE_IN, EASE_OUT
from art.kit.rig import Rig
from art.kit.shapes import circle, drop, oval, pill, scallop, symmetric
from art.kit.subject import subject

SKELETON = "game/skeleton/p007/bucket/bucket"
HEIGHT = 500  # on the screen; the stream is as long as it takes from there

_POURING = (-340, 40)
_LIP = (-408, 6)  # where the water leaves it, once it is tipped
_FALL = 226


def _pail(mood):
    band = stroke("M-80,-52Q0,-76 80,-52", GOLD, 14)
    dots = flat(circle(5), WHITE, 0.8).scatter([(-56, 14), (58, 14), (-44, -40), (46, -40)])
    look = face(104, OCEAN, mood).at(0, -6)
    body = shaded(symmetric("M0,34Q60,34 78,50L60,-66Q56,-82 0,-84"), BUTTER, band, dots, look)
    return body + tube("M-78,54C-72,26 72,26 78,54", lighten(BUTTER, 0.4), 11)


def _stream():
    flow = f"M12,14C-40,22 -72,-40 -74,{-_FALL}H-30C-30,-90 -22,-30 16,-22Z"
    streaks = stroke("M-14,0Q-50,-30 -56,-110M-42,-120V-200M-62,-150V-190", WHITE, 4, 0.8)
    return shaded(flow, linear(SKY, lighten(OCEAN, 0.3)), streaks, ink=OCEAN, line=2.4).at(_LIP)


def _froth():
    drops = (
        shaded(drop(14), SKY, ink=OCEAN).turn(180 - x).at(x, y) for x, y in ((-56, 30), (-30, 48), (34, 46), (58, 26))
    )
    return group(drops, shaded(scallop(112, 40, 9), WHITE, ink=lighten(OCEAN, 0.3)))


@subject
def bucket(out):
    foot = (_LIP[0] - 52, _LIP[1] - _FALL)
    rig = Rig()
    rig.bone("pail")
    rig.bone("handle", (0, 50), "pail")
    rig.bone("water", (0, 52), "pail")
    rig.bone("stream", _LIP)
    rig.bone("froth", foot)
    grip = shaded(pill(52, 18), lighten(OCEAN, 0.2)).at(0, 122)
    rig.slot("handle", "handle", tube("M-76,50C-76,146 76,146 76,50", GOLD, 6) + grip)
    rig.slot(
        "mouth", "pail", shaded(oval(164, 46), lighten(BUTTER, 0.4), flat(oval(144, 32), darken(GOLD, 0.2))).at(0, 54)
    )
    rig.slot(
        "water", "water", shaded(oval(140, 30), SKY, stroke("M-40,3Q-20,-4 0,3Q20,-4 40,3", WHITE, 3), line=0).at(0, 52)
    )
    rig.slot("pail", "pail", {"open": _pail("open"), "shut": _pail("happy")})
    rig.slot("stream", "stream", _stream(), hidden=True)
    rig.slot("froth", "froth", _froth().at(foot), hidden=True)

    rig.animation("aniIdle", 3).sway("pail", 3).sway("water", 4, 2, 0.2).sway("handle", 4, 1, 0.2).blink("pail", 1.8)

    pour = rig.animation("aniPour", 2.5)
    pour.move("pail", (0, 0, 0), (0.4, *_POURING), (1.95, *_POURING), (2.5, 0, 0))
    pour.turn("pail", (0, 0), (0.12, -10), (0.45, 66), (1.9, 80), (2.35, -6), (2.5, 0))
    pour.turn("handle", (0, 0), (0.5, -24), (1.9, -30), (2.4, 0))
    pour.show("pail", (0, "open"), (0.4, "shut"), (2.1, "open"))
    pour.fade("water", (1.5, 1), (1.9, 0))
    pour.show("stream", (0, None), (0.4, "stream"), (2, None))
    gushes = ((0.55 + 0.15 * beat, 1 + 0.07 * (beat % 2), 1) for beat in range(9))
    pour.scale("stream", (0.4, 0.5, 0.1, EASE_IN), *gushes, (2, 0.6, 1))
    pour.fade("stream froth", (1.8, 1), (2, 0))
    pour.show("froth", (0, None), (0.52, "froth"), (2, None))
    bursts = ((0.65 + 0.13 * beat, *[1 + 0.18 * (beat % 2)] * 2) for beat in range(10))
    pour.scale("froth", (0.52, 0.3, 0.3, EASE_OUT), *bursts)
    rig.write(out, SKELETON)
