"""Pieces that places are built from.

Those that fill an area are drawn in the scene's own coordinates. Things that stand have their origin on the ground
under them, and the rest are centred. `.pale()` turns any of them into part of a backdrop.
"""

import math
import random

from art.kit.colour import BERRY, BLOSSOM, BUTTER, COCOA, CREAM, GOLD, LEAF, LILAC, MEADOW, MINT, PEACH, PLUM, RAINBOW
from art.kit.colour import SKY, VIOLET, WHITE, WOOD, alpha, darken, lighten, linear, mix
from art.kit.drawing import flat, ground_shadow, group, halo, pattern, shaded, stroke, tube
from art.kit.faces import face
from art.kit.geometry import path
from art.kit.motifs import bow, daisy, pearl, sprig, twinkle
from art.kit.shapes import arc, arch, box, circle, cloud, curve, egg, frill, heart, limb, oval, petal, pill, polygon
from art.kit.shapes import polyline, rect, scallop, star, symmetric, weld

WIDTH, HEIGHT = 1663, 768


def strewn(count, area, seed=0):
    """Points spread unevenly but without clumps over (left, bottom, right, top), from back to front."""
    chance, points = random.Random(seed), []
    left, bottom, right, top = area
    for _ in range(count):
        tries = [(chance.uniform(left, right), chance.uniform(bottom, top)) for _ in range(8)]
        points.append(max(tries, key=lambda point: min((math.dist(point, other) for other in points), default=0)))
    return sorted(points, key=lambda point: -point[1])


def sky(colours=(SKY, "#D6EEFD", "#FFE9F3"), bottom=0, top=HEIGHT):
    return flat(rect(0, bottom, WIDTH, top), linear(*colours))


def twinkles(count, area, r=12, colour=WHITE, seed=0):
    return group(twinkle(r * (1, 0.55, 0.75)[i % 3], colour).at(p) for i, p in enumerate(strewn(count, area, seed)))


def soft_cloud(w, tint=LILAC):
    outline = cloud(w)
    belly = flat(cloud(w * 0.8, w * 0.26).at(w * 0.1, -w * 0.19), lighten(tint, 0.68), 0.55)
    return flat(outline, linear((0.35, WHITE), lighten(tint, 0.78))) + belly.clip(outline)


def clouds(count=6, area=(0, 480, WIDTH, 730), w=220, seed=0):
    sizes = (1, -0.65, 0.8, -1.1, 0.55)
    places = enumerate(strewn(count, area, seed))
    return group(soft_cloud(w).scale(sizes[i % 5], abs(sizes[i % 5])).at(point) for i, point in places)


def sun(r):
    rays = flat(petal(r * 0.42, r * 0.3).at(0, r * 1.05), lighten(GOLD, 0.25)).around(12)
    return halo(r * 5, lighten(BUTTER), 0.8) + rays + shaded(circle(r), BUTTER, face(r * 1.5, eyes_mood="happy"))


def rainbow(r, thickness=None, colours=RAINBOW):
    """A half circle standing on the origin."""
    band = (thickness or r * 0.32) / len(colours)
    arcs = (stroke(arc(r - band * (i + 0.5), 0, 180), colour, band + 0.8) for i, colour in enumerate(colours))
    return group(arcs).clip(rect(-r, 0, r, r))


def hills(y, colour=MEADOW, height=40, count=3, seed=0, bottom=0):
    """Rolling ground right across the scene, with its ridge about `y`."""
    chance, step = random.Random(seed), WIDTH / (2 * count)
    shift = chance.uniform(0, 2 * step)
    heights = (y + height * (-1) ** index * chance.uniform(0.45, 1) for index in range(2 * count + 4))
    ridge = curve(*((step * (index - 1) - shift, level) for index, level in enumerate(heights)))
    ground = path(f"{ridge.svg()}V{bottom}H{-step - shift}Z")
    rim = stroke(ridge, lighten(colour, 0.5), 14, 0.6).clip(ground)
    return flat(ground, linear(lighten(colour, 0.3), colour)) + rim


def tree(h, colour=MINT, fruit=CREAM):
    trunk = symmetric("M0,130H13Q9,40 17,12Q21,2 27,0H0") | limb((0, 70, 7), (24, 92, 6), (34, 120, 5))
    top = weld(scallop(190, 150, 11).at(0, 170), scallop(124, 104, 8).at(0, 226))
    tufts = stroke("M-16,4Q-9,-8 0,2Q9,-8 16,4", darken(colour, 0.16), 3).scatter([(-44, 142), (38, 180), (-12, 214)])
    fruits = fruit and pearl(8, fruit).scatter([(-62, 182), (4, 160), (60, 148), (24, 238), (-34, 244)])
    foliage = shaded(top, colour, halo(170, lighten(colour, 0.5), 0.8).at(-26, 214), tufts, fruits)
    return group(ground_shadow(150), shaded(trunk, lighten(COCOA, 0.15)), foliage).scale(h / 278)


