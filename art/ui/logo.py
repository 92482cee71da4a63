"""The game's name in plump letters, and the application's icon."""

from art.cast.mirel_figure import portrait
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, GOLD, LILAC, MINT, SKY, VIOLET, WHITE, darken, lighten, linear
from art.kit.drawing import flat, group, halo, shaded, stroke
from art.kit.motifs import crown, daisy, shiny_heart, shiny_star, sprig, twinkle
from art.kit.scenery import rainbow, rays, soft_cloud
from art.kit.shapes import arch, box
from art.kit.subject import subject

PEN_WIDTH = 50


def _letter(spine, gleam, colour):
    """One stroke of a fat pen, standing on y = 0, lit like every other shape."""
    return group(
        stroke(spine, darken(colour, 0.55), PEN_WIDTH + 10),
        stroke(spine, darken(colour, 0.16), PEN_WIDTH),
        stroke(spine, linear(lighten(colour, 0.35), colour), PEN_WIDTH - 9).at(-2.5, 3.5),
        stroke(gleam, WHITE, 8, 0.8),
    )


_M = _letter(
    "M-92,0C-88,70 -82,140 -68,176Q-60,190 -50,172L0,66L50,172Q60,190 68,176C82,140 88,70 92,0",
    "M-93,96Q-88,150 -74,180M-97,72V71M24,142L44,180",
    BLOSSOM,
)

# Each letter with its place, so that the title can bring them in one by one.
LETTERS = (
    (_M + crown(112).turn(20).at(-84, 236), (-212, -92)),
    (_letter("M-1,0L1,96", "M-9,66V96", CORAL) + shiny_heart(74).turn(-8).at(3, 168), (-46, -92)),
    (_letter("M0,0V98M0,44C8,88 32,104 58,98", "M-9,68V98", GOLD), (30, -92)),
    (
        _letter("M-46,50C0,42 54,46 52,86C48,140 -52,138 -52,56C-52,-14 18,-24 52,-6", "M-56,88Q-44,122 -16,131", MINT),
        (196, -92),
    ),
    (_letter("M0,184V34Q0,-2 30,0", "M-9,140V184M-9,118V117", LILAC), (320, -92)),
)


def crest():
    """What lies behind the letters."""
    posy = group(sprig(58).turn(-105), sprig(52).turn(115), daisy(22, LILAC).at(34, -4), daisy(30, WHITE))
    return group(
        flat(arch(400, 200), linear(lighten(SKY), WHITE)).at(10, -60),
        rainbow(310, 120).at(10, -60),
        flat(box(420, 70).at(10, -60), WHITE),
        soft_cloud(520).scale(1, 0.62).at(10, -84),
        soft_cloud(290).at(-270, -88),
        soft_cloud(290).mirror().at(285, -88),
        posy.at(-364, -140),
        posy.mirror().at(384, -140),
        shiny_star(34).turn(-15).at(392, 130),
        shiny_star(22, BUTTER).turn(12).at(-378, 56),
    )


def logo():
    name = group(letter.at(place) for letter, place in LETTERS).sticker(10).shadow(2, -7, 4, 0.3)
    return group(crest().sticker(6).shadow(), name, twinkle(26).at(150, 190), twinkle(18).at(-110, 150))


def app_icon():
    scene = group(
        rays(380).fade(0.6),
        rainbow(330, 120).at(0, -170),
        halo(420, WHITE, 0.6),
        soft_cloud(330).at(210, -170).both(),
        portrait().fit(600).pen(1.7).sticker(7).at(0, -92),
        shiny_heart(66, BERRY).turn(-16).sticker(5).at(190, 180),
        shiny_star(32).turn(14).sticker(5).at(-190, 182),
    )
    return shaded(box(496, r=112), linear(SKY, lighten(LILAC, 0.2)), scene, line=10, ink=lighten(VIOLET, 0.1))


@subject
def emblems(out):
    out.picture("logo.png", logo())
    out.picture("icon.png", app_icon(), 512)
    out.picture("appIcon.png", app_icon(), 512, scale=0.2)  # the watermark on photos
