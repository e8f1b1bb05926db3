"""A slow waltz for piano, which a cello and strings join. Written in E flat, it sounds a major third higher, in G, the
key of all the music."""

from score import Piece

piece = Piece("Slow Decay", tempo=98, eighths=6, looseness=0.009, transpose=4)
right_hand = piece.part(0, level=0, pan=0.15, reverb=0.6, hold=1.1)
left_hand = piece.part(0, level=-5, lowest="F2", pan=-0.15, reverb=0.6, hold=1.9)
cello = piece.part(42, level=-2, pan=-0.35, reverb=0.65, hold=1)
strings = piece.part(49, level=-11, lowest="G3", pan=0.35, reverb=0.8, hold=1)
bass = piece.part(43, level=-11, lowest="Ab1", reverb=0.4)

OPENING = "G4:2 Bb4:2 F5 Eb5 | D5:4 Bb4:2 | Eb5:2 G5:3 F5 |"
QUESTION = (
    "Eb | Gm/D | Cm | Eb/Bb | Ab | Eb/G | Fm7 | Bb7",
    OPENING + "Eb5:2 Bb4:4 | C5:2 Eb5:2 Bb5 Ab5 | G5:3 F5 Eb5:2 | Ab4 C5 Eb5:2 G5:2 | F5:6",
)
ANSWER = (
    "Eb | Gm/D | Cm | Eb7 | Ab | Abm | Bb7 | Eb",
    OPENING + "G5:2 Db5:4 | C5:2 Eb5:2 C6:2 | Cb6:3 Ab5 Eb5:2 | F5:2 Ab4:2 D5:2 | Eb5:6",
)
MIDDLE = "Cm | G/B | Bb | F/A | Ab | Eb | Fm7 | Bb7"
CELLO_SONG = (
    "G3:2 C4:2 Eb4:2 | D4:4 G4:2 | F4:3 D4 Bb3:2 | C4:6 |"
    "C4:2 Eb4:2 Ab4:2 | G4:3 F4 Eb4:2 | F4:2 Eb4:2 C4:2 | D4:4 F4:2"
)
PIANO_ABOVE = (
    "r:2 Eb5 G5 C6:2 | B5:2 G5 D5 B4:2 | r:2 D5 F5 Bb5:2 | A5:2 F5 C5 A4:2 |"
    "r:2 Eb5 Ab5 C6:2 | Bb5:2 G5 Bb5 Eb6:2 | C6:3 Ab5 F5:2 | Bb5:2 F5:2 D5:2"
)
CELLO_BELOW = "Eb4:4 G4:2 | G4:2 D4:4 | C4:4 Eb4:2 | Bb3:6 | Ab3:4 C4:2 | Eb4:4 Cb4:2 | D4:2 F4:2 Ab3:2 | G3:6"


def waltz(harmony, force):
    return piece.section(harmony, force).accompany(left_hand, "158T85")


def verse(harmony, melody, force):
    return waltz(harmony, force).melody(right_hand, melody)


waltz("Eb | Abm", 0.75)
verse(*QUESTION, 0.8)
verse(*ANSWER, 0.85).accompany(bass, "1")
waltz(MIDDLE, 0.85).melody(cello, CELLO_SONG).accompany(bass, "1")
verse(MIDDLE, PIANO_ABOVE, 0.9).melody(cello, CELLO_SONG).sustain(strings).accompany(bass, "1")
verse(*QUESTION, 0.95).sustain(strings).accompany(bass, "1")
verse(*ANSWER, 0.9).melody(cello, CELLO_BELOW).sustain(strings).accompany(bass, "1")
verse("Ab | Abm", "C5:2 Eb5:2 Ab5:2 | Cb5:2 Eb5:2 F5:2", 0.78)
piece.section("Eb", 0.72).melody(right_hand, "G5:6").accompany(left_hand, "158T--").sustain(strings)
