"""Wordless voices: a buzz of harmonics shaped by the resonances of a mouth.

A phrase is a row of words. "la:G4" sings a syllable on a note for one beat, "miau:E5>A5>D5*3" glides through notes
for three, and "." or ".*2" rests. Syllables are spelled with the letters of PHONES.
"""

from dataclasses import dataclass

import numpy as np

from art.kit.audio import RATE, Sound, contour, frames, hertz, noise, note_number

TICK = 0.002  # seconds between two positions of the mouth
CONSONANT = 0.045  # seconds
HIGHEST_HARMONIC = 7000
BANDWIDTHS = (170, 220, 320, 450)
VOWELS = "aeiou"

# A child's first three resonances, how strongly the voice sounds, and how much breath goes with it.
# fmt: off
PHONES = {
    "a": (1020, 1520, 3300, 1.00, 0),
    "e": ( 660, 2350, 3350, 0.90, 0),
    "i": ( 430, 2950, 3700, 0.75, 0),
    "o": ( 640, 1080, 3250, 0.95, 0),
    "u": ( 450,  950, 3150, 0.80, 0),
    "l": ( 420, 1650, 3400, 0.45, 0),
    "m": ( 290, 1150, 2800, 0.40, 0),
    "n": ( 300, 1900, 3100, 0.38, 0),
    "w": ( 380,  760, 3000, 0.45, 0),
    "y": ( 360, 3050, 3800, 0.45, 0),
    "b": ( 280,  900, 2800, 0.03, 0),
    "d": ( 300, 2250, 3400, 0.03, 0),
    "h": ( 800, 1700, 3300, 0.04, 1),
}
# fmt: on


def _smoothed(values, seconds):
    window = np.hanning(round(seconds / TICK) | 1)
    return np.convolve(np.pad(values, len(window) // 2, "edge"), window / window.sum(), "valid")


def _syllable(letters, pitches, seconds):
    """One row for each tick: the columns of PHONES, then the pitch."""
    vowels = sum(letter in VOWELS for letter in letters)
    consonant = min(CONSONANT, seconds / (len(letters) + 1)) if vowels else seconds / len(letters)
    vowel = (seconds - consonant * (len(letters) - vowels)) / max(vowels, 1)
    ticks = [round((vowel if letter in VOWELS else consonant) / TICK) for letter in letters]

    mouth = np.repeat([PHONES[letter] for letter in letters], ticks, axis=0)
    mouth[:, 3] *= contour([0.9, 1, 0.95, 0.85, 0.6], len(mouth))
    # Nobody lands on a note dead centre: the voice scoops up to it.
    scoop = -0.7 * np.exp(-np.arange(len(mouth)) * TICK / 0.03)
    return np.column_stack([mouth, contour(pitches, len(mouth)) + scoop])


def _rest(neighbour, seconds):
    return np.tile(neighbour * (1, 1, 1, 0, 0, 1), (round(seconds / TICK), 1))


@dataclass(frozen=True)
class Singer:
    beat: float = 0.17  # seconds
    mouth: float = 1  # scales the resonances: a larger creature has lower ones
    softness: float = 1.5  # how fast the harmonics fall off: 0 is brassy, 2 is flute-like
    vibrato: tuple = (5.8, 0.25)  # rate and semitones
    bleat: float = 0  # how far the loudness shakes along with the vibrato
    growl: float = 0
    breath: float = 0.02

    def sing(self, phrase):
        *formants, strength, breath, pitch = self._gestures(phrase).T
        times = np.arange(len(pitch)) * TICK
        shake = np.sin(2 * np.pi * self.vibrato[0] * times + 0.6 * np.sin(2 * np.pi * 0.9 * times))
        pitch = hertz(_smoothed(pitch, 0.05) + self.vibrato[1] * shake)
        strength = _smoothed(strength, 0.04) * (1 + self.bleat * shake)
        gains = self._harmonics(pitch, [_smoothed(formant, 0.07) for formant in formants]) * strength

        sample_times = np.arange(frames(times[-1])) / RATE

        def sampled(track):
            return np.interp(sample_times, times, track)

        phase = 2 * np.pi * np.cumsum(sampled(pitch)) / RATE
        buzz = Sound(sum(sampled(gain) * np.sin(harmonic * phase) for harmonic, gain in enumerate(gains, 1)))
        air = noise(buzz.seconds, 900 * self.mouth, 3800 * self.mouth)
        air *= sampled(0.14 * _smoothed(breath, 0.04) + self.breath * strength)
        return buzz * (1 + self.growl * np.sin(phase / 2) * np.sin(phase / 7)) + air

    def _gestures(self, phrase):
        pieces = []
        for word in phrase.split():
            word, _, beats = word.partition("*")
            seconds = self.beat * float(beats or 1)
            if word == ".":
                pieces.append(_rest(pieces[-1][-1], seconds))
            else:
                letters, notes = word.split(":")
                pieces.append(_syllable(letters, [note_number(note) for note in notes.split(">")], seconds))
        return np.vstack([_rest(pieces[0][0], 0.02), *pieces, _rest(pieces[-1][-1], 0.06)])

    def _harmonics(self, pitch, formants):
        """The gain of each harmonic at each tick, scaled so that every vowel carries the same power."""
        numbers = np.arange(1, HIGHEST_HARMONIC // pitch.min() + 1)[:, None]
        frequencies = numbers * pitch
        gains = numbers**-self.softness / (1 + (frequencies / HIGHEST_HARMONIC) ** 12)
        for formant, bandwidth in zip([*formants, 4500], BANDWIDTHS):
            ratio = frequencies / (formant * self.mouth)
            gains /= np.hypot(1 - ratio**2, ratio * bandwidth / formant)
        return gains / np.linalg.norm(gains, axis=0)
