"""The nine entries and the four cottages, in any style. Each stands on the origin, and its form tells its game."""

from art.cast.mirel_figure import Look, portrait
from art.cast.pet_plan import FACE_CENTRE
from art.cast.pets import MOUSE, SHEEP, UNICORN
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MINT, NIGHT, RAINBOW, SILVER, SKY, VIOLET, WHITE
from art.kit.colour import darken, lighten, linear, radial
from art.kit.drawing import flat, ground_shadow, group, halo, shaded, stroke, tube
from art.kit.geometry import path
from art.kit.motifs import bow, bubble, crown, shiny_heart, shiny_star, twinkle
from art.kit.shapes import arch, box, circle, crescent, drop, pill, polygon, polyline, rect, scallop, star
from art.kit.shapes import symmetric
from art.kit.subject import subject
from art.kit.widgets import ribbon
from art.scenes.hub import emblems
from art.scenes.hub.styles import STYLES
from art.wardrobe.mirel import icon

COTTAGE_FRAME = (-115, -20, 115, 260)
SIGN_Y = -13
MENU_ICON = 110


def frame(game):
    """The same in every style, since a style only swaps pictures."""
    return (-190, -58, 190, 430) if game == 2 else (-153, -58, 153, 316)


def _spire(w, h):
    return symmetric("M0,1Q.03,1 .05,.93C.14,.55 .3,.25 .5,.06Q.52,0 .44,0H0").scale(w, h)


def _dome(w, h):
    return symmetric("M0,1C.34,1 .44,.6 .46,.3Q.47,.12 .52,.06Q.52,0 .44,0H0").scale(w, h)


def _tower(style, w, h, tone, spire=None):
    spire = spire or w * 1.2
    return group(
        style.wall(rect(-w / 2, 0, w / 2, h, 5), tone),
        style.window(w * 0.32, w * 0.5).at(0, h - 28 - w * 0.3),
        style.roof(_spire(w + 26, spire).at(0, h), tone),
        style.eaves(w + 14).at(0, h),
        style.finial().at(0, h + spire - 6),
    )


def _showcase(shape, colour, *inside):
    """A lit opening in a golden frame."""
    return tube(shape, GOLD, 11) + shaded(shape, radial(WHITE, lighten(colour, 0.35)), inside, line=2, depth=0)


def _head(pet, scale, mood="open"):
    return pet.portrait(mood).at(0, -FACE_CENTRE[1]).scale(scale).pen(0.6)


def boutique(style):
    curtains = shaded("M0,215C20,160 50,140 78,128Q62,70 70,10H90V215Z", BERRY, line=2).both()
    gown = icon("dress", 1).fit(140, 156).pen(0.6).at(0, 96)
    hanger = tube("M0,168V182C14,184 10,198 0,196", GOLD, 3.5, 1.4)
    return group(
        style.wall(rect(-116, 0, 116, 165, 8), 0),
        style.roof(_dome(262, 98).at(0, 158), 0),
        style.eaves(250).at(0, 160),
        _showcase(arch(156, 196).at(0, 14), LILAC, curtains, hanger, gown),
        bow(58, BUTTER).at(0, 214),
        crown(78).at(0, 274),
        style.garden().at(114, 0).both(),
    )


def castle(style):
    flag = tube("M0,0V44", GOLD, 3, 1.4) + shaded("M2,44Q16,50 26,40Q36,32 50,36Q38,24 26,26Q14,28 2,22Z", BERRY)
    keep = group(
        style.wall(rect(-52, 100, 52, 262, 5), 2),
        style.roof(_spire(134, 116).at(0, 262), 0),
        style.eaves(120).at(0, 262),
        flag.at(0, 372),
        tube(circle(23), style.trim, 7, 2).at(0, 208),
        shaded(circle(23), lighten(BLOSSOM), shiny_heart(28), line=1.5).at(0, 208),
    )
    battlements = shaded(box(24, 28, 5), style.trim).repeat(5, 38).at(-76, 150)
    return group(
        _tower(style, 50, 214, 2, 76).at(82, 0).both(),
        keep,
        battlements,
        style.wall(rect(-104, 0, 104, 144, 4), 0),
        style.eaves(204).at(0, 140),
        style.door(70, 98),
        style.window(22, 36).at(68, 70).both(),
        _tower(style, 70, 150, 1).at(132, 0).both(),
        style.garden().at(150, -2).both(),
    )


def _photo(subject_, colour):
    view = box(62, 58, 3).at(0, 7)
    return shaded(box(76, 86, 6), WHITE, flat(view, colour), subject_.at(0, 2).clip(view), depth=2)


