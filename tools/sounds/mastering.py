"""Loudness, peaks and encoding. Loudness is in LUFS, near enough, as heard on two speakers."""

import subprocess
import tempfile

import numpy as np
from scipy import ndimage
from scipy.io import wavfile

from synth import RATE, fade, high_pass

EFFECT_LOUDNESS, EFFECT_PEAK = -17, -3
MUSIC_LOUDNESS, MUSIC_PEAK = -16, -2


def gain(decibels):
    return 10 ** (decibels / 20)


def powers(sound, window):
    """Weighted as the ear weighs it: less bass, more treble."""
    sound = sound.reshape(len(sound), -1)
    heard = high_pass(sound + 0.58 * high_pass(sound, 1500, order=1), 60)
    power = np.pad(2 * np.mean(heard**2, axis=1), round(window * RATE))
    return ndimage.uniform_filter1d(power, round(window * RATE))[:: RATE // 100]


def loudness(sound):
    """Of the passages in which something plays."""
    blocks = powers(sound, 0.4)
    return 10 * np.log10(np.mean(blocks[blocks > blocks.max() / 100])) - 0.7


def loudest_moment(sound):
    return 10 * np.log10(powers(sound, 0.15).max()) - 0.7


def limit(sound, ceiling):
    """Ducks smoothly around each peak."""
    reach = RATE // 50
    allowed = ceiling / np.maximum(np.abs(sound).max(axis=1), ceiling)
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, 2 * reach), reach)[:, None]


def finish_effect(sound, level):
    sound = high_pass(sound, 45)
    # The length of a file decides how long it keeps other sounds waiting, so an inaudible tail is cut.
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(-48))
    sound = sound[: audible[-1]]
    sound = fade(sound, 0.002, len(sound) / RATE / 6)
    return sound * min(gain(EFFECT_LOUDNESS + level - loudest_moment(sound)), gain(EFFECT_PEAK) / np.abs(sound).max())


def finish_music(sound):
    return limit(sound * gain(MUSIC_LOUDNESS - loudness(sound)), gain(MUSIC_PEAK))


def encode(sound, path, title):
    mode = ["-m", "m", "-b", "96"] if sound.ndim == 1 else ["-m", "j", "--abr", "128"]
    tags = ["--id3v2-only", "--tt", title, "--tl", "Zorvane Mirrek"]
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, RATE, np.round(sound * 32767).astype(np.int16))
        subprocess.run(["lame", "--quiet", "-q", "2", *mode, *tags, wave.name, path], check=True)
