"""The hub's layout: the land, its houses and toys, the cast, and Quilla's flights."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, GOLD, LILAC, PLUM, SKY, WHITE
from art.kit.drawing import group, shaded
from art.kit.effects import RISING_BUBBLES, SHIMMER, SPLASH, STEAM, TRAIL, blossoms, butterfly, glints, hearts
from art.kit.effects import petals, stars
from art.kit.geometry import Box
from art.kit.layout import Layout
from art.kit.motifs import twinkle
from art.kit.shapes import curve, scallop
from art.kit.subject import subject
from art.kit.timeline import LINEAR
from art.kit.widgets import SIGNS
from art.scenes.hub import decorations, houses, land, wildlife
from art.scenes.hub.plan import COTTAGES, DECORATIONS, ENTRIES, MIREL, PET, SIZE

_MIDDLE = SIZE[0] / 2
_FOUNTAIN, _BALLOON, _RAINBOW = 5, 6, 7
_QUILLA_PERCH = (1050, 300)

_GLINTS = SHIMMER.but(rate=2.5, life=(1.2, 0.3), x=(0, 110), y=(0, 90), size=(34, 10))
_DRIFT = RISING_BUBBLES.but(rate=1.2, speed=(36, 10), x=(0, 80), size=(16, 4), end_size=(28, 6), end_spin=(0, 40))

# What each house gives off, and from how high.
_AURAS = {
    1: (_GLINTS, 130),
    2: (_GLINTS.but(y=(0, 130)), 250),
    3: (_GLINTS.but(pictures=glints(WHITE, BUTTER)), 170),
    4: (_DRIFT.but(pictures=hearts()), 230),
    5: (_DRIFT.but(pictures=blossoms(), x=(0, 120)), 170),
    6: (_GLINTS.but(x=(0, 140)), 160),
    7: (RISING_BUBBLES.but(rate=3, x=(0, 110), speed=(50, 15), size=(16, 6), end_size=(36, 12)), 140),
    8: (_GLINTS, 120),
    9: (_GLINTS.but(pictures=stars(GOLD, BUTTER), size=(20, 6), x=(0, 130)), 210),
}

_WEATHER = (
    (STEAM.but(pictures=[butterfly(c) for c in (BLOSSOM, GOLD, SKY, LILAC)], rate=0.7, life=(7, 1), angle=(90, 80),
               speed=(34, 12), x=(0, 700), y=(0, 130), tangential=(0, 9), size=(32, 5), end_size=(30, 5),
               spin=(0, 30), end_spin=(0, 40), end_colour="#FFFFFF50", fade_in=0.1), 330),
    (STEAM.but(pictures=petals(), rate=2, life=(6, 1), angle=(-140, 15), speed=(60, 20), x=(0, 830), y=(0, 260),
               size=(17, 4), end_size=(15, 4), end_spin=(0, 500), fade_in=0.1), 1250),
    (_GLINTS.but(pictures=glints(WHITE, BUTTER), rate=6, x=(0, 830), y=(0, 200)), 1820),
)  # fmt: skip

_HOUSE_CHANGE_FILE = "game/02_main/map/buildingchange.plist"
_HOUSE_CHANGE = SHIMMER.but(pictures=glints() + stars(), rate=22, duration=2, x=(0, 130), y=(0, 130), size=(56, 18))
_LAND_CHANGE = SHIMMER.but(rate=70, duration=1.6, x=(0, 800), y=(0, 500), size=(70, 24))
_SPRAY = SPLASH.but(burst=8, rate=50, duration=1.2, angle=(90, 22), speed=(430, 90), size=(24, 7))


def _land(scene):
    for index in range(1, 5):
        strip = (0, 0, land.WIDTH, land.STRIP)
        scene.sprite(f"bg{index:03}", land.strip_path(1, index), (0, land.STRIP * (index - 1)), box=strip)
    _toy(scene, _RAINBOW)
    for name, (place, _) in wildlife.FLOCKS.items():
        scene.skeleton(name, wildlife.skeleton_path(name), place, "aniIdle")
    for index, (place, frame) in enumerate(land.OVERLAYS, 1):
        scene.sprite(f"bg{index:03}_s", land.overlay_path(1, index), place, box=frame)
    for index, place in enumerate(COTTAGES, 1):
        scene.sprite(f"building{index:03}", houses.cottage_path(1, index), place, box=houses.COTTAGE_FRAME)


def _toy(scene, number):
    toy = scene.skeleton(f"deco{number:03}", decorations.skeleton_path(number), DECORATIONS[number])
    if number == _FOUNTAIN:
        toy.particles("005particle", _SPRAY, (0, 150))


def _new_photo_badge():
    rosette = shaded(scallop(76, 76, 12), BERRY, gloss=True)
    return group(rosette, SIGNS["star"].scale(0.72), twinkle(14, BUTTER).at(28, 28))


def _entry(scene, game):
    frame, (x, y) = Box(*houses.frame(game)), ENTRIES[game]
    middle = frame.centre[1]
    entry = scene.layer(f"p{game:03}", (x, y + middle), (frame.width, frame.height), anchor=(0.5, 0.5))
    entry.sprite(f"{game:03}", houses.entry_path(1, game), (0, -middle), box=frame)
    entry.label(f"Text{game:03}", "", (0, houses.SIGN_Y + 5 - middle), 25, WHITE, outline=(PLUM, 2))
    aura, height = _AURAS[game]
    entry.particles(f"Particle_{game:03}", aura, (0, height - middle))
    entry.particles("buildingchange", _HOUSE_CHANGE_FILE)
    if game == 3:
        entry.sprite("new", _new_photo_badge(), (112, 226 - middle))


def _thinker(scene, name, skeleton, place, scale, bubble_at, animation=""):
    """A character with its bubble, whose tail is `bubble_at` from it on the map."""
    thinker = scene.skeleton(name, f"game/skeleton/{skeleton}", place, animation, scale=scale)
    tail = (bubble_at[0] / scale, bubble_at[1] / scale)
    thinker.skeleton("left_model_air", "game/skeleton/common/air/air", tail, scale=0.82 / scale)
    thinker.sprite("icon", "game/01_common/emoji001.png", tail, size=130, scale=0.9 / scale)
    return thinker


def _fly(timeline, quilla, *points):
    """Along a smooth curve through points of the map, at an even pace and facing the way she goes."""
    steps = 24
    places = curve(*points).along(steps)[:steps] + [points[-1]]
    times = [timeline.seconds * index / steps for index in range(steps + 1)]
    timeline.move(
        quilla, *((t, x - _QUILLA_PERCH[0], y - _QUILLA_PERCH[1], LINEAR) for t, (x, y) in zip(times, places))
    )
    facings = [-1 if after[0] > before[0] else 1 for before, after in zip(places, places[1:])]
    timeline.stretch(quilla, *((t, facing, 1) for t, facing in zip(times, facings)))


def _quilla(scene):
    quilla = _thinker(scene, "quilla", "common/quilla/quilla", _QUILLA_PERCH, 0.8, (-84, 40), "aniFly")
    quilla.particles("fly", TRAIL, (60, -20))
    quilla.particles("fly_0", TRAIL.but(pictures=stars() + hearts(), rate=10, size=(30, 8), life=(1.1, 0.2)), (60, -20))
    # She keeps ahead of the view, which sinks from the top of the map to the bottom in six seconds.
    _fly(scene.timeline("Fly001", 2.4), quilla, (1950, 1780), (1250, 1600), (800, 1420), (520, 1230))
    _fly(scene.timeline("Fly002", 2.2), quilla, (520, 1230), (620, 1020), (950, 940), (1180, 760))
    _fly(scene.timeline("Fly003", 2.4), quilla, (1180, 760), (880, 640), (900, 480), (1190, 420), _QUILLA_PERCH)
    _fly(scene.timeline("Leave", 2), quilla, _QUILLA_PERCH, (900, 400), (1000, 620), (1400, 800), (1950, 1100))


@subject
def layout(out):
    _HOUSE_CHANGE.write(out, _HOUSE_CHANGE_FILE)
    with Layout(out, "game/json/p011_main.json", pictures="game/02_main/map", size=SIZE) as scene:
        _land(scene)
        for number in sorted(DECORATIONS.keys() - {_RAINBOW, _BALLOON}):
            _toy(scene, number)
        # Where a sign hangs over the roof of the house below, the sign takes the tap.
        for game in sorted(ENTRIES, key=lambda game: ENTRIES[game][1]):
            _entry(scene, game)
        _toy(scene, _BALLOON)
        for index, (emitter, y) in enumerate(_WEATHER):
            scene.particles(f"Particle_{index}", emitter, (_MIDDLE, y))

        # The game puts each character just below its placeholder, so they need a layer of their own.
        cast = scene.layer("cast")
        _thinker(cast, "mirel", "p001/mirel", MIREL, 0.5, (-84, 190))
        _thinker(cast, "pet", "p007/pet002/pet002", PET, 0.31, (-70, 186))
        _quilla(scene)
        scene.particles("bgchange", _LAND_CHANGE, (_MIDDLE, 1500))
        scene.particles("bgchange02", _LAND_CHANGE.but(duration=2.2), (_MIDDLE, 550))
