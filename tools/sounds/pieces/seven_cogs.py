"""A clockwork dance in seven-eight (two, two, three), in G: marimba, plucked strings, clarinet and bassoon."""

from score import HIGH_BLOCK, LOW_BLOCK, SHAKER, TRIANGLE, Piece

piece = Piece("Seven Cogs", tempo=128, eighths=7, looseness=0.003)
marimba = piece.part(12, level=0, pan=-0.15, hold=1.5)
clarinet = piece.part(71, level=-1, pan=0.2, reverb=0.5)
glockenspiel = piece.part(9, level=-9, pan=0.45, reverb=0.6)
plucks = piece.part(45, level=-6, lowest="G3", pan=-0.4, reverb=0.5)
bassoon = piece.part(70, level=-6, lowest="C2", pan=0.1, hold=0.6)
bass = piece.part(32, level=-7, lowest="E1", reverb=0.1)
drums = piece.drums(0, level=-12, reverb=0.4)

COG = "G4 B4 D5 B4 E5:2 D5 |"
OPENING = COG + "G5:2 D5:2 B4 C5 D5 | F5 C5 A4 C5 F5:2 G5 | E5:2 C5:2 G4:3 |" + COG
QUESTION = (
    "G | G | F | C | G | Em | Am7 | D",
    OPENING + "G5:2 B5:2 G5 F#5 E5 | C5 E5 A5 G5 E5 C5 A4 | D5:2 F#5:2 A5:2 r",
)
ANSWER = (
    "G | G | F | C | G | Eb | F | G",
    OPENING + "G5:2 Bb5:2 G5 F5 Eb5 | F5 A5 C6 A5 F5 G5 A5 | G5:2 D5:2 G4:2 r",
)
SONG = (
    "Em | Bm | C | G | Am | Em | A7 | D7",
    "B4:4 E5:3 | D5:2 F#5:2 B4:3 | C5:2 E5:2 G5:2 E5 | D5:6 r |"
    "C5:4 E5:3 | B4:2 G4:2 E4 G4 B4 | C#5:2 E5:2 G5:2 E5 | F#5:2 D5:2 C5 B4 A4",
)
GRUMBLE = (
    "G2 Bb2 D3 Bb2 Eb3:2 D3 | G3:2 D3:2 Bb2:3 | C3 Eb3 G3 Eb3 Ab3:2 G3 | D3:2 Bb2:2 G2:3 |"
    "Eb3 G3 Bb3 G3 C4:2 Bb3 | G3:2 Eb3:2 C3 D3 Eb3 | D3 F#3 A3 F#3 C4:2 A3 | D4:2 A3:2 D3:2 r"
)

TICKING = {LOW_BLOCK: "x...x..", HIGH_BLOCK: "..o..oo"}
WHIRRING = {**TICKING, SHAKER: "xoxoxoo", TRIANGLE: "o | ."}


def machine(harmony, beat, force=1.0):
    return piece.section(harmony, force).beat(drums, beat).accompany(plucks, ".x.x.xo").accompany(bass, "1-5-1--")


def dance(harmony, melody, beat):
    return machine(harmony, beat).melody(marimba, melody).accompany(bassoon, "1-5-8-5")


def song(harmony, melody):
    return machine(harmony, WHIRRING, 0.9).melody(clarinet, melody).accompany(marimba, "1585138")


machine("G | G | F | D", TICKING, 0.85)
dance(*QUESTION, TICKING)
dance(*ANSWER, WHIRRING)
song(*SONG)
machine("Gm | Gm | Cm | Gm | Eb | Cm | D7 | D7", TICKING, 0.9).melody(bassoon, GRUMBLE).melody(
    marimba, GRUMBLE, octaves=1
)
dance(*QUESTION, WHIRRING).melody(glockenspiel, QUESTION[1])
song(*SONG).accompany(bassoon, "1---5--")
dance(*ANSWER, WHIRRING).melody(clarinet, ANSWER[1], octaves=-1).melody(glockenspiel, ANSWER[1])
end = piece.section("G").melody(marimba, "D5 r F#5 r G5:3").beat(drums, {TRIANGLE: "....x.."})
end.accompany(plucks, "....x--").accompany(bass, "5...1--")
