"""What menus and dialogs are made of, and the white signs that stand in for words. All are centred."""

from art.kit.colour import BERRY, BLOSSOM, CREAM, GOLD, LILAC, PLUM, WHITE, alpha, darken, lighten, linear, outline_of
from art.kit.drawing import flat, group, halo, shaded, stroke
from art.kit.motifs import daisy, shiny_heart, sprig
from art.kit.shapes import arc, arch, box, circle, fluffy, heart, oval, pill, polygon, rect, sparkle, star

_CUT = "#00000055"  # a sign's inner detail, through which the button's colour shows darker


def _white(shape):
    return flat(shape, WHITE)


def _line(shape, width=11):
    return stroke(shape, WHITE, width)


_ARROW = _white(polygon((-27, 11), (-1, 11), (-1, 30), (32, 0), (-1, -30), (-1, -11), (-27, -11), r=6))
_TRIANGLE = polygon((-18, 31), (-18, -31), (35, 0), r=11)
_NOTES = group(
    _white(oval(23, 18).turn(20)).scatter([(-18, -20), (14, -14)]),
    _line("M-10,-18V20L22,27V-12", 6.5),
    _line("M-8,16L20,22", 11),
)
_HOUSE = polygon((0, 33), (-35, 0), (-23, 0), (-23, -26), (23, -26), (23, 0), (35, 0), r=6) | rect(12, 8, 21, 27, 2)

# Each fits a button 100 across.
SIGNS = {
    "next": _ARROW,
    "back": _ARROW.mirror(),
    "up": _line("M-19,-8L0,12L19,-8", 14),
    "down": _line("M-19,8L0,-12L19,8", 14),
    "play": _white(_TRIANGLE),
    "skip": _white(_TRIANGLE.scale(0.62, 0.75)).scatter([(-16, 0), (8, 0)]) + _line("M28,-16V16", 7),
    "yes": _line("M-21,0L-6,-16L22,17", 14),
    "no": _line("M-16,-16L16,16M-16,16L16,-16", 14),
    "again": _line(arc(21, 60, 350), 10) + _white(polygon((-16, -3), (16, -3), (0, 19), r=4)).at(21, -2),
    "menu": _line("M-20,17H20M-20,0H20M-20,-17H20", 10),
    "home": _white(_HOUSE).cut(arch(15, 25).at(0, -27)).cut(heart(12).at(0, 10)),
    "camera": group(
        _white(box(60, 42, 10).at(0, -3) | box(26, 20, 6).at(0, 16)).cut(circle(15).at(0, -3) | circle(3).at(21, 10)),
        _white(circle(9).at(0, -3)),
    ),
    "music": _NOTES,
    "info": _white(circle(7.5).at(0, 22)) + _line("M-6,4H1V-23M-9,-24H11", 10),
    "mail": _white(box(60, 44, 8)) + stroke("M-24,15L0,-4L24,15", _CUT, 4) + flat(heart(18).at(0, -4), BERRY),
    "save": _ARROW.scale(0.7).turn(-90).at(0, 9) + _line("M-25,-9V-23H25V-9", 8),
    "share": _line("M17,19L-18,0L17,-19", 6) + _white(circle(11)).scatter([(15, 19), (-19, 0), (15, -19)]),
    "family": group(
        _white(circle(12).at(-12, 18) | arch(38, 30).at(-12, -26)).cut(arch(34, 27).at(19, -28)),
        _white(circle(9).at(19, 7) | arch(26, 21).at(19, -26)),
    ),
    "star": _white(star(32).at(0, -1)),
    "heart": _white(heart(56).at(0, -2)),
}


def _face(outline, colour, h):
    """The sweet-like body of a button, in its white rim."""
    w = outline.bounds.width
    cap = flat(pill(w - h * 0.3, h * 0.4).at(0, h * 0.2), linear(alpha(WHITE, 0.55), alpha(WHITE, 0.05)))
    bounce = halo(w * 0.8, lighten(colour, 0.5), 0.8, h * 0.45).at(0, -h * 0.3)
    return shaded(outline, colour, bounce, cap, ink=darken(colour, 0.38), line=h * 0.032)


