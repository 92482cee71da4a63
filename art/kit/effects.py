"""Stock particle pictures and emitters. Vary one with `but`: `CONFETTI.but(x=(0, 200))`."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, GOLD, LILAC, MINT, OCEAN, RAINBOW, SKY, WHITE
from art.kit.colour import darken, lighten, linear
from art.kit.drawing import flat, group, halo, shaded, stroke
from art.kit.motifs import bubble, daisy
from art.kit.particles import ENDLESS, Emitter
from art.kit.shapes import box, circle, drop, heart, oval, scallop, sparkle, star, wave

BRIGHT = (BERRY, GOLD, MINT, OCEAN, LILAC, CORAL)


def bit(shape, colour):
    """A small bright piece with a white rim, which shows on any backdrop. The shape is about 60 across."""
    return stroke(shape, WHITE, 7) + shaded(shape, colour, line=1.6, ink=darken(colour, 0.15), gloss=True)


def glint(colour=GOLD):
    return group(halo(64, colour, 0.8), flat(sparkle(34), colour), flat(sparkle(24), WHITE))


def puff(colour=LILAC):
    return flat(scallop(80, 72, 7), linear((0.3, WHITE), lighten(colour, 0.6)))


def butterfly(colour):
    wings = oval(34, 40).turn(-30).at(17, 12) | oval(24, 28).turn(30).at(13, -15)
    wing = bit(wings, colour) + flat(circle(6).at(20, 15), WHITE, 0.9)
    return (
        wing.both()
        + stroke("M0,-16V12", darken(colour, 0.6), 7)
        + stroke("M0,12Q2,26 8,31", darken(colour, 0.6), 2).both()
    )


def note(colour):
    return bit(oval(30, 23).turn(20).at(-10, -18) | "M-1,-16V32H5Q9,20 22,14Q27,7 22,-2Q17,9 5,11V-16Z", colour)


def stars(*colours):
    return [bit(star(30), colour) for colour in colours or BRIGHT]


def hearts(*colours):
    return [bit(heart(60), colour) for colour in colours or (BERRY, BLOSSOM, CORAL)]


def glints(*colours):
    return [glint(colour) for colour in colours or (GOLD, BLOSSOM, SKY, LILAC)]


def blossoms(*colours):
    return [daisy(30, colour).pen(0.6) for colour in colours or (BLOSSOM, CREAM, LILAC, BUTTER)]


def petals(*colours):
    return [bit("M0,-30C30,-10 24,26 7,30L0,22L-7,30C-24,26 -30,-10 0,-30Z", c) for c in colours or (BLOSSOM, CORAL)]


BUBBLES = [bubble(30, colour) for colour in (SKY, BLOSSOM, LILAC)]
DROPS = [bit(drop(40), colour) for colour in (SKY, lighten(OCEAN, 0.2))]
PAPER = [
    *(flat(box(30, 16, 4), colour) for colour in BRIGHT),
    *(stroke(wave(56, 12, 2), colour, 8) for colour in BRIGHT[:4]),
    *stars(GOLD, BLOSSOM),
]

# Most pieces shrink away instead of fading, which keeps their colours clean over a pastel scene.
POP = Emitter(
    stars(),
    burst=20,
    life=(0.9, 0.25),
    speed=(430, 200),
    drag=3,
    gravity=(0, -140),
    size=(66, 18),
    end_size=12,
    spin=(0, 30),
    end_spin=(0, 200),
    end_colour=WHITE,
)
SHIMMER = Emitter(
    glints(),
    rate=14,
    duration=ENDLESS,
    speed=(18, 12),
    x=(0, 70),
    y=(0, 70),
    size=(50, 18),
    end_size=4,
    end_spin=(0, 70),
    end_colour=WHITE,
    fade_in=0.25,
)
TRAIL = SHIMMER.but(rate=22, life=(0.7, 0.2), speed=(60, 35), x=(0, 12), y=(0, 12), gravity=(0, -130), size=(46, 12))
POOF = POP.but(
    pictures=[puff(colour) for colour in (LILAC, BLOSSOM, SKY)],
    burst=26,
    speed=(260, 160),
    x=(0, 70),
    y=(0, 60),
    gravity=(0, 90),
    size=(170, 40),
    end_size=20,
    end_spin=(0, 60),
    fade_in=0.08,
)
CONFETTI = Emitter(  # falls from along the top of the screen
    PAPER,
    rate=45,
    duration=2.5,
    life=(3.2, 0.5),
    angle=(-90, 35),
    speed=(240, 120),
    x=(0, 700),
    gravity=(0, -200),
    drag=0.7,
    size=(34, 10),
    spin=(0, 180),
    end_spin=(0, 900),
    end_colour="#FFFFFFB0",
    end_size=(22, 6),
)
CONFETTI_CANNON = CONFETTI.but(
    burst=40, rate=50, duration=0.4, angle=(90, 28), speed=(950, 400), x=0, drag=1.5, gravity=(0, -420)
)
FIREWORK = POP.but(pictures=glints(*RAINBOW) + stars(GOLD), burst=44, life=(1.4, 0.3), speed=(620, 220), drag=2.6)
STEAM = Emitter(
    halo(60),
    rate=7,
    duration=ENDLESS,
    life=(2, 0.4),
    angle=(90, 14),
    speed=(70, 20),
    x=(0, 50),
    size=(60, 14),
    end_size=(150, 30),
    fade_in=0.25,
)
RISING_BUBBLES = STEAM.but(pictures=BUBBLES, rate=9, size=(24, 10), end_size=(52, 18), end_colour="#FFFFFF60")
SPLASH = POP.but(pictures=DROPS, angle=(90, 45), speed=(480, 160), drag=0.5, gravity=(0, -1200), size=(38, 12))
