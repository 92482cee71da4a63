"""The ground and the sky of the map, in four seasons. All share one lie of the land, so the houses fit every one."""

from dataclasses import dataclass
from typing import Callable

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, COCOA, CORAL, CREAM, GOLD, INK, LEAF, LILAC, MEADOW, MINT
from art.kit.colour import (
    OCEAN,
    ORANGE,
    PEACH,
    RAINBOW,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    alpha,
    darken,
    lighten,
    linear,
    mix,
)
from art.kit.drawing import NOTHING, Drawing, flat, ground_shadow, group, halo, shaded, stroke
from art.kit.faces import face
from art.kit.geometry import path
from art.kit.motifs import bow, daisy, pearl, sprig, twinkle
from art.kit.scenery import bloom, bush, fence, grass, soft_cloud, strewn, sun, toadstool, tree, twinkles
from art.kit.shapes import box, circle, crescent, curve, heart, limb, oval, pebble, petal, pill, rect, scallop
from art.kit.shapes import sparkle, star, symmetric, weld
from art.kit.subject import subject
from art.scenes.hub import garden
from art.scenes.hub.plan import COTTAGES, DECORATIONS, ENTRIES, MIREL, SIZE
from art.ui import prizes

WIDTH, HEIGHT = SIZE
STRIP = HEIGHT // 4

# What lies over the strips: the clouds that carry the two sky houses, and the plants in the near corners.
_ISLAND = (-215, -85, 215, 75)
_CORNER = (-190, 0, 190, 250)
OVERLAYS = ((ENTRIES[6], _ISLAND), (ENTRIES[9], _ISLAND), ((190, 0), _CORNER), ((WIDTH - 190, 0), _CORNER))


@dataclass(frozen=True)
class Season:
    name: str
    sky: tuple  # from the top down
    mountains: str
    ground: tuple  # far, near
    road: str
    water: str
    foliage: tuple
    cloud: str
    lamp: Drawing  # the sun or the moon
    tree: Callable  # (height, colour)
    plant: Callable  # (index)
    flower: Callable  # (index), for the beds
    landmark: Drawing
    heavens: Drawing = NOTHING
    air: Drawing = NOTHING


def _fir(h, colour):
    def tier(w, y):
        bough = symmetric("M0,70Q16,34 50,6Q52,-4 36,-2Q26,-12 16,-4Q8,-12 0,-10").scale(w / 100, w / 130 + 0.3)
        snow = flat(scallop(w * 0.8, w * 0.56, 8).at(0, w * 0.5 + 14), WHITE)
        return shaded(bough, colour, snow).at(0, y)

    trunk = shaded(box(20, 50, 6).at(0, 22), lighten(COCOA, 0.15))
    return group(ground_shadow(140), trunk, tier(160, 40), tier(126, 104), tier(90, 164)).scale(h / 235)


def _lantern_tree(h, colour):
    lights = (halo(54, BUTTER, 0.9) + flat(star(9), "#FFF6C9")).scatter([(-56, 176), (6, 150), (58, 170), (-4, 232)])
    return tree(h, colour, None) + lights.scale(h / 278)


def _pumpkin(w):
    lobes = (shaded(oval(50, 66).at(x, 33), ORANGE, line=2, ink=CORAL) for x in (-24, 24, 0))
    return group(ground_shadow(120), stroke("M0,62Q0,78 12,82", LEAF, 8), lobes).scale(w / 100)


def _snowman():
    ball = linear(WHITE, "#E6EEFF")
    scarf = shaded(pill(66, 15).at(0, 72), BERRY) + shaded(box(15, 36, 5).turn(12).at(20, 54), BERRY)
    hat = shaded(symmetric("M0,152Q28,148 29,120H0"), VIOLET) + flat(circle(9).at(0, 155), BLOSSOM)
    arms = stroke("M36,52L66,74M56,66L70,62", COCOA, 4).both()
    buttons = flat(circle(3.5), INK, 0.6).scatter([(0, 46), (0, 30)])
    body = shaded(circle(42).at(0, 38), ball) + shaded(circle(32).at(0, 100), ball)
    return group(ground_shadow(130), arms, body, buttons, face(52).at(0, 102), scarf, hat)


