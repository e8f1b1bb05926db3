"""The wallcrawler's calls: a little robot that chirps in vowels, in four moods of voice."""

import numpy as np

from synth import chamber, course, fade, mix, phase_of, presence, times, wood

# The two resonances of each vowel, in hertz: a very small mouth.
VOWELS = {"a": (1050, 1700), "e": (700, 2500), "i": (450, 3000), "o": (650, 1150), "u": (430, 950)}

# Semitones of transposition, pace, the hertz of the warble, and the size of the mouth. It is one creature, so its
# moods keep to one register and one key, and differ in pace, warble and the colour of the vowels.
VOICES = {1: (0, 1.0, 11, 1.0), 2: (0, 0.85, 17, 1.15), 3: (0, 1.15, 8, 0.85), 4: (0, 0.95, 27, 1.25)}

# A syllable is the vowels that it glides through, the notes that it glides through, and its seconds.
CALLS = {
    "ackno": [("ui", "D4 A4", 0.09), ("o", "E4", 0.07), ("ua", "A4 A4", 0.13)],
    "affirm1": [("i", "A4", 0.06), ("i", "A4", 0.06), ("oe", "E4 A4 D5", 0.19)],
    "yessir1": [("ia", "E4 A4", 0.12), ("iu", "D5 A4", 0.15)],
    "noprob": [("o", "A4", 0.08), ("u", "A4", 0.06), ("oao", "D4 E4 A4", 0.2)],
    "ritaway": [("a", "D4", 0.05), ("e", "E4", 0.05), ("i", "A4", 0.05), ("uei", "A4 D5", 0.16)],
    "roger": [("oa", "A4 D5", 0.13), ("ou", "E4 D4", 0.12)],
    "ugotit": [("iu", "E4 A4", 0.1), ("a", "D5", 0.09), ("e", "A4", 0.05), ("i", "D5", 0.07)],
}
VOCABULARY = {
    1: ["ackno", "affirm1", "yessir1"],
    2: ["ackno", "affirm1", "noprob", "ritaway", "roger", "ugotit", "yessir1"],
    3: ["ackno", "affirm1", "roger", "ugotit", "yessir1"],
    4: ["ackno", "affirm1", "noprob", "ritaway", "yessir1"],
}

# Cries of delight on coming out of a wall.
CHEERS = {
    1: [("u", "D4", 0.07), ("uii", "E4 D5 E5", 0.34)],
    2: [("ia", "A3 E4", 0.12), ("uou", "A4 D5 A4", 0.3)],
    3: [("a", "A4", 0.06), ("a", "A4", 0.06), ("oai", "D5 A4 E5", 0.28)],
    4: [("ui", "D4 A4", 0.1), ("ui", "E4 A4", 0.1), ("uia", "A4 D5 D5", 0.24)],
}


def syllable(vowels, notes, seconds, semitones, warble, mouth):
    t = times(seconds)
    pitch = course(notes, seconds) * 2 ** (semitones / 12) * (1 + 0.015 * np.sin(2 * np.pi * warble * t))
    stops = np.linspace(0, seconds, len(vowels))
    resonances = [mouth * np.interp(t, stops, column) for column in zip(*(VOWELS[vowel] for vowel in vowels))]
    phase, sound = phase_of(pitch), np.zeros(len(t))
    for harmonic in range(1, 13):
        strength = sum(np.exp(-(((harmonic * pitch - resonance) / 280) ** 2)) for resonance in resonances)
        sound += (strength / harmonic**0.6 + 0.4 / harmonic**2) * np.sin(harmonic * phase)
    # The beat against a second oscillator an octave down is what makes the voice a machine's; an octave, so that its
    # beat adds only octaves and fifths of the notes, never a note out of the key.
    sound *= 0.75 + 0.25 * np.sin(phase / 2)
    return fade(0.4 * sound / sound.std(), 0.01, 0.4 * seconds)


def call(syllables, voice):
    semitones, pace, warble, mouth = VOICES[voice]
    layers, now = [0.5 * wood("D6", 0.03)], 0.025
    for vowels, notes, seconds in syllables:
        layers.append((now, syllable(vowels, notes, seconds * pace, semitones, warble, mouth)))
        now += (seconds + 0.025) * pace
    return presence(chamber(mix(*layers), 0.1, 0.25))


def all_calls():
    """File name, title and sound."""
    for voice, cheer in CHEERS.items():
        yield f"cncmovout{voice}.mp3", "wallcrawler emerges", call(cheer, voice)
    for voice, words in VOCABULARY.items():
        for word in words:
            yield f"cnc{voice}{word}.mp3", "wallcrawler moves", call(CALLS[word], voice)