def album(style):
    """A camera, with its photos sticking out."""
    body = rect(-128, 0, 128, 172, 34)
    mirel = portrait("open", "open", Look()).fit(150).pen(0.6).at(0, -14)
    lens = shaded(circle(76), darken(style.colour(1), 0.2)) + _showcase(circle(58), SKY, mirel)
    return group(
        _photo(_head(UNICORN, 0.1), lighten(BLOSSOM)).turn(20).at(-70, 216),
        _photo(_head(SHEEP, 0.1, "happy"), lighten(MINT)).turn(-16).at(58, 226),
        shaded(box(40, 30, 9).at(94, 178), BERRY, gloss=True),
        style.roof(polygon((-62, 165), (-40, 212), (40, 212), (62, 165), r=14), 1),
        style.wall(body, 1, style.roof(rect(-140, 126, 140, 180), 1)),
        style.eaves(250).at(0, 126),
        shaded(box(40, 24, 8), BUTTER, gloss=True).at(-92, 150),
        twinkle(24).at(-102, 158),
        lens.at(0, 88),
        style.garden().scale(0.9).at(116, 0).both(),
    )


def bakery(style):
    """A cupcake."""
    pleats = group(
        stroke(polyline((x, 0), (x * 1.22, 130)), darken(style.walls[1], 0.2), 3) for x in range(-75, 76, 30)
    )
    frosting = path(
        "M-112,118C-146,124 -136,186 -88,196Q0,224 88,196C136,186 146,124 112,118Q96,92 70,114Q48,84 22,112"
        "Q0,96 -22,112Q-48,84 -70,114Q-96,92 -112,118Z"
    )
    sprinkles = group(
        shaded(pill(17, 7), RAINBOW[(i + 1) % 6], line=1).turn(50 * i + 20).at(x, 152 + 17 * (-1) ** i)
        for i, x in enumerate(range(-102, 103, 29))
    )
    cream = group(
        shaded(pill(176, 48).at(0, 204), CREAM),
        shaded(
            "M-52,216C-74,222 -62,250 -30,252Q-6,256 4,272Q14,256 36,250C68,246 70,220 50,216Q0,206 -52,216Z", CREAM
        ),
    )
    return group(
        style.wall(polygon((-92, 0), (92, 0), (114, 130), (-114, 130), r=12), 1, pleats),
        style.door(52, 78),
        style.window(30).at(66, 62).both(),
        style.frosting(frosting),
        sprinkles,
        emblems.candle(66, MINT).turn(14).at(-74, 206),
        emblems.candle(66, LILAC).turn(-14).at(74, 206),
        cream,
        emblems.cherry(19).at(2, 268),
        style.garden().at(112, 0).both(),
    )


def spa(style):
    face = emblems.pampered_face().at(0, -FACE_CENTRE[1]).scale(0.27).pen(0.7).at(0, -14)
    return group(
        style.wall(symmetric("M0,200H92C122,140 120,50 100,0H0"), 2),
        style.roof(_spire(256, 92).at(0, 188), 3),
        style.eaves(232).at(0, 190),
        style.finial().at(0, 274),
        shaded(scallop(196, 196, 18), style.trim).at(0, 102),
        _showcase(circle(80), BLOSSOM, face).at(0, 102),
        emblems.brush(176).turn(-9).at(108, 6),
        style.garden().at(114, 0),
        emblems.palette(96).turn(24).at(-100, 38),
    )


def wing_tower(style):
    flier = _head(MOUSE, 0.115).at(0, -6)
    return group(
        emblems.wing(BLOSSOM, SKY).scale(0.9, 1.04).at(14, 134).both(),
        style.wall(polygon((-50, 0), (50, 0), (40, 186), (-40, 186), r=6), 0),
        style.door(42, 62),
        _showcase(circle(33), MINT, flier).at(0, 120),
        (tube("M2,0Q8,32 30,40", GOLD, 3.5, 1.5) + shiny_star(11).at(33, 41)).at(2, 240).both(),
        style.roof(_dome(112, 66).at(0, 182), 1),
        style.eaves(100).at(0, 184),
        style.garden().scale(0.8).at(72, 0).both(),
    )


def bathhouse(style):
    pipe = tube("M116,90V236C116,292 50,296 44,262", SILVER, 10)
    rose = shaded(_dome(70, 34), GOLD, gloss=True).turn(-22).at(38, 240)
    rain = shaded(drop(9), SKY, line=1.2).turn(-16).scatter([(2, 232), (24, 220), (48, 214), (56, 196)])
    bubbles = group(bubble(r).at(x, y) for r, x, y in ((25, -108, 232), (15, -66, 270), (11, -124, 280)))
    return group(
        pipe,
        style.finial().at(84, 274),
        emblems.bather().at(-22, 14),
        rain,
        rose,
        bubbles,
        emblems.foam(256, 66).at(0, 106),
        emblems.duck(64).at(86, 150),
        emblems.tub_feet(),
        style.roof(emblems.TUB, 2),
        style.eaves(250).at(0, 92),
        style.garden().scale(0.85).at(120, 0).both(),
    )