def _spring_plant(index):
    colour = (WHITE, BLOSSOM, BUTTER, LILAC, BERRY)[index % 5]
    return (bloom(40, colour, index % 4 == 0), grass(18, alpha(LEAF, 0.5)), daisy(9, colour))[index % 3]


def _autumn_plant(index):
    leaf = sprig(24, (CORAL, ORANGE, CHERRY, GOLD)[index % 4]).turn(index * 67)
    return toadstool(30, CHERRY) if index % 9 == 0 else (leaf, grass(18, alpha(ORANGE, 0.55)))[index % 2]


def _night_plant(index):
    colour = (BUTTER, SKY, BLOSSOM)[index % 3]
    glowing = halo(60, colour, 0.6).at(0, 26) + bloom(36, lighten(colour), True)
    return glowing if index % 4 == 0 else grass(18, alpha(MINT, 0.35))


def _winter_plant(index):
    drift = stroke("M-22,0Q-8,12 4,3Q14,9 24,0", "#C5D8F7", 3)
    return bloom(30, SKY, True) if index % 7 == 0 else (drift, flat(sparkle(8), "#BFD9FF"))[index % 2]


def _moon():
    return halo(380, BUTTER, 0.55) + shaded(crescent(66), BUTTER) + face(52, eyes_mood="shut").turn(-20).at(-30, -22)


def _aurora():
    veils = (
        stroke(curve((-50, y), (380, y + 90), (830, y - 10), (1260, y + 100), (1720, y + 20)), colour, 70, 0.45)
        for y, colour in ((1900, BLOSSOM), (1830, MINT), (1760, WHITE))
    )
    return group(veils).blur(22)


def _specks(count, speck, seed, top=HEIGHT):
    places = enumerate(strewn(count, (0, 0, WIDTH, top), seed))
    return group(speck.scale((1, 0.6, 0.8)[index % 3]).at(place) for index, place in places)


_SKY_AREA = (0, 1560, WIDTH, HEIGHT)

SEASONS = (
    Season(
        "spring",
        sky=("#74C6F7", "#B5E4FC", "#FFE9F3"),
        mountains="#C9B6F4",
        ground=("#A9E8C6", "#A2DD7C"),
        road="#FFEBD2",
        water="#8FD9FB",
        foliage=(BLOSSOM, "#7DD6A4", "#FFC4DC", LILAC),
        cloud=LILAC,
        lamp=sun(52),
        tree=tree,
        plant=_spring_plant,
        flower=lambda i: bloom(40, (BERRY, BUTTER, WHITE, LILAC, BLOSSOM)[i % 5], i % 2 == 0),
        landmark=group(toadstool(84).at(-16, 0), toadstool(52, VIOLET).at(38, -6)),
    ),
    Season(
        "autumn",
        sky=("#B79BEF", "#FFAFC6", "#FFE2A0"),
        mountains="#E79BC0",
        ground=("#FFD39A", "#F0D272"),
        road="#FFF5E2",
        water="#9FD8E8",
        foliage=(ORANGE, CORAL, GOLD, "#F2788C"),
        cloud=BERRY,
        lamp=halo(620, GOLD, 0.6) + sun(62),
        tree=lambda h, colour: tree(h, colour, CHERRY),
        plant=_autumn_plant,
        flower=lambda i: _pumpkin(30)
        if i % 4 == 3
        else stroke("M0,0V30", LEAF, 3) + daisy(13, BUTTER, COCOA, 9).at(0, 32),
        landmark=group(_pumpkin(92).at(-14, 0), _pumpkin(56).at(44, -10)),
        air=_specks(46, sprig(20, CORAL).turn(130).pen(0), 4),
    ),
    Season(
        "night",
        sky=("#2C2670", "#5646A8", "#C48AD0"),
        mountains="#6A5CBC",
        ground=("#6677C8", "#4C8FB4"),
        road="#BDB6EE",
        water="#86C8F5",
        foliage=("#8E7BE0", "#4FB2BE", "#C585D8", "#5F8FE0"),
        cloud=VIOLET,
        lamp=_moon(),
        tree=_lantern_tree,
        plant=_night_plant,
        flower=lambda i: _night_plant(4 * i),
        landmark=group(halo(220, SKY, 0.7).at(0, 46), toadstool(84, SKY).at(-16, 0), toadstool(52, BLOSSOM).at(38, -6)),
        heavens=twinkles(60, _SKY_AREA, 11, BUTTER, 2) + twinkles(90, _SKY_AREA, 4, WHITE, 3),
        air=_specks(70, halo(34, BUTTER, 0.8) + flat(circle(2.6), WHITE), 5, 1500),
    ),
    Season(
        "winter",
        sky=("#8FA9F0", "#BFDDFB", "#FBEAF8"),
        mountains="#A9BDF0",
        ground=("#D9E4FC", "#E4F0FF"),
        road="#E3D5F7",
        water="#A8E6F5",
        foliage=(TEAL, "#79BFE8", "#7CCFB0", "#A9A4EE"),
        cloud=OCEAN,
        lamp=halo(360, WHITE, 0.8) + shaded(circle(50), "#FFF3C4", face(76, eyes_mood="shut")),
        tree=_fir,
        plant=_winter_plant,
        flower=lambda i: flat(scallop(44, 20, 7), WHITE) + (daisy(10, CHERRY) if i % 2 else pearl(5, CHERRY)).at(0, 8),
        landmark=_snowman(),
        heavens=_aurora(),
        air=_specks(170, stroke("M0,-8V8", WHITE, 2.6).around(3), 6),
    ),
)


