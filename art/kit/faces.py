"""Eyes, cheeks and mouths, each centred on the origin. An eye is drawn as the one on the picture's right."""

from art.kit.colour import BLOSSOM, INK, VIOLET, WHITE, alpha, darken, lighten, linear, radial
from art.kit.drawing import flat, group, stroke
from art.kit.geometry import path
from art.kit.shapes import circle, oval, sparkle

MOUTH = "#9C3660"


def eye(r, iris=VIOLET, lashes=True, side=1):
    """An open eye 2r wide. `side` -1 turns the lashes to the left; the highlights stay with the light."""
    ball = oval(80, 96)
    lash = stroke("M28,30Q44,30 52,44M36,13Q49,11 58,21", INK, 6.5).scale(side, 1)
    return group(
        lashes and lash,
        flat(ball, INK),
        flat(oval(64, 66).at(0, -11), linear(darken(iris, 0.55), (0.55, iris), lighten(iris, 0.5))),
        flat(oval(42, 50).at(0, 2), INK),
        flat(circle(14.5).at(-13, 19), WHITE),
        flat(circle(6.5).at(15, -17), WHITE),
        flat(sparkle(7).at(17, 16), WHITE, 0.8),
    ).scale(r / 40)


def shut_eye(r, happy=False, lashes=True, side=1):
    """Asleep or blinking; a happy one arches upwards."""
    lid = "M-38,-10Q0,40 38,-10" if happy else "M-38,-4Q0,-38 38,-4"
    lash = "M33,-3L50,4M24,6L37,19" if happy else "M34,-8L50,-13M22,-16L32,-30"
    return group(stroke(lid, INK, 9), lashes and stroke(lash, INK, 6)).scale(side * r / 40, r / 40)


def eyes(r, apart, iris=VIOLET, mood="open", lashes=True):
    """Two eyes whose centres are `apart`. Moods: open, happy, shut, wink."""

    def one(side):
        if mood == "open" or (mood == "wink" and side < 0):
            return eye(r, iris, lashes, side)
        return shut_eye(r, mood != "shut", lashes, side)

    return group(one(side).at(side * apart / 2, 0) for side in (-1, 1))


def blush(w, colour=BLOSSOM):
    return flat(oval(w, w * 0.66), radial(alpha(colour, 0.8), (0.6, alpha(colour, 0.65)), alpha(colour, 0)))


def mouth(w, mood="open"):
    """Moods: open, grin, wow, smile, cat, sad."""
    lines = {
        "smile": "M-30,8Q0,-20 30,8",
        "cat": "M-30,4Q-16,-18 0,6Q16,-18 30,4",
        "sad": "M-24,-8Q0,16 24,-8",
    }
    if mood in lines:
        return stroke(lines[mood], darken(MOUTH, 0.5), 7).scale(w / 60)
    opening = {
        "open": path("M-27,17Q0,9 27,17Q32,18 30,11C26,-12 14,-21 0,-21C-14,-21 -26,-12 -30,11Q-32,18 -27,17Z"),
        "grin": path("M-30,14Q0,6 30,14C26,-24 -26,-24 -30,14Z"),
        "wow": oval(38, 46),
    }[mood]
    inside = group(flat(oval(36, 26).at(0, -17), BLOSSOM), mood == "grin" and flat(oval(64, 22).at(0, 13), WHITE))
    return (flat(opening, MOUTH) + inside.clip(opening) + stroke(opening, MOUTH, 3)).scale(w / 60)


def face(w, iris=VIOLET, eyes_mood="open", mouth_mood="open", lashes=False):
    """A whole face `w` wide, for a sun, a cloud or a cupcake."""
    return group(
        blush(26).at(38, -15).both(),
        eyes(10, 50, iris, eyes_mood, lashes),
        mouth(17, mouth_mood).at(0, -15),
    ).scale(w / 100)
