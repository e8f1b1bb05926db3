#!/usr/bin/env python3
"""Makes the README's pictures from a rendered gallery."""

import argparse
from pathlib import Path

from PIL import Image

SCREENSHOTS = {
    "atoms": "play-atoms-recommended",
    "lava": "play-lava-recommended",
    "records": "result-level-records",
    "headquarters": "menu-headquarters-missions",
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("gallery", type=Path)
    parser.add_argument("docs", type=Path)
    options = parser.parse_args()
    options.docs.mkdir(exist_ok=True)

    for name, scene in SCREENSHOTS.items():
        picture = Image.open(options.gallery / f"{scene}.png").convert("RGB").resize((1344, 720), Image.LANCZOS)
        picture.save(options.docs / f"{name}.jpg", quality=88, subsampling="4:4:4", optimize=True)

    # The loop begins in mid-level, for viewers that show only its first frame.
    files = sorted((options.gallery / "film").glob("*.png"))
    start = len(files) * 5 // 8
    # Lossy frames leave trails behind the atoms, and are no smaller where so little changes.
    first, *rest = (Image.open(file).convert("RGB") for file in files[start:] + files[:start])
    first.save(options.docs / "play.webp", save_all=True, append_images=rest, duration=40, loop=0, lossless=True,
               method=4, kmin=0, kmax=0)


if __name__ == "__main__":
    main()
