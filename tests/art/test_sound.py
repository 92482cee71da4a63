"""What is written in notes is rendered, and its pitch and timing measured."""

import unittest

import numpy as np

from art.kit.audio import RATE, Sound, frames, note_number
from art.kit.score import Instrument, Note, accompaniment, play
from art.kit.singing import Singer
from art.kit.tune import Strain, Tune


def pitch_between(sound, start, end):
    """The strongest frequency."""
    heard = sound.samples[frames(start) : frames(end)]
    return np.abs(np.fft.rfft(heard * np.hanning(len(heard)), RATE)).argmax()


class SoundTest(unittest.TestCase):
    def test_instruments_and_singers_are_in_tune_and_in_time(self):
        played = play(Instrument.VIBRAPHONE, "A4 - . E5", step=0.5)
        sung = Singer(beat=0.5).sing("lu:A4*2 . mi:E5")
        for sound in (played, sung):
            self.assertAlmostEqual(pitch_between(sound, 0.2, 0.9), 440, delta=8)
            self.assertAlmostEqual(pitch_between(sound, 1.6, 1.9), 659, delta=12)
        self.assertEqual(Sound(sung.samples[frames(1.1) : frames(1.4)]).peak, 0)

    def test_an_accompaniment_follows_a_chord_change_within_a_bar(self):
        expected = [(0, 2, "D3"), (2, 1, "Bb2"), (3, 1, "D3"), (4, 3, "A2"), (7, 1, "C3")]
        self.assertEqual(
            accompaniment("Dm Bb | Am", "r - - 2", "G2"),
            [Note(start, length, note_number(name)) for start, length, name in expected],
        )

    def test_a_bar_of_the_wrong_length_is_refused(self):
        limping = Strain("C5 - E5 - | G5 - -", "C | G")
        with self.assertRaises(ValueError):
            Tune("limp", 100, 4, [(limping, Instrument.HARP, 0)], []).render()
