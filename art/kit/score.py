"""Notes, and the instruments that play them.

A line of music has one word for each step: a note ("C5"), notes joined by "+", "-" to hold and "." to rest. "|" marks
the bars. An accompaniment is one bar of such steps whose notes name tones of the current chord: "r", "t" and "f" are
its root, third and fifth, and "1" to "6" count its tones upwards from the part's lowest note.
"""

import struct
import subprocess
import tempfile
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

import numpy as np

from art.kit.audio import RATE, Sound, note_number

SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
RING = 2.0  # seconds left for the last note to die away


class Instrument(IntEnum):
    """General MIDI programs."""

    PIANO = 0
    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    GUITAR = 24
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    STRINGS = 49
    TRUMPET = 56
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    OCARINA = 79
    KALIMBA = 108


@dataclass(frozen=True)
class Note:
    """Timed in steps."""

    start: float
    length: float
    number: int
    velocity: int = 90


def bars_of(line):
    return [bar.split() for bar in line.split("|")]


def _held(words):
    """Yields (step, length, word) for each word that sounds."""
    for step, word in enumerate(words):
        if word not in ("-", "."):
            length = 1
            while words[step + length : step + length + 1] == ["-"]:
                length += 1
            yield step, length, word


def melody(line):
    words = [word for bar in bars_of(line) for word in bar]
    return [Note(step, length, note_number(name)) for step, length, word in _held(words) for name in word.split("+")]


def chord_tone(chord, tone, lowest):
    """The note number of a tone ("r", "t", "f" or a digit) of a chord such as "Bb", "Am" or "G7"."""
    letter = chord.rstrip("m7")
    root, intervals = note_number(letter + "0"), CHORDS[chord[len(letter) :]]
    if tone.isdigit():
        return [n for n in range(lowest, lowest + 36) if (n - root) % 12 in intervals][int(tone) - 1]
    return lowest + (root + intervals["rtf".index(tone)] - lowest) % 12


def accompaniment(chords, pattern, lowest):
    """Plays the pattern over each bar of `chords`. Chords that share a bar share it evenly, and a note that is held
    across a change is struck again."""
    words = pattern.split()
    notes = []
    for index, bar in enumerate(bars_of(chords)):
        span = len(words) // len(bar)
        for step, length, word in _held(words):
            for place, chord in enumerate(bar):
                start, end = max(step, place * span), min(step + length, (place + 1) * span)
                if start < end:
                    numbers = (chord_tone(chord, tone, note_number(lowest)) for tone in word.split("+"))
                    notes += (Note(index * len(words) + start, end - start, number) for number in numbers)
    return notes


def _midi_file(instrument, notes, step):
    """One track whose ticks are milliseconds."""
    events = [(0, bytes([0xC0, instrument]))]
    for note in notes:
        events.append((round(1000 * step * note.start), bytes([0x90, note.number, note.velocity])))
        events.append((round(1000 * step * (note.start + note.length - 0.06)), bytes([0x80, note.number, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + round(1000 * RING), b"\xff\x2f\x00"))

    track, now = bytearray(), 0
    for time, message in events:
        wait, now = time - now, time
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(instrument, notes, step):
    """The dry sound of the notes, at `step` seconds a step, peaking at 1."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        midi.write_bytes(_midi_file(instrument, notes, step))
        synthesis = ["-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0"]
        output = ["-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *synthesis, *output, SOUNDFONT, midi], check=True, capture_output=True)
        sound = Sound(np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1))
    return sound * (1 / sound.peak)


def play(instrument, line, step=0.08, ring=0.6):
    """A short phrase, left to ring for a while after its last step."""
    notes = melody(line)
    end = step * max(note.start + note.length for note in notes)
    return perform(instrument, notes, step).lasting(end + ring).faded(0.001, ring)
