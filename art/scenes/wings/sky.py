"""The sky of the flight, over a meadow to land on."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, COCOA, CORAL, CREAM, GOLD, LILAC, MEADOW, MINT, OCEAN, PEACH, SKY
from art.kit.colour import VIOLET, WHITE, WOOD, lighten
from art.kit.drawing import flat, group, halo, shaded, stroke
from art.kit.effects import BUBBLES, CONFETTI, CONFETTI_CANNON, bit, blossoms, butterfly, glints, petals, stars
from art.kit.layout import CENTRE, Layout
from art.kit.motifs import bubble, daisy, shiny_star
from art.kit.particles import ENDLESS, Emitter, write_together
from art.kit.scenery import WIDTH, bush, fence, hills, meadow, rainbow, sky, soft_cloud, sun, toadstool, tree, twinkles
from art.kit.shapes import box, circle, egg, oval, scallop
from art.kit.subject import subject
from art.kit.widgets import SIGNS, round_button
from art.scenes.opening.land import castle
from art.scenes.wings.styles import FOLDER

# A pet whose feet are below this stands on the grass.
GROUND = 64
_HORIZON = 162
OWN_PET_SCALE = 0.4
# Where the pets' feet go: the own pet's on its cloud, and its friends in a ring around it, all in the air.
SLOTS = ((805, 250), (585, 452), (1030, 452), (655, 66), (955, 66), (535, 256), (1070, 256))

_DRIFT = Emitter(
    [],
    duration=ENDLESS,
    rate=9,
    life=(6, 0.5),
    angle=(-90, 18),
    speed=(150, 35),
    x=(0, WIDTH / 2),
    size=(46, 14),
    spin=(0, 40),
    end_spin=(0, 260),
    end_colour="#FFFFFFC0",
)
_RISE = _DRIFT.but(angle=(90, 22), spin=0, end_spin=(0, 30))
_TOP, _BOTTOM = (CENTRE[0], 810), (CENTRE[0], -40)

# The sign and colour of a toggle, its effect, and where that comes from.
EFFECTS = (
    (shiny_star(27), VIOLET, _DRIFT.but(pictures=stars(GOLD, BUTTER) + glints(GOLD)), _TOP),
    (daisy(28, WHITE), BERRY, _DRIFT.but(pictures=petals() + blossoms(BLOSSOM, CREAM), angle=(-105, 15)), _TOP),
    (
        group(bubble(r).sticker(2).at(at) for r, at in ((18, (-8, -5)), (10, (17, 16)), (6, (20, -15)))),
        OCEAN,
        _RISE.but(pictures=BUBBLES, rate=7, size=(58, 26)),
        _BOTTOM,
    ),
    (
        butterfly(BLOSSOM).fit(58),
        MEADOW,
        _RISE.but(pictures=[butterfly(c) for c in (BERRY, GOLD, VIOLET, OCEAN)], rate=5, spin=(0, 25), size=(56, 14)),
        _BOTTOM,
    ),
)

# Two from the lower corners of a 4:3 screen, and two from above.
RIBBONS = (
    (CONFETTI_CANNON.but(angle=(62, 20), duration=1.2), (340, 0)),
    (CONFETTI_CANNON.but(angle=(118, 20), duration=1.2), (1320, 0)),
    (CONFETTI.but(x=(0, 400), rate=28), (430, 790)),
    (CONFETTI.but(x=(0, 400), rate=28), (1230, 790)),
)


def _air_balloon(colour):
    gores = flat(oval(74, 150), CREAM) + flat(oval(30, 150), colour)
    ropes = stroke("M20,-62L12,-96", COCOA, 2).both()
    return group(ropes, shaded(egg(124, 146).flip(), colour, gores), shaded(box(34, 26, 7).at(0, -104), WOOD))


def _landscape():
    clouds = ((90, 690, 230), (470, 690, 170), (1190, 590, 210), (1600, 470, 240), (330, 400, 200), (1260, 330, 150))
    far = group(
        sky((lighten(OCEAN, 0.2), SKY, "#DDF1FE", "#FFE6F1"), bottom=120),
        halo(1100, WHITE, 0.45, 700).at(800, 400),
        rainbow(560, 130).fade(0.6).at(800, 130),
        sun(52).at(1420, 650),
        twinkles(16, (0, 330, WIDTH, 750)),
        (soft_cloud(w).at(x, y) for x, y, w in clouds),
        castle().scale(0.52).at(190, 440),
        _air_balloon(CORAL).scale(0.8).at(1400, 440) + _air_balloon(LILAC).scale(0.45).at(400, 570),
        hills(215, lighten(LILAC, 0.25), 42, 4, seed=3),
        hills(185, MINT, 26, 3, seed=8),
    )
    trees = ((110, 190, BLOSSOM), (270, 140, MINT), (1400, 150, LILAC), (1560, 200, PEACH))
    near = group(
        hills(_HORIZON, MEADOW, 10, 2, seed=5),
        fence(220, 52).at(1480, 132),
        (tree(h, colour).at(x, 128) for x, h, colour in trees),
        bush(130).at(400, 126) + bush(110, blossom=BUTTER).at(1230, 128),
        meadow(60, (0, 6, WIDTH, 124), 40, seed=2),
        toadstool(56).at(200, 40) + toadstool(44).at(1330, 56),
    )
    perch = soft_cloud(190).scatter([(-110, 0), (110, 0)]) + soft_cloud(300).scale(1, 0.75).at(0, -6)
    return far.pale(0.08) + near.pale(0.08) + perch.at(SLOTS[0]).at(0, -4)


def _tick():
    """Round a toggle that is on."""
    ring = bit(scallop(108, count=14) - circle(43), GOLD)
    return ring + (shaded(circle(17), MEADOW) + SIGNS["yes"].scale(0.42)).at(34, -34)


@subject
def layout(out):
    # The effects and the ribbons fill the sky together, so they share one texture and are drawn in one call; so do
    # the four marks.
    shared = {}

    def particles(scene, name, effect, at):
        path = scene.new_picture_path(name).removesuffix(".png") + ".plist"
        shared[path] = effect
        scene.particles(name, path, at)

    with Layout(out, "game/json/p006_wings002.json", pictures=f"{FOLDER}/sky") as scene:
        scene.backdrop("bg", _landscape())
        scene.layer("idelPanel", (0, GROUND))
        tick = _tick()
        for number, (sign, colour, effect, source) in enumerate(EFFECTS, 1):
            particles(scene, f"Particle0{number}", effect, source)
            icon = scene.sprite(f"icon00{number}", round_button(sign, colour, 92), (520 + 112 * number, 708), size=100)
            icon.sprite(f"00{number}_s", tick, file=f"{FOLDER}/sky/on.png")
        for number, place in enumerate(SLOTS, 1):
            scene.layer(f"pet00{number}", place)
        scene.skeleton("pet", "game/skeleton/p007/pet001/pet001", SLOTS[0], scale=OWN_PET_SCALE)
        for number, (ribbon, source) in enumerate(RIBBONS, 1):
            particles(scene, f"caidai0{number}", ribbon, source)
        write_together(out, shared, scene.new_picture_path("particles"))
