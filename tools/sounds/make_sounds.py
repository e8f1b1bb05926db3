#!/usr/bin/env python3
"""Remakes every file in assets/audio, and the catalogue assets/ZVC.ini."""

import argparse
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import band
import events
import mastering
import robot
from effects import EFFECTS, FREQUENT

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MUSIC = {
    "CANYON.MID.mp3": "open_chamber",
    "PASSPORT.MID.mp3": "night_shift",
    "CHIP01.MID.mp3": "chain_reaction",
    "CHIP02.MID.mp3": "seven_cogs",
    "BALLADE.MID.mp3": "slow_decay",
    "REGGAE.MID.mp3": "cooling_pond",
    "JAZZ.MID.mp3": "lab_coat_strut",
    "CLOUDS.MID.mp3": "vapour_trails",
}


def make_effects(folder):
    sounds = [(name, recipe.__name__.replace("_", " "), recipe(), heard) for name, (recipe, heard) in EFFECTS.items()]
    sounds += [(*call, FREQUENT - 1) for call in robot.all_calls()]
    factors = events.factors()
    for name, title, sound, heard in sounds:
        sound, _ = mastering.finish_effect(sound, heard, factors.get(name, 1))
        mastering.encode(sound, folder / name, title)
    return [name for name, *_ in sounds]


def make_music(folder, sound_font):
    for name, module in MUSIC.items():
        piece = importlib.import_module(f"pieces.{module}").piece
        print(piece.title, flush=True)
        mastering.encode(mastering.finish_music(band.perform(piece, sound_font)), folder / name, piece.title)
    return list(MUSIC)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=ASSETS, help="where to put them")
    parser.add_argument("--sound-font", type=Path, default="/usr/share/sounds/sf2/FluidR3_GM.sf2")
    options = parser.parse_args()
    if not options.sound_font.is_file():
        parser.error(f"there is no sound font at {options.sound_font}")

    folder = options.assets / "audio"
    folder.mkdir(parents=True, exist_ok=True)
    effects = sorted(make_effects(folder), key=str.lower)
    music = make_music(folder, options.sound_font)
    preface = [
        "The sounds that the game offers. Put a file into the audio folder and name it under one of the two headers.",
        "To start it part of the way in, write the seconds and a tab before its name.",
    ]
    (options.assets / "ZVC.ini").write_text("\n".join([*preface, "", "# MUSIC", *music, "", "# SFX", *effects, ""]))


if __name__ == "__main__":
    main()
