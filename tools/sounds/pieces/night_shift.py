"""A bossa nova, written in A minor and sounding a fourth lower in E minor: vibraphone and nylon guitar, with a flute
in the distant keys of the bridge."""

from score import KICK, RIM, SHAKER, Piece

piece = Piece("Night Shift", tempo=128, transpose=-5)
vibraphone = piece.part(11, level=0, pan=0.2, reverb=0.55, hold=1.1)
flute = piece.part(73, level=-1, pan=-0.1, reverb=0.6)
guitar = piece.part(24, level=-4, lowest="G3", pan=-0.4, hold=0.85)
keys = piece.part(4, level=-11, lowest="C4", pan=0.45, reverb=0.6)
bass = piece.part(32, level=-5, lowest="A1", reverb=0.1)
drums = piece.drums(32, level=-10)

OPENING = "r E5:2 B4 C5:2 E5 G5 | _:2 F#5 E5:3 r:2 | r E5:2 A4 C5:2 E5 A5 | _:2 G5 D5:3 r:2 |"
QUESTION = (
    "Am9 | D9 | Fmaj7 | Em7 | Dm9 | Bbmaj7 | Bm7b5 | E7",
    OPENING + "r F5:2 E5 D5:2 A4 C5 | _ D5:2 F5:2 A5:3 | A5:2 F5 D5:2 B4:2 A4 | G#4:3 B4:3 r:2",
)
ANSWER = (
    "Am9 | D9 | Fmaj7 | Em7 | Dm9 | E7 | Am9 | Am9",
    OPENING + "r F5:2 A5 C6:2 A5 F5 | E5:3 D5:2 B4 G#4 B4 | A4:6 r:2 | r:8",
)
BRIDGE = (
    "Gm9 | C9 | Fmaj7 | Fmaj7 | Fm7 | Bb9 | Ebmaj7 | E7",
    "A5:3 G5 Bb5:2 A5 G5 | D5:3 E5:3 G5:2 | A5:3 E5:3 C5 D5 | E5:6 r:2 |"
    "Ab5:3 G5 Ab5:2 F5 Eb5 | C5:3 D5:3 F5:2 | G5:3 D5:3 Bb4:2 | B4:3 D5:2 E5 G#5:2",
)
SOLO = (
    QUESTION[0],
    "r A4 C5 E5 B5:2 A5 G5 | F#5 A5 E5:2 r D5 C5 A4 | C5 E5 G5 A5 C6:3 A5 | B5 G5 E5 D5:3 r:2 |"
    "r D5 F5 A5 E5:2 F5 D5 | A5:3 F5 D5 Bb4 A4 Bb4 | B4 D5 F5 A5:2 F5 D5 F5 | E5:2 G#5:2 B5:2 r:2",
)

BEAT = {KICK: "x..ox..o", RIM: "x..x..x. | ..x..x..", SHAKER: "xoxoxoxo"}


def groove(harmony, force=1.0):
    section = piece.section(harmony, force).beat(drums, BEAT)
    return section.accompany(guitar, "x-x-.x-o | .x-x-.x-").accompany(bass, "1--15--5")


def verse(player, harmony, melody):
    return groove(harmony).melody(player, melody)


groove("Am9 | D9 | Am9 | E7", 0.85)
verse(vibraphone, *QUESTION)
verse(vibraphone, *ANSWER)
verse(flute, *BRIDGE).sustain(keys)
verse(vibraphone, *SOLO).sustain(keys)
verse(flute, *ANSWER).melody(vibraphone, ANSWER[1], octaves=-1)
verse(vibraphone, "Dm9 | E7", "r F5:2 A5 C6:2 A5 F5 | E5:3 D5:2 B4 G#4:2")
end = piece.section("Am9", 0.85).melody(vibraphone, "A4 C5 E5 B5:5")
end.sustain(guitar).sustain(keys).accompany(bass, "1")
