#!/usr/bin/env python3
"""Measures the shipped sounds as a player hears them at the default volumes, and prints each figure beside its target.

Loudness is weighted as in broadcasting (a shelf up in the treble, the deep bass cut), in LUFS: over the loudest
tenth of a second for an effect, over the whole for a piece, after the event's factor and the player's volume. A mono
effect comes out of both speakers at once, so it is heard as loud as one channel of it.

    /usr/bin/python3 tools/sounds/survey.py [--assets FOLDER] [--play MIX.wav EFFECTS.wav MUSIC.wav]

The three recordings are what tools/sounds/busy_play writes: the same busy minute with everything, with the effects
alone and with the music alone.
"""

import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np
from scipy import signal
from scipy.io import wavfile

from events import default_events
from mastering import EFFECTS_VOLUME, block_powers, integrated, loudest_tenth, lufs

ROOT = Path(__file__).resolve().parents[2]
MUSIC_VOLUME = 0.2

# What a player hears all the time, the base that the rest is set against.
DEPLOY = "Wallbuilder Deployed"
BACKGROUND = {"Atom Bounce (on atom)", "Atom Bounce (on wall)"}
FREQUENT = {
    "Wall Built (no fill)", "Wall Built (area filled)", "Auto-Fill (minimum area mod)",
    "Wallbuilder Destroyed (normal)", "Wallbuilder Destroyed (lava)", "Atom Bounce (on shield)",
    "Atom Bounce (on wallbuilder)", "Atom Fade In", "Atom Fade Out (hit pending wall)",
    "Atom Fade Out (wallbuilder crush)", "Atom Fade Out (other)", "Atom Teleport (other)",
    "Atom Teleport (dash atom)", "Atom Teleport (general atom)", "Dash Atom Dashing", "Paint Path (drawing walls mod)",
    "Deployment Failed (recent pause)", "Wallcrawler Move (sometimes)", "Wallcrawler Emerge (sometimes)",
}  # fmt: skip
REWARDS = {
    "Won", "Got Highscore", "Room Cleared", "HQ Mission Completed", "Normal Bounty (bonus atom)",
    "Double Bounty (bonus + freeze)", "Receive Life (medkit atom)", "Receive Lives (medkit + freeze)",
}  # fmt: skip
# A news sound stands this far over the music; a reward over the deploy.
OVER_MUSIC, REWARD_OVER_DEPLOY, BOUNCE_UNDER_DEPLOY = 3, 3, 9
# An end destroyed was the loudest of the frequent sounds, at -21.3 as heard, and flammed when several came at once.
DESTROYED_AT_MOST = -22.4

# The atom's fade-in and the fanfare's fireworks swell in on purpose; every other effect speaks at once.
SLOW_STARTS = {"trans1.wav.mp3", "fmag.mp3"}
ONSET_LEVEL, ONSET_LIMIT_MS = 10 ** (-30 / 20), 10

WALL_SOUNDS = ["WIPESHORT.WAV.mp3", "WIPE.WAV.mp3", "hvydoor1short.wav.mp3"]
NOTE_NAMES = "C C# D D# E F F# G G# A A# B".split()


