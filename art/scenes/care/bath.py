"""The second scene. Its ranges play over one another, so each node is keyed in its own only."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, LILAC, SKY, WHITE, lighten
from art.kit.drawing import ground_shadow
from art.kit.effects import BUBBLES, DROPS, RISING_BUBBLES, SPLASH, STEAM, bit, petals, puff
from art.kit.layout import NUMBER_FONT, ORIGIN, Layout
from art.kit.particles import ENDLESS, Emitter
from art.kit.subject import subject
from art.kit.timeline import BACK_OUT, SINE_OUT
from art.kit.widgets import price_tag
from art.scenes.care import bucket, salts, toiletries, tub
from art.scenes.care.pet import MUDDY, PICTURES, PLACEHOLDER, SHADOW, wear
from art.scenes.care.places import bathroom

BATH = (740, 40)
# The game seats the pet 220 below this point of the bath, at a scale of 0.65, and its mud at 0.45.
AIM = (0, 372)
PANEL_SCALE, MUD_SCALE = 0.65, 0.45
PET_SCALE = 0.8
FEET = (1143, 60)
TOOL_X = 1043

SWINGS = ((520, 470), (730, 470), (940, 470), (1150, 470))
# Those in front of the pet are drawn over the near rim.
FAR_FLOWERS = ((-150, 276, CREAM), (150, 278, BUTTER), (226, 254, LILAC))
NEAR_FLOWERS = ((-214, 246, CORAL), (-118, 224, LILAC), (128, 226, CREAM))
BIG_BUBBLES = ((486, 470, 56), (540, 650, 48), (950, 660, 52), (1130, 690, 46))

_FIZZ = RISING_BUBBLES.but(
    rate=16, x=(0, 190), y=(0, 22), speed=(110, 40), life=(1.3, 0.3), size=(30, 8), end_size=(40, 10)
)
_MELT = _FIZZ.but(pictures=[puff(SKY), puff(LILAC)], rate=20, speed=(30, 15), life=(0.9, 0.2), end_size=(76, 16))
_PETALS = Emitter(
    petals(BLOSSOM, CORAL, LILAC, BUTTER),
    rate=7,
    duration=ENDLESS,
    life=(1.7, 0.2),
    angle=(-90, 16),
    speed=(220, 40),
    x=(0, 60),
    gravity=(0, -70),
    size=(32, 8),
    spin=(0, 180),
    end_spin=(0, 400),
    end_colour="#FFFFFF70",
)
_SPRAY = Emitter(
    DROPS,
    rate=90,
    duration=ENDLESS,
    life=(0.42, 0.08),
    angle=(-112, 16),
    speed=(380, 80),
    x=(0, 34),
    y=(0, 10),
    gravity=(0, -700),
    size=(22, 6),
    end_colour="#FFFFFF60",
)


def _splash(side, reach):
    return SPLASH.but(burst=14, angle=(90 - side * reach, 16), x=(0, 30), speed=(560, 170))


def _add_flowers(bath, flowers, first):
    return [
        bath.sprite(f"flower{number:03}", tub.floating_flower(colour), (x, y))
        for number, (x, y, colour) in enumerate(flowers, first)
    ]


def _add_bath(scene):
    """The tap is a sprite of its own: a prop that waits above the bath must not count as dropped into it."""
    bath = scene.sprite("bath", tub.back(), BATH, box=(-306, -18, 306, 334))
    bath.sprite("tap", tub.tap(), tub.TAP_AT)
    bath.sprite("water001", tub.water(), tub.WATER_AT)
    pattern = bath.sprite("pattern001", f"{PICTURES}/pattern/001.png", tub.WATER_AT)
    flowers = _add_flowers(bath, FAR_FLOWERS, 1)
    bath.particles("007idle", STEAM.but(rate=4, x=(0, 220)), tub.WATER_AT)
    for name, side in (("007water_r", 1), ("007water_l", -1)):
        bath.particles(name, _splash(side, 16), (110 * side, tub.RIM_Y))
        bath.particles(f"{name}_f", _splash(side, 34), (80 * side, tub.RIM_Y - 30))

    bath.sprite("bath_f", tub.front().at(-AIM[0], -AIM[1]), AIM, anchor=ORIGIN)
    flowers += _add_flowers(bath, NEAR_FLOWERS, 1 + len(flowers))
    for number, place in enumerate(tub.WHEELS, 1):
        bath.sprite(f"lun{number:03}", tub.wheel(), place, size=106)
    bath.particles("007melt", _MELT, tub.WATER_AT)
    bath.particles("007melt02", _FIZZ.but(rate=9), tub.WATER_AT)
    for number, salt in enumerate(salts.SALTS, 1):
        crumbs = [bit(salt.crumb.scale(2), colour) for colour in (salt.colour, salt.accent)]
        bath.particles(f"007bath{number:03}", _FIZZ.but(pictures=crumbs, end_spin=(0, 120)), tub.WATER_AT)
    return pattern, flowers


def _add_pet(scene):
    panel = scene.layer("petPanel", FEET, scale=PANEL_SCALE)
    panel.sprite("pet_s", SHADOW.scale(PET_SCALE))
    pet = panel.skeleton("pet", PLACEHOLDER, scale=PET_SCALE)
    # Wherever the pet may have been, in a hop or a wiggle, when foam was put on it.
    pet.layer("Panel_1", (0, 390), (620, 860), anchor=(0.5, 0.5))
    wear(scene, "dirty", MUDDY, FEET, PET_SCALE * PANEL_SCALE, MUD_SCALE)


def _add_salts(scene):
    for number, (salt, place) in enumerate(zip(salts.SALTS, SWINGS), 1):
        shelf = scene.sprite(f"shelf{number:03}", salts.swing(salt.colour), place, anchor=ORIGIN)
        ball = shelf.sprite(f"bathbombs_{number}", f"{PICTURES}/ball/{number:03}.png", (0, 4), size=salts.SIZE)
        if salt.price:
            charge = ball.sprite("charge", price_tag().scale(1.6), (26, -52), size=(136, 56))
            charge.label("number", str(salt.price), (4, 0), 30, BERRY, font=NUMBER_FONT)


def _add_tools(scene):
    """The foam goes just under the soap dish, and so over the pet and under every tool."""
    dish = scene.sprite("soapbox", toiletries.soap_dish(), (TOOL_X, 490), anchor=ORIGIN)
    dish.sprite("soap_s", ground_shadow(136, 26, 0.3), (0, -28))
    soap = dish.sprite("soap", toiletries.soap(), (0, 14), size=(140, 116))
    soap.particles("soapparticle", RISING_BUBBLES.but(pictures=BUBBLES + [puff(SKY)], rate=14, life=(0.9, 0.2)))
    shower = scene.sprite("head", toiletries.shower(), (TOOL_X + 20, 500))
    shower.particles("waterout", _SPRAY, toiletries.SHOWER_ROSE)
    scene.sprite("bubblebrush", toiletries.brush(), (TOOL_X, 500))
    scene.skeleton("bucket", bucket.SKELETON, (TOOL_X, bucket.HEIGHT))


def _add_big_bubbles(scene):
    return [
        (scene.sprite(f"bubble{number:03}", toiletries.toy_bubble(r, toy), (x, y)), x, y)
        for number, ((x, y, r), toy) in enumerate(zip(BIG_BUBBLES, toiletries.TOYS), 1)
    ]


def _animate(scene, pattern, flowers, bubbles):
    scene.timeline("patternwater", 4).stretch(pattern, (0, 1, 1), (2, 0.97, 0.94), (4, 1, 1)).tint(
        pattern, (0, WHITE), (2, lighten(LILAC, 0.85)), (4, WHITE)
    )

    show, idle = scene.timeline("flowershow", 1.7), scene.timeline("floweridle", 4)
    for index, flower in enumerate(flowers):
        show.pop(flower, 0.7 + 0.1 * index, 0.45)
        idle.bob(flower, 3 * (-1) ** index, 2).sway(flower, 6 * (-1) ** (index // 2))

    show, idle = scene.timeline("bubbleshow", 3.5), scene.timeline("bubbleidle", 4)
    for index, (bubble, x, y) in enumerate(bubbles):
        start, from_water = 0.3 * index, ((BATH[0] - x) * 0.4, BATH[1] + tub.RIM_Y - y)
        show.scale(bubble, (start, 0, BACK_OUT), (start + 1.2, 1))
        show.move(bubble, (start, *from_water, SINE_OUT), (start + 2.6, 0, 0))
        idle.bob(bubble, 12 * (-1) ** index).sway(bubble, 8, 2)


@subject
def bath(out):
    out.picture(f"{PICTURES}/bubblebrush.png", toiletries.foam())
    with Layout(out, "game/json/p007_care002.json", f"{PICTURES}/bath") as scene:
        scene.backdrop("bg", bathroom())
        pattern, flowers = _add_bath(scene)
        _add_pet(scene)
        for number, x in enumerate((-190, -65, 65, 190), 1):
            scene.particles(f"007flower{number}", _PETALS, (BATH[0] + x, 780))
        _add_salts(scene)
        _add_tools(scene)
        _animate(scene, pattern, flowers, _add_big_bubbles(scene))
