"""What furnishes the meadow round the plaza. Each thing stands on the origin, and is only painted on the ground."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, COCOA, CREAM, GOLD, INK, LEAF, LILAC, ORANGE, SKY, WHITE
from art.kit.colour import WOOD, darken, lighten, linear
from art.kit.drawing import flat, ground_shadow, group, shaded, stroke
from art.kit.motifs import bow
from art.kit.shapes import arc, arch, box, circle, heart, limb, oval, pebble, pill, polygon


def bench():
    legs = stroke("M46,0V74", darken(WOOD, 0.15), 8).both()
    slats = shaded(pill(120, 14), lighten(WOOD, 0.2)).repeat(2, 0, 18).at(0, 50)
    cushion = shaded(heart(32), BLOSSOM).turn(12).at(-26, 50)
    return group(ground_shadow(160), legs, slats, shaded(pill(132, 16), WOOD).at(0, 29), cushion)


def beehive():
    coils = (shaded(pill(w, 19), GOLD).at(0, 32 + 14 * row) for row, w in enumerate((74, 72, 60, 38)))
    stool = stroke("M22,20L28,0", COCOA, 7).both() + shaded(pill(86, 11), WOOD).at(0, 20)
    wings = flat(oval(9, 13).turn(20).at(-3, 9), WHITE).both()
    bee = wings + shaded(oval(21, 15), BUTTER, stroke("M-3,-9V9M4,-9V9", COCOA, 3))
    door = flat(arch(18, 20).at(0, 25), COCOA)
    return group(ground_shadow(110), stool, coils, door, bee.turn(15).at(-56, 70), bee.turn(-20).at(48, 92))


def picnic():
    cloth = polygon((-120, -34), (96, -46), (124, 30), (-78, 40), r=12)
    checks = stroke("M0,-50L34,50", BERRY, 17, 0.3).repeat(7, 36).at(-130, 0)
    checks += stroke("M-130,6L130,-6", BERRY, 11, 0.3).repeat(4, 0, 22).at(0, -36)
    weave = stroke("M-40,0H40", darken(WOOD, 0.15), 2.5, dash=(7, 6)).repeat(3, 0, 10).at(0, 8)
    apples = shaded(circle(11), CHERRY, gloss=True).scatter([(-13, 40), (9, 42)])
    handle = stroke(arc(27, 0, 180).at(0, 40), darken(WOOD, 0.15), 6)
    basket = group(handle, apples, shaded(box(68, 38, 12).at(0, 19), WOOD, weave), bow(26, SKY).at(0, 30))
    bun = shaded(box(22, 15, 4).at(0, 8), GOLD) + shaded(oval(28, 19).at(0, 20), LILAC)
    plate = flat(oval(52, 18), WHITE) + bun + flat(circle(4).at(0, 31), CHERRY)
    return group(shaded(cloth, CREAM, checks, depth=3), basket.at(-34, 0), plate.scatter([(58, 8), (30, -24)]))


def _duck():
    body = shaded("M-18,8C-22,-8 20,-10 24,14Q12,6 2,10Z", BUTTER) + shaded(circle(10).at(-11, 18), BUTTER)
    return group(flat(oval(11, 6).at(-23, 16), ORANGE), body, flat(circle(1.8).at(-14, 20), INK))


def pond(water, bank):
    pool = pebble(230, 84, 2, 0.08)
    reed = stroke("M0,0Q2,30 0,58", LEAF, 3.5) + shaded(limb((0, 44, 4.5), (0, 62, 4.5)), COCOA)
    wake = stroke("M-26,-2Q0,-12 28,-2", WHITE, 2.5, 0.8)
    family = ((-46, -4, 1.25), (8, -12, 0.75), (46, -6, 0.75))
    return group(
        stroke(pool, bank, 14),
        flat(pool, linear(darken(water, 0.08), lighten(water, 0.25))),
        (reed.scale(size).turn(turn).at(x, 22) for x, size, turn in ((78, 0.8, 10), (90, 1, 0), (102, 0.7, -14))),
        ((wake + _duck()).scale(size).at(x, y) for x, y, size in family),
    )
