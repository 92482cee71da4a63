"""The terrace under the night sky, and the wheel of signs that stands on it."""

from art.cast.finger import pointing_hand
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, GOLD, LILAC, MINT, NIGHT, SKY, VIOLET, WHITE, WOOD
from art.kit.colour import alpha, darken, lighten, linear, radial
from art.kit.drawing import flat, ground_shadow, group, halo, shaded, stroke, tube
from art.kit.faces import blush, eyes, face, mouth, shut_eye
from art.kit.geometry import polar
from art.kit.motifs import gem, pearl, shiny_star, twinkle
from art.kit.scenery import WIDTH, chequered_floor, potted_plant, rug, sky, soft_cloud, strewn, twinkles
from art.kit.shapes import arc, box, circle, egg, oval, petal, pill, polygon, polyline, rect, ring, scallop, star
from art.kit.shapes import twin_blob
from art.scenes.horoscope.signs import SIGNS
from art.scenes.opening.land import castle

WHEEL_CENTRE = (831.5, 400)
WHEEL_RADIUS = 304
_SECTOR = 360 / len(SIGNS)
_FLOOR = 132

_CONSTELLATIONS = (
    ((40, 600), (104, 640), (170, 622), (216, 574), (292, 590), (280, 520), (216, 574)),
    ((1390, 470), (1436, 410), (1492, 452), (1548, 396), (1612, 444)),
    ((1150, 520), (1196, 566), (1262, 540), (1306, 590)),
)


def _constellation(points):
    return stroke(polyline(*points), WHITE, 2, 0.45, dash=(2, 8)) + (
        halo(40, BUTTER, 0.5) + flat(star(10), BUTTER)
    ).scatter(points)


def _moon():
    body = "M10,84C-116,84 -116,-84 10,-84Q48,-84 72,-52C-22,-72 -44,40 40,78Q26,84 10,84Z"
    sleeper = shut_eye(10).at(-46, 4) + blush(24).at(-58, -18) + mouth(16, "smile").at(-32, -30)
    return halo(330, BUTTER, 0.35) + shaded(body, BUTTER, line=0) + sleeper


def _planet(r, colour):
    belt = oval(r * 3.4, r * 0.9)
    near_half = stroke(belt, BUTTER, r * 0.2).clip(rect(-2 * r, -r, 2 * r, 0))
    return group(stroke(belt, BUTTER, r * 0.2), shaded(circle(r), colour, line=0), near_half).turn(18)


def _night():
    return group(
        sky((darken(NIGHT, 0.15), "#7560C4", "#C596E2", "#FFC6DC"), _FLOOR),
        halo(1500, LILAC, 0.3, 260).turn(14).at(830, 560),
        flat(circle(1.8), WHITE, 0.75).scatter(strewn(150, (0, 300, WIDTH, 768), 3)),
        twinkles(40, (0, 330, WIDTH, 760), 10, lighten(BUTTER, 0.5), 5),
        (_constellation(points) for points in _CONSTELLATIONS),
        _moon().scale(0.8).turn(-10).at(496, 586),
        _planet(34, MINT).at(1470, 590),
        _planet(22, BLOSSOM).at(50, 470),
        castle().fit(250).pale(0.2).fade(0.75).at(210, 320),
        (soft_cloud(w).fade(0.85).at(x, y) for x, y, w in ((60, 215, 330), (330, 205, 340), (600, 200, 300))),
        (soft_cloud(w).fade(0.85).at(x, y) for x, y, w in ((1090, 205, 320), (1350, 225, 340), (1600, 205, 330))),
    )


def _balustrade():
    stone = lighten(LILAC, 0.55)
    baluster = twin_blob((0, 76), (10, 72), (7, 52), (17, 24), (9, 4), (0, 0))
    return group(
        shaded(baluster, stone).at(20, _FLOOR + 8).repeat(36, 47),
        shaded(rect(-20, _FLOOR + 78, WIDTH + 20, _FLOOR + 100), stone),
        shaded(rect(-20, _FLOOR - 4, WIDTH + 20, _FLOOR + 14), stone),
    ).pale(0)


def _telescope():
    """Standing on the origin."""
    bands = flat(rect(-4, -40, 6, 40), GOLD).scatter([(-30, 0), (56, 0)])
    barrel = group(
        shaded(box(46, 20, 6).at(-84, 0), GOLD),
        shaded(polygon((-70, 18), (84, 30), (84, -30), (-70, -18), r=6), SKY, bands, flat(star(13).at(14, 0), WHITE)),
        shaded(box(20, 72, 8).at(88, 0), GOLD),
    )
    legs = tube("M-48,4L0,160L48,4M0,160V-6", WOOD, 9)
    return group(ground_shadow(150), legs, barrel.turn(48).at(0, 186), shaded(circle(13).at(4, 164), GOLD))


def _owl():
    """Perched on the origin."""
    feathers = "#B58AD8"
    return group(
        shaded(polygon((12, 84), (40, 112), (40, 66), r=6), feathers).both(),
        shaded(egg(92, 100).at(0, 50), feathers, flat(oval(56, 52).at(0, 22), CREAM)),
        shaded(petal(50, 24).turn(172).at(38, 58), VIOLET).both(),
        flat(circle(20).at(18, 66), WHITE).both(),
        eyes(10, 36, GOLD, lashes=False).at(0, 66),
        shaded(polygon((-7, 56), (7, 56), (0, 42), r=3), GOLD),
        shaded(oval(20, 10).at(15, 1), GOLD).both(),
    )


