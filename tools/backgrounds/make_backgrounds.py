#!/usr/bin/env python3
"""Remakes the pictures in assets/bg."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image

import flow
import fractals
import glass
import landscapes
import minerals
import sea
import space
import terrain
from canvas import Canvas

# Twice the chamber: a picture of other proportions would be shown between blurred bands.
CHAMBER = (1792, 960)
OVERSAMPLING = 1.25

# A picture's number is its place here. Profiles remember the numbers they have seen, so add new ones at the end.
PICTURES = [  # painter, size, seed
    (landscapes.misty_dawn, CHAMBER, 1),
    (space.rose_nebula, CHAMBER, 2),
    (sea.jellyfish_swarm, CHAMBER, 3),
    (terrain.dunes, CHAMBER, 4),
    (glass.rose_window, CHAMBER, 5),
    (landscapes.aurora, CHAMBER, 6),
    (fractals.golden_spirals, CHAMBER, 7),
    (space.ringed_giant, CHAMBER, 8),
    (terrain.alpine_glow, CHAMBER, 9),
    (flow.ember_currents, CHAMBER, 10),
    (minerals.crystal_cave, CHAMBER, 11),
    (sea.sailing_at_sunset, CHAMBER, 12),
    (landscapes.deep_forest, CHAMBER, 13),
    (flow.marbled_ink, CHAMBER, 14),
    (space.galaxy, CHAMBER, 15),
    (landscapes.balloons, CHAMBER, 16),
    (minerals.agate, CHAMBER, 17),
    (landscapes.harbour_city, CHAMBER, 18),
    (terrain.islands, CHAMBER, 19),
    (glass.glass_sunrise, CHAMBER, 20),
    (landscapes.moonlit_lake, CHAMBER, 21),
    (fractals.seahorse_tail, CHAMBER, 22),
    (terrain.canyon, CHAMBER, 23),
    (space.ocean_world, CHAMBER, 24),
    (flow.paper_cut, CHAMBER, 25),
    (landscapes.blossom, CHAMBER, 26),
    (sea.reef, CHAMBER, 27),
    (glass.rhombs, CHAMBER, 28),
    (space.amber_nebula, CHAMBER, 29),
    (flow.whirlpools, CHAMBER, 30),
]


def make(number, folder, scale):
    painter, size, seed = PICTURES[number - 1]
    canvas = Canvas(*(round(side * scale * OVERSAMPLING) for side in size), seed)
    painter(canvas)
    image = canvas.image().resize([round(side * scale) for side in size], Image.LANCZOS)
    image.save(folder / f"img{number:07}.jpg", quality=85, subsampling="4:4:4", optimize=True)
    return f"{number:3} {painter.__name__}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("numbers", type=int, nargs="*", help="make only these")
    parser.add_argument("--folder", type=Path, default=Path(__file__).resolve().parents[2] / "assets" / "bg")
    parser.add_argument("--scale", type=float, default=1, help="below 1 for a quick look")
    options = parser.parse_args()
    options.folder.mkdir(parents=True, exist_ok=True)
    numbers = options.numbers or range(1, len(PICTURES) + 1)
    with ProcessPoolExecutor(4) as pool:
        for line in pool.map(partial(make, folder=options.folder, scale=options.scale), numbers):
            print(line, flush=True)


if __name__ == "__main__":
    main()
