"""The recipes of the effects.

All the music is in G (or its E minor, or D with a flat seventh), and the effects keep to its notes, so that whatever
sounds together agrees. The effects heard all the time ring on D, with A and E for colour: these three have a whole
step on either side in G, so the music never holds a note a semitone from them. The rarer news and rewards may also use
F# and B. What rises is good news; what falls, or leaves the scale, is bad.

Every effect but the atoms' knock carries overtones and air above 2 kHz (synth.presence), where the music has little.
"""

from synth import air, chamber, glass, knock, metal, mix, pad, presence, run, sparks, tone, wood

EFFECTS = {}

# How loud a player hears each kind of sound at the default volumes, in LUFS over its loudest tenth of a second, on
# both speakers. The music is heard at about -31, and whatever tells the player something stands at least 3 over it.
# The deploy is the loudest of the sounds that come with every wall, and a reward stands clearly over it. Warnings and
# news that come in the middle of play stand 3 over what the busy effects reach a tenth of the time, about -22. The
# atoms' knocks, which never stop and come by the dozen a second from a crowded chamber, stay under the music even
# then. The sounds of the menus need only stand over the music.
KNOCK, DEPLOY, FREQUENT, NEWS, WARNING, REWARD, MENU = -39.5, -19.7, -21.7, -16.2, -16.2, -14.2, -22


def effect(file_name, heard, bright=0.2):
    """Heard is the loudness above, after the factor by which the game's event turns the sound down or up. Bright is
    the share of its energy above 2 kHz."""

    def register(recipe):
        EFFECTS[file_name] = ((lambda: presence(recipe(), bright)) if bright else recipe, heard)
        return recipe

    return register


@effect("GAP.WAV.mp3", DEPLOY, bright=0.3)
def wallbuilder_deployed():
    # An octave and more above the walls that it starts, and brighter, so that a press never sounds like a wall's end.
    press = mix(wood("A5", 0.08), (0.03, 0.8 * glass("D6", 0.14)), 0.3 * air("A6 D7", 0.09, 0.1, 0.6))
    return chamber(press, 0.1, 0.25)


@effect("WIPESHORT.WAV.mp3", FREQUENT)
def wall_built():
    return chamber(mix(wood("D4", 0.18), (0.035, 0.6 * wood("D5", 0.16)), 0.15 * air("A6 A5", 0.07, 0.1)), 0.12, 0.3)


@effect("WIPE.WAV.mp3", FREQUENT + 0.5)
def area_filled():
    bloom = run(glass, "A4 D5 E5", 0.045, 0.42)
    return chamber(mix(wood("D4", 0.25), 0.5 * wood("D3", 0.3), (0.03, 0.5 * bloom), 0.25 * air("D5 D7", 0.3)), 0.18)


@effect("hvydoor1short.wav.mp3", FREQUENT + 0.5)
def auto_fill():
    # The latch snaps shut at once, the loudest moment, since the fill is already happening; the door's weight follows
    # in the middle of the range, which a laptop's speaker still gives.
    latch = mix(wood("A5", 0.06), 0.5 * wood("E6", 0.04), 0.5 * air("A7 A6", 0.04, 0.02, 0.8))
    weight = mix(0.45 * wood("D4", 0.35), (0.03, 0.4 * wood("A4", 0.35)), (0.05, 0.25 * wood("D5", 0.3)))
    return chamber(mix(latch, (0.012, weight), 0.3 * air("A6 A5", 0.16, 0.1)))


@effect("HIT3.WAV.mp3", FREQUENT + 0.5)
def wallbuilder_destroyed():
    # A falling crash on D, its splinters a noise rather than a chord, since it comes about once a second.
    splinters = mix((0.04, 0.5 * air("D7 A6", 0.12, 0.05, 0.5)), (0.09, 0.5 * air("A6 D6", 0.12, 0.05, 0.5)))
    crash = mix(tone("A3 A2 D2", 0.3, edge=2), 0.5 * wood("D4", 0.2), 0.7 * air("D7 D5", 0.2, 0.03, 1), splinters)
    return chamber(crash)


@effect("flamer2.wav.mp3", FREQUENT)
def wallbuilder_melted():
    bubbles = mix(
        *((0.1 + 0.09 * i, tone(glide, 0.07)) for i, glide in enumerate(["G3 G4", "Eb3 Eb4", "A3 A4", "C3 C4"]))
    )
    return chamber(
        mix(0.7 * air("A7 D7 D6", 0.65, 0.06, 0.8), 0.7 * tone("Eb4 Eb2", 0.5, 2, flutter=24), 0.5 * bubbles)
    )