def _books():
    """A pile on the origin."""

    def book(w, colour):
        return shaded(box(w, 30, 8), colour, flat(box(w, 16, 5).at(14, 0), CREAM))

    pile = ((0, 150, BERRY), (8, 132, MINT), (-4, 116, VIOLET))
    return ground_shadow(200) + group(book(w, colour).at(x, 15 + 30 * n) for n, (x, w, colour) in enumerate(pile))


def _lantern():
    """A star in a jar, standing on the origin."""
    glass = shaded(box(62, 74, 22).at(0, 37), lighten(SKY, 0.5), halo(90, BUTTER).at(0, 36))
    handle = tube(arc(20, 0, 180).at(0, 82), GOLD, 4)
    return group(
        halo(190, BUTTER, 0.5).at(0, 38), handle, glass, shiny_star(20).at(0, 36), shaded(pill(52, 15).at(0, 77), GOLD)
    )


def _stand():
    """Under the wheel, and round its centre."""
    foot = "M-70,-270Q-64,-334 -150,-346Q-176,-352 -168,-370H168Q176,-352 150,-346Q64,-334 70,-270Z"
    return group(
        halo(900, lighten(BUTTER, 0.4), 0.55),
        ground_shadow(440, 50).at(0, -368),
        shaded(foot, GOLD),
        gem(40, BERRY).at(0, -342),
        pearl(9).at(56, -350).both(),
    )


def backdrop():
    return group(
        _night(),
        chequered_floor(_FLOOR, lighten(VIOLET, 0.3), lighten(LILAC, 0.45), rows=3),
        _balustrade(),
        rug(700, 96, BLOSSOM).pale(0.1).at(WHEEL_CENTRE[0], 52),
        _stand().at(WHEEL_CENTRE),
        _telescope().mirror().scale(0.9).pen(0.6).at(508, 52),
        _owl().pen(0.6).at(1452, _FLOOR + 100),
        (_books() + _lantern().at(0, 90)).pen(0.6).at(1560, 50),
        _lantern().pen(0.6).at(1090, 40),
        potted_plant(150).pen(0.6).scatter([(40, 70), (1420, 60)]),
        _lantern().pen(0.6).at(286, 60),
    )


def _sector(sign):
    """Pointing up."""
    reach = WHEEL_RADIUS + 20
    wedge = polygon((0, 0), polar(reach, 90 - _SECTOR / 2), polar(reach, 90 + _SECTOR / 2))
    return group(
        flat(wedge, linear(lighten(sign.colour, 0.1), (0.6, lighten(sign.colour, 0.65)))),
        halo(130, WHITE, 0.7).at(0, 224),
        sign.draw().fit(98).pen(0.7).at(0, 224),
        flat(star(9).at(0, 156), darken(sign.colour, 0.2)),
    )


def sun():
    """Stays upright in the middle of the wheel."""
    flames = shaded(petal(44, 36).at(0, 66), CORAL).turn(15).around(12) + shaded(petal(54, 38).at(0, 66), GOLD).around(
        12
    )
    return group(
        shaded(circle(134), NIGHT, line=0), stroke(circle(134), GOLD, 7), flames, shaded(circle(76), BUTTER), face(118)
    )


def wheel():
    """Sign n lies n sectors clockwise from the top, so that turning by as much the other way brings it up."""
    sectors = group(_sector(sign).turn(-_SECTOR * number) for number, sign in enumerate(SIGNS, 1))
    return group(
        sectors.clip(circle(WHEEL_RADIUS - 8)),
        tube(f"M0,130V{WHEEL_RADIUS - 12}", GOLD, 4, 1.5).turn(_SECTOR / 2).around(len(SIGNS)),
        shaded(ring(WHEEL_RADIUS + 4, 24), GOLD, depth=4),
        pearl(6).at(0, WHEEL_RADIUS - 8).around(3 * len(SIGNS)),
        gem(26, BERRY).at(0, WHEEL_RADIUS - 8).turn(_SECTOR / 2).around(len(SIGNS)),
    )


def pointer():
    """Its tip is the origin."""
    arrow = shaded(polygon((-27, 50), (27, 50), (0, -6), r=8), BERRY)
    return (arrow + (shaded(star(37), BUTTER) + face(37)).at(0, 52)).sticker(3)


def crystal_ball():
    """Covers the sun in the wheel's middle, also while it hovers. The upper half is left clear for words."""
    mist = group(halo(230, BLOSSOM, 0.75, 130).at(-30, -80), halo(190, SKY, 0.7, 120).at(60, -60))
    glass = shaded(circle(130), radial(lighten(VIOLET, 0.15), darken(VIOLET, 0.25)), mist, depth=6)
    return group(
        shaded(scallop(296, count=22), WHITE, depth=4, ink=LILAC),
        glass,
        stroke(arc(114, 108, 152), alpha(WHITE, 0.6), 9),
        twinkle(13).scatter([(-78, -58), (84, -44), (30, 102)]),
        stroke(circle(20).at(0, -42), WHITE, 3, 0.8) + stroke(circle(31).at(0, -42), WHITE, 2, 0.45),
        pointing_hand().fit(86).pen(0.8).at(12, -78),
    )
