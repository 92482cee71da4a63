"""The fourth step: layers, piping bags, and the places of ears and horns."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MINT, SILVER, WHITE, darken
from art.kit.drawing import flat, ground_shadow, group, shaded, stroke
from art.kit.effects import TRAIL, glints, puff
from art.kit.layout import NUMBER_FONT, Layout
from art.kit.motifs import bow
from art.kit.shapes import oval, polygon, rect, symmetric
from art.kit.subject import subject
from art.kit.widgets import price_tag
from art.scenes.cake import cakes
from art.scenes.cake.kitchen import FOLDER, kitchen, mat
from art.scenes.cake.treats import blueberries, strawberry, swirl
from art.scenes.cake.trimmings import EARS, HORNS

_CAKE = (800, 340)
_SPONGE = (522, 340)
_TOOLS = ((1190, 520), (1220, 350), (1190, 180))
# The menu's items, as the game stacks them: each is that many layers from the top.
_SLOT_OF_ITEM = (1, 3, 0, 4, 2)
_PRICED_TOOL, _PRICE = 2, 5

_TOOL_SIZE = 170
# Where the game paints, from a tool's middle; and where it puts the cream's particles, from its lower left corner.
_NOZZLE, _PARTICLES = (-57, -56), (80, -13)


def _piping_bag(colours):
    """With its nozzle where the game paints."""
    bag = symmetric("M0,142C30,142 50,124 44,96C38,70 20,40 10,22H0")
    band = 120 / max(len(colours), 5)
    stripes = group(
        flat(rect(-70, 0, 70, band + 1).turn(12).at(0, 14 + band * index), colours[index % len(colours)])
        for index in range(6)
    )
    upright = group(
        shaded(polygon((0, 132), (26, 172), (0, 164), (-26, 172), r=6), colours[0]),
        shaded(bag, colours[0], stripes, gloss=True),
        shaded(polygon((-14, 30), (14, 30), (5, 0), (-5, 0), r=3), SILVER),
        bow(50, GOLD, tails=False).at(0, 142),
    )
    return upright.turn(-45).at(_NOZZLE)


@subject
def layers(out):
    for item, slot in enumerate(_SLOT_OF_ITEM, 1):
        layer = cakes.layer(cakes.LAYER_COLOURS[slot])
        out.picture(f"{FOLDER}/{item:03}.png", layer, (cakes.SIZE[0], 158))
        out.icon(f"{FOLDER}/bingicon/{item:03}.png", layer.scale(1, 1.4).pen(0.8), 110)


@subject
def creams(out):
    for number, (cake, colours) in enumerate(cakes.CREAMS, 1):
        out.picture(f"{FOLDER}/pattern/{number:03}.png", cake, cakes.SIZE)
        out.picture(f"{FOLDER}/creamtool{number:03}.png", _piping_bag(colours), _TOOL_SIZE)
        out.icon(f"{FOLDER}/guesticon/{number:03}.png", _piping_bag(colours), 110)


def _add_tools(scene):
    shelf = scene.sprite("layer01", None)
    for number, at in enumerate(_TOOLS, 1):
        tool = shelf.sprite(f"cream_{number}", f"{FOLDER}/creamtool{number:03}.png", at, size=_TOOL_SIZE)
        if number == _PRICED_TOOL:
            charge = tool.sprite("charge", price_tag().scale(1.6), (26, -52), size=(136, 56))
            charge.label("number", str(_PRICE), (-2, 0), 30, BERRY, font=NUMBER_FONT)

    x, y = (_TOOL_SIZE / 2 + _NOZZLE[axis] - _PARTICLES[axis] for axis in (0, 1))
    dabs = TRAIL.but(pictures=[puff(BLOSSOM), puff(LILAC), *glints(GOLD)], x=(x, 8), y=(y, 8), size=(36, 10))
    scene.particles("cream", dabs, _CAKE, visible=False)


def _add_places(scene):
    """The game puts the middle of an item's trimmed picture on the node of its name."""
    for kind, items in (("ear", EARS), ("horn", HORNS)):
        for number, item in enumerate(items, 1):
            x, y = item.trimmed()[1].centre
            scene.layer(f"{kind}{number:03}", (_CAKE[0] + x, _CAKE[1] + cakes.TOP + y))


@subject
def layout(out):
    x, y = _CAKE
    plate = (x, y - cakes.TOP - 4)
    garnish = group(strawberry().turn(24).at(520, 110), blueberries().at(1080, 104), swirl(CREAM).at(470, 170))
    cloth = mat(640, 230, MINT).at(x, 172)
    board = shaded(oval(200, 70).at(0, -4), WHITE, stroke(oval(176, 56).at(0, -4), darken(BUTTER, 0.05), 3))

    with Layout(out, "game/json/p004_cake004.json", pictures=f"{FOLDER}/decorating") as scene:
        scene.backdrop("bg", kitchen(cloth, garnish, ground_shadow(300, 60).at(x, 78), paper=LILAC, glaze=BLOSSOM))
        scene.sprite("oven005_2", cakes.stand(), plate)
        scene.sprite("purple", board + cakes.sponge(76), _SPONGE)
        scene.sprite("finish", cakes.plain(), _CAKE, size=cakes.SIZE, file=f"{FOLDER}/plain.png")
        scene.sprite("colorhint", cakes.guide(), _CAKE, size=(cakes.SIZE[0], cakes.HEIGHT))
        _add_tools(scene)
        _add_places(scene)
