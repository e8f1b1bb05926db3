"""The few instruments that all effects are made of: glass, wood, metal, air, a knock and a pure tone."""

import numpy as np
from scipy import signal

from notes import hertz

RATE = 44100


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def low_pass(sound, corner, order=2):
    return signal.sosfilt(signal.butter(order, corner, "low", fs=RATE, output="sos"), sound, axis=0)


def high_pass(sound, corner, order=2):
    return signal.sosfilt(signal.butter(order, corner, "high", fs=RATE, output="sos"), sound, axis=0)


def fade(sound, rise, fall):
    t = np.arange(len(sound)) / RATE
    shape = np.sin(np.pi / 2 * np.minimum(t / rise, 1)) * np.sin(np.pi / 2 * np.minimum(t[::-1] / fall, 1))
    return (sound.T * shape**2).T


def noise(seconds, seed=1):
    return np.random.default_rng(seed).standard_normal(len(times(seconds)))


def course(notes, seconds):
    """Frequencies that glide evenly through the notes."""
    stops = np.log([hertz(name) for name in notes.split()])
    return np.exp(np.interp(times(seconds), np.linspace(0, seconds, len(stops)), stops))


def phase_of(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def mix(*layers):
    """Each layer is a sound, or a start in seconds and a sound."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(round(start * RATE) + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[round(start * RATE) :][: len(sound)] += sound
    return total


def struck(note, seconds, modes):
    """A mode is a ratio of frequency, a strength, and how much faster than the lowest it dies away."""
    t, pitch = times(seconds), hertz(note)
    partials = (
        strength * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-6 * haste * t / seconds)
        for ratio, strength, haste in modes
        if pitch * ratio < 10000
    )
    return fade(sum(partials), 0.002, seconds / 5)


def glass(note, seconds=0.6):
    return struck(note, seconds, [(1, 0.8, 1), (1.004, 0.2, 1), (2, 0.28, 1.6), (3.01, 0.1, 2.5), (5.4, 0.05, 5)])


def wood(note, seconds=0.2):
    return struck(note, seconds, [(1, 1, 1), (2, 0.12, 2), (3.93, 0.25, 3.5), (9.2, 0.04, 8)])


def metal(note, seconds=0.4):
    return struck(note, seconds, [(1, 0.7, 1), (1.48, 0.45, 1.2), (2.09, 0.35, 1.6), (2.76, 0.25, 2), (4.1, 0.1, 3)])


def knock(seconds=0.02):
    """A small hard click with no note in it: a grain of noise, high in the treble where the music has little, which
    dies at once. Heard hundreds of times a minute, it neither tires nor takes a key."""
    t = times(seconds)
    grain = high_pass(low_pass(noise(seconds, seed=11), 9000, order=4), 1500, order=4)
    return fade(grain * np.exp(-t * 300), 0.0003, seconds / 2)


def tone(notes, seconds, edge=0.0, rise=0.005, decay=3.0, flutter=0):
    """A glide. Edge adds overtones; flutter is a tremolo, in hertz."""
    t, phase = times(seconds), phase_of(course(notes, seconds))
    shape = np.exp(-decay * t / seconds) * (0.6 + 0.4 * np.cos(2 * np.pi * flutter * t))
    return fade(np.sin(phase + edge * shape * np.sin(phase)) * shape, rise, seconds / 3)


def air(notes, seconds, rise=0.3, width=0.5, fall=None):
    """A band of noise whose middle glides through the notes. Rise and fall are shares of the length, width is in
    octaves. Without a fall of its own, it dies away from the end of the rise."""
    frequencies, moments, spectrum = signal.stft(noise(seconds), RATE, nperseg=512, noverlap=448)
    middles = np.interp(moments, times(seconds), course(notes, seconds))
    octaves_off = np.log2(np.maximum(frequencies, 1)[:, None] / middles)
    _, sound = signal.istft(spectrum * np.exp(-((octaves_off / width) ** 2)), RATE, nperseg=512, noverlap=448)
    return fade(0.4 * sound / sound.std(), rise * seconds, (1 - rise if fall is None else fall) * seconds)


def pad(notes, seconds, rise=0.08):
    """A soft, held chord."""
    t, names = times(seconds), notes.split()
    phases = [2 * np.pi * hertz(name) * detune * t for name in names for detune in (0.998, 1.002)]
    voices = sum(np.sin(phase + 1.1 * np.sin(phase)) for phase in phases)
    return fade(voices / len(names), rise, 0.75 * seconds)


def run(instrument, notes, step, seconds):
    """One note after another; "." is a rest."""
    return mix(*((i * step, instrument(name, seconds)) for i, name in enumerate(notes.split()) if name != "."))


def sparks(seconds, count, seed):
    """Tiny pieces of glass, ever fainter."""
    chance = np.random.default_rng(seed)
    notes = ["D6", "E6", "F#6", "A6", "B6", "D7", "E7"]
    starts = np.sort(chance.uniform(0, 1, count))
    return mix(*((start * seconds, (1 - 0.8 * start) * glass(chance.choice(notes), 0.2)) for start in starts))


def presence(sound, share=0.2):
    """Overtones and a breath of air above 2 kHz that follow the sound, so that it stands apart from the music by its
    band as well as by its level. Share is the part of its energy that ends up above 2 kHz."""
    smooth = low_pass(np.abs(sound), 60)
    # Rectified, a sound's partials double: the overtones are octaves and fifths of its own notes.
    overtones = high_pass(np.abs(sound) - smooth, 2500, order=4)
    # The air comes with each stroke and dies within a few hundredths of a second, so a held note does not hiss.
    strokes = signal.lfilter([1], [1, -np.exp(-1 / (0.03 * RATE))], np.maximum(np.diff(smooth, prepend=0), 0))
    breath = high_pass(low_pass(noise(len(sound) / RATE, seed=13), 11000), 3500, order=4) * strokes
    layer = overtones / np.linalg.norm(overtones) + 0.5 * breath / np.linalg.norm(breath)
    spectrum, frequencies = np.abs(np.fft.rfft(sound)) ** 2, np.fft.rfftfreq(len(sound), 1 / RATE)
    energy = np.sum(sound**2)
    high = energy * spectrum[frequencies >= 2000].sum() / spectrum.sum()
    # Added, the layer's energy lies above 2 kHz: (high + g² layer) / (energy + g² layer) is the share.
    squared = (share * energy - high) / ((1 - share) * np.sum(layer**2))
    return sound + np.sqrt(max(squared, 0)) * layer


def chamber(sound, wet=0.2, seconds=0.6):
    """The room that every effect rings in."""
    echo = high_pass(low_pass(noise(seconds, seed=7), 4500), 250) * np.exp(-7 * times(seconds) / seconds)
    return mix(sound, (0.012, wet * signal.fftconvolve(sound, echo / np.linalg.norm(echo))))