def bush(w, colour=LEAF, blossom=BLOSSOM):
    mound = weld(scallop(90, 76, 8).at(0, 37), scallop(64, 52, 7).at(44, 25).both())
    blossoms = blossom and daisy(9, blossom).scatter([(-44, 28), (-6, 52), (14, 22), (48, 32)])
    return group(ground_shadow(180), shaded(mound, lighten(colour, 0.2)), blossoms).scale(w / 152)


def grass(h, colour=LEAF):
    return flat("M-9,0Q-12,14 -21,22Q-8,19 -3,7Q-4,22 2,32Q7,20 5,7Q11,18 21,20Q12,11 10,0Z", colour).scale(h / 32)


def bloom(h, colour=BLOSSOM, tulip=False):
    """A flower on its stalk."""
    cup = shaded(symmetric("M0,24Q6,18 9,10Q14,19 21,21C25,-6 16,-18 0,-18"), colour)
    leaves = sprig(36).turn(-48).at(1, 8) + sprig(30).turn(52).at(0, 20)
    head = cup if tulip else daisy(25, colour)
    return group(stroke("M0,0Q4,36 0,70", LEAF, 5), leaves, head.at(0, 75)).scale(h / 100)


def meadow(count, area, size=44, seed=0):
    """Flowers and tufts of grass, smaller with distance."""
    colours = (CREAM, BLOSSOM, BUTTER, LILAC, WHITE)

    def plant(index, point):
        near = 1 - 0.45 * (point[1] - area[1]) / (area[3] - area[1])
        thing = bloom(size, colours[index % 5], index % 6 == 0) if index % 2 == 0 else grass(size / 2, alpha(LEAF, 0.6))
        return thing.scale(near).at(point)

    return group(plant(index, point) for index, point in enumerate(strewn(count, area, seed)))


def toadstool(h, colour=BERRY):
    spots = flat(circle(8), CREAM).scatter([(-28, 62), (2, 84), (28, 60)])
    cap = shaded(symmetric("M0,100C34,100 52,68 50,52Q48,38 0,38"), colour, spots)
    return (shaded(symmetric("M0,50H13Q24,4 14,1L0,0"), CREAM) + cap).scale(h / 100)


def fence(w, h=90, colour=CREAM):
    count = max(2, round(w / (h * 0.45)))
    rails = shaded(box(w, h * 0.13), darken(colour, 0.06)).scatter([(0, h * 0.25), (0, h * 0.62)])
    return rails + shaded(arch(h * 0.26, h), colour).repeat(count, w / count).at(w / count / 2 - w / 2, 0)


def balloon(w, colour=BLOSSOM):
    """With its string hanging below."""
    string = stroke("M0,-64C-16,-100 16,-130 0,-180", lighten(PLUM, 0.5), 2)
    knot = shaded(polygon((0, -54), (-10, -70), (10, -70), r=3), colour)
    return group(string, knot, shaded(egg(100, 120).flip(), colour, gloss=True)).scale(w / 100)


def _slung(start, end, sag):
    return curve(start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 - sag), end)


def bunting(start, end, sag=50, size=52, colours=RAINBOW):
    cord = _slung(start, end, sag)
    points = cord.along(max(4, round(math.dist(start, end) / (size * 1.15))))

    def flag(index):
        (ax, ay), (bx, by) = points[index : index + 2]
        emblem = flat((heart(size * 0.3), star(size * 0.18))[index % 2].at(0, -size * 0.36), WHITE, 0.85)
        cloth = polygon((-size / 2, 0), (0, -size * 1.15), (size / 2, 0), r=size * 0.14)
        hung = shaded(cloth, colours[index % len(colours)], emblem).turn(math.degrees(math.atan2(by - ay, bx - ax)))
        return hung.at((ax + bx) / 2, (ay + by) / 2)

    return group(map(flag, range(len(points) - 1))) + stroke(cord, CREAM, 4)


def fairy_lights(start, end, sag=40, colours=RAINBOW):
    cord = _slung(start, end, sag)
    bulbs = [(halo(64, lighten(colour)) + shaded(egg(16, 22), colour, gloss=True)).at(0, -11) for colour in colours]
    places = enumerate(cord.along(max(3, round(math.dist(start, end) / 60))))
    return stroke(cord, lighten(PLUM, 0.55), 2.5) + group(bulbs[i % len(bulbs)].at(point) for i, point in places)


