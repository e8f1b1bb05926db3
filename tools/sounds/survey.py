#!/usr/bin/env python3
"""Measures the shipped sounds as a player hears them at the default volumes, and prints each figure beside its target.

Loudness is weighted as in broadcasting (a shelf up in the treble, the deep bass cut), in LUFS: over the loudest
tenth of a second for an effect, over the whole for a piece, after the event's factor and the player's volume. The game
plays a mono effect at full gain on both speakers, so it is heard 3 dB louder than one channel of it.

    /usr/bin/python3 tools/sounds/survey.py [--assets FOLDER] [--play MIX.wav EFFECTS.wav MUSIC.wav]

The three recordings are what tools/sounds/busy_play writes: the same busy minute with everything, with the effects
alone and with the music alone. Beside the effects' recording lies the count of each event raised in it, which weighs
the effects by how often a player hears them.
"""

import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from events import default_events
from mastering import EFFECTS_VOLUME, block_powers, integrated, loudest_tenth, lufs

ROOT = Path(__file__).resolve().parents[2]
MUSIC_VOLUME = 0.2

# What a player hears all the time, the base that the rest is set against.
DEPLOY = "Wallbuilder Deployed"
BOUNCE = "Atom Bounce (on atom)"
BACKGROUND = {BOUNCE, "Atom Bounce (on wall)"}
FREQUENT = {
    "Wall Built (no fill)", "Wall Built (area filled)", "Auto-Fill (minimum area mod)",
    "Wallbuilder Destroyed (normal)", "Wallbuilder Destroyed (lava)", "Atom Bounce (on shield)",
    "Atom Bounce (on wallbuilder)", "Atom Fade In", "Atom Fade Out (hit pending wall)",
    "Atom Fade Out (wallbuilder crush)", "Atom Fade Out (other)", "Atom Teleport (other)",
    "Atom Teleport (dash atom)", "Atom Teleport (general atom)", "Dash Atom Dashing", "Paint Path (drawing walls mod)",
    "Wallcrawler Move (sometimes)", "Wallcrawler Emerge (sometimes)",
}  # fmt: skip
REWARDS = {
    "Won", "Got Highscore", "Room Cleared", "HQ Mission Completed", "Normal Bounty (bonus atom)",
    "Double Bounty (bonus + freeze)", "Receive Life (medkit atom)", "Receive Lives (medkit + freeze)",
}  # fmt: skip
# The warnings that come in the middle of play, where they must cut through the busy effects as well as the rewards.
WARNINGS = {
    "25% Time Left", "Deployment Failed (recent pause)", "Capture Bounty Atom", "Capture Medkit Atom",
    "Freeze Movement", "Unfreeze Movement", "Adrenaline Atom Isolated", "Missile Explode (on wallbuilder)", "Lost",
}  # fmt: skip
# A news sound stands this far over the music; a reward over the deploy; warnings and rewards over the loudness that the
# busy effects exceed a tenth of the time.
OVER_MUSIC, REWARD_OVER_DEPLOY, BOUNCE_UNDER_DEPLOY, OVER_BUSY = 3, 3, 9, 3
# A stream of bounces from a crowded chamber, in bounces a second, stays this far under the music.
CROWD, STREAM_UNDER_MUSIC = 26, 3
# An end destroyed was the loudest of the frequent sounds, at -18.3 as heard, and flammed when several came at once.
DESTROYED_AT_MOST = -19.4

# The atom's fade-in and the fanfare's fireworks swell in on purpose; every other effect speaks at once.
SLOW_STARTS = {"trans1.wav.mp3", "fmag.mp3"}
ONSET_LEVEL, ONSET_LIMIT_MS = 10 ** (-30 / 20), 10

WALL_SOUNDS = ["WIPESHORT.WAV.mp3", "WIPE.WAV.mp3", "hvydoor1short.wav.mp3"]
AUTO_FILL = "hvydoor1short.wav.mp3"
NOTE_NAMES = "C C# D D# E F F# G G# A A# B".split()
# Where an effect and the music hold notes a semitone apart, at most this share of the time, weighed by how often each
# effect sounds in busy play.
CLASH_AT_MOST = 0.10
# Informative effects separate from the music by band as well as by level: this share of their energy above 2 kHz.
PRESENCE, PRESENCE_AT_LEAST = 2000, 0.15
# A laptop's speaker gives nothing much under 300 Hz.
LAPTOP = 300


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


