"""A small notation for the music.

A melody is bars between "|". A note is its name, then ":" and its length in eighths unless that is 1; "r" is a rest
and "_" holds the note before. Harmony is bars of chord names, which share their bar equally.

An accompaniment is a pattern of one or more bars, repeated through a section. Its signs share their bar equally:
"." is a rest and "-" holds. "x" strikes the chord, or the drum ("X" harder, "o" softer); a degree (see Chord.degree)
plays one note of the chord, and "a" leads by a semitone into the next bar's bass note.
"""

import random
import re
from dataclasses import dataclass, field

from notes import Chord, at_or_above, key_number

KICK, RIM, SNARE, CLAP, LOW_TOM, HIGH_TOM = 36, 37, 38, 39, 45, 48
HAT, PEDAL_HAT, OPEN_HAT, CRASH, RIDE = 42, 44, 46, 49, 51
TAMBOURINE, HIGH_CONGA, LOW_CONGA, HIGH_BLOCK, LOW_BLOCK, TRIANGLE, SHAKER = 54, 63, 64, 76, 77, 81, 82

STROKES = {"X": 104, "x": 84, "o": 56}


@dataclass
class Note:
    start: float
    length: float
    key: int
    velocity: int


@dataclass
class Part:
    """One player. The program counts from 0 in General MIDI; the level is its loudness in the mix, in decibels."""

    program: int
    level: float
    lowest: str = "G3"
    pan: float = 0
    reverb: float = 0.4
    # How much of its written length a note sounds; above 1 it rings on.
    hold: float = 0.95
    is_drums: bool = False
    notes: list = field(default_factory=list)


class Piece:
    def __init__(self, title, tempo, eighths=8, swing=0.5, looseness=0.006, transpose=0):
        """The tempo is quarters a minute; swing is the first eighth's share of a quarter; looseness is seconds.

        Transpose is the semitones from the written key to the one that sounds.
        """
        self.title, self.tempo, self.eighths, self.swing, self.looseness = title, tempo, eighths, swing, looseness
        self.transpose = transpose
        self.parts = []
        self.bars = 0
        self.chance = random.Random(title)

    def part(self, *args, **kwargs):
        self.parts.append(Part(*args, **kwargs))
        return self.parts[-1]

    def drums(self, kit, level, reverb=0.25):
        return self.part(kit, level, reverb=reverb, is_drums=True)

    def section(self, harmony, force=1.0):
        section = Section(self, harmony, force)
        self.bars += len(section.harmony)
        return section

    def seconds(self, eighth):
        quarter, within = divmod(eighth / 2, 1)
        swung = 2 * within * self.swing if within < 0.5 else 1 - 2 * (1 - within) * (1 - self.swing)
        return (quarter + swung) * 60 / self.tempo


class Section:
    def __init__(self, piece, harmony, force):
        self.piece, self.force, self.first_bar = piece, force, piece.bars
        self.harmony = [[Chord.named(name) for name in bar.split()] for bar in harmony.split("|")]

    def melody(self, part, text, octaves=0):
        bars = text.split("|")
        if len(bars) != len(self.harmony):
            raise ValueError(f"{self.piece.title}: {len(bars)} bars of melody over {len(self.harmony)} of harmony")
        written, now = [], 0
        for number, bar in enumerate(bars, 1):
            for token in bar.split():
                name, _, length = token.partition(":")
                length = float(length or 1)
                if name == "_":
                    written[-1][1] += length
                elif name != "r":
                    written.append([now, length, key_number(name) + 12 * octaves])
                now += length
            if now != number * self.piece.eighths:
                raise ValueError(f"{self.piece.title}: the bar '{bar.strip()}' has the wrong length")
        middle = sum(key for _, _, key in written) / len(written)
        for start, length, key in written:
            # A player leans on the high and the long notes of a phrase.
            self._sound(part, start, length, key, 82 + 0.8 * (key - middle) + 2 * min(length, 3))
        return self

    def accompany(self, part, pattern):
        lowest = key_number(part.lowest)
        for start, length, sign in self._steps(pattern):
            chord = self._chord_at(start)
            if sign in STROKES:
                keys = chord.voicing(lowest)
            elif sign == "a":
                keys = [at_or_above(self._chord_at(start + length).bass, lowest) - 1]
            else:
                keys = [chord.degree(sign, lowest)]
            on_downbeat = start % self.piece.eighths == 0
            for key in keys:
                self._sound(part, start, length, key, 0.88 * STROKES.get(sign, 94 if on_downbeat else 82))
        return self

    def sustain(self, part):
        """Holds each chord for as long as it lasts."""
        return self.accompany(part, "|".join("x" * len(bar) for bar in self.harmony))

    def beat(self, part, patterns):
        for drum, pattern in patterns.items():
            for start, length, sign in self._steps(pattern):
                self._sound(part, start, length, drum, STROKES[sign])
        return self

    def _steps(self, pattern):
        bars = pattern.replace(" ", "").split("|")
        for number in range(len(self.harmony)):
            bar = bars[number % len(bars)]
            step = self.piece.eighths / len(bar)
            for held in re.finditer(r"[^.-]-*", bar):
                yield number * self.piece.eighths + held.start() * step, len(held[0]) * step, held[0][0]

    def _chord_at(self, eighth):
        number, within = divmod(eighth / self.piece.eighths, 1)
        bar = self.harmony[int(number) % len(self.harmony)]
        return bar[int(within * len(bar))]

    def _sound(self, part, start, length, key, velocity):
        piece = self.piece
        start += self.first_bar * piece.eighths
        begins, ends = piece.seconds(start), piece.seconds(start + length)
        late = piece.chance.uniform(0, 2 * piece.looseness)
        velocity = round(velocity * self.force + piece.chance.uniform(-4, 4))
        key += 0 if part.is_drums else piece.transpose
        part.notes.append(Note(begins + late, (ends - begins) * part.hold, key, min(velocity, 127)))


def last_of_eight(bar, fill):
    """A pattern that plays the bar seven times, then the fill."""
    return "|".join([bar] * 7 + [fill])
