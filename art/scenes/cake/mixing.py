"""The second step: flour, a sieve, a hand mixer and a bottle of colouring."""

from art.kit.colour import BERRY, BLOSSOM, CORAL, CREAM, GOLD, LILAC, MINT, SILVER, SKY, VIOLET, WHITE
from art.kit.colour import darken, lighten, mix
from art.kit.drawing import flat, ground_shadow, group, shaded, stroke, tube
from art.kit.layout import ORIGIN, Layout
from art.kit.motifs import shiny_star
from art.kit.motion import EASE_IN, LINEAR
from art.kit.rig import Rig
from art.kit.shapes import arc, box, circle, drop, heart, leaf, oval, pebble, pill, polygon, rect, scallop, spiral
from art.kit.shapes import symmetric
from art.kit.subject import subject
from art.scenes.cake import bowl
from art.scenes.cake.cakes import BATTER, PURPLE
from art.scenes.cake.kitchen import FOLDER, SKELETONS, gingham, kitchen, mat
from art.scenes.cake.treats import label, smile

_BOWL, _SIEVE, _FLOUR_BOX, _BOTTLE = (820, 226), (820, 470), (1190, 260), (1150, 170)
_PARKED = (2300, 400)
_MIX_SECONDS = 3
# The bowl's middle, from the origin of a batter's skeleton.
_BOWL_IN_BATTER = (-3.54, 80.15)
# The mixer's picture is held by the middle of its foot, which the game takes for this point of its skeleton.
_MIXER_FOOT = (94, -48)


def _flour_box():
    grain = shaded(leaf(19, 11), GOLD, line=1.4)
    ear = (
        stroke("M0,-36V24", darken(GOLD, 0.3), 3) + grain.turn(-38).at(0, -20).repeat(3, 0, 14).both() + grain.at(0, 20)
    )
    wheat = ear.turn(16, (0, -36)).both()
    checks = gingham((-84, -110, 84, 96), WHITE, 36)
    return group(
        bowl.heap(150, 34, bowl.FLOUR).at(-4, 92),
        shaded(polygon((-78, 70), (-108, 112), (-52, 96), r=6), lighten(CORAL, 0.4)),
        shaded(rect(-80, -108, 80, 94, 14), CORAL, checks, label(wheat, 116).at(0, -14)),
        shaded(pill(170, 22).at(0, 86), CREAM),
    )


def _sieve():
    basket = symmetric("M0,0H136C130,-60 70,-88 0,-88")
    wires = group(stroke(f"M{x},10l-100,-100M{x},10l100,-100", darken(SILVER, 0.3), 1.6) for x in range(-230, 240, 18))
    opening = oval(272, 84)
    return group(
        tube("M-136,4L-200,22", darken(SILVER, 0.1), 10),
        shaded(pill(130, 38), BERRY, flat(heart(18).at(-40, 0), CREAM), gloss=True).turn(-16).at(-246, 34),
        shaded(basket, SILVER, wires),
        flat(opening, darken(SILVER, 0.12)),
        wires.at(0, 42).clip(opening),
        tube(opening, BLOSSOM, 13),
    )


@subject
def flour_stream(out):
    """From the tilted box's spout, at (66, 62), into the sieve."""
    rig = Rig()
    rig.bone("stream", (66, 62))
    flow = "M70,70C10,70 -50,30 -78,-70Q-52,-86 -28,-70C-16,0 20,40 70,50Z"
    rig.slot("stream", "stream", shaded(flow, bowl.FLOUR, line=2.4, depth=4))
    pour = rig.animation("aniPour", 2)
    pour.scale("stream", (0, 0.1, 0.1, EASE_IN), (0.25, 1, 1), (0.8, 1.08, 1), (1.3, 0.94, 1), (1.8, 1.04, 1))
    pour.fade("stream", (1.7, 1), (2, 0))
    for index, (x, y) in enumerate([(-120, -50), (4, -46), (-60, -30)]):
        name = f"puff{index}"
        rig.bone(name, (x, y))
        rig.slot(name, name, flat(scallop(60, 46, 7), WHITE, 0.9).at(x, y))
        pour.breathe(name, 0.2, 4, index / 3).bob(name, 8, 10, 3, index / 3).fade(
            name, (0.2, 0), (0.4, 1), (1.6, 1), (2, 0)
        )
    rig.write(out, f"{SKELETONS}/flour")


def _beater():
    hoops = group(tube(oval(w, 74).at(0, 28), SILVER, 4, 1.8) for w in (48, 20))
    return tube("M0,60V160", SILVER, 7, 2) + hoops


