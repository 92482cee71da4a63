"""The seven things that the player may put on the map. Each is a skeleton standing on its origin."""

import math

from art.cast.pets import COW, SHEEP
from art.cast.rainbow import bands
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, INK, LILAC, MINT, ORANGE, RAINBOW, SKY, VIOLET
from art.kit.colour import WHITE, WOOD, darken, lighten, linear
from art.kit.drawing import flat, ground_shadow, group, shaded, stroke, tube
from art.kit.faces import blush, face
from art.kit.geometry import path, polar
from art.kit.motifs import bow, crown, daisy, pearl, rose, shiny_heart, shiny_star, sprig, twinkle
from art.kit.motion import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT
from art.kit.rig import Rig
from art.kit.scenery import bush
from art.kit.shapes import arch, box, circle, cloud, drop, frill, limb, oval, pill, polygon, rect, scallop
from art.kit.shapes import symmetric, weld
from art.kit.subject import subject
from art.scenes.hub.emblems import duck


class Toy(Rig):
    """A rig that also keeps its finished look as one drawing, for the menu."""

    def __init__(self):
        super().__init__(pen=0.85)
        self.look = group()

    def part(self, name, drawing, pivot=(0, 0), parent="root"):
        """A bone with one picture, drawn round the pivot."""
        self.bone(name, pivot, parent)
        self.slot(name, name, drawing.at(pivot))
        self.look += drawing.at(pivot)


def _rider(pet, h, mood="happy"):
    return pet.figure(mood, wave=70).scale(h / 920).pen(0.55)


def swing():
    toy = Toy()
    bower = path("M-78,0V120C-78,226 78,226 78,120V0")
    spots = list(enumerate(bower.along(15)))
    leaves = (sprig(24).turn(130 * index).at(place) for index, place in spots)
    roses = (rose(12, (BERRY, BLOSSOM, BUTTER)[index % 3]).at(place) for index, place in spots[2:-1])
    toy.part("bower", group(ground_shadow(210), tube(bower, CREAM, 10), leaves, roses, bush(54).at(78, -4).both()))
    ropes = tube("M30,-4L36,-146", GOLD, 3, 1.4).both()
    seat = shaded(pill(92, 13).at(0, -148), WOOD)
    toy.part("seat", group(ropes, seat, _rider(SHEEP, 132).at(0, -158)), (0, 192))
    toy.part("bow", bow(50, LILAC), (0, 198))

    toy.animation("aniIdle", 3).sway("seat", 7).sway("bow", 4, lag=0.2)
    push = toy.animation("aniClick", 2.6).squash("bow", (0, 1), (0.15, 1.3), (0.5, 1))
    push.turn("seat", (0, 0), (0.3, -20), (0.8, 38), (1.3, -34), (1.8, 22), (2.25, -10), (2.6, 0))
    return toy


def swans():
    toy = Toy()
    wake = stroke(oval(110, 16), WHITE, 3, 0.8)
    body = weld(
        path("M-40,26C-50,-8 40,-14 58,40Q34,28 20,30Z"),
        limb((-30, 18, 14), (-20, 48, 9), (-24, 74, 10)),
        oval(34, 28).at(-31, 80),
    )
    beak = shaded(polygon((-44, 86), (-64, 74), (-42, 73), r=4), ORANGE)
    features = flat(circle(3).at(-35, 83), INK) + blush(13).at(-28, 75)
    toy.part("swan", group(wake, beak, shaded(body, WHITE), features, crown(26).turn(-12).at(-27, 101)), (-50, 0))
    feathers = path("M0,0C-4,26 30,34 54,36Q52,26 42,22Q50,18 38,9Q42,2 28,-2Q10,-10 0,0Z")
    toy.part("wing", shaded(feathers, lighten(BLOSSOM, 0.6)), (-60, 16), "swan")

    idle = toy.animation("aniIdle", 4).bob("swan", 8, 2).sway("swan", 3, 2).sway("wing", 5, 2)
    play = toy.animation("aniClick", 1.8).squash("swan", (0, 1), (0.2, 0.88), (0.5, 1.15), (1.4, 1.1), (1.8, 1))
    play.turn("wing", *((0.2 * beat, 44 * (beat % 2)) for beat in range(9)))
    for index, x in enumerate((40, 88)):
        name, start = f"duckling{index}", 0.25 + 0.3 * index
        toy.part(name, wake.scale(0.42, 0.7) + duck(44).at(0, 10), (x, 0))
        idle.bob(name, 8, 3, lag=0.15 * (index + 1)).sway(name, 6, 3, lag=0.3 * index)
        play.move(name, (start, 0, 0, EASE_OUT), (start + 0.35, 0, 60, EASE_IN), (start + 0.7, 0, 0))
        play.turn(name, (start, 0), (start + 0.7, 360))
    return toy