def wallpaper(colour=BLOSSOM, motif=None, bottom=0, top=HEIGHT, stripe=56):
    """A pale striped wall, dotted with a motif (small hearts by default)."""
    wall = rect(0, bottom, WIDTH, top)
    stripes = flat(rect(0, bottom, stripe, top), WHITE, 0.28).repeat(math.ceil(WIDTH / stripe / 2), 2 * stripe)
    motifs = pattern(motif or flat(heart(20), lighten(colour, 0.3), 0.6), wall, (2 * stripe, 1.4 * stripe))
    aligned = motifs.at((stripe / 2 - WIDTH / 2) % stripe, 0)
    return group(flat(wall, linear(lighten(colour, 0.55), lighten(colour, 0.7))), stripes, aligned).clip(wall)


def wainscot(bottom, top, colour=CREAM):
    """Panelling along the foot of a wall, with a rail above and a skirting board below."""
    panel = rect(18, bottom + 42, 133, top - 34, 14)
    panels = (flat(panel, mix(colour, VIOLET, 0.07)) + stroke(panel, mix(colour, VIOLET, 0.16), 3)).repeat(11, 151.2)
    boards = (rect(-20, top - 16, WIDTH + 20, top), rect(-20, bottom, WIDTH + 20, bottom + 24))
    return group(flat(rect(0, bottom, WIDTH, top), colour), panels, (shaded(b, WHITE, line=0, depth=5) for b in boards))


def tiles(bottom, top, colour=SKY, size=72, other=WHITE):
    """A glazed, chequered wall."""
    wall = rect(0, bottom, WIDTH, top)
    gleam = stroke(polyline((-0.32, 0.16), (-0.32, 0.32), (-0.16, 0.32)).scale(size), WHITE, 3, 0.6)
    glazes = [flat(box(size - 5, r=9), lighten(mix(colour, other, share), 0.4)) + gleam for share in (0, 0.6)]
    laid = (
        glazes[(row + column) % 2].at((column + 0.5) * size, bottom + (row + 0.5) * size)
        for row in range(math.ceil((top - bottom) / size))
        for column in range(math.ceil(WIDTH / size))
    )
    return group(flat(wall, lighten(colour, 0.88)), laid).clip(wall)


def _floor_point(column, depth, top):
    """Where a floor's grid lies in perspective: `depth` runs from 0 at the wall to 1 at the picture's edge."""
    near = depth * (0.6 + 0.4 * depth)
    return (WIDTH / 2 + column * (1 + 0.7 * near), top * (1 - near))


def _floor_patch(left, right, far, near, top):
    return polygon(*(_floor_point(*corner, top) for corner in ((left, far), (right, far), (right, near), (left, near))))


def _floor(top, colour, patches):
    dusk = flat(rect(0, top - 36, WIDTH, top), linear(alpha(VIOLET, 0.22), alpha(VIOLET, 0)))
    sheen = halo(WIDTH * 0.8, WHITE, 0.3, top * 1.2).at(WIDTH / 2, top * 0.4)
    return group(flat(rect(0, 0, WIDTH, top), colour), patches, sheen, dusk).clip(rect(0, 0, WIDTH, top))


def floorboards(top, colour=WOOD, board=92):
    def plank(index):
        joint = 0.2 + index * 0.37 % 0.6
        for far, near, tone in ((0, joint, index % 3), (joint, 1.1, (index + 1) % 3)):
            patch = _floor_patch(index * board, (index + 1) * board, far, near, top)
            yield flat(patch, lighten(colour, 0.26 + 0.06 * tone)) + stroke(patch, colour, 2.5)

    reach = math.ceil(WIDTH / 2 / board)
    return _floor(top, colour, map(plank, range(-reach, reach)))


def chequered_floor(top, colour=LILAC, other=CREAM, size=104, rows=4):
    reach = math.ceil(WIDTH / 2 / size)
    squares = (
        flat(_floor_patch(column * size, (column + 1) * size, row / rows, (row + 1) / rows, top), lighten(colour, 0.45))
        for row in range(rows)
        for column in range(-reach + row % 2, reach, 2)
    )
    return _floor(top, other, squares)


def window(w=260, h=300, curtains=BLOSSOM, view=None):
    """An arched window standing on its sill. `view` is drawn round the same origin."""
    pane = arch(w, h)
    view = view or group(
        flat(pane, linear(SKY, "#E6F6FF")),
        rainbow(w * 0.5).fade(0.75).at(w * 0.2, h * 0.14),
        soft_cloud(w * 0.45).at(-w * 0.14, h * 0.74),
        flat(oval(w * 1.2, h * 0.46).at(w * 0.35, 0), MINT),
        flat(oval(w * 1.2, h * 0.4).at(-w * 0.3, 0), MEADOW),
    )
    bars = stroke(f"M0,0V{h}M{-w / 2},{h * 0.52}H{w / 2}", WHITE, 9)
    frame = shaded(arch(w + 32, h + 20).at(0, -4), WHITE, (view + bars).clip(pane), stroke(pane, lighten(LILAC), 3))
    sill = shaded(pill(w + 70, 24).at(0, -8), CREAM)
    return group(frame, sill, curtains and _curtains(w, h, curtains))