def envelope(sound, rate):
    """The sound's strength from moment to moment, smoothed so that partials beating against each other do not count."""
    mono = sound.reshape(len(sound), -1).mean(axis=1)
    magnitude = np.abs(signal.hilbert(np.pad(mono, (0, 1024))))[: len(mono)]
    return signal.filtfilt(*signal.butter(2, 150, fs=rate), magnitude)


def tonal_share(sound, rate):
    """How much of the energy one steady tone with the sound's own envelope accounts for: near 1 for a note, however
    short, and small for a tick of noise."""
    mono, shape = sound.reshape(len(sound), -1).mean(axis=1), envelope(sound, rate)
    matched = np.abs(np.fft.rfft(mono * shape, 1 << 17)) ** 2
    return 2 * matched.max() / (np.sum(mono**2) * np.sum(shape**2))


def rise_ms(sound, rate, below_peak=10):
    """Milliseconds from the start until its strength over a millisecond comes within so many decibels of its peak."""
    mono = sound.reshape(len(sound), -1).mean(axis=1)
    shape = np.sqrt(ndimage.uniform_filter1d(mono**2, round(0.001 * rate)))
    return 1000 * np.argmax(shape >= shape.max() * 10 ** (-below_peak / 20)) / rate


def stream(sound, rate, per_second, gain, seconds=30):
    """Bounces at random moments, so many a second on average, each at the gain that the game gives it."""
    moments = np.cumsum(np.random.default_rng(5).exponential(1 / per_second, round(2 * per_second * seconds)))
    starts = np.round(moments[moments < seconds] * rate).astype(int)
    total = np.zeros(round(seconds * rate) + len(sound))
    for start in starts:
        total[start : start + len(sound)] += gain * sound
    return total


def pitch_classes(sound, rate, share=0.6):
    """The notes that a sound rings on: of its partials, those that stand well over the spectrum around them, the notes
    near the strongest that stand out over the rest. A noise has none."""
    frequencies, power = spectrum(sound, rate)
    power = power.sum(axis=1, keepdims=True)
    floor = ndimage.median_filter(power, size=(31, 1), mode="nearest")
    total = chroma(frequencies, np.where(power >= 10 * floor, power, 0)).sum(axis=1)
    floor = max(share * total.max(), 2 * np.median(total))
    return {note for note in range(12) if total[note] >= floor and total[note] > 0}


def held_notes(sound, rate):
    """For each heard half-second of a piece, which of the twelve notes it holds."""
    frequencies, power = spectrum(sound, rate)
    notes = chroma(frequencies, power)
    columns_each = max(1, round(0.5 * rate / 2048))
    held = np.array([notes[:, i : i + columns_each].sum(axis=1) for i in range(0, notes.shape[1], columns_each)])
    strength = held.sum(axis=1)
    held = held[strength > strength.max() / 1000]
    return held >= 0.35 * held.max(axis=1, keepdims=True)


def clash_share(held, notes):
    """The share of the half-seconds in which the music holds a note a semitone from one of these."""
    neighbours = sorted({(note + step) % 12 for note in notes for step in (-1, 1)})
    return float(held[:, neighbours].any(axis=1).mean()) if notes else 0.0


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


def effect_events():
    """Title, files and factor of every effect that sounds by default."""
    return [(title, files, factor) for title, files, factor in default_events() if not files[0].endswith(".MID.mp3")]


def heard_effects(sounds):
    """The loudness of each event as heard; of a list of files, the loudest."""
    heard = {}
    for title, files, factor in effect_events():
        heard[title] = max(loudest_tenth(*sounds[name]) for name in files) + decibels(EFFECTS_VOLUME * factor)
    return heard


def plays_per_file(counts):
    """How often each file sounds: an event's plays shared among its files. Without a count from busy play, every
    frequent event once."""
    plays = {}
    for title, files, _ in effect_events():
        times = counts.get(title, 0) if counts else (title in FREQUENT or title == DEPLOY)
        for name in files:
            plays[name] = plays.get(name, 0) + times / len(files)
    return {name: times for name, times in plays.items() if times}


