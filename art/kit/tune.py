"""Arranges a melody and its chords for a small band, as a stereo loop."""

import random
from dataclasses import dataclass, replace

import numpy as np

from art.kit.audio import mix
from art.kit.score import Instrument, accompaniment, bars_of, melody, perform


@dataclass(frozen=True)
class Strain:
    """A stretch of melody with one or two chords for each of its bars."""

    melody: str
    chords: str


@dataclass(frozen=True)
class Part:
    """An accompanying player. `level` is its loudness beside the melody's; `pan` runs from -1 (left) to 1."""

    instrument: Instrument
    pattern: str
    lowest: str
    level: float
    pan: float = 0


@dataclass(frozen=True)
class Tune:
    """A step is half a beat. `form` lists the strains in order, each as (strain, who plays it, octaves up)."""

    name: str
    beats_per_minute: int
    steps_per_bar: int
    form: list
    band: list
    swing: float = 0  # how far into its step an off-beat note is put back
    room: float = 0.3

    @property
    def step(self):
        return 30 / self.beats_per_minute

    def render(self):
        """The left and right channel."""
        chords = " | ".join(strain.chords for strain, _, _ in self.form)
        seconds = len(bars_of(chords)) * self.steps_per_bar * self.step

        stems = [(self._stem(instrument, notes), 0) for instrument, notes in self._leads().items()]
        for part in self.band:
            if len(part.pattern.split()) != self.steps_per_bar:
                raise ValueError(f"{self.name}: the pattern '{part.pattern}' is not one bar")
            notes = accompaniment(chords, part.pattern, part.lowest)
            stems.append((self._stem(part.instrument, notes) * part.level, part.pan))

        channels = (mix(stem * np.sqrt(1 + side * pan) for stem, pan in stems) for side in (-1, 1))
        return [channel.in_room(self.room, 1.4).looped(seconds) for channel in channels]

    def _leads(self):
        leads, start = {}, 0
        for strain, instrument, octaves in self.form:
            bars = bars_of(strain.melody)
            if [len(bar) for bar in bars] != [self.steps_per_bar] * len(bars_of(strain.chords)):
                raise ValueError(f"{self.name}: the bars of '{strain.melody}' don't match its chords")
            leads.setdefault(instrument, []).extend(
                replace(note, start=start + note.start, number=note.number + 12 * octaves)
                for note in melody(strain.melody)
            )
            start += len(bars) * self.steps_per_bar
        return leads

    def _stem(self, instrument, notes):
        """Instruments differ widely in strength, so each is measured and brought to the same loudness."""
        sound = perform(instrument, [self._phrased(note) for note in notes], self.step)
        return sound * (1 / sound.loudness(75))

    def _phrased(self, note):
        """As a player would: swung, leaning on the first beat, and never twice quite the same."""
        start, end = (time + self.swing * (time % 2) for time in (note.start, note.start + note.length))
        accent = 8 if note.start % self.steps_per_bar == 0 else -5 * (note.start % 2)
        return replace(note, start=start, length=end - start, velocity=80 + accent + random.randint(-3, 3))