def _mixer_body():
    body = "M-66,176C-70,226 -30,250 30,250H190Q236,250 236,204V176Q236,146 206,146H-36Q-64,146 -66,176Z"
    band = flat(rect(-80, 140, 250, 168), CREAM)
    vents = stroke("M180,190V222M196,190V222M212,190V222", darken(BLOSSOM, 0.25), 5)
    return group(
        tube("M44,246C44,316 204,316 204,246", CREAM, 24),
        shaded(box(26, 24, 6), SILVER).at(26, 140).both(),
        shaded(body, BLOSSOM, band, vents, smile(92).at(30, 206)),
        shiny_star(26).at(130, 206),
    )


@subject
def mixer(out):
    beaters = {"beaterl": -26, "beaterr": 26}
    rig = Rig()
    rig.bone("body", (0, 150))
    for name, x in beaters.items():
        rig.bone(name, (x, 150), "body")
        rig.slot(name, name, _beater().at(x, 0))
    rig.slot("body", "body", _mixer_body())

    rig.animation("aniStop", 2).bob("body", 0, 2)
    work = rig.animation("aniWork", _MIX_SECONDS).bob("body", 56, 0, 3).sway("body", 3, 18)
    turns = 36
    work.scale("beaterl beaterr", *((_MIX_SECONDS * i / turns, 0.3 if i % 2 else 1, 1) for i in range(turns + 1)))
    rig.write(out, f"{SKELETONS}/mixer")

    x, y = _MIXER_FOOT
    whole = _beater().scatter([(x, 0) for x in beaters.values()]) + _mixer_body()
    out.picture(f"{FOLDER}/tool.png", whole, box=(x - 170, y, x + 170, 320))


def _batter(colour):
    return shaded(oval(356, 126).at(0, 40), colour, flat(oval(90, 16).turn(10).at(-90, 76), WHITE, 0.5), depth=6)


def _unmixed():
    pieces = (bowl.BUTTER_PIECE.turn(turn).at(at) for at, turn in bowl.BUTTER_PIECES)
    return group(
        (drawing.at(at) for drawing, at in bowl.CONTENTS.values()), pieces, bowl.FLOUR_HEAP.at(bowl.FLOUR_HEAP_AT)
    )


def _write_batter(out, name, before, colour, streak):
    """A bowl in which `before` is whirled into a batter of `colour`."""
    x, y = _BOWL_IN_BATTER
    eddy = (x, y + 42)
    rig = Rig()
    rig.bone("bowl", (x, y - 140))
    rig.bone("surface", eddy, "bowl")  # flattens the whirl, which turns inside it
    rig.bone("whirl", eddy, "surface")
    rig.bone("splashes", eddy, "bowl")
    rig.slot("back", "bowl", bowl.BACK.at(x, y))
    rig.slot("before", "bowl", before.at(x, y))
    rig.slot("batter", "bowl", _batter(colour).at(x, y))
    whirl = stroke(spiral(146, 2.5), streak, 15) + stroke(spiral(146, 2.5).turn(180), lighten(colour, 0.55), 9)
    rig.slot("whirl", "whirl", whirl.at(eddy))
    splashes = group(shaded(drop(17), colour).flip().at(0, 120).turn(angle) for angle in (-62, -34, 30, 58))
    rig.slot("splashes", "splashes", splashes.at(eddy), hidden=True)
    rig.slot("front", "bowl", bowl.FRONT.at(x, y))

    flattened = (0, 1, 0.34)
    mixing = rig.animation("aniMix", _MIX_SECONDS).scale("surface", flattened).sway("bowl", 1.2, 9)
    mixing.turn("whirl", *((_MIX_SECONDS * i / 12, -120 * i, LINEAR) for i in range(13)))
    mixing.fade("batter", (0.2, 0), (2.2, 1)).fade("before", (1.6, 1), (2.4, 0)).fade("whirl", (0, 0), (0.6, 1))
    mixing.show("splashes", (0, None), (0.5, "splashes"), (2.7, None)).breathe("splashes", 0.2, 12)
    rig.animation("aniIdle", 2).scale("surface", flattened).fade("before", (0, 0))
    rig.write(out, f"{SKELETONS}/{name}")


@subject
def batters(out):
    _write_batter(out, "plain_batter", _unmixed(), BATTER, mix(BATTER, GOLD, 0.6))
    _write_batter(out, "purple_batter", _batter(BATTER), PURPLE, mix(PURPLE, VIOLET, 0.6))


