"""The pets' garden theatre, with a portrait of each pet on a rope."""

from art.cast.pets import COW, DOG, ELEPHANT, KITTY, MOUSE, SHEEP, UNICORN
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MEADOW, MINT, PEACH, RAINBOW, SKY, WHITE, WOOD
from art.kit.colour import darken, lighten, linear, mix
from art.kit.drawing import flat, ground_shadow, group, halo, shaded, stroke, tube
from art.kit.geometry import polar
from art.kit.layout import Layout
from art.kit.motifs import bow, daisy, pearl, shiny_heart, shiny_star, sprig, twinkle
from art.kit.scenery import HEIGHT, WIDTH, balloon, bunting, bush, clouds, fence, floorboards, hills, rainbow, sky, tree
from art.kit.shapes import box, circle, heart, petal, pill, scallop, star
from art.kit.subject import subject
from art.scenes.dress.fittings import MIDDLE, add_finish_particles, drape, hat_stand, podium, valance
from art.wardrobe.pet_clothes import CATEGORIES, icon

_HORNS, _HATS, _DRESSES, _SHOES = CATEGORIES
_FLOOR = 176
_FEET = (MIDDLE, 112)

# For the dressing, the game zooms in about the pivot.
_PIVOT, _ZOOM = (MIDDLE, 130), 1.5
_UNZOOM = 0.67  # a layout keeps two decimals
_FINE = (2484, 1148)  # pixels of a backdrop that stays sharp in the close-up

# (pet, colour, middle of its portrait): an arch over the pet on the stage.
_ROPES = (
    (DOG, MINT, (MIDDLE - 334, 316)),
    (COW, BLOSSOM, (MIDDLE - 246, 462)),
    (UNICORN, SKY, (MIDDLE - 140, 584)),
    (ELEPHANT, BUTTER, (MIDDLE, 626)),
    (SHEEP, LILAC, (MIDDLE + 140, 584)),
    (KITTY, SKY, (MIDDLE + 246, 462)),
    (MOUSE, PEACH, (MIDDLE + 334, 316)),
)
_ROPE_TOP = HEIGHT + 100  # a dropping rope overshoots


def _unzoomed(x, y):
    """The place that the zoom brings to this point of the screen."""
    return (_PIVOT[0] + (x - _PIVOT[0]) / _ZOOM, _PIVOT[1] + (y - _PIVOT[1]) / _ZOOM)