def _sky(season):
    clouds = ((130, 1930, 260), (330, 1790, 150), (690, 1990, 190), (1230, 2010, 230), (1420, 1760, 200))
    clouds += ((1580, 1930, 240), (60, 1700, 170))
    opacity = 0.3 if season.name == "night" else 0.85
    return group(
        flat(rect(0, 1400, WIDTH, HEIGHT), linear(*season.sky)),
        season.heavens,
        season.lamp.scale(0.9).at(835, 1880),
        (soft_cloud(w, season.cloud).fade(opacity).at(x, y) for x, y, w in clouds),
    )


def _mountains(season):
    def peak(x, w, h, haze):
        form = symmetric("M0,1C.07,1 .12,.84 .22,.6Q.36,.2 .56,0H0").scale(w, h)
        colour = mix(season.mountains, season.sky[-1], haze)
        cap = flat(scallop(w * 0.42, h * 0.56, 9).at(0, h * 0.98), lighten(colour, 0.7))
        body = shaded(form, linear(colour, mix(colour, season.sky[-1], 0.55)), cap, depth=w * 0.05)
        return body.at(x, 1400)

    far = ((20, 480, 260), (400, 460, 220), (700, 420, 200), (1010, 460, 230), (1330, 420, 210), (1650, 480, 270))
    return group((peak(*place, 0.45) for place in far), peak(210, 520, 300, 0), peak(1470, 540, 310, 0))


_RIDGES = (
    ((-40, 1470), (220, 1440), (520, 1480), (835, 1520), (1150, 1470), (1440, 1445), (1700, 1490)),
    ((-40, 1340), (230, 1310), (520, 1255), (835, 1225), (1150, 1255), (1440, 1335), (1700, 1320)),
    ((-40, 770), (240, 800), (560, 745), (835, 770), (1120, 745), (1440, 810), (1700, 770)),
    ((-40, 470), (230, 440), (520, 395), (835, 410), (1150, 395), (1440, 450), (1700, 480)),
)


def _terraces(season):
    """From the farthest, each paler at its ridge so that it stands off the one behind."""
    for index, points in enumerate(_RIDGES):
        colour = mix(*season.ground, index / (len(_RIDGES) - 1))
        foot = _RIDGES[index + 1][3][1] - 80 if index + 1 < len(_RIDGES) else 0
        ridge = curve(*points)
        slope = path(f"{ridge.svg()}V{foot}H-40Z")
        yield flat(slope, linear(lighten(colour, 0.28), (0.55, colour), mix(colour, season.foliage[1], 0.3)))
        yield stroke(ridge, lighten(colour, 0.55), 12, 0.6).clip(slope)


