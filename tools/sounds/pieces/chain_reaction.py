"""Driving synthesizers in E minor: a square lead, racing arpeggios and a drum machine."""

from score import CLAP, CRASH, HAT, KICK, OPEN_HAT, SNARE, Piece, last_of_eight

piece = Piece("Chain Reaction", tempo=138, looseness=0)
lead = piece.part(80, level=0, reverb=0.45, hold=0.85)
bells = piece.part(98, level=-2, pan=0.2, reverb=0.7)
arpeggio = piece.part(81, level=-7, lowest="C4", pan=-0.45, hold=0.5)
pad = piece.part(90, level=-10, lowest="A3", pan=0.45, reverb=0.6, hold=1)
bass = piece.part(38, level=-5, lowest="A1", reverb=0, hold=0.7)
drums = piece.drums(25, level=-5, reverb=0.15)

SPARK = "E5 r B4 E5 G5:1.5 F#5:1.5 E5 |"
OPENING = SPARK + "B5:3 A5 G5 F#5 G5:2 | E5 r C5 E5 G5:1.5 A5:1.5 G5 | F#5:3 D5 A4:2 D5 F#5 |" + SPARK
QUESTION = (
    "Em | Em | C | D | Em | G | Am | B7",
    OPENING + "B5:2 D6:2 B5 A5 G5:2 | A5:1.5 E5:1.5 C5 E5 A5 C6:2 | B5:2 A5 F#5 D#5:2 B4:2",
)
ANSWER = (
    "Em | Em | C | D | Em | C | Am B7 | Em",
    OPENING + "C6:2 G5:2 E5 G5 C6:2 | A5:1.5 E5:1.5 C5 D#5 F#5 B5:2 | E5:5 r:3",
)
CHORUS = (
    "Cmaj7 | D | Bm7 | Em | Am7 | D | G | B7",
    "G5:3 B5:3 G5:2 | A5:4 r F#5 G5 A5 | B5:3 F#5:3 D5:2 | E5:4 r E5 F#5 G5 |"
    "C6:3 A5:3 E5:2 | F#5:3 A5:3 D6:2 | D6:2 B5 G5 B5:2 D6:2 | D#6:4 B5:2 F#5:2",
)
LULL = (
    "A4:2 C5:2 E5:3 D5 | B4:6 G4:2 | A4:2 C5:2 F5:3 E5 | E5:4 G5:4 |"
    "A5:2 E5:2 C5:3 D5 | E5:2 B4:2 G4:4 | A4 C5 E5 F#5 A5:2 C6:2 | B5:6 r:2"
)

RACING = "1585 T585 1585 W8T8"
VERSE_BEAT = {KICK: "X..xX...", SNARE: last_of_eight("..X...X.", "....X.....x.Xoxx"), HAT: "xoxoxoxo"}
CHORUS_BEAT = {KICK: "XXXX", CLAP: ".x.x", OPEN_HAT: ".o.o.o.o", CRASH: "x|.|.|.|.|.|.|."}


def verse(harmony, melody):
    section = piece.section(harmony).melody(lead, melody, octaves=-1)
    return section.accompany(bass, "11811815").beat(drums, VERSE_BEAT)


def chorus(harmony, melody):
    section = piece.section(harmony, 1.05).melody(lead, melody, octaves=-1).melody(bells, melody).sustain(pad)
    section.accompany(arpeggio, RACING).accompany(bass, "18181818").beat(drums, CHORUS_BEAT)


piece.section("Em | Em | C | D", 0.9).accompany(arpeggio, RACING).accompany(bass, "1..1..1.").beat(drums, {HAT: "xxxx"})
verse(*QUESTION).accompany(pad, ".x..x-..")
verse(*ANSWER).accompany(arpeggio, RACING)
chorus(*CHORUS)
lull = piece.section("Am | Em | F | C | Am | Em | F#m7b5 | B7", 0.9).melody(bells, LULL).sustain(pad)
lull.accompany(bass, "1--1--1-").beat(drums, {KICK: "x", SNARE: last_of_eight(".", "o.o.o.o.ooxxxxXX")})
verse(*QUESTION).accompany(arpeggio, RACING)
chorus(*CHORUS)
verse(*ANSWER).accompany(arpeggio, RACING).sustain(pad)
end = piece.section("Em").melody(bells, "E5:8").sustain(pad)
end.accompany(bass, "1").beat(drums, {KICK: "X", CRASH: "x"})