def round_button(sign, colour, size=100):
    """`sign` is a key of SIGNS, or any drawing about 60 across."""
    sign = SIGNS[sign] if isinstance(sign, str) else sign
    return group(
        flat(circle(47).at(0, -3), PLUM, 0.22),
        flat(circle(47), linear(WHITE, lighten(LILAC, 0.75))),
        _face(circle(40), colour, 80),
        (sign.silhouette(darken(colour, 0.35), 2.2).at(0.5, -1.5) + sign).scale(0.84),
    ).scale(size / 100)


def pill_button(w, h, colour, sign=None):
    """A wide button, bare for a label or with a sign in its middle."""
    sign = SIGNS[sign] if isinstance(sign, str) else sign
    return group(
        flat(pill(w, h).at(0, -4), PLUM, 0.22),
        flat(pill(w, h), WHITE),
        _face(pill(w - 12, h - 12), colour, h - 12),
        sign and (sign.silhouette(darken(colour, 0.35), 2.2).at(0.5, -1.5) + sign).scale(h / 110),
    )


def panel(w, h, colour=BLOSSOM, paper=CREAM, flowers=True):
    """A dialog's card: a lace edge, a coloured frame and a stitched sheet."""
    lace = fluffy(box(w - 26, h - 26, 56), round((w + h) / 21), 0.42)
    sheet = box(w - 84, h - 84, 34)
    posy = group(sprig(46).turn(-100), sprig(46).turn(10), daisy(15, LILAC).at(26, -8), daisy(23, WHITE))
    return group(
        flat(lace.at(0, -8), PLUM, 0.2),
        shaded(lace, WHITE, depth=5, ink=darken(colour, 0.3), line=3),
        shaded(box(w - 42, h - 42, 50), colour, depth=6),
        flat(sheet, linear(WHITE, (0.4, paper))),
        stroke(sheet, darken(colour, 0.25), 2.5),
        stroke(box(w - 108, h - 108, 24), lighten(colour, 0.2), 3, dash=(11, 10)),
        flowers and posy.at(-w / 2 + 44, -h / 2 + 44).both(),
    )


def ribbon(w, h=70, colour=BERRY):
    """A banner for a title; `w` is the width of its front."""
    half, lift = w / 2, h * 0.3
    tail = polygon((-0.5, 0.42), (0.85, 0.42), (0.55, -0.05), (0.85, -0.52), (-0.5, -0.52), r=0.08).scale(h)
    fold = polygon((0, 0), (-h * 0.5, 0), (-h * 0.5, -h * 0.34))
    end = shaded(tail.at(half, -h * 0.42), darken(colour, 0.1)) + flat(fold.at(half, -h * 0.6), outline_of(colour))
    top, foot = h * 0.36, -h * 0.64
    front = f"M{-half},{top}Q0,{top + 2 * lift} {half},{top}V{foot}Q0,{foot + 2 * lift} {-half},{foot}Z"
    seam = stroke(f"M{-half},0Q0,{2 * lift} {half},0", WHITE, 2, 0.65, dash=(8, 8))
    return end.both() + shaded(front, colour, seam.scatter([(0, top - 8), (0, foot + 9)]), depth=5)


def slot(size, colour=LILAC, chosen=False):
    """The cushion under a menu's icon."""
    colour = GOLD if chosen else colour
    body = shaded(box(size - 8, r=size * 0.26), lighten(colour, 0.6 if chosen else 0.82), ink=colour, line=4, depth=4)
    glints = flat(sparkle(size * 0.09), WHITE).scatter([(-size * 0.32, size * 0.32), (size * 0.33, -size * 0.3)])
    return group(body, halo(size * 0.85), chosen and glints)


def price_tag():
    """60 x 30, with room for a number at the origin."""
    tag = shaded(pill(50, 25).at(8, 0), CREAM, ink=BERRY, line=2, depth=2)
    return tag + shiny_heart(29).at(26, 2)