def _river(season):
    bed = limb((-60, 935, 40), (240, 895, 44), (560, 905, 36), (835, 905, 34), (1060, 895, 46), (1400, 925, 42),
               (1730, 900, 50))  # fmt: skip
    ripple = stroke("M-20,0Q-10,7 0,0Q10,-7 20,0", WHITE, 3, 0.7)
    ripples = ripple.scatter((x, 905 + 16 * (-1) ** i) for i, x in enumerate(range(40, WIDTH, 95)))
    lily = flat(oval(46, 20), mix(season.foliage[1], LEAF)) + daisy(11, lighten(BLOSSOM)).at(0, 7)
    return group(
        stroke(bed, lighten(season.road, 0.2), 16),
        flat(bed, linear(darken(season.water, 0.08), lighten(season.water, 0.25))),
        ripples.clip(bed),
        lily.scatter([(170, 895), (420, 888), (655, 902), (1290, 912), (1540, 915)]),
    )


def _bridge():
    planks = (shaded(box(112 - 2 * i, 17, 5).at(0, 15 * i), lighten(WOOD, 0.25 + 0.12 * (i % 2))) for i in range(7))
    rail = stroke("M60,8Q70,66 54,108", CREAM, 8) + shaded(pill(13, 34), WHITE).scatter([(54, 98), (63, 56), (60, 6)])
    return group(reversed(list(planks)), rail.both()).at(835, 858)


def _plaza(season):
    """Where Mirel and her visitor stand: a flower laid in the paving."""
    petals = (flat(petal(170, 92).at(0, 30), mix(WHITE, RAINBOW[i % 6], 0.5)).turn(30 * i) for i in range(12))
    mosaic = group(
        flat(scallop(640, count=30), mix(season.road, BERRY, 0.28)),
        flat(circle(288), lighten(season.road, 0.6)),
        flat(heart(44).at(0, 246), mix(season.road, BERRY, 0.4)).around(18),
        group(petals).fade(0.85),
        flat(circle(44), BUTTER),
    )
    return mosaic.scale(1.06, 0.32).at(840, 200)


def _roads(season):
    lanes = (
        limb((835, -40, 120), (835, 120, 90)),
        limb((835, 240, 70), (868, 350, 52), (822, 460, 44), (835, 560, 42), (835, 870, 40)),
        limb((720, 250, 44), (640, 340, 40), (548, 410, 36), (528, 540, 34)),
        limb((950, 250, 44), (1040, 335, 40), (1126, 410, 36), (1142, 540, 34)),
        limb((835, 950, 42), (868, 1100, 34), (800, 1190, 30), (835, 1320, 32)),
        limb((578, 1000, 26), (700, 985, 22), (835, 1020, 24), (970, 985, 22), (1092, 1000, 26)),
        limb((815, 1240, 18), (720, 1275, 17), (590, 1268, 17), (490, 1315, 20)),
        limb((820, 1240, 18), (950, 1280, 17), (1080, 1272, 17), (1185, 1322, 20)),
    )
    roads = weld(*lanes, oval(740, 240).at(840, 198), oval(250, 110).at(835, 1035), oval(250, 84).at(DECORATIONS[3]))
    cobbles = (
        flat(pebble(30, 15, index), darken(season.road, 0.09), 0.6).at(place)
        for index, place in enumerate(strewn(420, (460, 0, 1300, 1370), 9))
    )
    trails = (
        curve((480, 470), (390, 490), (290, 520), (222, 580)),
        curve((1195, 470), (1300, 500), (1380, 545), (1420, 605)),
        curve((440, 975), (330, 1060), (240, 1100), (205, 1165)),
        curve((1235, 975), (1340, 1080), (1410, 1130), (1425, 1200)),
    )
    stone = shaded(pebble(38, 20, 3), season.road, depth=3)
    return group(
        (stone.scatter(trail.along(7)) for trail in trails),
        stroke(roads, darken(season.road, 0.1), 9),
        flat(roads, season.road),
        group(cobbles).clip(roads),
        _plaza(season),
        ground_shadow(190, 40).at(MIREL).at(0, 6),
    )


