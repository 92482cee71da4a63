"""Sounds as values: `a + b` mixes, `a * 0.5` turns down, `a.at(0.2)` delays. Times are seconds, pitches hertz.

A contour is one number, or a list of them spread evenly over a sound's length.
"""

import random

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frames(seconds):
    return round(seconds * RATE)


def note_number(name):
    """The MIDI number of a note such as "C4", "F#5" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:-1]]


def hertz(number):
    return 440 * 2 ** ((number - 69) / 12)


def contour(points, count):
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def _fast_size(count):
    return 1 << int(count).bit_length()


class Sound:
    """One channel of samples. Every operation returns a new sound."""

    def __init__(self, samples):
        self.samples = np.asarray(samples, float)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return mix([self, other])

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    @property
    def seconds(self):
        return len(self) / RATE

    @property
    def times(self):
        return np.arange(len(self)) / RATE

    @property
    def peak(self):
        return np.abs(self.samples).max()

    def at(self, seconds):
        return Sound(np.pad(self.samples, (frames(seconds), 0)))

    def lasting(self, seconds):
        """Cut, or padded with silence, to this length."""
        count = frames(seconds)
        return Sound(np.pad(self.samples, (0, max(0, count - len(self))))[:count])

    def shaped(self, *gains):
        return self * contour(gains, len(self))

    def faded(self, rise, fall):
        ramp = np.minimum(self.times / rise, self.times[::-1] / fall).clip(0, 1)
        return self * np.sin(ramp * np.pi / 2) ** 2

    def struck(self, attack=0.002):
        """Starts at once and dies away over its length."""
        return self.faded(attack, self.seconds / 5) * np.exp(-5 * self.times / self.seconds)

    def swelling(self):
        return self.faded(self.seconds / 2, self.seconds / 2)

    def pulsing(self, per_second, depth=1):
        return self * (1 - depth * np.cos(np.pi * per_second * self.times) ** 2)

    def filtered(self, response):
        """`response` gives the gain at each of an array of frequencies."""
        size = _fast_size(len(self) + frames(0.05))
        gains = response(np.fft.rfftfreq(size, 1 / RATE).clip(1))
        return Sound(np.fft.irfft(np.fft.rfft(self.samples, size) * gains)[: len(self)])

    def band(self, low, high):
        return self.filtered(lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6)))

    def in_room(self, wet=0.2, seconds=0.7):
        """With the reverberation of a soft room, `wet` times as strong as the sound itself."""
        room = noise(seconds, 250, 5000).struck(0.01).at(0.015).samples
        count = len(self) + len(room)
        size = _fast_size(count)
        echo = np.fft.irfft(np.fft.rfft(self.samples, size) * np.fft.rfft(room / np.linalg.norm(room), size))
        return self + Sound(echo[:count] * wet)

    def looped(self, seconds):
        """Whatever rings on past this length is folded onto the start, so that the end leads into it."""
        count = frames(seconds)
        return Sound(np.pad(self.samples, (0, -len(self) % count)).reshape(-1, count).sum(axis=0))

    def trimmed(self):
        """Without the inaudible end of its tail."""
        audible = np.flatnonzero(np.abs(self.samples) > self.peak / 300)
        return Sound(self.samples[: audible[-1] + frames(0.02)])

    def loudness(self, percentile=100):
        """The RMS, roughly as the ear weighs it, of the loudest fifth of a second or of a more typical one."""
        window = frames(0.2)
        heard = self.filtered(lambda f: (1 + 0.6 / (1 + (1500 / f) ** 2)) / np.sqrt(1 + (80 / f) ** 4))
        energy = np.cumsum(np.pad(heard.samples, window) ** 2)
        power = (energy[window::256] - energy[:-window:256]) / window
        return np.sqrt(np.percentile(power[power > power.max() / 1000], percentile))


def mix(sounds):
    sounds = list(sounds)
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[: len(sound)] += sound.samples
    return Sound(total)


def tone(seconds, pitch, overtones=(), wobble=(0, 0)):
    """A sine along a contour of pitches. `overtones` are gains from the second harmonic up; `wobble` is a vibrato's
    (rate, semitones)."""
    count = frames(seconds)
    rate, depth = wobble
    vibrato = 2 ** (depth / 12 * np.sin(2 * np.pi * rate * np.arange(count) / RATE))
    phase = 2 * np.pi * np.cumsum(np.exp(contour(np.log(pitch), count)) * vibrato) / RATE
    return Sound(sum(gain * np.sin(harmonic * phase) for harmonic, gain in enumerate((1, *overtones), 1)))


def noise(seconds, low, high):
    """A hiss between two frequencies, about as loud as a tone."""
    hiss = Sound(np.random.default_rng(random.getrandbits(32)).standard_normal(frames(seconds))).band(low, high)
    return hiss * (0.4 / hiss.samples.std())
