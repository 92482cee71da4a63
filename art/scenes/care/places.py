"""The backdrops: the garden where the pet got dirty, the bathroom, and the warm corner where it is dried."""

from art.cast.pets import PETS
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, GOLD, LILAC, MEADOW, MINT, ORANGE, PEACH, SKY, WHITE
from art.kit.colour import WOOD, darken, lighten, linear
from art.kit.drawing import flat, ground_shadow, group, halo, pattern, shaded, stroke, tube
from art.kit.motifs import bubble, daisy, pearl, shiny_heart
from art.kit.scenery import WIDTH, bunting, bush, chequered_floor, clouds, fairy_lights, fence, floorboards, framed
from art.kit.scenery import hills, jar, meadow, potted_plant, rug, shelf, sky, sun, tiles, toadstool, tree, wainscot
from art.kit.scenery import wallpaper, window
from art.kit.shapes import arch, box, circle, drop, frill, heart, oval, pebble, pill, polygon, rect, scallop, star
from art.scenes.care.pet import MUD
from art.scenes.care.toiletries import duck


def _paw_print():
    toes = flat(oval(11, 14), MUD).scatter([(-15, 13), (-5, 21), (6, 21), (16, 13)])
    return (flat(heart(28).flip(), MUD) + toes).turn(-80).scale(1, 0.5).fade(0.55)


def _puddle(w):
    sheen = stroke(oval(w * 0.5, w * 0.09), lighten(MUD, 0.5), 3) + flat(oval(w * 0.2, 6).at(-w * 0.25, 9), WHITE, 0.5)
    return (
        flat(pebble(w + 18, w * 0.27, 2), darken(MUD, 0.08)) + flat(pebble(w, w * 0.22, 2), lighten(MUD, 0.2)) + sheen
    )


def _bath_house():
    """The door that the pet is bound for."""
    shingles = pattern(stroke("M-16,0Q0,-18 16,0", lighten(BERRY, 0.6), 3), (-200, 250, 200, 420), (34, 24))
    roof = shaded(polygon((-215, 250), (0, 430), (215, 250), r=34), BLOSSOM, shingles)
    door = shaded(arch(110, 180), SKY, flat(drop(38).at(0, 122), WHITE), pearl(7, GOLD).at(34, 72))
    porthole = shaded(circle(34), WHITE, flat(circle(25), lighten(SKY, 0.3)), stroke("M-25,0H25M0,-25V25", WHITE, 4))
    chimney = shaded(box(46, 110, 8), LILAC).at(-110, 370)
    bubbles = group(bubble(r).at(x, y) for r, x, y in ((15, -112, 446), (22, -140, 490), (12, -96, 520)))
    wall = shaded(rect(-170, 0, 170, 290, 12), lighten(BUTTER, 0.4))
    return group(ground_shadow(430), chimney, wall, door, porthole.at(112, 150).both(), roof, bubbles)


def garden():
    prints = (_paw_print().at(500 + 46 * step, 128 - 9 * step + 16 * (step % 2)) for step in range(4))
    return group(
        sky(),
        sun(52).pale(0.1).at(505, 640),
        clouds(6, (0, 560, WIDTH, 740), seed=4),
        hills(400, lighten(LILAC, 0.35), 46, seed=2),
        hills(335, MINT, 28, seed=6),
        fence(WIDTH + 60, 118).pale(0.05).at(WIDTH / 2, 236),
        hills(250, MEADOW, 7, seed=1),
        tree(500, BLOSSOM).pale(0.15).at(235, 205),
        tree(330).pale(0.15).at(1590, 226),
        _bath_house().pale(0.12).at(1240, 232),
        bush(190).pale(0.15).scatter([(450, 222), (1020, 224), (40, 200), (1460, 214)]),
        meadow(46, (10, 10, WIDTH - 10, 205), seed=3).pale(0.1),
        flat(pebble(560, 130, 5, 0.06).at(760, 84), lighten(PEACH, 0.2)),
        _puddle(210).at(380, 130),
        prints,
        toadstool(64).pale(0.1).scatter([(120, 70), (1500, 60)]),
    )


def _bottle(h, colour):
    pump = stroke("M0,70V94H18", WHITE, 8) + shaded(box(24, 14, 4), GOLD).at(0, 72)
    return (pump + shaded(arch(52, 70), colour, flat(drop(18).at(0, 30), WHITE), gloss=True)).scale(h / 100)


def _folded_towels(w, colours):
    hem = stroke(f"M{-w / 2 + 16},0H{w / 2}", WHITE, 3, 0.8)
    return group(shaded(pill(w, 32), colour, hem).at(4 * (-1) ** i, 16 + 29 * i) for i, colour in enumerate(colours))


def _hanging_towel(colour):
    trim = stroke("M-50,-112H50M-50,-126H50", WHITE, 6) + flat(heart(30).at(0, -66), WHITE, 0.9)
    return shaded(frill(96, 160, 5), colour, trim).at(0, 9)


def _towel_rail(*colours):
    reach = 56 * len(colours) + 14
    towels = (_hanging_towel(colour).at(112 * i - 56 * (len(colours) - 1), 0) for i, colour in enumerate(colours))
    return group(tube(f"M{-reach},0H{reach}", GOLD, 9, 1), pearl(12, GOLD).at(reach, 0).both(), towels)


