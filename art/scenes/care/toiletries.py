"""What the child washes and dries with. Each is centred on the origin unless it says otherwise."""

from art.kit.colour import (
    BERRY,
    BLOSSOM,
    BUTTER,
    CREAM,
    GOLD,
    INK,
    LILAC,
    MINT,
    OCEAN,
    ORANGE,
    SKY,
    VIOLET,
    WHITE,
    WOOD,
)
from art.kit.colour import darken, lighten, radial
from art.kit.drawing import flat, group, pattern, shaded, stroke
from art.kit.faces import blush, face
from art.kit.motifs import bow, bubble, pearl
from art.kit.scenery import soft_cloud
from art.kit.shapes import bumps, circle, cloud, box, heart, limb, oval, pill, scallop, star, weld

SHOWER_ROSE = (-46, 34)


def duck(w):
    body = weld("M-44,6C-50,-34 44,-44 46,-4Q50,10 46,18Q30,2 8,6Z", circle(25).at(-20, 24))
    beak = shaded("M-40,28Q-58,30 -60,21Q-54,12 -38,15Z", ORANGE)
    wing = stroke("M-4,-4Q8,-22 28,-6", darken(GOLD, 0.1), 3.5)
    look = flat(circle(4).at(-27, 30), INK) + blush(14).at(-18, 18)
    return group(beak, shaded(body, BUTTER, wing), look).scale(w / 100)


def _foam_ball(r, colour=SKY):
    shine = flat(oval(r * 0.6, r * 0.3).turn(40).at(-r * 0.35, r * 0.42), WHITE)
    tint = radial((0.45, WHITE), lighten(colour, 0.5), centre=(0.4, 0.6), reach=1.25)
    return flat(circle(r), tint) + stroke(circle(r), colour, 1.4) + shine


def foam():
    balls = ((10, 13, 10, BLOSSOM), (9, -14, 10, LILAC), (16, -1, -5, SKY))
    return group(_foam_ball(r, colour).at(x, y) for r, x, y, colour in balls)


def soap():
    stamp = stroke(box(92, 50, 20), lighten(BLOSSOM, 0.55), 3.5) + flat(heart(32), WHITE, 0.9)
    bar = shaded(box(126, 82, 32).at(0, -9), darken(BLOSSOM, 0.12)) + shaded(box(126, 78, 32).at(0, 3), BLOSSOM, stamp)
    suds = group(_foam_ball(r).at(x, y) for r, x, y in ((14, -46, 36), (9, -27, 45), (10, 52, 32)))
    return bar.turn(6) + suds


def soap_dish():
    """A shell on a little cloud. The soap lies on the origin."""
    edge = bumps([(92, -4), (84, 40), (54, 74), (18, 88), (-18, 88), (-54, 74), (-84, 40), (-92, -4), (0, -40)], 0.3)
    ribs = stroke("M0,-30L-74,38M0,-30L-46,68M0,-30L-16,80M0,-30L16,80M0,-30L46,68M0,-30L74,38", WHITE, 3, 0.7)
    dish = shaded("M-100,-22C-96,-78 96,-78 100,-22Q0,4 -100,-22Z", MINT, flat(oval(176, 34).at(0, -26), lighten(MINT)))
    puff = shaded(cloud(240, 86), WHITE, soft_cloud(240), ink=lighten(VIOLET, 0.3)).at(0, -62)
    return group(shaded(edge, lighten(MINT, 0.3), ribs), puff, dish, pearl(7).repeat(5, 26).at(-52, -52))


def shower():
    """A hand shower like a flower, looking down to the left."""
    grip = limb((-20, 62, 15), (38, 42, 16), (68, -22, 19), (74, -84, 20))
    bands = stroke("M40,-26L100,-14M40,-48L100,-40M44,-70L100,-64", WHITE, 6, 0.85)
    holes = flat(circle(4), OCEAN)
    rose = shaded(circle(46), lighten(SKY, 0.6), holes, holes.at(0, 17).around(6), holes.at(0, 33).around(12))
    head = (shaded(scallop(140, count=12), BLOSSOM) + rose).scale(1, 0.66).turn(-24)
    dome = shaded(oval(104, 84), LILAC, gloss=True).turn(-24).at(-34, 60)
    cap = shaded(pill(46, 20), GOLD).at(75, -98)
    return group(shaded(grip, LILAC, bands), cap, dome, head.at(SHOWER_ROSE), bow(54, BUTTER).turn(20).at(56, 16))


def brush():
    bristles = shaded(scallop(92, 64, 14), CREAM).at(-50, -16)
    return group(bristles, shaded(weld(oval(96, 56).at(-50, 0), pill(150, 26).at(30, 4)), WOOD), bubble(14).at(-80, 34))


def towel():
    """Soft and folded over, with a bear's face on it."""
    loops = pattern(stroke("M-4,0Q0,5 4,0", WHITE, 1.8, 0.55), (-110, -110, 110, 110), (19, 15))
    under = shaded("M-70,84L92,78Q112,0 104,-86Q20,-112 -66,-92Z", darken(BLOSSOM, 0.08), loops)
    hem = stroke("M-112,-46Q-10,-68 100,-40", WHITE, 13) + stroke("M-112,-46Q-10,-68 100,-40", BERRY, 5, dash=(0, 13))
    sheet = (
        "M-84,92Q0,108 80,92Q96,88 94,66Q84,0 90,-62Q88,-76 70,-78"
        "Q-10,-96 -88,-80Q-104,-76 -102,-60Q-92,10 -98,70Q-98,90 -84,92Z"
    )
    ears = shaded(circle(15), CREAM, flat(circle(7), BLOSSOM), line=2).at(32, 32).both()
    bear = ears + shaded(oval(96, 76), CREAM, face(84, eyes_mood="happy", mouth_mood="cat"), line=2)
    return group(under, shaded(sheet, BLOSSOM, loops, hem), bear.at(-4, 22)).turn(8)


def toy_bubble(r, toy):
    return toy.fit(r * 1.05) + bubble(r, OCEAN) + stroke(circle(r + 2), lighten(OCEAN, 0.2), 1.6, 0.8)


def _fish():
    tail = shaded("M24,0L54,24Q46,0 54,-24Z", BERRY)
    return tail + shaded(oval(78, 56), ORANGE, stroke("M6,30Q16,0 6,-30", WHITE, 8), flat(circle(4.5).at(-20, 6), INK))


TOYS = (duck(100), shaded(heart(80), BERRY, gloss=True), _fish(), shaded(star(50), GOLD, face(56)))
