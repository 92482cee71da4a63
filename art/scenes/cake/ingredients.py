"""The first step: six ingredients and a bowl."""

from art.cast.pets import COW
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, LILAC, MINT, OCEAN, SILVER, SKY, VIOLET, WHITE
from art.kit.colour import INK, darken, lighten
from art.kit.drawing import flat, ground_shadow, group, pattern, shaded, stroke
from art.kit.layout import ORIGIN, Layout
from art.kit.motifs import bow
from art.kit.motion import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT
from art.kit.rig import Rig
from art.kit.shapes import arch, box, circle, drop, egg, heart, oval, pebble, pill, polygon, rect, sparkle, symmetric
from art.kit.subject import subject
from art.kit.timeline import BOUNCE_OUT, QUAD_OUT
from art.scenes.cake import bowl
from art.scenes.cake.kitchen import FINGER, FOLDER, SKELETONS, kitchen, mat
from art.scenes.cake.treats import cupcake, label, smile

# The game puts the dish 500 to its right, which must still be on a narrow screen.
_BOWL = (740, 250)
_MILK, _BAKING_POWDER, _SALT = (1050, 280), (1240, 390), (1190, 180)
_SUGAR, _EGG_CUP, _PARKED = (1060, 400), (1060, 200), (1828, 432)
_BUTTER_ABOVE_BOWL = (10, 300)
_SHELL = "#FFE3C6"


def _in_bowl(point):
    return (_BOWL[0] + point[0], _BOWL[1] + point[1])


def _carton():
    spots = group(
        flat(pebble(46, 36, seed), OCEAN, 0.8).at(point)
        for seed, point in enumerate([(-50, 140), (52, 24), (-44, 14), (54, 146)])
    )
    roof = shaded(polygon((-60, 158), (60, 158), (48, 204), (-48, 204), r=6), OCEAN, flat(drop(20).at(0, 181), WHITE))
    return group(
        shaded(box(26, 30, 6).turn(40).at(-54, 196), BERRY),
        shaded(rect(-48, 198, 48, 218, 6), WHITE),
        shaded(
            rect(-60, 0, 60, 162, 12),
            WHITE,
            spots,
            label(COW.portrait("happy").fit(80).pen(0.6), 98, lighten(SKY)).at(0, 80),
        ),
        roof,
    )


@subject
def milk(out):
    """Pours from 210 right of the bowl's middle and 142 above it."""
    rig = Rig()
    rig.bone("carton", (0, 110))
    rig.bone("stream", (-176, 92))
    rig.bone("splash", (-176, -112))
    rig.slot("stream", "stream", bowl.stream(206, 24, WHITE).at(-176, 92), hidden=True)
    splash = group(shaded(drop(13), WHITE).flip().at(0, 30).turn(angle) for angle in (-65, -30, 30, 65))
    rig.slot("splash", "splash", splash.at(-176, -112), hidden=True)
    rig.slot("carton", "carton", _carton())

    tilt, lift = 80, (-62, 28)
    rig.animation("aniStart", 0.6).turn("carton", (0, 0), (0.15, -8), (0.6, tilt)).move(
        "carton", (0, 0, 0), (0.6, *lift)
    )
    pour = rig.animation("aniPour", 2).move("carton", (0, *lift)).sway("carton", 2.5, 3, about=tilt)
    pour.show("stream", (0, "stream"), (1.98, None)).show("splash", (0, None), (0.2, "splash"), (1.85, None))
    pour.scale("stream", (0, 0.6, 0.1, EASE_IN), (0.2, 1, 1), (0.7, 1.2, 1), (1.2, 0.9, 1), (1.7, 1.1, 1), (2, 0.1, 1))
    pour.breathe("splash", 0.25, 7)
    rig.animation("aniEnd", 0.5).turn("carton", (0, tilt), (0.5, 0)).move("carton", (0, *lift), (0.5, 0, 0))
    rig.write(out, f"{SKELETONS}/milk")


def _sugar_bag():
    stripes = flat(rect(-8, 0, 8, 170), WHITE, 0.55).at(-64, 0).repeat(5, 32)
    cube = shaded(box(28, r=6), WHITE, flat(sparkle(6).at(-4, 4), SKY))
    cubes = cube.turn(8).at(-15, -11) + cube.turn(-6).at(16, -11) + cube.turn(14).at(0, 15)
    sack = symmetric("M0,146H56C58,110 76,70 72,22Q70,0 48,0H0")
    return group(
        bowl.heap(104, 34, CREAM, flat(sparkle(4), SKY)).at(0, 148),
        shaded(sack, BLOSSOM, stripes, label(cubes, 92, lighten(LILAC, 0.3)).at(0, 64)),
        shaded(pill(132, 28).at(0, 140), lighten(BLOSSOM, 0.4)),
    )