@effect("OOF3.WAV.mp3", WARNING)
def press_refused():
    low = mix(tone("F3 E3", 0.09, edge=1.6, decay=1.5), (0.11, tone("Eb3 D3", 0.13, edge=1.6, decay=2)))
    # The same sour steps, buzzing two octaves up, carry it through the smallest speaker.
    buzz = mix(tone("F5 E5", 0.09, edge=2.5, decay=2), (0.11, tone("Eb5 D5", 0.13, edge=2.5, decay=2.5)))
    return mix(0.8 * low, buzz)


@effect("pressp15.mp3", FREQUENT - 2.5)
def path_painted():
    # Heard without a break while the path is drawn, so a soft, even scratch of the pen rather than a note.
    return mix(0.3 * wood("A5", 0.05), air("E6 A6", 0.14, 0.08, 0.6, fall=0.4))


@effect("BOUNCE.WAV.mp3", KNOCK, bright=0)
def atom_on_atom():
    return knock()


@effect("scold2.wav.mp3", FREQUENT)
def atom_on_wallbuilder():
    # Two quick steps down, D to A, rather than a glide, which would pass through every note between.
    scold = mix(tone("D5 D5", 0.08, edge=1), (0.07, tone("A4 A4", 0.1, edge=1)))
    return chamber(mix(scold, 0.5 * wood("D5", 0.1)), 0.1, 0.25)


@effect("ZZT.WAV.mp3", FREQUENT - 0.5)
def atom_on_shield():
    return chamber(mix(tone("A3 A3", 0.22, edge=5, flutter=62), 0.45 * metal("A5", 0.25)), 0.12, 0.3)


@effect("trans1.wav.mp3", FREQUENT - 2.5)
def atom_appears():
    return chamber(mix(tone("A4 D5 D5", 0.35, rise=0.2, decay=0.5, flutter=18), (0.24, 0.5 * glass("D6", 0.35))))


@effect("Temple129.WAV.mp3", FREQUENT - 2)
def atom_vanishes():
    return chamber(mix(0.5 * glass("D6", 0.25), tone("D5 D5 A4", 0.45, rise=0.03, decay=2, flutter=18)), 0.3)


@effect("ArmorHit.mp3", FREQUENT - 2)
def atom_breaks_on_wall():
    crack = air("E7 E6", 0.2, 0.04, 0.8, fall=0.5)
    shatter = mix(0.7 * metal("A5", 0.25), (0.02, 0.45 * metal("E6", 0.2)), crack)
    return chamber(mix(shatter, (0.04, 0.35 * sparks(0.15, 6, seed=2))))


@effect("squish2.wav.mp3", FREQUENT)
def atom_crushed():
    return chamber(
        mix(tone("A5 A3 E3", 0.14, edge=1.5), 0.6 * air("A6 A4", 0.15, 0.1), (0.12, 0.6 * tone("E4 A5", 0.06))), 0.1
    )


@effect("TELEPORT.WAV.mp3", FREQUENT)
def atom_teleports():
    return chamber(mix(tone("A5 A4", 0.13, 0.8, flutter=40), (0.13, tone("A4 A5 E6", 0.22, 0.8, 0.03, 1.5, 40))), 0.3)


@effect("r_tele4short.mp3", FREQUENT)
def general_summons():
    call = mix(0.5 * glass("D5", 0.3), tone("D3 A3 D5", 0.36, 2.2, 0.02, 0.3, 26))
    return chamber(mix(call, (0.28, 0.6 * run(glass, "D5 A5", 0.02, 0.35))), 0.25)


@effect("plyrjmp8.mp3", FREQUENT)
def dash_atom_leaps():
    return chamber(mix(tone("D4 D5 A5", 0.13, 1, decay=0.8), 0.4 * air("D5 D7", 0.13), (0.12, wood("A5", 0.14))))


@effect("wm_BootJmp.mp3", FREQUENT - 2)
def dash_atom_dashes():
    return mix(0.5 * wood("E5", 0.06), air("A4 A6 E6", 0.3, 0.12, 0.4), 0.4 * tone("A3 A4", 0.25, 1.5, 0.02, 1))