def _waterfall(season):
    """It feeds the river from the left."""
    rock = mix(season.mountains, WHITE, 0.25)
    rocks = ((-62, 40, 96, 110), (64, 34, 90, 96), (-44, 128, 92, 110), (48, 122, 88, 116), (0, 170, 130, 70))
    cliff = (
        shaded(pebble(w, h, i), mix(rock, VIOLET, 0.08 * (i % 3))).at(x, y) for i, (x, y, w, h) in enumerate(rocks)
    )
    moss = flat(scallop(170, 46, 10).at(0, 196), season.ground[0])
    streaks = stroke("M-16,176V0M2,186V0M19,166V0", WHITE, 4, 0.75, dash=(34, 22))
    fall = flat(symmetric("M0,204Q28,204 30,170L38,0H0"), linear(season.water, lighten(season.water, 0.5)))
    spray = flat(scallop(130, 40, 11), WHITE) + flat(circle(5), WHITE).scatter([(-56, 30), (50, 34), (70, 18)])
    return group(cliff, moss, fall, streaks, spray).at(92, 945)


def _lamp_post(season):
    is_lit = season.name in ("night", "autumn")
    lantern = shaded(heart(30), "#FFF6C9" if is_lit else lighten(BLOSSOM, 0.3), ink=GOLD, line=2.5)
    post = stroke("M0,0V84", WHITE, 6) + shaded(pill(22, 10), WHITE) + bow(26, LILAC).at(0, 68)
    return group(ground_shadow(50), is_lit and halo(190, BUTTER, 0.75).at(0, 96), post, lantern.at(0, 98))


def _flower_bed(season, w, seed):
    mound = shaded(scallop(w, w * 0.3, 12).at(0, 6), mix(season.foliage[1], season.ground[1], 0.35), depth=6)
    places = enumerate(strewn(round(w / 14), (-w * 0.4, -w * 0.05, w * 0.4, w * 0.11), seed))
    return mound + group(season.flower(index).at(place) for index, place in places)


# (x, y, height)
_TREES = (
    *((x, 1440 + 14 * (i % 3), 84 + 14 * (i % 2)) for i, x in enumerate((40, 120, 300, 665, 1020, 1350, 1530, 1620))),
    *((90, 1320, 150), (310, 1330, 130), (1385, 1350, 130), (1590, 1330, 160), (385, 1200, 130)),
    *((1300, 1160, 150), (1600, 1110, 200), (262, 990, 130), (1400, 1000, 160), (1520, 985, 120), (705, 1190, 96)),
    *((965, 1200, 100), (70, 720, 190), (350, 700, 150), (682, 700, 130), (990, 700, 130), (1325, 700, 160)),
    *((1600, 700, 200), (90, 430, 250), (1580, 420, 260), (262, 365, 170), (1425, 375, 180)),
)
_BUSHES = ((360, 575, 80), (1315, 570, 80), (130, 590, 90), (1545, 600, 90))
_BUSHES += ((1285, 985, 76), (1185, 1400, 110), (320, 1150, 60), (1530, 1190, 66))

_BEDS = ((730, 440, 100), (960, 445, 110), (470, 112, 170), (1210, 112, 130))
_BEDS += ((700, 1120, 90), (975, 1130, 80), (1510, 830, 150), (170, 820, 150), (1050, 1215, 110), (610, 1400, 90))
_LAMPS = ((748, 955), (922, 955), (1050, 1350), (1320, 1330), (330, 470), (1345, 490))


def _greenery(season):
    def colour(index):
        return season.foliage[index % len(season.foliage)]

    things = [(y, season.tree(h, colour(index)).at(x, y)) for index, (x, y, h) in enumerate(_TREES)]
    things += [(y, bush(w, colour(1), lighten(colour(0))).at(x, y)) for x, y, w in _BUSHES]
    things += [(y + 14, fence(230, 38).at(x, y + 14)) for x, y in COTTAGES]
    things += [(y, _flower_bed(season, w, x).at(x, y)) for x, y, w in _BEDS]
    things += [(y, _lamp_post(season).at(x, y)) for x, y in _LAMPS]
    things += [(385, garden.bench().at(425, 385)), (385, garden.beehive().at(1262, 385))]
    things += [(290, garden.picnic().at(190, 290)), (300, garden.pond(season.water, season.road).at(1490, 300))]
    things += [(190, season.landmark.scale(0.8).at(1405, 190)), (1080, season.landmark.scale(0.7).at(1295, 1070))]
    return group(thing for _, thing in sorted(things, key=lambda pair: -pair[0]))


