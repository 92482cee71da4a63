"""Mirel's dressing room: a stage before a tall mirror, between her wardrobe and her dressing table."""

from art.cast.pets import UNICORN
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MINT, SKY, VIOLET, WHITE
from art.kit.colour import darken, lighten, linear, mix
from art.kit.drawing import flat, ground_shadow, group, halo, pattern, shaded, stroke
from art.kit.layout import Layout
from art.kit.motifs import bow, crown, daisy, gem, pearl, rose, sprig, twinkle
from art.kit.scenery import HEIGHT, WIDTH, chequered_floor, framed, potted_plant, rug, shelf, wainscot, wallpaper
from art.kit.scenery import window
from art.kit.shapes import arch, box, circle, drop, frill, heart, limb, pill, polygon, rect, symmetric
from art.kit.subject import subject
from art.scenes.dress.fittings import MIDDLE, add_finish_particles, drape, hat_stand, podium, valance
from art.wardrobe.mirel import icon

_FLOOR = 170
_FEET = (MIDDLE, 78)
_IVORY = "#FFF3E4"


def _tall_mirror():
    pane = arch(350, 530).at(0, 26)
    streaks = flat(polygon((-220, 250), (-220, 330), (220, 640), (220, 560)), WHITE, 0.2)
    glass = group(
        flat(pane, linear("#4FA5E6", "#7CCBF2", "#A8E8EA")),
        streaks,
        stroke("M-220,205L220,515M-220,20L220,330", WHITE, 14, 0.2),
        twinkle(16).scatter([(-132, 400), (138, 300)]),
    )
    bulbs = [(x, y + 10) for x, y in arch(388, 548).along(26) if y > 30]
    posy = group(sprig(44).turn(turn) for turn in (-70, 60, 170)) + rose(24, BLOSSOM) + daisy(15).at(26, -20)
    return group(
        shaded(arch(424, 578), mix(GOLD, BUTTER), glass.clip(pane), stroke(pane, darken(GOLD, 0.1), 5)),
        (halo(70, WHITE, 0.9) + pearl(10, WHITE)).scatter(bulbs),
        posy.at(176, 470).both(),
    )


def _on_hanger(number):
    gown = icon("dress", number).fit(128, 170)
    return stroke("M0,0V-16M-20,-30L0,-16L20,-30", GOLD, 4) + gown.at(0, -22 - gown.bounds.top)


def _wardrobe():
    """Open, with gowns on the rail and shoes under them."""
    gowns = group(_on_hanger(number).at(x, 390) for number, x in ((4, -58), (5, 58), (3, 0)))
    shoes = group(icon("shoes", number).fit(58, 50).at(x, 134) for number, x in ((2, -68), (5, 0), (4, 68)))
    inside = shaded(
        rect(-106, 104, 106, 420, 26),
        linear(mix(VIOLET, LILAC, 0.45), LILAC),
        stroke("M-110,390H110", GOLD, 7),
        gowns,
        stroke("M-110,180H110", _IVORY, 10),
        shoes,
    )
    drawer = shaded(box(200, 56, 16), lighten(BLOSSOM, 0.35), pearl(8, GOLD).at(52, 0).both(), bow(34, BERRY))
    body = symmetric("M0,486C50,486 62,452 124,452V40Q124,24 108,24H0")
    return group(
        ground_shadow(320),
        shaded(limb((98, 34, 16), (106, 6, 8)), GOLD).both(),
        shaded(body, _IVORY),
        stroke("M-132,450C-62,450 -50,488 0,488C50,488 62,450 132,450", BLOSSOM, 16),
        gem(32, BERRY).at(0, 450),
        inside,
        drawer.at(0, 66),
    )


def _scent(colour):
    bottle = shaded(drop(40, 50).at(0, 24), colour, flat(heart(13).at(0, 16), WHITE), gloss=True)
    return bottle + shaded(pill(14, 10).at(0, 47), GOLD) + pearl(7, darken(colour, 0.1)).at(0, 58)


