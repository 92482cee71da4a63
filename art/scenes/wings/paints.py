"""What the pens paint: six patterns for each style, and eight scatterings that go over them. Each covers a wing."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CORAL, CREAM, GOLD, LEAF, LILAC, MINT, OCEAN, ORANGE, PEACH
from art.kit.colour import RAINBOW, SKY, VIOLET, WHITE, lighten, linear
from art.kit.drawing import flat, group, halo, pattern, shaded, stroke, tube
from art.kit.effects import bit, butterfly
from art.kit.faces import face
from art.kit.motifs import bubble, daisy, gem, pearl, shiny_heart, shiny_star, twinkle
from art.kit.scenery import strewn
from art.kit.shapes import arc, box, circle, cloud, crescent, flower, heart, limb, polygon, polyline, rect, scallop
from art.kit.shapes import sparkle, spiral, star, wave
from art.kit.subject import subject
from art.scenes.wings.styles import CANVAS, FOLDER, STYLES

# Light and deep, in the order of the pens' sparkles.
COLOURS = ((BLOSSOM, BERRY), (PEACH, ORANGE), (BUTTER, GOLD), (MINT, LEAF), (SKY, OCEAN), (LILAC, VIOLET))

# A weave is a motif in a light colour, and the steps at which it repeats.
WEAVES = (
    lambda light: (flat(circle(13), light) + flat(circle(4).at(28, 0), light), (56, 44)),
    lambda light: (flat(heart(30), light), (54, 44)),
    lambda light: (stroke(wave(120, 16, 2), light, 10), (120, 34), False),
    lambda light: (flat(flower(19), light).cut(circle(6)), (58, 50)),
    lambda light: (stroke(arc(27, 180, 360), light, 5) + flat(circle(5).at(0, -12), light), (54, 27)),
    lambda light: (flat(star(17), light), (54, 46)),
    lambda light: (flat(box(52, 26, 0), light, 0.5) + flat(box(26, 52, 0), light, 0.5), 52, False),
    lambda light: (stroke(spiral(19, 1.9), light, 4.5), (56, 48)),
    lambda light: (stroke(polyline((-26, -11), (0, 11), (26, -11)), light, 11), (52, 40), False),
    lambda light: (flat(cloud(44, 26), light), (70, 44)),
    lambda light: (flat(polygon((0, 27), (-18, 0), (0, -27), (18, 0), r=5), light), (44, 62), False),
)

STARS = (
    [shiny_star(20), shiny_star(20, BUTTER)],
    [shiny_heart(38), shiny_heart(38, CHERRY)],
    [daisy(20, WHITE), daisy(20, BLOSSOM)],
    [bubble(21, OCEAN), bubble(21, LILAC)],
    [shaded(crescent(19), BUTTER), shiny_star(14, VIOLET)],
    [butterfly(colour).scale(0.62) for colour in (BERRY, OCEAN, GOLD)],
    [gem(38, colour) for colour in (SKY, BLOSSOM, LILAC)],
    [bit(star(30), colour).scale(0.68) for colour in (CHERRY, ORANGE, GOLD, LEAF, OCEAN, VIOLET)],
)
STAR_COLOURS = (GOLD, BLOSSOM, LEAF, SKY, VIOLET, CORAL, OCEAN, BERRY)

# Where the game puts a pen's sparkles, from the middle of its picture. The layout leans and shrinks it.
PEN_TIP = (-10, 160)
PEN_SIZE = (150, 380)


def cloth(style, pen, area):
    """The pattern of that style and pen, both counted from 0, over a box."""
    light, deep = COLOURS[pen]
    motif, *steps = WEAVES[(2 * style + pen) % len(WEAVES)](lighten(light, 0.72))
    ground = flat(rect(*area), linear(deep, (0.45, lighten(deep, 0.12)), light, angle=0))
    return ground + pattern(motif, tuple(area), *steps)


def _as_pen(upright):
    """From a drawing that points up the y axis."""
    return upright.turn(3.6).pen(1.4)


def _paintbrush(light, deep):
    stripes = stroke("M-30,-12L30,12", WHITE, 9, 0.8).repeat(5, 0, 34).at(0, -130)
    handle = shaded(limb((0, 40, 19), (0, -20, 25), (0, -150, 13)), light, stripes)
    paint = flat("M-50,170V104Q-34,84 -20,102Q-6,116 4,98Q22,82 50,112V170Z", linear(lighten(deep, 0.2), deep))
    tuft = shaded("M0,164C12,138 38,120 36,88Q34,62 20,54H-20Q-36,64 -36,90C-36,122 -6,132 0,164Z", CREAM, paint)
    ferrule = shaded(box(52, 40, 11).at(0, 42), GOLD, stroke("M-30,50H30M-30,34H30", lighten(GOLD, 0.6), 4))
    return group(handle, tuft, ferrule, shiny_heart(44, deep).at(0, -156))


def _wand(motif, colour):
    ribbons = tube("M0,84C-40,70 -22,34 -46,10", BLOSSOM, 8) + tube("M0,84C40,70 26,40 46,22", SKY, 8)
    twist = stroke("M-20,-8L20,8", WHITE, 7, 0.85).repeat(8, 0, 28).at(0, -130)
    stick = shaded(limb((0, 100, 11), (0, 0, 14), (0, -150, 12)), colour, twist)
    head = halo(140, lighten(BUTTER), 0.9) + motif.fit(92).sticker(6)
    return group(ribbons, stick, pearl(20, GOLD).at(0, -152), head.at(0, 122))


@subject(each=range(1, len(STYLES) + 1))
def patterns(out, style):
    blot = scallop(98, count=9, puff=0.36)
    for pen, (light, deep) in enumerate(COLOURS):
        out.picture(f"{FOLDER}/pattern/{style:03}/{pen + 1:03}.png", cloth(style - 1, pen, CANVAS), box=CANVAS)
        sample = shaded(blot, deep, cloth(style - 1, pen, (-90, -90, 110, 90)).scale(0.62))
        brush = _paintbrush(light, deep).scale(0.22).turn(-35).pen(0.8).sticker(2.5)
        out.icon(f"{FOLDER}/patternIcon/Icon{style:03}/{pen + 1:03}.png", sample + brush.at(30, -16), 110)


@subject
def stars(out):
    spots = strewn(58, CANVAS.grown(-8), seed=4)
    glints = twinkle(9).scatter(strewn(36, CANVAS, seed=9))
    for number, (motifs, colour) in enumerate(zip(STARS, STAR_COLOURS), 1):
        scattered = (
            motifs[i % len(motifs)].scale((1, 0.7, 0.85, 1.1, 0.62)[i % 5]).turn(i * 47 % 60 - 30).at(spot)
            for i, spot in enumerate(spots)
        )
        out.picture(f"{FOLDER}/stars/{number:03}.png", glints + group(scattered).pen(0.8).sticker(2), box=CANVAS)

        posy = (motifs[i % len(motifs)].fit(size).at(at) for i, size, at in ((1, 34, (34, 32)), (2, 28, (-36, -32))))
        sample = shaded(circle(44), lighten(colour, 0.55)) + group(motifs[0].fit(66), posy).sticker(2.5)
        out.icon(f"{FOLDER}/starsIcon/{number:03}.png", sample, 110)


@subject
def pens(out):
    for number, colours in enumerate(COLOURS, 1):
        out.picture(f"{FOLDER}/patternPen/{number:03}.png", _as_pen(_paintbrush(*colours)), PEN_SIZE)
    for number, (motifs, colour) in enumerate(zip(STARS, STAR_COLOURS), 1):
        out.picture(f"{FOLDER}/starsPen/{number:03}.png", _as_pen(_wand(motifs[0], colour)), PEN_SIZE)


# Both erasers rub 65 above their middle.
ERASER_SIZE = (120, 180)


def eraser():
    rubber = shaded(box(84, 160, 28).at(0, 2), BLOSSOM, gloss=True)
    band = stroke("M-50,26H50M-50,-58H50", WHITE, 7)
    return rubber + shaded(box(94, 108, 14).at(0, -16), SKY, band, face(74).at(0, -14))


def duster():
    """Takes the stars off again."""
    stripes = group(stroke("M-20,-6L20,6", colour, 12).at(0, 16 * i - 74) for i, colour in enumerate(RAINBOW))
    handle = shaded(limb((0, 20, 13), (0, -30, 15), (0, -68, 15)), CREAM, stripes)
    puff = shaded(scallop(108, 92, 9), lighten(LILAC, 0.55), face(70, eyes_mood="happy").at(0, -2))
    return handle + (puff + flat(sparkle(12).at(32, 26), WHITE)).at(0, 38)