def _pony(colour):
    legs = (limb((x, -4, 5), (x + kick, -22, 4)) for x, kick in ((-12, -9), (13, 8)))
    body = weld(oval(44, 26), limb((-12, 4, 9), (-18, 22, 8)), oval(28, 19).turn(20).at(-24, 24), *legs)
    hair = shaded(limb((-16, 34, 5), (-7, 22, 6), (-3, 12, 4)) | limb((21, 4, 4), (30, 2, 6), (32, -12, 3)), colour)
    horn = shaded(polygon((-26, 32), (-28, 48), (-19, 33), r=1), GOLD)
    saddle = shaded(arch(18, 13).flip().at(4, 13), colour)
    return group(horn, shaded(body, WHITE, line=1.6), hair, saddle, flat(circle(2.2).at(-25, 26), INK))


def carousel():
    toy = Toy()
    poles = tube("M0,20V140", GOLD, 3.5, 1.4).scatter([(-66, 0), (66, 0)])
    column = shaded(box(40, 130, 4).at(0, 80), lighten(LILAC), stroke("M-24,0L24,20", WHITE, 8).repeat(7, 0, 22))
    stage = shaded(box(206, 28, 12).at(0, 12), SKY) + pearl(5, BUTTER).repeat(8, 25).at(-87, 12)
    toy.part("stage", group(ground_shadow(250), column, poles, stage))

    idle, play = toy.animation("aniIdle", 2.4), toy.animation("aniClick", 2.4)
    for index, (x, colour) in enumerate(((-66, BERRY), (66, VIOLET), (0, MINT))):
        name = f"pony{index}"
        toy.part(name, _pony(colour).scale(1.05).at(3, 0), (x, 62 if index == 2 else 70))
        idle.bob(name, 0, 9, lag=index / 3).sway(name, 5, lag=index / 3)
        play.bob(name, 0, 15, 4, lag=index / 3).sway(name, 14, 4, lag=index / 3)

    tent = symmetric("M0,74Q36,28 108,0H0")
    stripes = (flat(polygon((0, 76), (x - 14, 0), (x + 14, 0)), WHITE) for x in range(-84, 85, 56))
    toy.part("roof", shaded(frill(214, 26, 8), BUTTER).at(0, 3) + shaded(tent, BLOSSOM, stripes), (0, 140))
    toy.part("star", shiny_star(17), (0, 222), "roof")
    idle.sway("star", 12)
    play.squash("roof", (0, 1), (0.15, 0.85), (0.4, 1.15), (0.7, 1)).turn("star", (0, 0), (2.4, 1080))
    return toy


def pinwheels():
    toy = Toy()
    idle, play = toy.animation("aniIdle", 4), toy.animation("aniClick", 2)
    for index, (x, y, r) in enumerate(((4, 150, 44), (-26, 88, 31), (30, 62, 26))):
        stalk, wheel = f"stalk{index}", f"wheel{index}"
        vane = path("M0,0L0,1Q.62,.92 .56,.42Z").scale(r)
        vanes = (shaded(vane, RAINBOW[(turn + index) % 6]).turn(60 * turn) for turn in range(6))
        toy.part(stalk, tube(f"M0,0L{x},{y}", CREAM, 4, 1.6))
        toy.part(wheel, group(vanes, pearl(r * 0.18, BERRY)), (x, y), stalk)
        way = (-1) ** index
        idle.turn(wheel, (0, 0, LINEAR), (4, 360 * way)).sway(stalk, 2.5, lag=index / 3)
        play.turn(wheel, (0, 0, EASE_OUT), (2, 1800 * way)).scale(wheel, (0, 1, 1), (0.3, 1.25, 1.25), (2, 1, 1))
    pot = shaded(polygon((-28, 30), (-20, -4), (20, -4), (28, 30), r=7), LILAC, shiny_heart(16, WHITE).at(0, 12))
    toy.part("pot", group(ground_shadow(90), sprig(34).turn(-50).at(8, 26).both(), pot, daisy(10).at(0, 34)))
    return toy


def fountain():
    toy = Toy()
    water = linear(lighten(SKY), SKY)

    def basin(w, h, colour):
        bowl = shaded(symmetric("M0,0H.5C.5,-.7 .3,-1 0,-1").scale(w, h), colour)
        return group(bowl, shaded(oval(w + 8, w * 0.2), WHITE), flat(oval(w - 10, w * 0.13), water))

    stem = shaded(symmetric("M0,100H9Q4,70 14,56Q6,42 18,32H0"), WHITE)
    hearts = shiny_heart(14, WHITE).scatter([(-48, 8), (0, 1), (48, 8)])
    toy.part(
        "stone",
        group(ground_shadow(200), basin(166, 42, LILAC).at(0, 30), hearts, stem, basin(88, 24, BLOSSOM).at(0, 104)),
    )
    jet = tube("M0,0C4,56 58,60 64,-70", "#C9EEFF", 6, 1) + stroke("M8,26C24,52 54,36 61,-40", WHITE, 2.4, dash=(9, 12))
    toy.part("jets", jet.both(), (0, 106))
    toy.part("spout", shaded(drop(24, 52).flip().at(0, 24), "#C9EEFF", line=1.2), (0, 106))
    toy.part("star", shiny_star(23) + face(26, eyes_mood="happy").at(0, 1), (0, 176))

    idle = toy.animation("aniIdle", 2).breathe("jets", 0.04, 3).breathe("spout", 0.14, 2)
    idle.bob("star", 0, 7, 2).sway("star", 10)
    for index, x in enumerate((-64, 64)):
        toy.part(f"splash{index}", flat(scallop(28, 14, 7), WHITE), (x, 35))
        idle.breathe(f"splash{index}", 0.25, 4, index / 2)
    return toy