@effect("haste.wav.mp3", WARNING)
def adrenaline_rush():
    beats = zip((0, 0.15, 0.27, 0.36, 0.43, 0.49), "D4 E4 F#4 A4 B4 D5".split())
    return chamber(mix(*((start, wood(note)) for start, note in beats), 0.3 * air("D5 D7", 0.65, 0.75)))


@effect("freeze.wav.mp3", WARNING)
def missile_hits():
    blast = mix(air("D7 D4 D3", 0.6, 0.02, 1.3), 1.2 * tone("D3 D2 A1", 0.55, edge=2.5))
    return chamber(mix(blast, 0.3 * metal("Eb4", 0.4)), 0.25)


@effect("cashturn.wav.mp3", NEWS)
def bounty_atom_captured():
    return chamber(mix(0.6 * wood("A4"), run(glass, "F#6 D6 A6", 0.055, 0.35)))


@effect("research.wav.mp3", REWARD)
def bounty():
    return chamber(mix(run(glass, "A5 F#5 B5 D6", 0.07, 0.5), (0.2, 0.25 * sparks(0.3, 5, seed=3))))


@effect("discovery.wav.mp3", REWARD + 0.5)
def double_bounty():
    return chamber(mix(run(glass, "A5 F#5 B5 D6 B5 E6 F#6", 0.07, 0.5), (0.4, 0.35 * sparks(0.5, 10, seed=4))))


@effect("heal.wav.mp3", NEWS + 1.5)
def medkit_atom_captured():
    return chamber(
        mix(0.6 * wood("A4"), tone("F#4 A4 A4 A4", 0.4, 0.5, 0.04, 1.5), (0.1, tone("D5", 0.4, 0.5, 0.08, 2)))
    )


@effect("claim.wav.mp3", REWARD)
def life_gained():
    return chamber(mix(run(wood, "D4 D4", 0.13, 0.2), (0.26, 0.7 * pad("A4 D5 F#5", 0.6)), (0.26, 0.6 * glass("A5"))))


@effect("reinforce.wav.mp3", REWARD + 0.5)
def two_lives_gained():
    return mix(life_gained(), (0.52, chamber(mix(0.7 * pad("D5 F#5 A5", 0.7), 0.7 * glass("D6", 0.8)))))


@effect("RecordScratch.wav.mp3", NEWS + 1)
def time_freezes():
    slowing = zip((0, 0.05, 0.12, 0.22, 0.37), "B6 F#6 E6 B5 F#5".split())
    return chamber(
        mix(*((start, glass(note, 0.5)) for start, note in slowing), 0.6 * tone("B4 B2", 0.6, 1, decay=1)), 0.4, 1
    )


@effect("powrdn1.wav.mp3", NEWS)
def time_thaws():
    quickening = zip((0, 0.15, 0.25, 0.32, 0.37), "F#5 B5 E6 F#6 B6".split())
    return chamber(mix(*((start, 0.7 * wood(note)) for start, note in quickening), 0.6 * tone("B2 B4", 0.5, 1, 0.2, 0)))


@effect("BELL.WAV.mp3", NEWS)
def time_runs_low():
    # Each stroke strikes twice, as a bell's clapper does when it is rung in a hurry.
    strokes = run(glass, "B5 B5 . . B5 B5 . . B5 B5", 0.055, 0.5)
    return chamber(mix(strokes, 0.6 * run(wood, "B4 F4 B4 F4 B4", 0.11, 0.12)))


@effect("WINLEVEL.WAV.mp3", REWARD)
def level_won():
    tune = mix(
        run(glass, "D5 A4 E5 F#5 . B5 A5 . D6", 0.095, 0.7), 0.6 * run(wood, "D4 . . A3 . . A3 . D4", 0.095, 0.3)
    )
    return chamber(mix(tune, (0.74, 0.6 * pad("D4 A4 F#5", 1.0)), (0.8, 0.2 * sparks(0.6, 8, seed=5))), 0.25, 0.9)


@effect("NEWBALLLL.WAV.mp3", WARNING)
def level_lost():
    return chamber(
        mix(run(glass, "A5 F5 E5 Bb4", 0.16, 0.6), 0.7 * tone("D4 D4 A3 D2", 1.4, 1.8, 0.05, 1.5, 9)), 0.25, 0.9
    )


