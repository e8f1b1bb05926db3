"""An easy one-drop, written in F and sounding in G: steel drum and trombone over an off-beat guitar, a bubbling organ
and a deep bass."""

from score import HAT, HIGH_TOM, KICK, LOW_TOM, RIM, Piece, last_of_eight

piece = Piece("Cooling Pond", tempo=146, swing=0.6, transpose=2)
steel_drum = piece.part(114, level=0, pan=0.15, reverb=0.55, hold=1.2)
trombone = piece.part(57, level=-1, pan=-0.15, reverb=0.55)
guitar = piece.part(27, level=-7, lowest="C4", pan=0.45, reverb=0.5, hold=0.4)
organ = piece.part(16, level=-10, lowest="F3", pan=-0.45, hold=0.55)
bass = piece.part(33, level=-4, lowest="F1", reverb=0, hold=0.85)
drums = piece.drums(0, level=-7, reverb=0.35)

OPENING = "r:2 A4 C5 D5:2 C5 A4 | F5:3 C5:3 r:2 | r:2 Bb4 D5 F5:2 D5 Bb4 | G5:3 D5:3 r:2 |"
QUESTION = (
    "F | F | Gm | Gm | Bb | Am | Gm | C",
    OPENING + "r F5 F5 G5 F5:2 D5:2 | r E5 E5 G5 E5:2 C5:2 | D5 Bb4:2 G4 Bb4:2 D5 C5 | _:4 r:4",
)
ANSWER = (
    "F | F | Gm | Gm | Bb | C | F | F",
    OPENING + "r F5 F5 G5 Bb5:2 F5:2 | G5:2 E5 C5:2 D5 E5 F5 | _:6 r:2 | r:8",
)
SHADE = "Dm | Dm | Am | Am | Bb | F | Eb | C"
SHADE_TUNE = (
    "A4:3 F4 D4:2 F4 A4 | D5:3 C5 A4:3 r | C5:3 A4 E4:2 A4 C5 | E5:3 D5 C5:3 r |"
    "D5:2 Bb4 F4:3 G4 Bb4 | A4:2 C5 F4:3 r:2 | G4:2 Bb4 Eb5:3 D5 Bb4 | C5:6 r:2"
)
ECHOES = (
    "r:4 D5 F5 A5:2 | r:2 A5:2 r A5:3 | r:4 C5 E5 A5:2 | r:2 E5:2 r E5:3 |"
    "r:4 D5 F5 Bb5:2 | r:2 A5:2 F5:4 | r:2 G5:2 Eb5:4 | E5 G5 E5 C5:3 r:2"
)
REPLIES = "r:8 | r:4 A3 C4 F4:2 | D4:3 r:5 | r:4 Bb3 D4 G4:2 | F4:6 r:2 | E4:3 G4:3 r:2 | A3:2 C4 F4:3 r:2 | r:8"

ONE_DROP = {
    KICK: "..X.",
    RIM: "....X... | ....X..o",
    HAT: "xoxoxoxo",
    HIGH_TOM: last_of_eight(".", ".....xx."),
    LOW_TOM: last_of_eight(".", ".......x"),
}


def riddim(harmony):
    section = piece.section(harmony).beat(drums, ONE_DROP)
    return section.accompany(guitar, "..X...X.").accompany(bass, "1-.135-. | 8-5-31-.")


def verse(harmony, melody):
    return riddim(harmony).melody(steel_drum, melody).accompany(organ, ".oxo.oxo")


riddim("F | F | Gm | C")
verse(*QUESTION)
verse(*ANSWER)
riddim(SHADE).melody(trombone, SHADE_TUNE, octaves=-1).accompany(organ, ".oxo.oxo")
riddim(SHADE).melody(steel_drum, ECHOES)
verse(*QUESTION)
verse(SHADE, SHADE_TUNE).melody(trombone, SHADE_TUNE, octaves=-1)
verse(*ANSWER).melody(trombone, REPLIES)
end = piece.section("F").melody(steel_drum, "A4 C5 F5:6").sustain(organ)
end.accompany(bass, "1").beat(drums, {KICK: "X"})
