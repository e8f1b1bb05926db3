"""Plays a piece on the sound font, a part at a time, and mixes the parts at their levels."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import mastering
from synth import RATE, fade, high_pass

TICKS_A_SECOND = 960
RING_OUT = 3.5
PAN, REVERB, CHORUS, NOTES_OFF = 10, 91, 93, 123


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def midi_file(part, seconds):
    channel = 9 if part.is_drums else 0
    control = 0xB0 | channel
    events = [
        (0, bytes([0xC0 | channel, part.program])),
        (0, bytes([control, PAN, round(64 + 63 * part.pan)])),
        (0, bytes([control, REVERB, round(127 * part.reverb)])),
        (0, bytes([control, CHORUS, 0])),
    ]
    struck_again = {}
    for note in sorted(part.notes, key=lambda note: -note.start):
        # A note that rang on past the next stroke of its key would cut that one off.
        end = min(note.start + note.length, struck_again.get(note.key, seconds) - 0.003)
        struck_again[note.key] = note.start
        events.append((note.start, bytes([0x90 | channel, note.key, note.velocity])))
        events.append((max(end, note.start), bytes([0x80 | channel, note.key, 0])))
    events += [(seconds, bytes([control, NOTES_OFF, 0])), (seconds, b"\xff\x2f\x00")]

    track, previous = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_A_SECOND)
        track += variable_length(tick - previous) + message
        previous = tick
    # Without a tempo of its own a file plays two quarters a second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_A_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def record(part, seconds, sound_font):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.write_bytes(midi_file(part, seconds))
        settings = ["dynamic-sample-loading=1", "reverb.room-size=0.7", "reverb.damp=0.4", "reverb.width=0.9"]
        command = ["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(command + [f"-osynth.{setting}" for setting in settings] + [sound_font, midi], check=True)
        return one_sided(np.fromfile(raw, np.float32).reshape(-1, 2)[: round(seconds * RATE)], part.pan)


def one_sided(take, pan):
    """Some synthesizer patches play their two sides in opposite phase, so that on one speaker they cancel out. Such a
    part is played from its louder side alone, set where the part stands."""
    if np.corrcoef(take[:, 0], take[:, 1])[0, 1] > 0.2:
        return take
    louder = take[:, np.argmax(np.sum(take**2, axis=0))]
    angle = np.pi / 4 * (1 + pan)
    return np.stack([np.cos(angle) * louder, np.sin(angle) * louder], axis=1) * np.sqrt(2)


def perform(piece, sound_font):
    seconds = piece.seconds(piece.bars * piece.eighths) + RING_OUT
    mix = np.zeros((round(seconds * RATE), 2))
    for part in piece.parts:
        take = record(part, seconds, sound_font)
        mix[: len(take)] += take * mastering.gain(part.level - mastering.loudness(take))
    return fade(high_pass(mix, 35), 0.005, RING_OUT / 2)