@effect("complete.wav.mp3", MENU)
def level_report():
    return chamber(mix(run(wood, "A4 E5", 0.09, 0.25), (0.18, 0.7 * run(glass, "D5 A5", 0.01, 0.6))))


@effect("DITTY1.WAV.mp3", REWARD)
def room_cleared():
    tune = mix(run(wood, "F#5 D5 E5 A4 . B4 D5 E5", 0.105, 0.3), (0.94, run(glass, "D5 F#5 A5", 0.02, 0.9) * 0.6))
    return chamber(mix(tune, 0.7 * run(wood, "D4 . A3 . . G3 . A3 . D3", 0.105, 0.4)), 0.2, 0.8)


@effect("LEVELUP.wav.mp3", REWARD + 0.5)
def mission_completed():
    tune = run(glass, "A4 D5 E5 A5 . F#5 B5 . A5 . E6 F#6", 0.09, 0.7)
    return chamber(mix(tune, 0.5 * pad("G3 D4 B4", 0.9), (0.85, 0.8 * pad("D3 A3 F#4 E5", 1.1))), 0.25, 0.9)


@effect("CHEER.WAV.mp3", REWARD + 0.5)
def high_score():
    flourish = run(glass, "D5 F#5 E5 A5 F#5 B5 A5 D6 B5 E6 D6", 0.06, 0.45)
    return chamber(
        mix(flourish, (0.55, 0.8 * pad("D4 A4 B4 F#5", 1.3)), (0.6, 0.45 * sparks(1.1, 22, seed=6))), 0.3, 0.9
    )


@effect("EXPLOSON.WAV.mp3", WARNING)
def game_over_with_honours():
    chords = mix(pad("G3 D4 B4", 0.8), (0.5, pad("D3 A3 F#4", 1.3)))
    return chamber(mix(0.7 * chords, run(glass, "B5 A5 E5 F#5", 0.17, 0.9)), 0.25, 0.9)


@effect("BUMMER.WAV.mp3", WARNING)
def game_over():
    chords = mix(pad("G3 Bb3 D4", 0.8), (0.55, pad("D3 A3 F4", 1.2)))
    return chamber(mix(0.6 * chords, run(wood, "D5 Bb4 . A4", 0.19, 0.7)), 0.25, 0.9)


@effect("CHORD.WAV.mp3", MENU)
def are_you_sure():
    return chamber(mix(wood("E5", 0.25), (0.13, tone("A4 B4 E5 E5", 0.3, 0.7, 0.02, 1.5)), 0.4 * wood("E4", 0.3)))


@effect("CHIMES.WAV.mp3", MENU)
def profile_left():
    return chamber(
        mix(run(wood, "B5 F#5 A5", 0.1, 0.35), (0.33, 0.8 * glass("D5", 0.8)), 0.15 * air("D7 D5", 0.5)), 0.3
    )


# The fanfare after the last level is three files that start together.


@effect("gather.wav.mp3", REWARD - 1)
def fanfare_tune():
    tune = "A4 . D5 E5 F#5 . A5 . B5 . G5 A5 B5 . D6 . C#6 . A5 B5 C#6 . E6 . D6"
    return chamber(mix(run(glass, tune, 0.13, 0.8), (3.12, 0.6 * run(glass, "F#5 A5 F#6", 0.03, 1.8))), 0.3, 1.2)


@effect("UnderAttack.WAV.mp3", FREQUENT + 2)
def fanfare_harmony():
    chords = [pad("D3 A3 F#4", 1.4), pad("G3 D4 B4", 1.4), pad("A3 E4 C#5", 1.4), pad("D3 A3 F#4 D5", 2.4)]
    drums = run(wood, "D3 . . A2 D3 . A2 . G2 . . D3 G2 . D3 . A2 . A2 . A2 A2 A2 A2 D3", 0.13, 0.35)
    return chamber(mix(*((1.04 * bar, chord) for bar, chord in enumerate(chords)), 0.8 * drums), 0.25, 1.2)


@effect("fmag.mp3", FREQUENT - 1)
def fanfare_fireworks():
    rocket = mix(0.4 * air("A5 A7", 0.52, 0.8, 0.25), (0.52, sparks(0.6, 9, seed=8)))
    rockets = mix((0.52, rocket), (1.56, rocket), (2.6, rocket))
    return chamber(mix(0.5 * sparks(0.4, 5, seed=9), rockets, (3.3, sparks(1.6, 24, seed=10))), 0.4, 1.2)