@subject
def sugar(out):
    """Pours with its middle 300 above the bowl's."""
    rig = Rig()
    rig.bone("bag", (0, 90))
    rig.bone("stream", (0, 52))
    glitter = group(flat(sparkle(6), BUTTER).at((-1) ** index * 5, -20 - 24 * index) for index in range(7))
    rig.slot("stream", "stream", (bowl.stream(180, 30, CREAM) + glitter).at(0, 52), hidden=True)
    rig.slot("bag", "bag", _sugar_bag())

    pour = rig.animation("aniPour", 2.6)
    pour.turn("bag", (0, 0), (0.2, -8), (0.9, 112), (1.3, 120), (1.6, 110), (1.9, 120), (2.2, 112), (2.6, 0))
    pour.move("bag", (0, 0, 0), (0.9, 72, 0), (2.2, 72, 0), (2.6, 0, 0))
    pour.show("stream", (0, None), (0.9, "stream"), (2.25, None))
    pour.scale("stream", (0.9, 0.5, 0.1, EASE_IN), (1.15, 1, 1), (1.6, 1.25, 1), (2, 1, 1), (2.25, 0.1, 1))
    rig.write(out, f"{SKELETONS}/sugar")


@subject
def cracking_egg(out):
    """Knocked on the bowl's rim, and opened 250 above its middle."""
    whole = shaded(egg(84, 106), _SHELL, gloss=True)
    zigzag = "M0,58L-7,34L7,16L-7,-2L7,-20L-5,-38L0,-58"
    rig = Rig()
    rig.bone("egg")
    rig.bone_pair("half", (0, 50), "egg")
    rig.bone("yolk")
    rig.slot("yolk", "yolk", shaded(drop(62, 84).at(0, 10), lighten(BUTTER, 0.7)) + bowl.yolk(23), hidden=True)
    for name, side in (("halfl", -1), ("halfr", 1)):
        half = f"{zigzag}H{60 * side}V58Z"
        rig.slot(name, name, whole.clip(half) + stroke(zigzag, darken(_SHELL, 0.6), 3).clip(egg(84, 106)), hidden=True)
    crack = stroke(zigzag, darken(_SHELL, 0.6), 3).clip(egg(84, 106))
    rig.slot("shell", "egg", {"whole": whole + smile(62).at(0, 4), "cracked": whole + crack})

    rig.animation("aniIdle", 2).sway("egg", 4)
    knock = rig.animation("aniEgg2", 1).show("shell", (0, "whole"), (0.45, "cracked"))
    knock.move("egg", (0, 0, 0), (0.3, 24, 96, EASE_IN), (0.45, 6, 42, EASE_OUT), (0.7, 10, 66), (1, 0, 50))
    knock.turn("egg", (0, 0), (0.3, -30), (0.45, 24), (1, 0))
    split = rig.animation("aniEggduan", 1).show("shell", (0, None)).move("egg", (0, 0, 50), (0.2, 0, 0))
    split.show("halfl", (0, "halfl")).show("halfr", (0, "halfr")).show("yolk", (0, None), (0.2, "yolk"))
    split.turn_pair("half", (0.1, 0, OVERSHOOT), (0.5, 42)).fade("halfl halfr", (0.8, 1, LINEAR), (1, 0))
    split.move("yolk", (0.3, 0, 0, EASE_IN), (1, 4, -230)).squash("yolk", (0.3, 0.8), (0.8, 1.2), (1, 0.7))
    rig.write(out, f"{SKELETONS}/egg")


def _baking_powder_tin():
    dots = pattern(flat(circle(4), WHITE, 0.7), (-56, -76, 56, 50), 22)
    tin = shaded(rect(-54, -78, 54, 54, 16), LILAC, dots, label(cupcake(BLOSSOM, BUTTER).fit(54).pen(0.6)).at(0, -14))
    holes = flat(oval(7, 4), INK).scatter([(-24, 70), (0, 73), (24, 70)])
    return tin + shaded(rect(-58, 46, 58, 80, 14), VIOLET, holes)


def _salt_shaker():
    salt = flat("M-60,14Q-20,26 10,14Q40,6 60,16V-80H-60Z", bowl.PINK_SALT)
    glass = symmetric("M0,38H28C32,10 50,-20 48,-50Q46,-70 26,-70H0")
    holes = flat(circle(3), INK).scatter([(-14, 56), (0, 62), (14, 56)])
    return group(
        shaded(glass, lighten(SKY, 0.65), salt, smile(66).at(0, -26), stroke("M-22,24Q-26,8 -32,-4", WHITE, 5)),
        shaded(arch(64, 38).at(0, 34), SILVER, holes, gloss=True),
        shaded(pill(72, 13).at(0, 35), CORAL),
    )


