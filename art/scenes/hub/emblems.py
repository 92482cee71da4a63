"""The things that stand for the pets' five games, on the houses and in the wishes alike."""

from art.cast.pet_plan import EYE, FACE_CENTRE
from art.cast.pets import DOG, ELEPHANT, KITTY
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CREAM, GOLD, LEAF, LILAC, MINT, ORANGE, RAINBOW, SKY, VIOLET
from art.kit.colour import INK, WHITE, WOOD, lighten, linear
from art.kit.drawing import flat, group, halo, shaded, stroke, tube
from art.kit.geometry import path
from art.kit.motifs import bow, bubble, pearl, shiny_heart
from art.kit.shapes import blob, box, circle, drop, frill, heart, limb, oval, petal, pill, scallop, star
from art.kit.shapes import symmetric, weld
from art.wardrobe.pet_clothes import CATEGORIES

_CLOTHES = {category.name: category for category in CATEGORIES}


def cherry(r):
    return (tube("M0,16Q2,36 16,42", LEAF, 3.5, 1.5) + shaded(circle(20), CHERRY, gloss=True)).scale(r / 20)


def candle(h, colour=SKY):
    wax = shaded(box(12, 40, 4).at(0, 20), colour, stroke("M-8,0L8,8", WHITE, 3.5).repeat(4, 0, 12))
    flame = halo(44, BUTTER) + shaded(drop(14, 22), GOLD, flat(drop(7).at(0, -3), CREAM), line=1.2)
    return (wax + flame.at(0, 52)).scale(h / 63)


def cake():
    def tier(w, h, sponge, icing):
        beads = pearl(4.5, WHITE).repeat(round(w / 12), 12).at(6 - 6 * round(w / 12), 4)
        return shaded(box(w, h, 10).at(0, h / 2), sponge, shaded(frill(w + 4, h * 0.52, 5), icing).at(0, h + 1)) + beads

    plate = shaded(pill(156, 14).at(0, -4), SKY)
    berries = cherry(9).scatter([(-52, 58), (52, 58)])
    top = tier(82, 42, CREAM, BERRY).at(0, 50)
    return group(plate, tier(128, 52, BUTTER, BLOSSOM), berries, candle(48).at(0, 88), top)


def cucumber(r):
    seeds = flat(petal(r * 0.42, r * 0.24).at(0, r * 0.16), "#A9DB8A").around(7)
    return shaded(circle(r), LEAF, flat(circle(r * 0.82), "#EBFAD2"), seeds)


def pampered_face():
    """The kitty under a face mask, in a pet's own space."""
    mask = flat(scallop(430, 290, 12, 0.25).at(0, 470), "#B9F2DC").cut(oval(190, 150).at(0, 372))
    slices = cucumber(74).at(EYE).both()
    return group(KITTY.portrait("happy"), mask, slices, bow(190, BLOSSOM).turn(-22).at(170, 660))


def brush(length, colour=BERRY):
    """Stands on its handle's end."""
    handle = shaded(limb((0, 4, 3.5), (0, 62, 6)), VIOLET)
    return group(handle, shaded(drop(22, 36).at(0, 84), colour, gloss=True), shaded(box(15, 12).at(0, 66), GOLD)).scale(
        length / 102
    )


def palette(w):
    board = blob((-50, 0), (-30, 34), (16, 38), (50, 12), (42, -16), (16, -14), (2, -34), (-32, -30))
    places = ((-32, -10), (-30, 14), (-8, 24), (16, 22), (34, 4))
    paints = (pearl(8.5, colour).at(place) for colour, place in zip((BERRY, GOLD, MINT, SKY, VIOLET), places))
    return group(shaded(board, lighten(WOOD, 0.5)), paints).scale(w / 100)


def wing(upper=BLOSSOM, lower=SKY):
    """The right one of a pair, hinged at the origin; 145 wide."""

    def lobe(outline, colour, ornament):
        inner = flat(outline.scale(0.76, about=outline.bounds.centre), linear(BUTTER, lighten(colour, 0.55), angle=20))
        dots = flat(circle(3), WHITE).scatter(outline.scale(0.88, about=outline.bounds.centre).along(22))
        return shaded(outline, colour, inner, dots, ornament)

    top = path("M0,0C8,70 66,128 118,120C160,110 150,40 112,14C84,-4 40,-8 0,0Z")
    foot = path("M0,4C44,12 110,4 116,-44C120,-92 66,-104 38,-74C18,-54 6,-26 0,4Z")
    return group(
        lobe(foot, lower, shaded(star(19), VIOLET).turn(-20).at(70, -42)),
        lobe(top, upper, shiny_heart(44).turn(-30).at(90, 66)),
    )