@subject
def colouring(out):
    """Drips from 278 right of the bowl's middle and 300 above it."""
    flask = symmetric("M0,126H20C24,110 56,104 56,70V20Q56,0 36,0H0")
    bottle = group(
        shaded(symmetric("M0,180Q5,180 6,172L13,140H0"), CREAM),
        shaded(
            flask,
            VIOLET,
            label(shaded(drop(32), PURPLE, gloss=True), 72).at(0, 54),
            stroke("M-44,84V40", WHITE, 5, 0.6),
        ),
        shaded(box(56, 24, 8).at(0, 132), MINT),
    )
    nozzle, tilt, shift = (-278, -84), 120, (-156, 6)
    rig = Rig()
    rig.bone("bottle", (0, 40))
    pour = rig.animation("aniPour", 1.3)
    for index in range(3):
        name, start = f"drop{index}", 0.35 * index
        rig.bone(name, nozzle)
        rig.slot(name, name, shaded(drop(24), VIOLET, gloss=True).at(nozzle), hidden=True)
        pour.show(name, (start, name), (start + 0.45, None)).move(
            name, (start, 0, 44, EASE_IN), (start + 0.45, 0, -166)
        )
    rig.slot("bottle", "bottle", bottle)
    pour.breathe("bottle", 0.05, 4)

    # The two later ones play on higher tracks, over the tilt in which this one ends.
    rig.animation("aniStart", 0.5).turn("bottle", (0, 0), (0.5, tilt)).move("bottle", (0, 0, 0), (0.5, *shift))
    rig.animation("aniEnd", 0.5).turn("bottle", (0, tilt), (0.15, tilt + 10), (0.3, tilt - 8), (0.5, tilt))
    rig.write(out, f"{SKELETONS}/colouring")


def _add_bowl(scene):
    holder = scene.sprite("bowl", bowl.BACK, _BOWL, size=bowl.SIZE)
    for name, (drawing, at) in bowl.CONTENTS.items():
        holder.sprite(name, drawing, at)
    for index, (at, turn) in enumerate(bowl.BUTTER_PIECES, 1):
        holder.sprite(f"butterpiece{index:02}", bowl.BUTTER_PIECE, at, turn=turn)
    holder.sprite("flour001", bowl.FLOUR_HEAP, bowl.FLOUR_HEAP_AT, anchor=ORIGIN)
    holder.sprite("bowl_f", bowl.FRONT)


@subject
def layout(out):
    x, y = _SIEVE
    with Layout(out, "game/json/p004_cake002.json", pictures=f"{FOLDER}/mixing") as scene:
        scene.backdrop("bg", kitchen(mat(580, 290, LILAC).at(826, 212), paper=BLOSSOM, glaze=SKY))
        scene.sprite("bowl_s", bowl.SHADOW, _BOWL)
        scene.sprite("flour_s", ground_shadow(210, 46, 0.3), (_FLOUR_BOX[0] + 4, _FLOUR_BOX[1] - 104))
        _add_bowl(scene)
        dust = bowl.grains(WHITE).but(rate=170, x=(0, 80), life=(0.36, 0.05), size=(12, 4))
        scene.particles("flourParticle", dust, (x, y - 66), visible=False)
        scene.sprite("shaizi", _sieve(), _SIEVE, box=(-316, -96, 150, 90), anchor=ORIGIN)
        scene.skeleton("flourpour", f"{SKELETONS}/flour", (880, 560))
        scene.sprite("flour002", bowl.heap(220, 84, bowl.FLOUR, seed=6), (x, y - 16), anchor=ORIGIN)
        scene.layer("flourpanel", (x - 170, y - 70), (370, 230))
        scene.sprite("flourbox", _flour_box(), _FLOUR_BOX, anchor=ORIGIN)

        scene.skeleton("huhuSpine", f"{SKELETONS}/plain_batter", _BOWL)
        scene.skeleton("purplehuhu", f"{SKELETONS}/purple_batter", _BOWL)
        gleam = stroke(arc(1, 100, 160).scale(130, 40), WHITE, 10, 0.6)
        scene.sprite(
            "sesu001", shaded(pebble(400, 150, 2), VIOLET, gleam).pen(2.6) + flat(circle(16).at(230, 20), VIOLET)
        )
        scene.skeleton("tool", f"{SKELETONS}/mixer", _PARKED)
        scene.sprite("sesu_s", ground_shadow(150, 38, 0.3), _BOTTLE)
        scene.skeleton("sesu", f"{SKELETONS}/colouring", _BOTTLE)
