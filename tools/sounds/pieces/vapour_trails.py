"""Slow and weightless, in C with a raised fourth: celesta and oboe over a harp and a warm pad, without drums."""

from score import Piece

piece = Piece("Vapour Trails", tempo=76, looseness=0.008)
celesta = piece.part(8, level=0, pan=0.25, reverb=0.9, hold=1.3)
oboe = piece.part(68, level=-2, pan=-0.1, reverb=0.85, hold=0.98)
harp = piece.part(46, level=-4, lowest="G2", pan=-0.4, reverb=0.8, hold=2.5)
pad = piece.part(89, level=-6, lowest="G3", pan=0.3, reverb=0.9, hold=1)
voices = piece.part(52, level=-11, lowest="C4", pan=-0.2, reverb=1, hold=1)
bass = piece.part(35, level=-8, lowest="F1", reverb=0.3, hold=1)

OPENING = "E5:3 G5 B5:4 | A5:3 F#5 D5:4 | E5:2 G5:2 B5:2 D6:2 | A5:6 F#5:2 |"
DRIFT = (
    "Cmaj7 | D/C | Cmaj7 | Bm7 | Em9 | Am9 | Fmaj7 | Gsus4",
    OPENING + "G5:3 F#5 B4:4 | C5:2 E5:2 B5:3 A5 | A5:3 E5 C5:2 E5:2 | D5:8",
)
ABOVE = (
    "Abmaj7 | Bb/Ab | Gm7 | Cm7 | Fm9 | Ebmaj7 | Dbmaj7 | Gsus4",
    "C5:4 Eb5:2 G5:2 | F5:6 D5 r | Bb4:2 D5:2 F5:3 G5 | Eb5:7 r |"
    "Ab5:3 G5 C5:4 | Bb4:2 D5:2 G5:3 r | F5:3 Eb5 C5:4 | D5:4 G4:3 r",
)
OBOE_BELOW = "G4:6 E4:2 | F#4:4 A4:3 r | G4:4 E4:4 | F#4:4 D4:3 r | E4:4 G4:4 | A4:4 C5:3 r | C5:4 A4:4 | G4:7 r"


def sky(harmony, force):
    return piece.section(harmony, force).sustain(pad).accompany(harp, "158TWT85 | 158TW-T-")


def verse(player, harmony, melody, force):
    return sky(harmony, force).melody(player, melody).accompany(bass, "1-----5- | 1")


sky("Cmaj7 | D/C", 0.8)
verse(celesta, *DRIFT, 0.9)
verse(oboe, *ABOVE, 0.95).sustain(voices)
verse(celesta, *DRIFT, 0.95).melody(oboe, OBOE_BELOW).sustain(voices)
verse(celesta, "Cmaj7 | D/C", "E5:3 G5 B5:4 | A5:3 F#5 D5:4", 0.85)
end = piece.section("Cmaj7", 0.8).melody(celesta, "E5 G5 B5 D6 E6:4").sustain(pad)
end.accompany(harp, "158TW---").accompany(bass, "1")