def balloon():
    toy = Toy()
    toy.part("shadow", ground_shadow(110))
    ropes = stroke("M26,30L34,104M10,30L14,100", darken(WOOD), 2).both()
    weave = stroke("M-34,10H34M-34,20H34M-16,0V32M0,0V32M16,0V32", darken(WOOD, 0.15), 1.8)
    basket = shaded(polygon((-32, 32), (-25, 0), (25, 0), (32, 32), r=8), WOOD, weave) + shaded(
        pill(72, 10).at(0, 32), CREAM
    )
    toy.part("basket", group(ropes, _rider(COW, 96, "open").at(0, 8), basket), (0, 16))

    silk = symmetric("M0,150C50,150 78,116 78,82C78,44 42,22 30,0H0")
    gores = (flat(silk.scale(share, 1), colour) for share, colour in ((0.74, BUTTER), (0.46, MINT), (0.17, WHITE)))
    garland = (pearl(5, BERRY).at(x, 62 + x * x / 330) for x in range(-66, 67, 22))
    envelope = group(shaded(silk, BLOSSOM, gores, gloss=True), garland, shaded(pill(68, 12), VIOLET))
    toy.part("envelope", envelope, (0, 122), "basket")

    toy.animation("aniIdle", 4).bob("basket", 0, 7).sway("basket", 2, lag=0.25).breathe("envelope", 0.015, 2)
    away = toy.animation("aniClick", 2.2).move("basket", (0, 0, 0), (0.3, 0, -12, EASE_IN), (2.2, 160, 900))
    away.squash("envelope", (0, 1), (0.3, 0.88), (0.7, 1.1), (1.2, 1)).scale("shadow", (0.3, 1, 1), (1.2, 0, 0))
    back = toy.animation("aniReturn", 3).move("basket", (0, 160, 900, EASE_OUT), (2.6, 0, -8), (3, 0, 0))
    back.sway("basket", 5, 2).scale("shadow", (0, 0, 0), (1.4, 0, 0), (2.6, 1, 1))
    return toy


def rainbow():
    """Its origin is its left foot."""
    toy, wedges, radius = Toy(), 10, 275
    centre, step = (radius, 0), 180 / wedges
    enter, idle = toy.animation("aniEnter", 1.6), toy.animation("aniIdle", 3)
    for index in range(wedges):
        name, angle = f"wedge{index}", 180 - step * (index + 1)
        toy.bone(name, centre)
        toy.slot(name, name, bands(angle - 0.5, angle + step + 0.5).scale(0.78).at(centre), hidden=True)
        enter.turn(name, (0, step * index, LINEAR), (0.1 * index + 0.01, 0)).show(name, (0, name), (1, None))
    # The wedges fan out, and then give way to one picture without seams.
    toy.part("arc", bands().scale(0.78).clip(rect(-2 * radius, 0, 2 * radius, 2 * radius)), centre)
    enter.show("arc", (0, None), (1, "arc"))
    for index, x in enumerate((20, 2 * radius - 20)):
        toy.part(f"cloud{index}", shaded(cloud(150, 76), WHITE), (x, 34))
    for index, angle in enumerate(range(126, 53, -18)):
        name, (x, y) = f"star{index}", polar(radius + 30 * math.cos(math.pi * index) - 10, angle)
        toy.part(name, twinkle(18) if index % 2 else shiny_star(14, BUTTER), (radius + x, y))
        enter.scale(name, (0.5 + 0.15 * index, 0, 0, OVERSHOOT), (0.9 + 0.15 * index, 1, 1))
        idle.sway(name, 18, 2, index / 5).breathe(name, 0.12, 2, index / 3)
    return toy


TOYS = dict(enumerate((swing, swans, carousel, pinwheels, fountain, balloon, rainbow), 1))


def skeleton_path(number):
    return f"game/skeleton/hub/deco{number:03}"


@subject(each=TOYS)
def toys(out, number):
    toy = TOYS[number]()
    toy.write(out, skeleton_path(number))
    out.icon(f"game/02_main/decoicon/{number:03}.png", toy.look.pen(0.55), 110, margin=2)


@subject
def category_icon(out):
    out.icon("game/02_main/mainicon/deco.png", carousel().look.pen(0.5), 90, margin=1)