def decode(path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        subprocess.run(["lame", "--decode", "--quiet", str(path), wave.name], check=True)
        return read_wave(wave.name)


def read_wave(path):
    rate, samples = wavfile.read(path)
    if samples.dtype == np.int16:
        samples = samples / 32768
    return samples.astype(np.float64), rate


def decibels(factor):
    return 20 * np.log10(factor)


def true_peak(sound):
    return decibels(np.abs(signal.resample_poly(sound, 4, 1, axis=0)).max())


def onset_ms(sound, rate):
    loud = np.flatnonzero(np.abs(sound.reshape(len(sound), -1)).max(axis=1) >= ONSET_LEVEL)
    return 1000 * loud[0] / rate if len(loud) else float("inf")


def mono_loss(sound, rate):
    """How much quieter the piece is when both sides are added into one speaker."""
    middle = sound.mean(axis=1)
    return integrated(sound, rate) - integrated(np.stack([middle, middle], axis=1), rate)


def spectrum(sound, rate):
    mono = sound.reshape(len(sound), -1).mean(axis=1)
    mono = np.pad(mono, (0, max(0, 8192 - len(mono))))
    frequencies, _, stft = signal.stft(mono, rate, nperseg=8192, noverlap=6144)
    return frequencies, np.abs(stft) ** 2


def chroma(frequencies, power, low=70, high=2600):
    """The energy of each of the twelve notes in each column of a spectrum."""
    inside = (frequencies >= low) & (frequencies <= high)
    notes = np.round(12 * np.log2(frequencies[inside] / 440) + 69).astype(int) % 12
    result = np.zeros((12, power.shape[1]))
    np.add.at(result, notes, power[inside])
    return result


def pitch_classes(sound, rate, share=0.6):
    """The notes that a pitched sound rings on."""
    total = chroma(*spectrum(sound, rate)).sum(axis=1)
    return {note for note in range(12) if total[note] >= share * total.max()}


def tonal_share(sound, rate):
    """How much of the energy lies in the one strongest partial: near 1 for a note, small for a tick."""
    mono = sound.reshape(len(sound), -1).mean(axis=1)
    power = np.abs(np.fft.rfft(mono, 1 << 16)) ** 2
    frequencies = np.fft.rfftfreq(1 << 16, 1 / rate)
    peak = frequencies[np.argmax(power)]
    near = np.abs(np.log2(np.maximum(frequencies, 1) / peak)) < 0.05
    return power[near].sum() / power.sum()


def clash_share(sound, rate, clashing):
    """The share of the piece's half-seconds in which a note that grates against the effects is held."""
    frequencies, power = spectrum(sound, rate)
    notes = chroma(frequencies, power)
    columns_each = max(1, round(0.5 * rate / 2048))
    held = [notes[:, i : i + columns_each].sum(axis=1) for i in range(0, notes.shape[1], columns_each)]
    held = [column for column in held if column.max() > 0]
    loudest = max(column.sum() for column in held)
    heard = [column for column in held if column.sum() > loudest / 1000]
    grating = [column for column in heard if any(column[note] >= 0.35 * column.max() for note in clashing)]
    return len(grating) / len(heard)


def band_profile(sound, rate):
    frequencies, power = spectrum(sound, rate)
    edges = 62.5 * 2.0 ** np.arange(0, 9.5, 0.5)
    bands = np.array([power[(frequencies >= a) & (frequencies < b)].sum() for a, b in zip(edges, edges[1:])])
    return np.sqrt(bands / bands.sum())


def centroid(sound, rate):
    frequencies, power = spectrum(sound, rate)
    total = power.sum(axis=1)
    return np.exp(np.sum(np.log(np.maximum(frequencies, 1)) * total) / total.sum())


def band_share(sound, rate, low, high):
    frequencies, power = spectrum(sound, rate)
    total = power.sum(axis=1)
    return total[(frequencies >= low) & (frequencies < high)].sum() / total.sum()


def median_pitch(sound, rate):
    """Of the voiced moments, by the repetition within each."""
    mono, frame, pitches = sound.reshape(len(sound), -1).mean(axis=1), round(0.04 * rate), []
    loud = np.abs(mono).max() * 0.2
    for start in range(0, len(mono) - frame, frame // 2):
        piece = mono[start : start + frame] * np.hanning(frame)
        if np.abs(piece).max() < loud:
            continue
        correlation = np.fft.irfft(np.abs(np.fft.rfft(piece, 2 * frame)) ** 2)[:frame]
        low, high = round(rate / 1200), round(rate / 150)
        lag = low + np.argmax(correlation[low:high])
        if correlation[lag] > 0.5 * correlation[0]:
            pitches.append(rate / lag)
    return np.median(pitches) if pitches else float("nan")


class Report:
    def __init__(self):
        self.missed = []

    def line(self, text, met=None):
        met = None if met is None else bool(met)
        mark = "" if met is None else ("  ok" if met else "  MISSED")
        print(text + mark)
        if met is False:
            self.missed.append(text.strip())


def heard_effects(sounds):
    """The loudness of each event as heard; of a list of files, the loudest."""
    heard = {}
    for title, files, factor in default_events():
        heard[title] = max(loudest_tenth(*sounds[name]) for name in files) + decibels(EFFECTS_VOLUME * factor)
    return heard


def survey_music(report, sounds, clashing):
    print("Music as heard, at 20 %")
    heard = {}
    print(f"  {'file':18} {'LUFS':>6} {'heard':>6} {'corr':>6} {'mono loss':>9} {'clash':>6}")
    for name in sorted(n for n in sounds if ".MID." in n):
        sound, rate = sounds[name]
        loudness = integrated(sound, rate)
        heard[name] = loudness + decibels(MUSIC_VOLUME)
        correlation = np.corrcoef(sound[:, 0], sound[:, 1])[0, 1]
        loss, clash = mono_loss(sound, rate), clash_share(sound, rate, clashing)
        met = correlation > 0 and loss < 3 and clash <= 0.25
        report.line(f"  {name:18} {loudness:6.1f} {heard[name]:6.1f} {correlation:6.2f} {loss:9.1f} {clash:6.0%}", met)
    print("  targets: correlation above 0, mono loss under 3 LU, clash at most 25 % of the time")
    return max(heard.values())


def survey_classes(report, heard, music):
    deploy = heard[DEPLOY]
    print("\nEffects as heard, at 80 % and each event's factor, by class (LUFS over the loudest tenth of a second)")
    print(f"  music: loudest track {music:.1f}; deploy {deploy:.1f}")
    news = music + OVER_MUSIC
    for title, level in sorted(heard.items(), key=lambda item: -item[1]):
        if title in BACKGROUND:
            kind, met, target = "background", level <= deploy - BOUNCE_UNDER_DEPLOY, f"<= {deploy - 9:.1f}"
        elif title in REWARDS:
            floor = max(deploy + REWARD_OVER_DEPLOY, news)
            kind, met, target = "reward", level >= floor, f">= {floor:.1f}"
        elif title in FREQUENT:
            kind, met, target = "frequent", news <= level <= deploy, f"{news:.1f} .. {deploy:.1f}"
        else:
            kind, met, target = "news" if title != DEPLOY else "deploy", level >= news, f">= {news:.1f}"
        report.line(f"  {title:34} {kind:10} {level:6.1f}   target {target}", met)
    for other in ["Wallbuilder Deployed", "Wall Built (no fill)"]:
        gap = heard["Won"] - heard[other]
        report.line(f'  "Won" over "{other}": {gap:.1f} LU (target at least {REWARD_OVER_DEPLOY})', gap >= 3)
    gap = deploy - heard["Atom Bounce (on atom)"]
    report.line(f"  the atom bounce under the deploy: {gap:.1f} LU (target at least {BOUNCE_UNDER_DEPLOY})", gap >= 9)
    destroyed = heard["Wallbuilder Destroyed (normal)"]
    met = destroyed <= DESTROYED_AT_MOST
    report.line(f"  an end destroyed: {destroyed:.1f} (target at most {DESTROYED_AT_MOST})", met)


def survey_onsets(report, sounds):
    print(f"\nOnsets: milliseconds to reach -30 dBFS (target at most {ONSET_LIMIT_MS}, but for the swells)")
    quick = 0
    for name, (sound, rate) in sounds.items():
        onset = onset_ms(sound, rate)
        if ".MID." in name:
            continue
        if name in SLOW_STARTS:
            print(f"  {name:24} {onset:5.1f}  (swells)")
        elif onset > 4:
            report.line(f"  {name:24} {onset:5.1f}", onset <= ONSET_LIMIT_MS)
        else:
            quick += 1
    print(f"  {quick} other effects within 4 ms")


def survey_bounce(report, bounce, pitched):
    print("\nThe atom bounce")
    sound, rate = bounce
    length = 1000 * len(sound) / rate
    report.line(f"  length {length:.0f} ms (target at most 40)", length <= 40)
    share = tonal_share(sound, rate)
    report.line(f"  strongest partial {share:.0%} of its energy (target at most 25 %: no pitch)", not pitched)


def survey_notes(sounds, pitched, clashing):
    print("\nThe notes of the frequent effects")
    for name in ["GAP.WAV.mp3", *WALL_SOUNDS, "BOUNCE.WAV.mp3"]:
        notes = " ".join(NOTE_NAMES[n] for n in sorted(pitch_classes(*sounds[name])))
        print(f"  {name:24} {notes if pitched or name != 'BOUNCE.WAV.mp3' else '(no pitch)'}")
    print("  notes that grate against them: " + " ".join(NOTE_NAMES[n] for n in sorted(clashing)))


def survey_refusal(report, refusal):
    print("\nDeployment refused after a pause")
    sound, rate = refusal
    presence = band_share(sound, rate, 1000, 4000)
    laptop = signal.lfilter(*signal.butter(2, 300, "high", fs=rate), sound)
    loss = loudest_tenth(sound, rate) - loudest_tenth(laptop, rate)
    report.line(f"  share of energy at 1-4 kHz {presence:.0%} (target at least 15 %)", presence >= 0.15)
    report.line(f"  quieter on a laptop's speaker by {loss:.1f} dB (target at most 2)", loss <= 2)


def survey_walls(report, sounds):
    print("\nThe wall sounds beside the deploy (targets: deploy 0.75 octaves higher, likeness at most 0.80)")
    deploy = sounds["GAP.WAV.mp3"]
    deploy_centre = centroid(*deploy)
    print(f"  GAP.WAV.mp3              centre {deploy_centre:6.0f} Hz")
    for name in WALL_SOUNDS:
        likeness = float(band_profile(*deploy) @ band_profile(*sounds[name]))
        centre = centroid(*sounds[name])
        octaves = np.log2(deploy_centre / centre)
        text = f"  {name:24} centre {centre:6.0f} Hz, deploy {octaves:+.2f} octaves, likeness {likeness:.2f}"
        report.line(text, likeness <= 0.8 and octaves >= 0.75)


def survey_wallcrawler(report, sounds):
    print("\nThe wallcrawler's voices: median pitch of each voice's calls")
    keys = {}
    for voice in range(1, 5):
        calls = [sound for name, sound in sounds.items() if re.fullmatch(rf"cnc({voice}\w+|movout{voice})\.mp3", name)]
        pitch = np.nanmedian([median_pitch(*sound) for sound in calls])
        keys[voice] = 12 * np.log2(pitch / 440)
        print(f"  voice {voice}: {pitch:5.0f} Hz")
    spread = max(keys.values()) - min(keys.values())
    report.line(f"  spread {spread:.1f} semitones (target at most 2)", spread <= 2)


def survey_play(report, recordings):
    print("\nA busy minute of play, as recorded")
    (mix, rate), (effects, _), (music, _) = (read_wave(path) for path in recordings)
    peak, loudest = true_peak(mix), decibels(np.abs(mix).max())
    report.line(f"  mix: {integrated(mix, rate):.1f} LUFS, true peak {peak:.1f} dBTP, sample peak {loudest:.1f} dBFS"
                " (target under 0)", peak < 0)  # fmt: skip
    over = integrated(effects, rate) - integrated(music, rate)
    print(f"  effects alone {integrated(effects, rate):.1f} LUFS, music alone {integrated(music, rate):.1f}: "
          f"the effects sit {over:.1f} LU over the music")  # fmt: skip
    moments = lufs(block_powers(effects, 0.4, 0.1, rate))
    print(f"  the effects' moments (400 ms): loudest {moments.max():.1f}, median {np.median(moments):.1f} LUFS")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", type=Path, default=ROOT / "assets")
    parser.add_argument("--play", type=Path, nargs=3, metavar=("MIX", "EFFECTS", "MUSIC"))
    options = parser.parse_args()
    sounds = {path.name: decode(path) for path in sorted((options.assets / "audio").glob("*.mp3"))}
    report = Report()

    # The notes that the frequent effects ring on, and those a semitone from them.
    bounce = sounds["BOUNCE.WAV.mp3"]
    pitched = tonal_share(*bounce) > 0.25
    effect_notes = set().union(*(pitch_classes(*sounds[name]) for name in ["GAP.WAV.mp3", *WALL_SOUNDS]))
    if pitched:
        effect_notes |= pitch_classes(*bounce)
    clashing = {(note + step) % 12 for note in effect_notes for step in (-1, 1)} - effect_notes

    music = survey_music(report, sounds, clashing)
    survey_classes(report, heard_effects(sounds), music)
    survey_onsets(report, sounds)
    survey_bounce(report, bounce, pitched)
    survey_notes(sounds, pitched, clashing)
    survey_refusal(report, sounds["OOF3.WAV.mp3"])
    survey_walls(report, sounds)
    survey_wallcrawler(report, sounds)
    if options.play:
        survey_play(report, options.play)
    print("\n" + (f"{len(report.missed)} targets missed" if report.missed else "every target met"))


if __name__ == "__main__":
    main()
