"""Names of notes and chords."""

import re
from dataclasses import dataclass

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "sus4": (0, 5, 7),
    "6": (0, 4, 7, 9),
    "7": (0, 4, 7, 10),
    "7sus4": (0, 5, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "m7b5": (0, 3, 6, 10),
    "9": (0, 4, 7, 10, 14),
    "m9": (0, 3, 7, 10, 14),
}


def semitone(name):
    return LETTERS[name[0]] + name[1:].count("#") - name[1:].count("b")


def key_number(name):
    """The MIDI key of a note such as "F#4"."""
    return semitone(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(name):
    return 440 * 2 ** ((key_number(name) - 69) / 12)


def at_or_above(pitch, lowest):
    """The same note in the octave that starts at the lowest key."""
    return lowest + (pitch - lowest) % 12


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple
    bass: int

    @staticmethod
    def named(name):
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/(.+))?", name).groups()
        return Chord(semitone(root), QUALITIES[quality], semitone(bass or root))

    def voicing(self, lowest):
        """All within one octave, so that the voices move little from chord to chord."""
        intervals = self.intervals[1:] if len(self.intervals) > 4 else self.intervals
        keys = sorted(at_or_above(self.root + interval, lowest) for interval in intervals)
        if keys[-1] - keys[-2] == 1:  # a semitone on top is harsh
            keys[-2] -= 12
        return sorted(keys)

    def degree(self, sign, lowest):
        """1 is the bass note; 3, 5, 7, 8, 9, T (tenth) and W (twelfth) count from the root."""
        if sign == "1":
            return at_or_above(self.bass, lowest)
        _, third, fifth, seventh, *_ = *self.intervals, 12
        above = {"3": third, "5": fifth, "7": seventh, "8": 12, "9": 14, "T": third + 12, "W": fifth + 12}
        return at_or_above(self.root, lowest) + above[sign]