def survey_music(report, sounds, clashes):
    print("Music as heard, at 20 %")
    heard = {}
    print(f"  {'file':18} {'LUFS':>6} {'heard':>6} {'corr':>6} {'mono loss':>9} {'clash':>6}")
    for name in sorted(n for n in sounds if ".MID." in n):
        sound, rate = sounds[name]
        loudness = integrated(sound, rate)
        heard[name] = loudness + decibels(MUSIC_VOLUME)
        correlation = np.corrcoef(sound[:, 0], sound[:, 1])[0, 1]
        loss = mono_loss(sound, rate)
        met = correlation > 0 and loss < 3
        text = f"  {name:18} {loudness:6.1f} {heard[name]:6.1f} {correlation:6.2f} {loss:9.1f} {clashes[name]:6.0%}"
        report.line(text, met)
    print("  targets: correlation above 0, mono loss under 3 LU; clash: the time in which it holds a note a semitone")
    print("  from one that the effects hold, weighed by how often each sounds in busy play (see the key, below)")
    return heard


def survey_classes(report, heard, music, busy):
    deploy = heard[DEPLOY]
    print("\nEffects as heard, at 80 % and each event's factor, by class (LUFS over the loudest tenth of a second)")
    busy_text = f"; busy effects exceed {busy:.1f} a tenth of the time" if busy is not None else ""
    print(f"  music: loudest track {music:.1f}; deploy {deploy:.1f}{busy_text}")
    news = music + OVER_MUSIC
    over_busy = busy + OVER_BUSY if busy is not None else -np.inf
    for title, level in sorted(heard.items(), key=lambda item: -item[1]):
        if title in BACKGROUND:
            kind, met, target = "background", level <= deploy - BOUNCE_UNDER_DEPLOY, f"<= {deploy - 9:.1f}"
        elif title in REWARDS:
            floor = max(deploy + REWARD_OVER_DEPLOY, news, over_busy)
            kind, met, target = "reward", level >= floor, f">= {floor:.1f}"
        elif title in WARNINGS:
            floor = max(news, over_busy)
            kind, met, target = "warning", level >= floor, f">= {floor:.1f}"
        elif title in FREQUENT:
            kind, met, target = "frequent", news <= level <= deploy, f"{news:.1f} .. {deploy:.1f}"
        else:
            kind, met, target = "news" if title != DEPLOY else "deploy", level >= news, f">= {news:.1f}"
        report.line(f"  {title:34} {kind:10} {level:6.1f}   target {target}", met)
    if busy is None:
        print("  (warnings and rewards are also held against busy play, given a recording of it)")
    for other in ["Wallbuilder Deployed", "Wall Built (no fill)"]:
        gap = heard["Won"] - heard[other]
        report.line(f'  "Won" over "{other}": {gap:.1f} LU (target at least {REWARD_OVER_DEPLOY})', gap >= 3)
    gap = deploy - heard[BOUNCE]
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


def survey_bounce(report, bounce, factor, music):
    print("\nThe atom bounce")
    sound, rate = bounce
    length = 1000 * len(sound) / rate
    report.line(f"  length {length:.0f} ms (target at most 40)", length <= 40)
    tone = envelope(sound, rate) * np.sin(2 * np.pi * 700 * np.arange(len(sound)) / rate)
    calibration = tonal_share(tone, rate)
    report.line(f"  a pure 700 Hz tone with its envelope scores {calibration:.0%} as a note (target near 100 %)",
                calibration >= 0.95)  # fmt: skip
    share = tonal_share(sound, rate)
    report.line(f"  the bounce scores {share:.0%} as a note (target at most 25 %: no pitch)", share <= 0.25)
    power = np.abs(np.fft.rfft(sound, 1 << 15)) ** 2
    frequencies = np.fft.rfftfreq(1 << 15, 1 / rate)
    peaks, _ = signal.find_peaks(power, distance=round(60 / (frequencies[1])))
    strongest = peaks[np.argsort(power[peaks])[::-1][:3]]
    partials = ", ".join(f"{frequencies[i]:.0f} Hz" for i in strongest)
    over = 10 * np.log10(power[strongest[0]] / power[strongest[1]])
    print(f"  strongest partials {partials}: the first {over:.1f} dB over the next")
    quietest = min(music.values())
    for per_second in (6, 13, CROWD):
        level = integrated(stream(sound, rate, per_second, EFFECTS_VOLUME * factor), rate)
        text = f"  {per_second:2} bounces a second: {level:.1f} LUFS, {level - quietest:+.1f} LU against the quietest"
        text += " track"
        met = level <= quietest - STREAM_UNDER_MUSIC if per_second == CROWD else None
        report.line(text + (f" (target at most -{STREAM_UNDER_MUSIC})" if met is not None else ""), met)