def wings():
    feelers = (tube("M2,40Q8,76 26,88", VIOLET, 4, 1.5) + pearl(8, GOLD).at(28, 90)).both()
    body = shaded(limb((0, 30, 15), (0, -56, 8)), VIOLET, gloss=True)
    return group(wing().both(), feelers, body)


def duck(w):
    body = weld(path("M-40,10C-46,-34 40,-38 48,16C34,8 24,8 12,10Z"), circle(23).at(-20, 26))
    feathers = stroke("M-4,-4Q10,-18 26,-2", GOLD, 3.5)
    beak = shaded(oval(26, 13).turn(8).at(-46, 22), ORANGE)
    eye = flat(circle(4).at(-27, 31), INK) + flat(circle(1.4).at(-28, 32.5), WHITE)
    return group(beak, shaded(body, "#FFE566", feathers), eye).scale(w / 100)


def foam(w, h):
    puffs = (scallop(w * 0.36, h * share, 7).at(w * x, 0) for x, share in ((-0.33, 1), (0, 0.7), (0.33, 1)))
    return shaded(weld(pill(w * 0.9, h * 0.5), *puffs), WHITE, ink="#8DB4E2", depth=6)


TUB = symmetric("M0,96H122C124,30 96,12 60,12H0")


def tub_feet():
    return shaded("M58,26C56,6 70,-2 86,0Q94,4 84,10Q82,20 90,32Z", GOLD).both()


def bather():
    """Peeps over the rim of the tub."""
    return ELEPHANT.portrait("happy").at(0, -FACE_CENTRE[1]).scale(0.245).pen(0.8).at(0, 160)


def bath():
    tub = shaded(TUB, BLOSSOM, flat(heart(40).at(0, 50), WHITE, 0.9), gloss=True) + shaded(
        pill(264, 20).at(0, 94), WHITE
    )
    bubbles = group(bubble(r).at(x, y) for r, x, y in ((24, -84, 196), (15, -36, 226), (19, 92, 206)))
    return group(bubbles, duck(128).at(8, 154), foam(250, 66).at(0, 110), tub_feet(), tub)


def dressed_pet():
    """The dog in its Sunday best, in a pet's own space."""
    dress, hat = _CLOTHES["dress"].whole(1), _CLOTHES["hat"].whole(1)
    return group(DOG.figure("open"), _CLOTHES["shoes"].whole(1), dress, DOG.portrait("wink"), hat)


def pet_outfit():
    hanger = tube("M-52,-8L0,14L52,-8M0,14V24C18,26 14,46 0,44Q-8,42 -9,35", GOLD, 5, 2)
    skirt = symmetric("M0,-44H26Q62,-66 74,-104Q40,-124 0,-122")
    dots = group(flat(star(7), RAINBOW[2 + i % 3]).at(x, -98 + abs(x) * 0.2) for i, x in enumerate(range(-48, 49, 24)))
    lace = shaded(scallop(160, 50, 16), WHITE).at(0, -108)
    bodice = shaded(symmetric("M0,-10Q14,-8 20,4L36,-2Q26,-26 28,-48H0"), LILAC)
    sleeves = shaded(oval(34, 30).at(42, -10), BLOSSOM).both()
    return group(hanger, lace, shaded(skirt, BERRY, dots), sleeves, bodice, bow(50, BUTTER).at(0, -46))


def paw(w, colour=WHITE):
    pad = blob((0, 8), (20, -6), (28, -26), (14, -34), (0, -31), (-14, -34), (-28, -26), (-20, -6))
    toes = flat(oval(18, 24).turn(-10).at(13, 24), colour) + flat(oval(17, 22).turn(-30).at(33, 7), colour)
    return (flat(pad, colour) + toes.both()).scale(w / 84)