def _dressing_table():
    spots = pattern(flat(circle(4), WHITE, 0.8), (-130, 0, 130, 150), 26)
    pleats = stroke("M0,130V20", darken(LILAC, 0.1), 3).repeat(5, 38).at(-76, 0)
    glass = flat(heart(150), linear("#C9ECFF", WHITE)) + stroke("M-44,10L-14,40M-34,-8L-4,22", WHITE, 8)
    lipstick = shaded(pill(11, 26).at(0, 28), BERRY) + shaded(box(17, 24, 4).at(0, 12), GOLD)
    return group(
        ground_shadow(300),
        shaded(frill(232, 122, 6).at(0, 140), LILAC, pleats, spots),
        shaded(frill(240, 26, 9).at(0, 140), CREAM),
        shaded(polygon((-30, 150), (0, 200), (30, 150), r=6), GOLD),
        (shaded(heart(184), mix(GOLD, BUTTER)) + glass).at(0, 256),
        shaded(pill(262, 22).at(0, 146), _IVORY),
        bow(52, BLOSSOM).at(0, 112),
        _scent(BLOSSOM).at(-98, 157),
        _scent(MINT).scale(0.75).at(-58, 157),
        lipstick.at(56, 157),
        crown(54).at(96, 176),
    )


def _hat_shelf(*numbers):
    hats = (hat_stand(icon("hat", number).turn(-16).fit(72, 56), 34) for number in numbers)
    return shelf(250, WHITE, LILAC) + group(hat.at(82 * (index - 1), 0) for index, hat in enumerate(hats))


def _hat_boxes():
    def hat_box(w, h, colour):
        stripes = stroke(f"M0,0V{h}", WHITE, 9, 0.55).repeat(8, 24).at(-84, 0)
        lid = shaded(box(w + 12, 20, 8).at(0, h - 4), darken(colour, 0.06))
        return shaded(box(w, h, 10).at(0, h / 2), colour, stripes) + lid

    stack = hat_box(128, 66, MINT) + hat_box(98, 54, BLOSSOM).at(4, 72) + hat_box(70, 42, BUTTER).at(-2, 132)
    return ground_shadow(170) + stack + bow(52, BERRY, tails=False).at(-2, 190)


def _stool():
    legs = shaded(limb((44, 52, 9), (52, 24, 6), (48, 2, 5)), GOLD).both()
    seat = shaded(box(136, 44, 22).at(0, 76), lighten(BERRY, 0.35), gloss=True)
    return group(ground_shadow(170), legs, shaded(frill(128, 14, 7).at(0, 62), WHITE), seat, bow(40, BUTTER).at(0, 62))


def _room():
    curtain = drape(150, 600, lighten(BERRY, 0.3))
    # Cool walls and faint furniture, so that Mirel and the menu, who are mostly pink, stand out.
    furniture = group(
        framed(UNICORN.portrait("wink"), 84, 96).at(1304, 446),
        _wardrobe().at(486, 138),
        _hat_shelf(2, 4, 5).at(1186, 560),
        _dressing_table().at(1166, 138),
    )
    return group(
        wallpaper(SKY, flat(heart(16), WHITE, 0.8), bottom=_FLOOR),
        wainscot(_FLOOR, 320),
        chequered_floor(_FLOOR),
        rug(800, 150, mix(MINT, SKY, 0.3)).at(MIDDLE, 66),
        window(170, 250, LILAC).at(190, 370).both(MIDDLE),
        furniture.pale(0.22),
        _tall_mirror().at(MIDDLE, 132),
        _hat_boxes().at(270, 96),
        _stool().at(1320, 70),
        potted_plant(190, LILAC).at(1500, 110),
        curtain.at(-10, HEIGHT).both(MIDDLE),
        valance(WIDTH + 20, lighten(BERRY, 0.3), 11).at(MIDDLE, HEIGHT),
    ).pale(0.14)


@subject
def layout(out):
    with Layout(out, "game/json/p001_mireldress.json", pictures="game/03_minigames/p001/room") as scene:
        scene.backdrop("bg", _room() + podium(440).pen(0.6).at(_FEET) + ground_shadow(250, 40).at(_FEET))
        scene.layer("model", _FEET, scale=0.88)
        add_finish_particles(scene)
