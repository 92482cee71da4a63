"""Brings every sound to the loudness of its kind and writes it as sound/NAME.mp3."""

import subprocess
import tempfile
import wave

import numpy as np

from art.kit.audio import RATE

# Loudness in decibels below full scale: voices stand in front, and music stays behind everything.
VOICE = -18
EFFECT = -21
BACKGROUND = -25  # for effects that go on or come again and again
MUSIC = -25

# The mixer adds sounds up, so each leaves room for the others.
CEILING = 0.5


def effect(out, name, sound, level=EFFECT):
    _encode(out, name, _levelled([sound.trimmed().faded(0.001, 0.02)], level), bitrate=96)


def voice(out, name, sound):
    effect(out, name, sound.in_room(0.12, 0.4), VOICE)


def loop(out, name, sound, seconds):
    _encode(out, name, _levelled([sound.looped(seconds)], BACKGROUND), bitrate=96)


def music(out, name, left, right):
    _encode(out, name, _levelled([left, right], MUSIC, percentile=90), bitrate=128)


def _levelled(channels, decibels, percentile=100):
    gain = 10 ** (decibels / 20) / np.mean([channel.loudness(percentile) for channel in channels])
    gain = min(gain, CEILING / max(channel.peak for channel in channels))
    return [channel * gain for channel in channels]


def _encode(out, name, channels, bitrate):
    pcm = (np.column_stack([channel.samples for channel in channels]) * 32767).round().astype("<i2")
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as file:
            file.setparams((len(channels), pcm.itemsize, RATE, len(pcm), "NONE", ""))
            file.writeframes(pcm.tobytes())
        # Only in a real file can the encoder go back and note its padding, which a decoder needs for a gapless loop.
        options = ["--quiet", "--noreplaygain", "-b", str(bitrate), "-q", "5", "--resample", str(RATE / 1000)]
        subprocess.run(["lame", *options, source.name, out.path(f"sound/{name}.mp3")], check=True)