def key_figures(sounds, music_held, plays):
    """For each file that sounds in play its notes and how often the music clashes with them; the whole, and each
    track's, weighed by how long each file sounds in busy play. A file without a note never clashes."""
    weights, clashes, notes = {}, {}, {}
    held = np.concatenate(list(music_held.values()))
    for name, times in plays.items():
        sound, rate = sounds[name]
        notes[name] = pitch_classes(sound, rate)
        weights[name] = times * len(sound) / rate
        clashes[name] = clash_share(held, notes[name])
    pitched = [name for name in plays if notes[name]]

    def weighed(clash_of):
        return sum(weights[name] * clash_of(name) for name in pitched) / sum(weights[name] for name in pitched)

    by_track = {track: weighed(lambda name: clash_share(music_held[track], notes[name])) for track in music_held}
    return {"weights": weights, "clashes": clashes, "notes": notes, "total": weighed(clashes.get), "by_track": by_track}


def survey_key(report, plays, figures):
    print("\nOne key: the effects' notes against the music's, weighed by how long each sounds in busy play")
    weights, clashes, notes = figures["weights"], figures["clashes"], figures["notes"]
    print(f"  {'file':24} {'plays':>6} {'notes':16} {'clash':>6}")
    for name in sorted(plays, key=lambda name: -weights[name])[:12]:
        names = " ".join(NOTE_NAMES[n] for n in sorted(notes[name])) or "(no pitch)"
        print(f"  {name:24} {plays[name]:6.1f} {names:16} {clashes[name]:6.0%}")
    total = figures["total"]
    text = f"  while a pitched effect sounds, the music holds a note a semitone from it {total:.1%} of the time"
    report.line(text + f" (target under {CLASH_AT_MOST:.0%})", total < CLASH_AT_MOST)


def survey_presence(report, sounds):
    names = sorted({name for title, files, _ in effect_events() if title not in BACKGROUND for name in files})
    shares = {name: band_share(*sounds[name], PRESENCE, 22050) for name in names}
    print(f"\nPresence: the informative effects' share of energy above {PRESENCE} Hz "
          f"(target at least {PRESENCE_AT_LEAST:.0%})")  # fmt: skip
    for name in names:
        if shares[name] < PRESENCE_AT_LEAST:
            report.line(f"  {name:24} {shares[name]:5.1%}", False)
    met = sum(share >= PRESENCE_AT_LEAST for share in shares.values())
    least = min(shares, key=shares.get)
    print(f"  {met} of {len(names)} at least {PRESENCE_AT_LEAST:.0%}; the least {least} {shares[least]:.1%}; "
          f"median {np.median(list(shares.values())):.0%}")  # fmt: skip


def laptop_loss(sound, rate):
    """How much quieter a sound is on a laptop's speaker."""
    laptop = signal.lfilter(*signal.butter(2, LAPTOP, "high", fs=rate), sound, axis=0)
    return loudest_tenth(sound, rate) - loudest_tenth(laptop, rate)


def survey_auto_fill(report, sounds):
    print("\nThe auto-fill")
    sound, rate = sounds[AUTO_FILL]
    rise = rise_ms(sound, rate)
    report.line(f"  within 10 dB of its peak after {rise:.1f} ms (target under 10)", rise < 10)
    losses = {name: laptop_loss(*sounds[name]) for title, files, _ in effect_events() for name in files}
    loss = losses[AUTO_FILL]
    report.line(f"  quieter on a laptop's speaker by {loss:.1f} LU (target under 3)", loss < 3)
    worst = sorted((name for name in losses if name != AUTO_FILL), key=lambda name: -losses[name])[:3]
    print("  the most of the others: " + ", ".join(f"{name} {losses[name]:.1f}" for name in worst))


