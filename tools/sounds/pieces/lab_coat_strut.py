"""A swing tune, written in B flat and sounding in G, the key of all the music: clarinet, piano, walking bass and a ride
cymbal."""

from score import KICK, PEDAL_HAT, RIDE, SNARE, Piece, last_of_eight

piece = Piece("Lab Coat Strut", tempo=140, swing=0.65, transpose=-3)
clarinet = piece.part(71, level=0, pan=0.2, reverb=0.45, hold=0.9)
piano_solo = piece.part(0, level=-1, pan=-0.2)
piano = piece.part(0, level=-7, lowest="F3", pan=-0.3, hold=0.8)
guitar = piece.part(26, level=-12, lowest="E3", pan=0.45, hold=0.55)
bass = piece.part(32, level=-5, lowest="F1", reverb=0.1)
drums = piece.drums(32, level=-9, reverb=0.3)

CHANGES = "Bb6 | Db9 | Cm7 | F7 | Dm7 G7 | Cm7 F7 |"
OPENING = (
    "r F4 G4 Bb4 D5:2 C5 Bb4 | Eb5:2 Db5 Ab4:3 r:2 | r G4 Bb4 C5 Eb5:2 G5 F5 | _:2 Eb5 C5 A4:2 r:2 |"
    "F5 D5 A4 C5 B4:2 D5 F5 | Eb5 C5 G4 Bb4 A4:2 C5 Eb5 |"
)
QUESTION = (CHANGES + "Bb6 G7 | Cm7 F7", OPENING + "D5:3 Bb4 B4 D5 G5:2 | Eb5:2 C5 F5:3 r:2")
ANSWER = (CHANGES + "Bb6 Eb9 | Bb6", OPENING + "D5 F5 G5 F5 Db5:2 C5 Bb4 | _:4 r:4")
BRIDGE = (
    "Fm7 | Bb7 | Ebmaj7 | Ebmaj7 | Em7b5 A7 | Dm7 G7 | C9 | F7",
    "Ab5:3 F5 C5:2 Eb5:2 | D5:3 F5 Ab5:2 G5 F5 | G5:3 D5:3 Bb4 C5 | D5:4 r:4 |"
    "G5 E5 D5 Bb4 C#5:2 E5:2 | F5 D5 C5 A4 B4:2 D5:2 | E5:2 G5 Bb5:3 G5 E5 | F5:2 r Eb5 C5 A4 F4:2",
)
SOLO = (
    QUESTION[0],
    "r C#5 D5 F5 G5 Bb5:2 G5 | Ab5 F5 Eb5 Cb5:3 r:2 | r B4 C5 Eb5 G5 Bb5 D6 C6 | A5 F5 G5 Eb5:3 r:2 |"
    "r A5 C6 A5 B5 G5 F5 D5 | Eb5 G5 Bb5 G5 A5 F5 Eb5 C5 | D5 F5 r Bb5 B5:2 G5 F5 | Eb5 G5 C5 Eb5 A4:2 r:2",
)

TIME = {
    RIDE: "x.Xox.Xo",
    PEDAL_HAT: ".x.x",
    KICK: "o.o.",
    SNARE: last_of_eight(".", "...o.xox"),
}


def rhythm(harmony, walking=True):
    section = piece.section(harmony).beat(drums, TIME).accompany(piano, "x--x.... | .x-..x-.")
    if not walking:
        return section.accompany(bass, "|".join("15" if len(bar) == 1 else "11" for bar in section.harmony))
    steps = "|".join("135a" if len(bar) == 1 else "1a15" for bar in section.harmony)
    return section.accompany(bass, steps).accompany(guitar, "oxox")


def chorus(player, harmony, melody, walking=True):
    return rhythm(harmony, walking).melody(player, melody)


rhythm("Dm7 G7 | Cm7 F7 | Bb6 G7 | Cm7 F7", walking=False)
chorus(clarinet, *QUESTION, walking=False)
chorus(clarinet, *ANSWER)
chorus(clarinet, *BRIDGE)
chorus(clarinet, *ANSWER)
chorus(piano_solo, *SOLO)
chorus(piano_solo, *BRIDGE)
chorus(clarinet, *ANSWER).melody(piano_solo, ANSWER[1], octaves=1)
end = piece.section("Cm7 F7 | Bb6").melody(clarinet, "G4 Bb4 C5 Eb5 F5 r A4 Bb4 | _:8").beat(drums, {RIDE: "xx | X"})
end.sustain(piano).accompany(bass, "11 | 1")