def pet_parlour(style):
    """A kennel, with its owner showing off in the doorway."""
    gable = path("M0,282Q40,236 136,172Q150,146 120,142Q50,184 0,226Q-50,184 -120,142Q-150,146 -136,172Q-40,236 0,282Z")
    badge = shaded(scallop(68, 68, 12), BERRY) + emblems.paw(40)
    return group(
        style.wall(polygon((-108, 0), (108, 0), (108, 170), (0, 250), (-108, 170), r=8), 2),
        style.eaves(104).turn(-33).at(76, 176).both(),
        style.roof(gable, 1),
        _showcase(arch(146, 178).at(0, 10), SKY),
        emblems.dressed_pet().scale(0.215).pen(0.65).at(0, 14),
        badge.at(0, 262),
        style.garden().at(112, 0).both(),
    )


def observatory(style):
    """Its dome is a crystal ball."""
    stars = ((-58, -8), (-40, 34), (-8, 58), (34, 52), (58, 16))
    heavens = group(
        stroke(polyline(*stars), WHITE, 2, 0.7),
        flat(star(9), BUTTER).scatter(stars),
        halo(110, BUTTER, 0.5),
        shaded(crescent(32), BUTTER).at(0, -2),
        flat(circle(2), WHITE).scatter([(-66, 30), (46, -26), (-38, -36), (14, 72), (70, -8)]),
    )
    telescope = group(
        shaded(polygon((0, -9), (70, -15), (70, 15), (0, 9), r=3), style.colour(1)),
        shaded(box(14, 38, 5).at(72, 0), GOLD),
    )
    return group(
        telescope.turn(38).at(66, 204),
        shaded(circle(90), linear(NIGHT, VIOLET, BLOSSOM), heavens, gloss=True).at(0, 190),
        style.wall(polygon((-96, 0), (96, 0), (84, 100), (-84, 100), r=8), 1),
        style.door(44, 62),
        style.window(26).at(58, 44).both(),
        style.roof(polygon((-106, 96), (106, 96), (74, 130), (-74, 130), r=10), 1),
        style.eaves(200).at(0, 97),
        shiny_star(19).turn(15).at(-108, 250),
        shiny_star(11, BLOSSOM).at(-124, 204),
        style.garden().scale(0.85).at(106, 0).both(),
    )


HOUSES = dict(enumerate((boutique, castle, album, bakery, spa, wing_tower, bathhouse, pet_parlour, observatory), 1))


def entry(style, game):
    """With a blank sign for its name."""
    sign = ribbon(168, 44, style.sign_colour).at(0, SIGN_Y)
    return group(ground_shadow(300, 56), HOUSES[game](style), sign)


def _round_cottage(style, tone):
    return group(
        style.wall(symmetric("M0,110H62Q80,50 68,0H0"), tone),
        style.door(40, 62).at(-20, 0),
        style.window(26).at(38, 52),
        shaded(box(24, 50, 5).at(46, 172), style.trim),
        style.roof(_dome(190, 92).at(0, 100), tone),
        style.eaves(176).at(0, 102),
        style.finial().at(0, 188),
        style.garden().scale(0.8).at(72, 0),
    )


def _tall_cottage(style, tone):
    return group(
        style.wall(rect(0, 0, 84, 66, 5), tone + 1),
        style.window(22).at(52, 28),
        style.roof(polygon((0, 62), (98, 62), (76, 106), (0, 106), r=8), tone + 1),
        _tower(style, 84, 128, tone, 90).at(-22, 0),
        style.door(32, 44).at(-22, 0),
        style.garden().scale(0.8).at(-74, 0),
    )


def cottage(style, number):
    house = (_round_cottage, _tall_cottage, _tall_cottage, _round_cottage)[number - 1](style, number + 1)
    return ground_shadow(210, 36) + house.pen(0.55)


def entry_path(style_number, game):
    return f"game/02_main/building/{style_number:03}/p{game:03}.png"


def cottage_path(style_number, number):
    return f"game/02_main/building/{style_number:03}/{style_number:03}_{number:02}.png"


@subject(each=STYLES)
def buildings(out, style):
    number = STYLES.index(style) + 1
    for game in HOUSES:
        out.picture(entry_path(number, game), entry(style, game), box=frame(game))
    for index in range(1, 5):
        out.picture(cottage_path(number, index), cottage(style, index), box=COTTAGE_FRAME)
    out.icon(f"game/02_main/buildingicon/{number:03}.png", _round_cottage(style, 0).pen(0.7), MENU_ICON)


@subject
def category_icon(out):
    out.icon("game/02_main/mainicon/building.png", castle(STYLES[0]).pen(0.5), 90, margin=1)