def survey_refusal(report, refusal):
    print("\nDeployment refused after a pause")
    sound, rate = refusal
    presence = band_share(sound, rate, 1000, 4000)
    loss = laptop_loss(sound, rate)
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


def octave_peak(sound, rate):
    """The octave band, from 62.5 Hz up, that holds the most energy, by its lower edge."""
    frequencies, power = spectrum(sound, rate)
    total = power.sum(axis=1)
    edges = 62.5 * 2.0 ** np.arange(0, 9)
    bands = [total[(frequencies >= low) & (frequencies < 2 * low)].sum() for low in edges]
    return edges[int(np.argmax(bands))]


def busy_loudness(effects, rate):
    """The loudness over a tenth of a second that the effects of busy play exceed a tenth of the time."""
    return float(np.percentile(lufs(block_powers(effects, 0.1, 0.01, rate)), 90))


def survey_play(report, mix, effects, music, rate):
    print("\nA busy minute of play, as recorded")
    peak, level = true_peak(mix), integrated(mix, rate)
    report.line(f"  mix: {level:.1f} LUFS (target -24 +-2)", abs(level + 24) <= 2)
    report.line(f"  mix: true peak {peak:.1f} dBTP (target under -1)", peak < -1)
    over = integrated(effects, rate) - integrated(music, rate)
    print(f"  effects alone {integrated(effects, rate):.1f} LUFS, music alone {integrated(music, rate):.1f}: "
          f"the effects sit {over:.1f} LU over the music")  # fmt: skip
    moments = lufs(block_powers(effects, 0.4, 0.1, rate))
    print(f"  the effects' moments (400 ms): loudest {moments.max():.1f}, median {np.median(moments):.1f} LUFS; "
          f"a tenth of the time over {busy_loudness(effects, rate):.1f} (100 ms)")  # fmt: skip
    shares = [band_share(sound, rate, PRESENCE, 22050) for sound in (effects, music)]
    peaks = [octave_peak(sound, rate) for sound in (effects, music)]
    print(f"  above {PRESENCE} Hz: effects {shares[0]:.0%} of their energy, music {shares[1]:.0%}; loudest octave from"
          f" {peaks[0]:.0f} Hz for the effects, {peaks[1]:.0f} Hz for the music")  # fmt: skip
    report.line(f"  the effects' share above {PRESENCE} Hz over the music's: {shares[0] / shares[1]:.1f} times"
                " (target at least 2)", shares[0] >= 2 * shares[1])  # fmt: skip


def read_counts(path):
    if not path.is_file():
        return {}
    lines = (line.split("\t", 1) for line in path.read_text().splitlines() if line)
    return {title: int(count) for count, title in lines}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", type=Path, default=ROOT / "assets")
    parser.add_argument("--play", type=Path, nargs=3, metavar=("MIX", "EFFECTS", "MUSIC"))
    options = parser.parse_args()
    sounds = {path.name: decode(path) for path in sorted((options.assets / "audio").glob("*.mp3"))}
    report = Report()

    busy, counts, play = None, {}, None
    if options.play:
        play = [read_wave(path) for path in options.play]
        busy = busy_loudness(*play[1])
        counts = read_counts(options.play[1].with_suffix(".events"))
    music_held = {name: held_notes(*sound) for name, sound in sounds.items() if ".MID." in name}

    print(f"Effects weighed by {'their plays in busy play' if counts else 'one play of each frequent event'}\n")
    plays = plays_per_file(counts)
    figures = key_figures(sounds, music_held, plays)
    music = survey_music(report, sounds, figures["by_track"])
    survey_classes(report, heard_effects(sounds), max(music.values()), busy)
    survey_onsets(report, sounds)
    bounce_factor = next(factor for title, _, factor in effect_events() if title == BOUNCE)
    survey_bounce(report, sounds["BOUNCE.WAV.mp3"], bounce_factor, music)
    survey_key(report, plays, figures)
    survey_presence(report, sounds)
    survey_auto_fill(report, sounds)
    survey_refusal(report, sounds["OOF3.WAV.mp3"])
    survey_walls(report, sounds)
    survey_wallcrawler(report, sounds)
    if play:
        survey_play(report, play[0][0], play[1][0], play[2][0], play[0][1])
    print("\n" + (f"{len(report.missed)} targets missed" if report.missed else "every target met"))


if __name__ == "__main__":
    main()