def _curtains(w, h, colour):
    def hung(data):
        return path(data).scale(w / 100, h / 100)

    folds = stroke(hung("M38,104Q42,62 56,38M54,104Q56,66 60,38M56,34Q52,16 53,0"), darken(colour, 0.16), 3)
    drape = shaded(hung("M20,106C22,70 40,48 52,36Q42,16 44,-4Q56,-10 70,-4Q70,20 65,36Q72,70 68,106Z"), colour, folds)
    side = drape + bow(w * 0.2, BUTTER).at(w * 0.585, h * 0.36)
    dots = pattern(flat(circle(3.5), WHITE, 0.7), (-w, -h * 0.2, w, 0), (28, 18))
    valance = shaded(frill(w * 1.42, h * 0.16, 7), lighten(colour, 0.25), dots).at(0, h * 1.1)
    pole = tube(polyline((-w * 0.76, 0), (w * 0.76, 0)), GOLD, 8, 1) + pearl(12, GOLD).at(w * 0.78, 0).both()
    return side.both() + valance + pole.at(0, h * 1.1)


def shelf(w, colour=CREAM, trim=BLOSSOM):
    """Things stand on y = 0."""
    bracket = shaded("M-9,-14H9V-46Q9,-62 0,-62Q-9,-62 -9,-46Z", darken(colour, 0.08)).at(w * 0.36, 0).both()
    lace = trim and shaded(frill(w - 24, 22, max(3, round(w / 34))), trim).at(0, -14)
    return group(bracket, lace, shaded(pill(w, 20).at(0, -10), colour))


def jar(h, filling=BLOSSOM, lid=LILAC):
    glass = box(74, 84, 24).at(0, 42)
    sweets = pattern(pearl(9, filling), (-30, 10, 30, 42), (18, 15))
    label = flat(scallop(40, 32, 10), CREAM) + flat(heart(16), darken(filling, 0.1))
    body = shaded(glass, lighten(SKY, 0.7), sweets, label.at(0, 38), stroke("M-26,30V62", WHITE, 5, 0.8))
    return group(body, pearl(8, lid).at(0, 98), shaded(pill(64, 16).at(0, 86), lid)).scale(h / 106)


def potted_plant(h, pot=PEACH, blossom=BLOSSOM):
    leaves = group(sprig(62 - abs(angle) * 0.2).turn(angle) for angle in (-58, 58, -28, 28, 0)).at(0, 36)
    blossoms = blossom and daisy(12, blossom).scatter([(-22, 76), (4, 92), (25, 70)])
    body = shaded(polygon((-27, 36), (-19, 0), (19, 0), (27, 36), r=8), pot, flat(heart(15).at(0, 16), WHITE, 0.85))
    return group(leaves, blossoms, body, shaded(pill(62, 13).at(0, 37), lighten(pot, 0.25))).scale(h / 104)


def framed(picture, w, h, colour=GOLD, paper=CREAM):
    """A drawing hung on the wall in a scalloped oval frame."""
    mount = shaded(oval(w * 0.76, h * 0.78), paper, picture.fit(w * 0.5, h * 0.52))
    return shaded(scallop(w, h, 16), colour) + mount


def rug(w, h=None, colour=LILAC):
    h = h or w * 0.24
    squash = (1, h / w)
    dots = flat(heart(w * 0.04), WHITE, 0.8).at(0, w * 0.39).around(20)
    return group(
        shaded(scallop(w, count=36).scale(*squash), lighten(colour, 0.7), depth=4),
        flat(oval(w * 0.9, h * 0.9), colour),
        dots.scale(*squash),
        flat(oval(w * 0.66, h * 0.66), lighten(colour, 0.35)),
        stroke(oval(w * 0.56, h * 0.56), WHITE, 3, 0.8, dash=(10, 10)),
    )


def rays(r, colour=WHITE, count=14):
    """A sunburst that fades away outwards, to turn behind a prize."""
    spread = r * math.tan(math.pi / count / 2)
    beam = flat(
        polygon((0, 0), (spread, r), (-spread, r)), linear(alpha(colour, 0), (0.6, alpha(colour, 0.75)), colour)
    )
    return beam.around(count) + halo(r * 1.2, colour)
