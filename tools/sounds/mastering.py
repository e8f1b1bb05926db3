"""Loudness, peaks and encoding. Loudness is in LUFS, as heard on two speakers."""

import subprocess
import tempfile

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from synth import RATE, fade, high_pass

# The effects are made for the default volume, at which the game plays them.
EFFECTS_VOLUME, EFFECT_PEAK = 0.8, -1.5
# A peak may be rounded off by this much, to make a short sound denser; a sound that needs more must be made denser.
ROUNDING_AT_MOST = 4
MUSIC_LOUDNESS, MUSIC_PEAK = -16, -2


def gain(decibels):
    return 10 ** (decibels / 20)


def weighted(sound, rate=RATE):
    """As the ear weighs it, in the broadcasters' measure: a shelf up in the treble and the deep bass cut."""
    k = np.tan(np.pi * 1681.974450955533 / rate)
    vh, q = 10 ** (3.999843853973347 / 20), 0.7071752369554196
    vb = vh**0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])  # fmt: skip
    k, q = np.tan(np.pi * 38.13547087602444 / rate), 0.5003270373238773
    a0 = 1 + k / q + k * k
    cut = ([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return signal.lfilter(*cut, signal.lfilter(*shelf, sound, axis=0), axis=0)


def block_powers(sound, seconds, step, rate=RATE):
    """Mean weighted power in blocks of that length, of both speakers together. The game plays a mono sound at full
    gain on each speaker, so it counts twice."""
    heard = weighted(sound, rate).reshape(len(sound), -1)
    power = np.sum(heard**2, axis=1) * (2 / heard.shape[1])
    width, hop = round(seconds * rate), round(step * rate)
    sums = np.concatenate([[0], np.cumsum(power)])
    if len(power) < width:
        return np.array([sums[-1] / width])
    return (sums[width::hop] - sums[: len(sums) - width : hop]) / width


def lufs(powers):
    return -0.691 + 10 * np.log10(np.maximum(powers, 1e-20))


def loudest_tenth(sound, rate=RATE):
    """The loudness of the loudest tenth of a second: how loud an effect strikes the ear."""
    return lufs(block_powers(sound, 0.1, 0.005, rate).max())


def integrated(sound, rate=RATE):
    """The loudness of a whole piece, leaving out its silences."""
    blocks = block_powers(sound, 0.4, 0.1, rate)
    blocks = blocks[lufs(blocks) > -70]
    return lufs(blocks[lufs(blocks) > lufs(blocks.mean()) - 10].mean())


def powers(sound, window):
    """Weighted roughly as the ear weighs it: less bass, more treble."""
    sound = sound.reshape(len(sound), -1)
    heard = high_pass(sound + 0.58 * high_pass(sound, 1500, order=1), 60)
    power = np.pad(2 * np.mean(heard**2, axis=1), round(window * RATE))
    return ndimage.uniform_filter1d(power, round(window * RATE))[:: RATE // 100]


def loudness(sound):
    """Of the passages in which something plays."""
    blocks = powers(sound, 0.4)
    return 10 * np.log10(np.mean(blocks[blocks > blocks.max() / 100])) - 0.7


def limit(sound, ceiling):
    """Ducks smoothly around each peak."""
    reach = RATE // 50
    allowed = ceiling / np.maximum(np.abs(sound).max(axis=1), ceiling)
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, 2 * reach), reach)[:, None]


def finish_effect(sound, heard, factor=1):
    """As loud as a player should hear it: heard is its loudness once the game plays it at the default volume, turned
    down or up by the event's factor. Gives the sound and the decibels by which its peaks were rounded off."""
    sound = high_pass(sound, 45)
    # The length of a file decides how long it keeps other sounds waiting, so an inaudible tail is cut.
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(-48))
    sound = sound[: audible[-1]]
    sound = fade(sound, 0.002, len(sound) / RATE / 6)
    wanted = heard - 20 * np.log10(EFFECTS_VOLUME * factor)
    ceiling = gain(EFFECT_PEAK)
    sound *= ceiling / np.abs(sound).max()
    # Where the peaks stand in the way, they are rounded off a little, which makes the sound denser.
    for rounding in np.arange(0, ROUNDING_AT_MOST + 0.1, 0.25):
        rounded = ceiling * np.tanh(sound * gain(rounding) / ceiling) if rounding else sound
        rounded *= ceiling / np.abs(rounded).max()
        if loudest_tenth(rounded) >= wanted:
            return rounded * gain(wanted - loudest_tenth(rounded)), rounding
    raise ValueError(f"{wanted - loudest_tenth(rounded):.1f} dB too quiet, even with its peaks rounded off")


def finish_music(sound):
    return limit(sound * gain(MUSIC_LOUDNESS - loudness(sound)), gain(MUSIC_PEAK))


def encode(sound, path, title):
    mode = ["-m", "m", "-b", "96"] if sound.ndim == 1 else ["-m", "j", "--abr", "128"]
    tags = ["--id3v2-only", "--tt", title, "--tl", "Zorvane Mirrek"]
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, RATE, np.round(sound * 32767).astype(np.int16))
        subprocess.run(["lame", "--quiet", "-q", "2", *mode, *tags, wave.name, path], check=True)