def _mirror(w, h):
    shine = stroke(f"M{-w * 0.22},0L{w * 0.08},{h * 0.24}M{-w * 0.14},{-h * 0.12}L{w * 0.2},{h * 0.15}", WHITE, 9, 0.8)
    return shaded(scallop(w, h, 18), GOLD) + shaded(oval(w * 0.78, h * 0.82), lighten(SKY, 0.45), shine)


def _cupboard(w, h, colour):
    knob = shiny_heart(20, GOLD)
    drawers = (shaded(box(w - 36, h * 0.34, 12), lighten(colour, 0.45), knob).at(0, h * y) for y in (0.33, 0.73))
    feet = shaded(box(24, 30), darken(colour, 0.1)).at(w * 0.38, 12).both()
    top = shaded(pill(w + 26, 20), CREAM).at(0, h)
    return group(ground_shadow(w * 1.3), feet, shaded(rect(-w / 2, 16, w / 2, h, 16), colour), drawers, top)


def bathroom():
    wall_bubbles = bubble(13, LILAC) + bubble(7, BLOSSOM).at(17, 19)
    border = flat(rect(0, 398, WIDTH, 432), lighten(BLOSSOM, 0.25)) + flat(drop(14), WHITE).repeat(42, 40).at(12, 415)
    toiletries = group(_bottle(92, BLOSSOM).at(-78, 0), jar(76, MINT).at(0, 0), _bottle(72, LILAC).at(72, 0))
    return group(
        wallpaper(LILAC, wall_bubbles, bottom=420),
        tiles(150, 400, SKY, 62.5),
        border,
        flat(rect(0, 146, WIDTH, 166), WHITE),
        chequered_floor(148, MINT),
        (window(210, 220, MINT) + duck(56).at(-62, 30)).pale(0.2).at(740, 478),
        (shelf(250) + toiletries).pale(0.35).at(1090, 650),
        _mirror(190, 240).pale(0.2).at(210, 570),
        _cupboard(220, 190, BLOSSOM).pale(0.2).at(230, 118),
        group(potted_plant(110).at(-52, 0), _folded_towels(96, (SKY, BUTTER)).at(54, 0)).pale(0.2).at(230, 318),
        _towel_rail(BUTTER, BLOSSOM).pale(0.2).at(1500, 500),
        potted_plant(210, LILAC).pale(0.2).at(1500, 112),
        rug(800, 130, BLOSSOM).pale(0.15).at(740, 68),
    )


def _stove():
    flames = group(flat(drop(w), colour).at(0, 52 + w * 0.5) for w, colour in ((66, CORAL), (46, ORANGE), (26, BUTTER)))
    hearth = arch(128, 128).at(0, 26)
    logs = shaded(pill(96, 20), WOOD).turn(10).at(0, 42).both()
    fire = group(flat(hearth, darken(LILAC, 0.45)), halo(170, GOLD, 0.9).at(0, 70), flames, logs).clip(hearth)
    bricks = pattern(stroke(box(52, 26, 5), lighten(PEACH, 0.6), 3), (-120, 0, 120, 220), (52, 26))
    mantel = shaded(pill(280, 24), CREAM).at(0, 222)
    return group(ground_shadow(330), shaded(rect(-120, 0, 120, 220, 10), darken(PEACH, 0.05), bricks), fire, mantel)


def _laundry_basket():
    weave = pattern(stroke("M-9,0H9", lighten(WOOD, 0.5), 5), (-90, 0, 90, 100), (28, 15))
    rolls = (shaded(circle(32), c, stroke(circle(16), WHITE, 4)) for c in (SKY, BLOSSOM, MINT))
    basket = shaded(polygon((-92, 100), (-72, 0), (72, 0), (92, 100), r=20), WOOD, weave)
    placed = (roll.at(54 * (i - 1), 116 + 14 * (i == 1)) for i, roll in enumerate(rolls))
    return group(ground_shadow(220), placed, basket, shaded(pill(196, 22), lighten(WOOD, 0.2)).at(0, 100))


def drying_corner():
    glow = flat(rect(0, 170, WIDTH, 768), linear("#FFFFFF00", "#FFF3D655"))
    return group(
        wallpaper(BUTTER, flat(star(11), lighten(GOLD, 0.35)), bottom=170),
        glow,
        wainscot(168, 330, lighten(BLOSSOM, 0.68)),
        floorboards(170),
        window(200, 220, BLOSSOM).pale(0.2).at(1180, 440),
        framed(PETS[0].portrait(), 130, 156, paper=SKY).pale(0.25).at(440, 560),
        framed(PETS[3].portrait(), 110, 132, LILAC, MINT).pale(0.25).at(300, 520),
        _stove().pale(0.15).at(270, 140),
        group(jar(76).at(-84, 0), daisy(18, BLOSSOM).at(0, 18), potted_plant(84).at(84, 0)).pale(0.2).at(270, 374),
        _cupboard(230, 200, MINT).pale(0.2).at(1510, 132),
        _folded_towels(150, (LILAC, BLOSSOM, SKY)).pale(0.2).at(1510, 342),
        _laundry_basket().pale(0.15).at(1290, 112),
        bunting((-20, 770), (560, 770), 70).pale(0.2),
        fairy_lights((540, 764), (WIDTH + 20, 770), 34).pale(0.15),
        rug(760, 150, LILAC).pale(0.1).at(790, 88),
    )