def _shell():
    """A fan of petals behind the stage."""

    def rib(turn):
        colour = lighten((BLOSSOM, LILAC)[abs(turn) // 22 % 2], 0.35)
        return shaded(petal(330 - abs(turn) * 1.2, 118), colour, depth=6).turn(turn)

    turns = sorted(range(-66, 67, 22), key=abs, reverse=True)
    lamps = (halo(54, WHITE) + pearl(8, BUTTER)).scatter(polar(300 - abs(turn) * 1.2, 90 + turn) for turn in turns)
    return group(map(rib, turns)) + halo(440, WHITE, 0.9).at(0, 110) + lamps


def _clothes_rail():
    outfits = (icon(_DRESSES, number).fit(86, 104).at(x, 128) for number, x in ((2, -56), (4, 56), (7, 0)))
    shoes = (icon(_SHOES, number).fit(44).at(x, 50) for number, x in ((2, -54), (4, 0), (5, 54)))
    return group(
        ground_shadow(250),
        stroke("M-102,4V158Q-102,180 -80,180H80Q102,180 102,158V4", GOLD, 8),
        shaded(pill(216, 12).at(0, 22), CREAM),
        pearl(9, BERRY).at(102, 4).both(),
        outfits,
        shoes,
    )


def _costume_trunk():
    body = box(150, 76, 12).at(0, 38)
    straps = stroke("M50,0V76", GOLD, 12).both()
    return group(
        ground_shadow(200),
        shaded(box(150, 74, 26).at(0, 104), darken(LILAC, 0.08), flat(box(126, 52, 18).at(0, 104), BLOSSOM)),
        icon(_HORNS, 2).fit(74).turn(44).at(-40, 100),
        icon(_HORNS, 4).fit(78).turn(4).at(42, 104),
        icon(_HATS, 2).fit(78).at(0, 90),
        shaded(body, LILAC, straps),
        shiny_heart(30).at(0, 42),
    )


def _garden():
    balloons = group(balloon(62, RAINBOW[i]).turn(turn, (0, -112)) for i, turn in ((0, 26), (4, -26), (2, 0)))
    return group(
        sky(),
        rainbow(560, 120).fade(0.55).at(MIDDLE, 150),
        clouds(7, (0, 430, WIDTH, 680), 200, seed=3),
        hills(300, lighten(LILAC, 0.3), 50, seed=2),
        hills(250, MEADOW, 26, seed=5),
        tree(290, BLOSSOM).at(330, 210).both(MIDDLE),
        tree(220, MINT).at(150, 210).both(MIDDLE),
        fence(WIDTH, 84, WHITE).at(MIDDLE, _FLOOR),
        bush(170).at(220, _FLOOR - 8).both(MIDDLE),
        balloons.at(1110, 400),
        stroke("M1110,288V176", CREAM, 3),
    )


def _theatre():
    red = lighten(BERRY, 0.28)
    return group(
        _garden(),
        floorboards(_FLOOR, mix(WOOD, PEACH), 70),
        _shell().at(MIDDLE, 140),
        _clothes_rail().at(520, 138),
        hat_stand(icon(_HATS, 4).turn(-24).fit(96), 130).at(1262, 140),
        hat_stand(icon(_HATS, 1).turn(-24).fit(84), 84).at(1340, 126),
        _costume_trunk().at(1126, 124),
        bunting((60, 700), (MIDDLE, 760), 60, 44).both(MIDDLE),
        drape(250, 640, red).at(-10, HEIGHT).both(MIDDLE),
        valance(WIDTH + 20, red, 11).at(MIDDLE, HEIGHT),
    ).pale(0.16)


def _rope(length):
    """Upwards from the origin, with flowers twined in."""
    line = f"M0,0V{length}"
    posy = sprig(22).turn(-60) + sprig(22).turn(120) + daisy(12, WHITE)
    flowers = posy.scatter((0, y) for y in range(130, round(length), 96))
    return tube(line, BUTTER, 8, 2) + stroke(line, darken(GOLD, 0.1), 4, dash=(3, 9)) + flowers


def _portrait_tag(pet, colour):
    mount = shaded(circle(53), linear(WHITE, lighten(colour, 0.6)), line=2)
    frame = shaded(scallop(128, count=14), colour).shadow(0, -4, 3)
    return group(frame, mount, bow(40, BERRY, tails=False).at(0, -58), pet.portrait().fit(116, 108).pen(0.6).at(0, 8))


def _chosen_mark():
    burst = shaded(star(88, 14, 0.8), linear(BUTTER, GOLD))
    trinkets = shiny_star(15).at(66, 62) + twinkle(14).at(-74, 50) + shaded(heart(24), BERRY).turn(20).at(-68, -58)
    return halo(230, WHITE) + burst + trinkets


@subject
def layout(out):
    with Layout(out, "game/json/p008_petdress.json", pictures="game/03_minigames/p008/stage") as scene:
        stage = _theatre() + podium(330, SKY, 30).pen(0.6).at(_FEET) + ground_shadow(170, 30).at(_FEET)
        scene.backdrop("bg", stage.scale(_FINE[0] / WIDTH, _FINE[1] / HEIGHT), _FINE, scale=_UNZOOM)
        scene.skeleton("pet", "game/skeleton/p007/pet001/pet001", _FEET, scale=0.46)
        scene.layer("scale_node", _PIVOT)

        mark = _chosen_mark()
        for number, (pet, colour, at) in enumerate(_ROPES, 1):
            rope = scene.sprite(f"rope{number:03}", _rope(_ROPE_TOP - at[1]), at)
            rope.sprite("choosen", mark)
            rope.sprite(f"tag{number:03}", _portrait_tag(pet, colour))

        scene.skeleton("air", "game/skeleton/common/air/air", _unzoomed(668, 462), scale=0.85 / _ZOOM)
        scene.sprite("icon", None, _unzoomed(579, 577), scale=1 / _ZOOM)
        add_finish_particles(scene, _unzoomed(0, 0), _UNZOOM)
