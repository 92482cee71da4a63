"""The small noises that effects are made of, each about as loud as the others."""

import random

import numpy as np

from art.kit.audio import contour, hertz, mix, noise, note_number, tone

# Any handful of these goes with any other, and with the tunes.
PENTATONIC = "C6 D6 E6 G6 A6 C7 D7 E7 G7".split()


def scattered(seconds, count, make):
    """`count` results of `make()`, unevenly strong and unevenly spread over the time."""
    slot = seconds / count
    return mix((make() * random.uniform(0.35, 1)).at(slot * (index + random.random() * 0.9)) for index in range(count))


def pop(pitch=520, seconds=0.12):
    return tone(seconds, [pitch * 0.6, pitch * 1.3, pitch * 1.7, pitch * 1.9], [0.12]).struck(0.004)


def plop(pitch=420):
    return tone(0.2, [pitch * 1.5, pitch * 0.7, pitch * 0.9, pitch * 1.5], [0.2]).struck(0.005)


def bubble(low=500, high=1500):
    """A bubble's ring rises as it nears the surface, and a small one is over sooner."""
    pitch = low * (high / low) ** random.random()
    return tone(0.02 + 45 / pitch, [pitch, pitch * 1.7]).struck()


def knock(pitch=700, seconds=0.09):
    wood = tone(seconds, pitch).struck(0.001) + tone(seconds / 2, pitch * 2.4).struck(0.001) * 0.4
    return wood + noise(0.015, pitch, pitch * 4).struck(0.001) * 0.4


def thud(pitch=190):
    body = tone(0.2, [pitch * 1.5, pitch, pitch * 0.8], [0.45, 0.2]).struck()
    return body + noise(0.07, 250, 1100).struck() * 0.5


def bell(note, seconds=0.6):
    pitch = hertz(note_number(note))
    partials = [(1, 1, 1), (2, 0.2, 0.6), (2.76, 0.14, 0.35)]
    return mix(tone(seconds * life, pitch * ratio).struck() * gain for ratio, gain, life in partials)


def twinkle(seconds, count):
    return scattered(seconds, count, lambda: bell(random.choice(PENTATONIC[3:]), 0.35))


def boing(pitch=260, seconds=0.4):
    return tone(seconds, [pitch, pitch * 1.6, pitch * 1.8], [0.4, 0.2], wobble=(17, 2.2)).struck(0.006)


def whistle(seconds, *pitches):
    """A slide whistle."""
    return tone(seconds, pitches, [0.08, 0.04], wobble=(7, 0.25)).faded(0.03, seconds / 3)


def wind(seconds, *pitches):
    """Rushing air whose colour follows the pitches."""
    bands = 200 * 1.5 ** np.arange(9)
    layers = [noise(seconds, band / 1.2, band * 1.2) for band in bands]
    centre = contour(np.log(pitches), len(layers[0]))
    return mix(layer * np.exp(-(((np.log(band) - centre) / 0.45) ** 2)) for band, layer in zip(bands, layers))


def whoosh(seconds, *pitches):
    return wind(seconds, *pitches).swelling()


def crackle(seconds, count, low=1500, high=6000):
    return scattered(seconds, count, lambda: noise(random.uniform(0.008, 0.025), low, high).struck(0.001))


def water(seconds, low=450, high=1600):
    """A running stream."""
    rush = noise(seconds, 700, 4000).faded(0.05, 0.05)
    return scattered(seconds, round(70 * seconds), lambda: bubble(low, high)) + rush * 0.16


def splash(seconds=0.9):
    return plop(260) + noise(seconds, 600, 5000).struck(0.02) * 1.2 + water(seconds, 600, 2400).shaped(0.3, 0.7, 0.3, 0)


def applause(seconds):
    def clap():
        pitch = random.uniform(800, 1700)
        return noise(0.045, pitch, pitch * 2).struck(0.001)

    return scattered(seconds, round(45 * seconds), clap).shaped(0.2, 1, 1, 0.7, 0.3, 0)