def _add_shakers(scene):
    # The game nudges each stream of grains; these places put them at the holes after that.
    for name, pot, (x, y), spout, grains in (
        (
            "bakingpowder",
            _baking_powder_tin(),
            _BAKING_POWDER,
            (16, 64),
            bowl.grains(bowl.POWDER).but(angle=(-125, 10)),
        ),
        (
            "salt",
            _salt_shaker(),
            _SALT,
            (8, 38),
            bowl.grains(bowl.PINK_SALT).but(angle=(-32, 9), speed=(190, 30), life=(0.52, 0.05)),
        ),
    ):
        scene.sprite(name, pot, (x, y), anchor=ORIGIN)
        scene.particles(f"{name}particle", grains, (x + spout[0], y + spout[1]), visible=False)


def _add_butter_dish(scene):
    dish = shaded(oval(184, 84).at(0, -10), MINT, flat(oval(146, 56).at(0, -6), lighten(MINT, 0.55)))
    lip = shaded(
        "M-91,-12Q0,-52 91,-12C84,-62 -84,-62 -91,-12Z", MINT, flat(heart(14), WHITE).at(-36, -41).repeat(3, 36)
    )
    scene.sprite("dish", dish, _PARKED, anchor=ORIGIN)
    block = bowl.butter_block(128, 70) + smile(58).at(0, -11)
    scene.sprite("butter", block, (_PARKED[0], _PARKED[1] + 8), size=(140, 96))
    scene.sprite("dish_f", lip, _PARKED)


def _add_egg_cup(scene):
    cup = symmetric("M0,52Q30,52 48,64C48,36 30,22 12,18Q14,8 30,4Q32,-6 0,-6")
    holder = scene.sprite(
        "egg_s", ground_shadow(110) + shaded(oval(96, 26).at(0, 62), darken(CORAL)), _EGG_CUP, anchor=ORIGIN
    )
    holder.skeleton("eggspine", f"{SKELETONS}/egg", (0, 80))
    holder.sprite("egg_cup", shaded(cup, CORAL) + bow(40, BUTTER, tails=False).at(0, 36))


def _add_bowl(scene):
    scene.sprite("bowl", bowl.BACK + bowl.FRONT, _BOWL, size=bowl.SIZE)
    # They also keep the z-orders between the bowl and its front free for the game to deal out.
    for name, (drawing, at) in bowl.CONTENTS.items():
        scene.sprite(name, drawing, _in_bowl(at), anchor=ORIGIN)

    fall = scene.timeline("butter")
    for index, ((x, y), turn) in enumerate(bowl.BUTTER_PIECES):
        piece = scene.sprite(f"butterpiece{index + 1:02}", bowl.BUTTER_PIECE, _in_bowl((x, y)), turn=turn)
        side = (0, -1, 1)[index]
        dx, dy, drops = _BUTTER_ABOVE_BOWL[0] + 42 * side - x, _BUTTER_ABOVE_BOWL[1] - y, 0.2 + 0.08 * index
        fall.move(piece, (0, dx, dy, QUAD_OUT), (drops, dx + 24 * side, dy + 14, BOUNCE_OUT), (drops + 0.7, 0, 0))
        fall.turn(piece, (0, -turn), (0.9, 0))
    scene.sprite("bowl_f", bowl.FRONT, _BOWL, size=bowl.SIZE)


@subject
def layout(out):
    with Layout(out, "game/json/p004_cake001.json", pictures=f"{FOLDER}/ingredients") as scene:
        scene.backdrop("bg", kitchen(mat(520, 220, BLOSSOM).at(_BOWL[0], 180)))
        scene.sprite("bowl_s", bowl.SHADOW, _BOWL)
        shadow = ground_shadow(160, 40, 0.3)
        scene.sprite("milk_s", shadow, (_MILK[0] + 4, _MILK[1] + 4))
        scene.sprite("baking_s", shadow, (_BAKING_POWDER[0] + 4, _BAKING_POWDER[1] - 74), scale=0.9)
        scene.sprite("salt_s", shadow, (_SALT[0] + 4, _SALT[1] - 66), scale=0.8)
        scene.sprite("sugar_s", shadow, _SUGAR, scale=1.1)
        scene.sprite("dish_s", shadow, _PARKED, scale=1.2)
        _add_bowl(scene)
        scene.skeleton("milk", f"{SKELETONS}/milk", _MILK)
        _add_shakers(scene)
        scene.skeleton("sugar", f"{SKELETONS}/sugar", _SUGAR)
        _add_butter_dish(scene)
        _add_egg_cup(scene)
        scene.sprite("finger", FINGER, _BOWL, visible=False)