def _plants(season):
    """In clumps of one kind, with open lawn between them."""

    def clump(index):
        shoots = ((-19, 7, 0.75), (21, 4, 0.85), (0, 0, 1))[index % 4 % 3 :]
        return group(season.plant(index).scale(size).at(x, y) for x, y, size in shoots)

    places = enumerate(strewn(170, (0, 20, WIDTH, 1420), 1))
    return group(clump(index).scale(1.15 - y / 2600).at(x, y) for index, (x, y) in places)


def land(season):
    lawns = (halo(420, lighten(season.ground[1], 0.6), 0.55, 130).at(ENTRIES[game]) for game in (1, 2, 3, 4, 5, 7, 8))
    return group(
        _sky(season),
        _mountains(season),
        _terraces(season),
        lawns,
        _plants(season),
        _roads(season),
        _river(season),
        _waterfall(season),
        _bridge(),
        _greenery(season),
        season.air,
    ).pen(0)


def _island(season):
    puffs = ((-168, 4, 38), (-122, 22, 48), (-112, -26, 40), (-48, -34, 46), (24, -36, 44), (94, -28, 42))
    puffs += ((122, 20, 50), (170, -2, 36))
    form = weld(oval(300, 120), *(circle(r).at(x, y) for x, y, r in puffs))
    curls = stroke("M-22,6Q0,-14 22,6", lighten(season.cloud, 0.5), 3).scatter([(-158, 0), (156, -4), (-50, -56)])
    return shaded(form, linear((0.3, WHITE), lighten(season.cloud, 0.7)), curls, line=1.5, ink=lighten(season.cloud))


def _corner(season):
    leaves = group(sprig(170 - abs(turn), mix(season.foliage[1], MEADOW, 0.2)).turn(turn) for turn in (-50, -22, 8))
    flowers = (bloom(h, season.foliage[i]).turn(-8 * i).at(x, 20) for i, h, x in ((0, 215, -130), (3, 165, -50)))
    return group(leaves.at(-120, 30), flowers, bush(300, season.foliage[1], PEACH).at(-40, -6)).pen(0.4)


def _vignette(season):
    """The season in a nutshell."""
    scene = group(
        flat(box(110), linear(*season.sky)),
        season.lamp.scale(0.24).at(24, 24),
        flat(oval(130, 70).at(36, -40), season.ground[0]),
        flat(oval(150, 70).at(-26, -46), season.ground[1]),
        season.tree(70, season.foliage[0]).pen(0.5).at(-20, -34),
        season.landmark.fit(34).pen(0.4).at(25, -28),
    )
    return shaded(box(100, r=24), WHITE, scene, ink=VIOLET)


def strip_path(number, index):
    return f"game/02_main/bg/{number:03}/{number:03}_{index:02}.png"


def overlay_path(number, index):
    return f"game/02_main/bg/{number:03}/{number:03}_s_{index:02}.png"


@subject(each=SEASONS)
def backgrounds(out, season):
    number = SEASONS.index(season) + 1
    whole = land(season).render(box=(0, 0, *SIZE)).convert("RGB")
    overlays = (_island(season), _island(season).mirror(), _corner(season), _corner(season).mirror())
    for index, (overlay, (_, frame)) in enumerate(zip(overlays, OVERLAYS), 1):
        out.picture(
            strip_path(number, index), whole.crop((0, HEIGHT - STRIP * index, WIDTH, HEIGHT - STRIP * (index - 1)))
        )
        out.picture(overlay_path(number, index), overlay, box=frame)
    out.picture(f"game/02_main/bgicon/{number:03}.png", _vignette(season), 110)


@subject
def category_icon(out):
    easel = _vignette(SEASONS[0]).scale(0.78).turn(6) + twinkle(12, GOLD).at(32, 32)
    out.picture("game/02_main/mainicon/bg.png", easel, 90)


@subject
def prize(out):
    """The third landscape is won in the horoscope."""
    out.picture(f"{prizes.FOLDER}/p002_bg_3.png", prizes.rosette(_vignette(SEASONS[2]).fit(190)), 320)
