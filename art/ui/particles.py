"""The effects that the game plays by name."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CORAL, CREAM, GOLD, LEAF, LILAC, MEADOW, MINT, OCEAN, ORANGE
from art.kit.colour import PEACH, RAINBOW, SKY, TEAL, VIOLET, WHITE, lighten
from art.kit.drawing import flat, stroke
from art.kit.effects import BRIGHT, BUBBLES, CONFETTI_CANNON, DROPS, FIREWORK, PAPER, POOF, POP, SHIMMER, TRAIL
from art.kit.effects import bit, blossoms, butterfly, glints, hearts, note, petals, puff, stars
from art.kit.motifs import bow, gem, pearl
from art.kit.particles import ENDLESS
from art.kit.shapes import circle, crescent, drop, oval, petal, polygon
from art.kit.subject import subject

GOLDEN = stars(GOLD, BUTTER) + glints(GOLD)
SWEET = (BLOSSOM, LILAC, SKY)
BUTTERFLIES = [butterfly(colour) for colour in (BLOSSOM, LILAC, SKY, GOLD)]
FEATHERS = [bit(petal(64, 26).centred(), colour) + stroke("M0,-38V18", WHITE, 2.5) for colour in SWEET]
SWEETS = [
    bit(oval(38, 30) | polygon((8, 0), (32, -15), (32, 15), r=4).both(), colour) + stroke("M-5,-11Q3,0 5,11", WHITE, 4)
    for colour in BRIGHT
]
FRUIT = [
    bit(drop(46, 52).flip(), CHERRY) + flat(oval(28, 11).at(0, 26), LEAF),
    bit(circle(28), ORANGE) + flat(petal(20, 13).at(0, 2), lighten(BUTTER)).around(7),
    bit(circle(28), BUTTER) + flat(petal(20, 13).at(0, 2), CREAM).around(7),
]
SHELLS = [
    bit(petal(56, 60).centred(), colour) + stroke("M0,-24V24M-2,-22L-16,16M2,-22L16,16", WHITE, 2.5)
    for colour in (TEAL, LILAC, BLOSSOM)
]

SMALL_POP = POP.but(burst=12, life=(0.6, 0.15), speed=(280, 110), size=(48, 12))
BIG_POP = POP.but(burst=36, life=(1.3, 0.3), speed=(640, 320), size=(78, 24))
RING = POP.but(burst=30, life=0.8, speed=520, gravity=(0, 0), size=(52, 8))
FLOAT = POP.but(
    burst=3, rate=12, duration=0.6, life=(1.3, 0.2), angle=(90, 35), speed=(170, 50), drag=0.8, gravity=(0, 50)
)
SWIRL = POP.but(burst=8, rate=70, duration=0.55, speed=(230, 80), tangential=(620, 120), drag=1.4, gravity=(0, 60))
GLITTER = SHIMMER.but(burst=6, rate=36, duration=0.6, size=(60, 22))

REWARDS = {
    "burst": BIG_POP.but(pictures=hearts() + GOLDEN),
    "circle001": RING.but(pictures=glints(GOLD) + stars(GOLD)),
    "complete": CONFETTI_CANNON.but(
        pictures=PAPER + stars() + hearts(), burst=110, angle=(90, 110), speed=(950, 600), life=(2, 0.4), size=(48, 14)
    ),
    "icon": POP.but(pictures=GOLDEN + glints(BLOSSOM), burst=16, speed=(330, 110), size=(44, 12)),
    "starEnd001": SMALL_POP.but(pictures=GOLDEN + hearts(BLOSSOM), burst=8),
    "starRank001": RING.but(pictures=GOLDEN, burst=18, speed=(340, 60), size=(42, 10)),
    "step04": FIREWORK,
    "unlock": GLITTER.but(pictures=glints(GOLD, BUTTER), x=(0, 50), y=(0, 50), duration=0.4),
    "unlockend": POP.but(pictures=GOLDEN + hearts(BERRY), speed=(340, 130), size=(44, 12)),
    "yellowstar": BIG_POP.but(pictures=GOLDEN),
    "009light": SMALL_POP.but(pictures=glints(GOLD, BLOSSOM), speed=(190, 60)),
}

TOUCHES = {
    "bubblebroken": RING.but(pictures=BUBBLES + DROPS[:1], burst=16, life=(0.5, 0.1), speed=(340, 80), size=(44, 12)),
    "click": SMALL_POP.but(pictures=glints() + stars(GOLD), speed=(190, 60), size=(40, 8)),
    "forbubble": GLITTER.but(rate=18, x=(0, 60), y=(0, 55), size=(46, 14)),
    "hint": SHIMMER.but(pictures=GOLDEN, rate=12, x=(0, 40), y=(0, 40), radial=110, size=(42, 10), follow=True),
    "hint003": SHIMMER.but(pictures=GOLDEN, rate=18, x=(0, 50), y=(0, 50), radial=130, size=(54, 12), follow=True),
    "love": FLOAT.but(pictures=hearts(), x=(0, 18), size=(60, 14), end_size=18, end_spin=(0, 30), fade_in=0.1),
    "play": SWIRL.but(pictures=stars() + glints(), duration=2, rate=36, speed=(260, 60), tangential=300),
}

MAGIC = {
    "character": GLITTER.but(pictures=glints() + stars(GOLD), rate=70, x=(0, 150), y=(0, 280), gravity=(0, 160)),
    "magic": POP.but(pictures=glints() + stars(GOLD, LILAC), burst=30, rate=40, duration=0.3, size=(62, 20)),
    "magic002": SWIRL.but(pictures=glints() + stars(), burst=24, x=(0, 70), y=(0, 70), size=(68, 20)),
    "magic004": POOF.but(pictures=POOF.pictures + glints(GOLD)),
    "pets": POOF.but(pictures=[puff(BLOSSOM), puff(SKY), *stars(GOLD), *hearts(BLOSSOM)], y=(0, 110), size=(96, 36)),
    "004cover": POOF.but(pictures=[puff(PEACH), puff(BLOSSOM)], burst=40, x=(0, 130), y=(0, 120), speed=(120, 80)),
    "016fruit001": FLOAT.but(pictures=FRUIT + BUBBLES, duration=ENDLESS, rate=22, x=(0, 130), size=(46, 14)),
    "fishtail001": SWIRL.but(pictures=SHELLS + BUBBLES + [pearl(30)], x=(0, 90), y=(0, 90)),
}

DRESSING = {
    "change01": GLITTER.but(rate=80, angle=(-90, 12), speed=(420, 160), x=(0, 150), y=(0, 20), life=(1.2, 0.2)),
    "change02": BIG_POP.but(pictures=petals() + blossoms(BLOSSOM, CREAM), burst=24, size=(50, 14)),
    "change03": SWIRL.but(pictures=glints() + stars(GOLD, BLOSSOM), x=(0, 60), y=(0, 110)),
    "head002": POP.but(pictures=stars(*SWEET, GOLD), burst=14, angle=(90, 100), size=(44, 12)),
    "head003": GLITTER.but(x=(0, 110), y=(0, 80)),
    "petchange01": POP.but(pictures=hearts() + [bow(60, SKY).pen(0.5)], burst=16, speed=(520, 160)),
    "petchange02": SWIRL.but(pictures=glints(), x=(0, 70), y=(0, 50)),
    "shoeschange01": POP.but(pictures=stars(), burst=16, angle=(90, 70), x=(0, 60), gravity=(0, -380), size=(42, 12)),
    "shoeschange02": GLITTER.but(x=(0, 130), y=(0, 24), gravity=(0, 200)),
}

_DECORATIONS = (
    stars(),
    hearts(),
    blossoms(),
    GOLDEN + glints(BLOSSOM, SKY),
    BUTTERFLIES + glints(GOLD),
    [gem(60, colour).pen(0.5) for colour in SWEET] + glints(SKY),
    SWEETS,
    [note(colour) for colour in BRIGHT],
)
DECORATING = {f"deco{n:03}": POP.but(pictures=pictures, burst=18) for n, pictures in enumerate(_DECORATIONS, 1)}

_STAR_PENS = (
    stars(GOLD, BUTTER),
    hearts(),
    blossoms(),
    BUBBLES,
    [bit(crescent(28), BUTTER), *stars(VIOLET)],
    BUTTERFLIES,
    [gem(60, colour).pen(0.5) for colour in SWEET],
    stars(*RAINBOW),
)
_PATTERN_PENS = ((BLOSSOM, BERRY), (CORAL, ORANGE), (BUTTER, GOLD), (MINT, MEADOW), (SKY, OCEAN), (LILAC, VIOLET))
WINGS = {
    "006click": RING.but(pictures=glints() + stars(GOLD), burst=22, speed=400),
    "clean": TRAIL.but(pictures=BUBBLES + glints(SKY), rate=14, gravity=(0, 90), x=(0, 30), y=(0, 30)),
    "wingchange002": BIG_POP.but(pictures=FEATHERS + BUTTERFLIES[:2], burst=22),
    "wingchange003": GLITTER.but(rate=110, x=(0, 380), y=(0, 230)),
    **{f"006pattern{n:02}": TRAIL.but(pictures=glints(*pair, GOLD)) for n, pair in enumerate(_PATTERN_PENS, 1)},
    **{f"006star{n:02}": TRAIL.but(pictures=pictures, rate=12) for n, pictures in enumerate(_STAR_PENS, 1)},
}


@subject
def effects(out):
    for name, emitter in (REWARDS | TOUCHES | MAGIC | DRESSING | DECORATING | WINGS).items():
        emitter.write(out, f"particles/{name}.plist")
