"""A rolling air in six-eight, in D with a flat seventh: flute over a picked guitar and hand drums."""

from score import HIGH_CONGA, KICK, LOW_CONGA, SHAKER, TAMBOURINE, Piece

piece = Piece("Open Chamber", tempo=116, eighths=6)
flute = piece.part(73, level=0, pan=0.1, reverb=0.6)
horn = piece.part(60, level=-2, pan=-0.2, reverb=0.7)
guitar = piece.part(25, level=-5, lowest="G2", pan=-0.4, hold=2)
strings = piece.part(48, level=-10, lowest="A3", pan=0.4, reverb=0.7, hold=1)
bass = piece.part(35, level=-5, lowest="G1", reverb=0.1)
drums = piece.drums(0, level=-10)

OPENING = "A4:2 D5 F#5:2 A5 | G5:3 E5:2 C5 | D5:2 B4 G4 B4 D5 |"
QUESTION = (
    "D | C | G/B | D | D | Am7 | C | A7sus4",
    OPENING + "F#5:4 E5 D5 | A4:2 D5 F#5:2 A5 | C6:3 B5 A5 G5 | E5:2 G5 E5:2 C5 | D5:3 E5:2 r",
)
ANSWER = (
    "D | C | G/B | Bm | Em7 | G | C | D",
    OPENING + "F#5:3 B5:3 | G5:2 F#5 E5:2 B4 | D5:2 E5 G5:2 B5 | G5:2 E5 C5:2 E5 | D5:5 r",
)
HEIGHTS = (
    "G | A | F#m7 | Bm | G | D/F# | Em7 | A",
    "B5:4 A5 G5 | A5:2 E5 C#5:2 E5 | A5:4 F#5 E5 | F#5:2 D5 B4:3 |"
    "B5:3 D6:2 B5 | A5:3 F#5:2 D5 | E5:2 F#5 G5:2 B5 | A5:5 r",
)
HORN_CALL = "F#4:3 B4:3 | D5:4 B4:2 | F#4:3 B4:2 D5 | C#5:6 | C5:3 A4:3 | G4:3 E4:2 G4 | B4:3 D5:3 | A4:6"
HORN_BELOW = "D4:3 G4:3 | E4:6 | C#4:3 F#4:3 | D4:3 F#4:3 | G4:6 | F#4:3 A4:3 | G4:3 E4:3 | C#4:3 E4:3"

HANDS = {LOW_CONGA: "x..... | x....o", HIGH_CONGA: "..ox.o | ..oxo.", SHAKER: "xooxoo"}
FULL = {**HANDS, KICK: "x..... | x....o", TAMBOURINE: "...x.."}


def verse(harmony, melody, beat, force=1.0):
    section = piece.section(harmony, force).melody(flute, melody).beat(drums, beat)
    return section.accompany(guitar, "158T85").accompany(bass, "1--1-5 | 1----5")


piece.section("D | C | G/B | A7sus4", 0.85).accompany(guitar, "158T85")
verse(*QUESTION, {SHAKER: "xooxoo"}, 0.9)
verse(*ANSWER, HANDS)
verse(*HEIGHTS, FULL).sustain(strings)
verse(*ANSWER, HANDS)
bridge = piece.section("Bm | Gmaj7 | Bm | F#m | F | C | G | A7sus4", 0.9).melody(horn, HORN_CALL)
bridge.sustain(strings).accompany(guitar, "1-58-T").accompany(bass, "1")
verse(*HEIGHTS, FULL, 1.05).sustain(strings).melody(horn, HORN_BELOW)
verse(*ANSWER, FULL, 1.05).sustain(strings)
verse("C | G/B", "G5:3 E5:2 C5 | D5:2 B4 G4:2 B4", HANDS, 0.9)
end = piece.section("D | D", 0.85).melody(flute, "A4:3 D5:3 | _:5 r")
end.accompany(guitar, "158TW- | .").accompany(bass, "1 | .").accompany(strings, "x | .")
