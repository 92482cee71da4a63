"""The last step: a party table for two, and the dialog that says that it is full."""

from art.cast.pets import PETS
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MEADOW, MINT, PLUM, SKY, WHITE
from art.kit.colour import darken
from art.kit.drawing import flat, ground_shadow, group, pattern, shaded, stroke, tube
from art.kit.effects import CONFETTI, CONFETTI_CANNON, FIREWORK
from art.kit.layout import CENTRE, Layout
from art.kit.motifs import bow
from art.kit.scenery import balloon, bunting, chequered_floor, fairy_lights, framed, potted_plant, wainscot, wallpaper
from art.kit.scenery import window
from art.kit.shapes import arch, frill, heart, oval, pill, polygon, rect, scallop
from art.kit.subject import subject
from art.kit.widgets import panel, round_button
from art.scenes.cake import cakes
from art.scenes.cake.kitchen import FOLDER, gingham, teacup, teapot
from art.scenes.cake.treats import cupcake, macaron

_PET = "game/skeleton/p007/pet001/pet001"
_SEATS = (630, 990)
_SEAT_WIDTH = 350
_TABLE_X = sum(_SEATS) / 2
_PET_Y, _PET_SCALE = 226, 0.5
_DISH_Y, _CAKE_Y, _CAKE_SCALE = 176, 236, 0.4
# A helping at rest is clear of it, and one that is lifted by 90 well inside.
_MOUTH_AREA = (280, 190)
_MOUTH_AREA_Y = 352


def _chair(colour):
    """Its back, standing on the origin."""
    buttons = pattern(flat(heart(16), WHITE, 0.7), (-110, 40, 110, 300), 56)
    return group(
        shaded(arch(290, 340), GOLD),
        shaded(arch(250, 320), colour, buttons),
        shaded(heart(54), BERRY, gloss=True).at(0, 346),
    )


def _balloons(*colours):
    spread = ((-52, 0, 10), (50, 16, -10), (0, 86, 0))
    return group(balloon(96, colour).turn(turn).at(x, y) for colour, (x, y, turn) in zip(colours, spread))


def _room():
    return group(
        wallpaper(MINT, bottom=150),
        wainscot(150, 340),
        chequered_floor(150),
        window(210, 250, LILAC).scatter([(170, 390), (1493, 390)]),
        framed(cakes.CREAMS[0][0], 110, 130).at(_TABLE_X, 590),
        fairy_lights((0, 760), (520, 770), 50),
        fairy_lights((1140, 770), (1663, 760), 50),
        bunting((400, 770), (1260, 770), 56),
        _balloons(BLOSSOM, BUTTER, SKY).at(420, 480),
        _balloons(LILAC, BLOSSOM, BUTTER).at(1230, 480),
        potted_plant(190, SKY).scatter([(130, 110), (1530, 110)]),
        ground_shadow(1100, 120).at(_TABLE_X, 30),
    ).pale(0.14)


def _table():
    """Round the middle of the screen's foot."""
    top = polygon((-400, 290), (400, 290), (462, 108), (-462, 108), r=50)
    skirt = shaded(
        rect(-456, -20, 456, 140, 20), BLOSSOM, stroke("M0,0V110", darken(BLOSSOM, 0.1), 4).at(-400, 0).repeat(11, 80)
    )
    return group(
        skirt,
        shaded(frill(916, 74, 12).at(0, 130), WHITE),
        bow(64, SKY).at(-305, 72).repeat(3, 305),
        shaded(top, CREAM, gingham((-470, 100, 470, 300), BUTTER, 56), depth=4),
        flat(scallop(240, 104, 20), WHITE).at(_SEATS[1] - _TABLE_X, _DISH_Y).both(),
        group(
            teapot(LILAC).scale(0.8).at(0, 222),
            macaron(BLOSSOM).scale(0.7).at(-22, 150),
            macaron().scale(0.7).at(26, 144),
            teacup(SKY).at(-352, 206),
            teacup(MINT).at(346, 206),
            cupcake().scale(0.8).at(-384, 130),
            cupcake(BUTTER, LILAC).scale(0.8).at(384, 130),
        ).pen(0.5),
    )


def _dish():
    fork = tube("M0,-30V8M-8,28V12Q0,2 8,12V28M0,8V28", GOLD, 4, 1.5).turn(-14).at(112, 0)
    return shaded(oval(196, 80), SKY, flat(oval(156, 56).at(0, 2), WHITE), depth=4) + fork


@subject
def layout(out):
    chairs = group(_chair(colour).at(x, 200) for x, colour in zip(_SEATS, (LILAC, SKY)))
    with Layout(out, "game/json/p004_cake005.json", pictures=f"{FOLDER}/serving") as scene:
        scene.backdrop("bg", _room() + chairs.pen(0.6))
        for name, x in zip(("pet", "pet_0"), _SEATS):
            scene.layer(name, (x, _PET_Y), scale=_PET_SCALE)
        scene.sprite("table", _table(), (_TABLE_X, 0))

        left, right = _SEATS
        scene.sprite("dish", _dish(), (left, _DISH_Y), size=(260, 90))
        scene.layer("dish_0", (right, _DISH_Y))
        scene.sprite("cake", f"{FOLDER}/plain.png", (left, _CAKE_Y), size=cakes.SIZE, scale=_CAKE_SCALE)
        scene.layer("cake02", (right, _CAKE_Y))
        for number, x in enumerate(_SEATS, 1):
            scene.layer(f"Panel_{number}", (x, 400), (_SEAT_WIDTH, 560), anchor=(0.5, 0.5))
            scene.layer(f"eatpanel_{number}", (x, _MOUTH_AREA_Y), _MOUTH_AREA, anchor=(0.5, 0))

        for number, (x, angle) in enumerate(((380, 66), (1280, 114)), 1):
            scene.particles(f"caidai{number:02}", CONFETTI_CANNON.but(angle=(angle, 20)), (x, 60))
        for number, x in enumerate((480, 1180), 3):
            scene.particles(f"caidai{number:02}", CONFETTI.but(rate=22, x=(0, 350)), (x, 790))
        scene.particles("push002", FIREWORK, (_TABLE_X, 560))


def _taken_chairs():
    guests = zip((PETS[3], PETS[4]), (LILAC, SKY), (-150, 150))
    seated = group((_chair(colour) + pet.figure("happy").scale(0.46).at(0, 10)).at(x, 0) for pet, colour, x in guests)
    table = shaded(pill(660, 90).at(0, 30), CREAM, gingham((-330, -20, 330, 80), BLOSSOM))
    return (seated + table).scale(0.52).pen(0.7)


@subject
def crowd(out):
    x, y = CENTRE
    with Layout(out, "game/json/crowd.json", pictures=f"{FOLDER}/crowd") as dialog:
        dialog.sprite("card", panel(720, 500) + _taken_chairs().at(100, -50), (x, y + 20))
        dialog.skeleton("pet", _PET, (x - 190, y - 44), scale=0.28)
        dialog.label("canceltext", "", (x, y - 98), 32, PLUM, size=(560, 84))
        dialog.sprite("ok", round_button("yes", darken(MEADOW, 0.04), 128), (x, y - 208))
        dialog.sprite("cancel", round_button("no", BERRY, 96), (x + 330, y + 240))
