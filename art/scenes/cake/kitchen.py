"""The kitchen in which the first four steps play: a tiled wall above a wide worktop."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, GOLD, LILAC, MINT, SILVER, SKY, VIOLET, WHITE, WOOD
from art.kit.colour import alpha, darken, lighten, linear
from art.kit.drawing import flat, ground_shadow, group, halo, pattern, shaded, stroke, tube
from art.kit.motifs import daisy, pearl
from art.kit.scenery import jar, potted_plant, shelf, strewn, tiles, wallpaper, window
from art.kit.shapes import box, circle, fluffy, frill, heart, oval, pill, polygon, rect, star, symmetric
from art.scenes.cake.treats import blueberries, cherries, cookie, cupcake, sprinkles, strawberry

FOLDER = "game/03_minigames/p004"
SKELETONS = "game/skeleton/p004"
FINGER = "game/01_common/ui/finger_001.png"

_WIDTH = 1663
_WORKTOP = 456  # where it meets the wall
_TILES_TOP = 576
_EDGE = 44


def teapot(colour=BLOSSOM):
    dots = pattern(flat(circle(5), WHITE, 0.9), (-50, 0, 50, 80), 26)
    return group(
        tube("M-40,56C-84,70 -80,10 -40,20", darken(colour, 0.08), 9, 0),
        shaded("M38,18Q70,22 78,66L64,68Q58,46 40,48Z", colour),
        pearl(8, GOLD).at(0, 90),
        shaded(oval(52, 22).at(0, 76), darken(colour, 0.1)),
        shaded(symmetric("M0,76C60,76 62,4 30,0H0"), colour, dots),
    )


def teacup(colour):
    handle = stroke("M22,32C46,36 42,8 18,12", darken(colour, 0.1), 6)
    return handle + shaded(symmetric("M0,42H28C30,14 20,0 10,0H0"), colour, flat(heart(18).at(0, 22), WHITE))


def _utensil_rail():
    whisk = group(stroke(oval(w, 62).at(0, -84), darken(SILVER, 0.3), 3) for w in (14, 36))
    whisk += stroke("M0,-8V-52", BERRY, 11)
    spoon = stroke("M0,-8V-76", WOOD, 9) + shaded(oval(32, 44).at(0, -94), WOOD)
    slots = stroke("M-8,-80V-104M0,-80V-104M8,-80V-104", WHITE, 3)
    spatula = stroke("M0,-8V-72", VIOLET, 9) + shaded(box(36, 48, 9).at(0, -92), LILAC, slots)
    mitt = shaded(pill(44, 84).at(0, -62) | pill(20, 44).turn(35).at(24, -72), CORAL, flat(heart(20).at(0, -66), WHITE))
    mitt += shaded(box(48, 16, 6).at(0, -22), CREAM)
    hung = group(thing.at(x, 0) for thing, x in ((whisk, -84), (spoon, -32), (spatula, 20), (mitt, 76)))
    return hung + stroke("M-116,0H116", GOLD, 8) + pearl(9, GOLD).at(118, 0).both()


def _cupboard(colour):
    """Hanging from the ceiling, with its foot on the origin."""
    plates = group(
        shaded(circle(27), tone, stroke(circle(17), WHITE, 3)).at(x, 52) for x, tone in ((40, SKY), (72, BUTTER))
    )
    door = shaded(rect(5, 10, 108, 190, 10), lighten(colour, 0.3), flat(rect(20, 26, 94, 170, 8), WHITE, 0.75), plates)
    return shaded(rect(-118, 0, 118, 200, 12), colour) + (door + pearl(6, GOLD).at(13, 40)).both()


def _wall(paper, glaze):
    return group(
        wallpaper(paper, bottom=_TILES_TOP),
        tiles(_WORKTOP, _TILES_TOP, glaze, 60),
        shaded(rect(-10, _TILES_TOP - 4, _WIDTH + 10, _TILES_TOP + 10), CREAM),
        window(230, 210).at(831, 520),
        _cupboard(darken(glaze, 0.03)).scatter([(150, 604), (1513, 604)]),
        shelf(250).at(500, 622),
        jar(76, BERRY, SKY).at(420, 622),
        jar(92, GOLD, BLOSSOM).at(500, 622),
        jar(70, MINT, LILAC).at(578, 622),
        _utensil_rail().at(1170, 668),
    )


def _worktop():
    grain = group(
        stroke(f"M{x},{y}q60,7 130,0q60,-7 120,0", darken(WOOD, 0.05), 2.5, 0.25)
        for x, y in strewn(26, (-100, 70, _WIDTH, 430), seed=2)
    )
    joints = group(stroke(f"M0,{y}H{_WIDTH}", WOOD, 3, 0.45) for y in (396, 322, 236, 142))
    return group(
        flat(rect(0, 0, _WIDTH, _WORKTOP), linear("#F2CB9C", "#FBE0BA")),
        grain,
        joints,
        flat(rect(0, _WORKTOP - 30, _WIDTH, _WORKTOP), linear(alpha(VIOLET, 0.25), alpha(VIOLET, 0))),
        halo(1100, WHITE, 0.35, 330).at(800, 270),
        flat(rect(0, 0, _WIDTH, _EDGE), darken(WOOD, 0.06)),
        stroke(f"M0,{_EDGE}H{_WIDTH}", CREAM, 5),
        shaded(frill(_WIDTH + 40, 30, 34).at(_WIDTH / 2, _EDGE - 4), WHITE),
    )


def _rolling_pin():
    return tube("M-128,0H128", BLOSSOM, 18, 0) + shaded(box(176, 42, 14), darken(WOOD, 0.02), gloss=True)


def _clutter():
    """Along the wall, and at the sides that only wide screens show."""
    standing = (
        (teapot(), 440, 436),
        (teacup(SKY), 560, 432),
        (potted_plant(120, LILAC), 270, 430),
        (jar(110, CORAL, MINT), 110, 424),
        (cupcake(), 1400, 420),
        (cupcake(BUTTER, LILAC), 1475, 410),
        (jar(120, LILAC, BUTTER), 1580, 426),
    )
    cutters = stroke(star(32).scale(1, 0.7), LILAC, 7).at(110, 110) + stroke(heart(58, 40), CORAL, 7).at(200, 96)
    return group(
        (ground_shadow(110).at(x, y + 2) + thing.at(x, y) for thing, x, y in standing),
        halo(300, WHITE, 0.9, 130).at(160, 220),
        _rolling_pin().turn(18).at(165, 240),
        cutters,
        strawberry().turn(30).at(1450, 130),
        strawberry().turn(-40).at(1530, 100),
        cherries().at(1570, 210),
        blueberries().at(1460, 260),
        cookie().scale(1, 0.7).at(1590, 310),
        sprinkles(14, (1380, 70, 1640, 330)),
    )


def gingham(area, colour, step=44):
    """Checks to clip to a cloth."""
    left, bottom, right, top = area
    return group(
        (flat(rect(x, bottom, x + step / 2, top), colour, 0.4) for x in range(left, right, step)),
        (flat(rect(left, y, right, y + step * 0.35), colour, 0.4) for y in range(bottom, top, round(step * 0.7))),
    )


def mat(w, h, colour):
    """A lace-edged cloth lying on the worktop."""
    cloth = polygon((-w / 2, -h / 2), (w / 2, -h / 2), (w * 0.43, h / 2), (-w * 0.43, h / 2), r=50)
    lace = fluffy(cloth.scale(1 + 24 / w, 1 + 20 / h), round((w + h) / 17), 0.4)
    checks = gingham((-w // 2, -h // 2, w // 2, h // 2), colour)
    posy = daisy(16, WHITE).scale(1, 0.75).at(w * 0.42, -h * 0.34).both()
    return group(flat(lace.at(0, -4), VIOLET, 0.15), flat(lace, WHITE), flat(cloth, CREAM), checks.clip(cloth), posy)


def kitchen(*on_worktop, paper=BUTTER, glaze=MINT):
    return group(_wall(paper, glaze), _worktop(), _clutter(), on_worktop).pale(0.14)
