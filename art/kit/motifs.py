"""Small finished ornaments, centred on the origin."""

from art.kit.colour import BERRY, BLOSSOM, CREAM, GOLD, LEAF, SKY, WHITE, alpha, darken, lighten, outline_of, radial
from art.kit.drawing import flat, group, halo, shaded, stroke
from art.kit.shapes import box, circle, flower, heart, leaf, oval, polygon, scallop, sparkle, spiral, star, symmetric


def bow(w, colour=BLOSSOM, knot=None, tails=True):
    crease = stroke("M10,2Q20,10 28,11M10,-2Q20,-7 27,-7", outline_of(colour), 2, 0.5)
    loop = shaded("M0,0C14,26 42,36 48,22C52,10 52,-8 47,-18C40,-30 14,-20 0,0Z", colour, crease)
    tail = shaded("M-2,-4Q4,-30 16,-48L23,-38L36,-41Q22,-22 10,0Z", darken(colour, 0.08))
    centre = shaded(box(20, 23, 9), knot or colour, gloss=True)
    return group(tails and tail.both(), loop.both(), centre).scale(w / 100)


def daisy(r, colour=CREAM, centre=GOLD, petals=5):
    return shaded(flower(r, petals), colour, halo(r * 1.4, WHITE, 0.6)) + shaded(circle(r * 0.3), centre)


def rose(r, colour=BERRY):
    petals = stroke(spiral(r * 0.68, 2.1), outline_of(colour), r * 0.09, 0.7)
    return shaded(scallop(2 * r, count=6, puff=0.35), colour, halo(r * 1.5, lighten(colour)), petals)


def sprig(length, colour=LEAF):
    """A veined leaf growing upwards from the origin."""
    vein = stroke("M0,5V75M0,28L13,42M0,28L-13,42M0,50L9,61M0,50L-9,61", lighten(colour), 4)
    return shaded(leaf(100), colour, vein).scale(length / 100)


def pearl(r, colour=CREAM):
    return shaded(circle(r), colour, gloss=True)


def gem(w, colour=SKY):
    facets = group(
        flat("M-50,14L-22,14L0,-44Z", lighten(colour, 0.3)),
        flat("M50,14L22,14L0,-44Z", darken(colour, 0.15)),
        flat("M-22,14L0,42L22,14ZM-50,14L-28,42L-22,14Z", lighten(colour, 0.6)),
        stroke("M-50,14H50", WHITE, 2, 0.7),
    )
    cut = polygon((-28, 40), (-52, 14), (0, -46), (52, 14), (28, 40), r=6)
    return shaded(cut, colour, facets).scale(w / 100)


def crown(w, colour=GOLD, jewel=BERRY):
    outline = symmetric("M0,34Q10,4 22,2Q34,4 46,22Q44,-8 36,-30Q18,-35 0,-35")
    band = stroke("M-44,-18Q0,-28 44,-18", lighten(colour, 0.5), 5)
    tips = pearl(6.5).scatter([(-46, 24), (0, 36), (46, 24)])
    return group(shaded(outline, colour, band), tips, shaded(heart(20), jewel, gloss=True).at(0, -6)).scale(w / 105)


def shiny_heart(w, colour=BERRY):
    return shaded(heart(w), colour, halo(w * 0.9, lighten(colour, 0.35), 0.7).at(-w * 0.1, w * 0.1), gloss=True)


def shiny_star(r, colour=GOLD):
    return shaded(star(r), colour, flat(star(r * 0.58).at(-r * 0.03, r * 0.04), lighten(colour, 0.45)))


def twinkle(r, colour=WHITE):
    return halo(r * 1.5, colour, 0.6) + flat(sparkle(r), colour)


def bubble(r, colour=SKY):
    return group(
        flat(circle(r), radial(alpha(WHITE, 0.1), (0.7, alpha(lighten(colour), 0.3)), alpha(colour, 0.7))),
        stroke(circle(r), WHITE, max(1.2, r * 0.06), 0.9),
        flat(oval(r * 0.55, r * 0.28).turn(40).at(-r * 0.42, r * 0.48), WHITE, 0.9),
        flat(circle(r * 0.09).at(r * 0.5, -r * 0.45), WHITE, 0.8),
    )
