"""Scenes built up in flat layers, from the far to the near."""

import numpy as np

import sky
from canvas import TAU, Stencil, bell, lit, mix, ramp, rgb, smooth


def pine(stencil, random, x, foot, height):
    tiers = int(8 + height * 45)
    down = np.linspace(0.03, 0.92, tiers * 2)
    sides = []
    for side in (-1, 1):
        reach = down * 0.2 * np.tile([0.35, 1], tiers) * random.uniform(0.7, 1.2, tiers * 2)
        sides.append(np.stack([x + side * reach * height, foot - height * (1 - down)], -1)[::side])
    stencil.polygon(np.vstack([sides[0], [(x, foot - height)], sides[1]]))
    stencil.line([(x, foot - height * 0.5), (x, foot + 0.02)], height * 0.025)


def ridge(c, base, height, colour, mist, trees=0.0):
    x = c.x[0]
    crest = base - height * (c.noise.ridged(x * 0.75, base * 40, 7, 0.3 if trees else 0.44) - 0.6)
    mask = c.inside(c.y - crest)
    if trees:
        forest = Stencil(c)
        for place in c.random.uniform(0, c.width, int(7 * c.width / trees)):
            pine(forest, c.random, place, np.interp(place, x, crest) + trees * 0.2, trees * c.random.uniform(0.5, 1.2))
        mask = np.maximum(mask, forest.mask())
    fog = smooth(-0.06, 0.17, c.y - base + 0.025 * c.noise.fractal(c.x * 2.5, c.y * 9 + base * 20, 4))
    c.paint(mix(colour, mist, fog), mask)


def ridges(c, colours, top, bottom, trees):
    """A ridge for each height of trees."""
    for near, tree_height in zip(np.linspace(0, 1, len(trees)), trees):
        base = top + (bottom - top) * near**1.2
        ridge(c, base, 0.15 - 0.07 * near, ramp(0.15 + 0.85 * near, colours), ramp(0.8 * near, colours), tree_height)


def misty_dawn(c):
    c.add(ramp(c.y / 0.55, "28347c 7a4c9c e07890 ffb878"), 1)
    sky.sun(c, 1.25, 0.31, 0.06, "ffa860")
    sky.clouds(c, 0.5, 1.25, "ffa080", "684488", -0.15)
    ridges(c, "f8a888 c06888 74448c 38306c 141838", 0.45, 0.97, (0, 0, 0, 0.025, 0.05, 0.14))
    sky.birds(c, 0.7, 0.26, 9, "30204c")


def moonlit_lake(c):
    c.add(ramp(c.y / 0.6, "081038 142c70 2860a8 58a0c8"), 1)
    sky.stars(c, 2500, smooth(0.55, 0.1, c.y))
    sky.moon(c, 0.62, 0.22, 0.11)
    sky.clouds(c, 0.6, 0.62, "90b8e8", "1c306c", -0.4)
    ridges(c, "5890c8 305c9c 183468 0a1838", 0.46, 0.65, (0, 0, 0.025, 0.06))
    sky.lake(c, 0.69, "c0d4ec")
    shore = Stencil(c)
    for x in np.linspace(1.45, c.width, 8):
        pine(shore, c.random, x, 1.05, (x - 1.15) * c.random.uniform(0.8, 1.3))
    c.paint(rgb("040a1c"), shore.mask())


def aurora(c):
    c.add(ramp(c.y / 0.7, "0a0c30 101c50 104868"), 1)
    sky.stars(c, 3000)
    along = np.linspace(-0.3, c.width + 0.3, 7000)[:, None]
    up = (np.arange(420) + c.random.random(along.shape)) / 420
    for hem, slant in ((0.36, -0.14), (0.5, 0.05), (0.25, 0.16)):
        bend = along * 5 + hem * 31 + c.noise(along * 1.3, hem * 20)
        fold = along + 0.13 * np.sin(bend)
        foot = hem + slant * (along - 0.9) + 0.055 * np.sin(bend + 1.4) + 0.04 * c.noise(along * 2, hem)
        rays = np.exp(0.6 * c.noise.fractal(along * 14, hem * 9, 4, 0.7) + 0.9 * c.noise(along * 1.5, hem * 50))
        strength = rays * smooth(0, 0.05, up) * (np.exp(-up * 7) + 0.22 * (1 - up) ** 1.5)
        colours = lit(ramp(up, "a0ffb0 20f0a0 20a8c8 8050e0 d040b0 a03090"), strength * 0.2)
        c.light += c.blur(c.scatter(fold + (0.9 - fold) * up * 0.14, foot - up * 0.42, colours), 0.0015)
    c.bloom(0.05, 0.4)
    ridges(c, "286880 143c58 0a2038 040c1c", 0.66, 0.71, (0, 0, 0.04))
    sky.lake(c, 0.74, "b8d0e0", 0.7)


def branch(random, wood, tips, start, heading, length, width):
    """Grows a bough and all that forks from it, and collects the places for leaves."""
    for _ in range(4):
        heading += random.normal(0, 0.16)
        end = start + length / 4 * np.array([np.sin(heading), -np.cos(heading)])
        wood.line([start, end], width)
        wood.disc(*end, width / 2)
        start, width = end, width * 0.93
    if width < 0.006:
        tips.append(start)
    if width > 0.0015:
        for side in (-1, 1):
            turned = heading * 0.93 + side * random.uniform(0.25, 0.7)
            branch(random, wood, tips, start, turned, length * random.uniform(0.68, 0.86), width * 0.82)


def blossom(c):
    c.add(ramp(c.y / 0.8, "101848 1c407c 2c7c9c 80b8b0"), 1)
    sky.stars(c, 900, smooth(0.6, 0, c.y))
    sky.moon(c, 1.38, 0.3, 0.16)
    ridges(c, "6ca8b0 38708c 1c4068", 0.66, 0.82, (0, 0, 0.02))
    wood, tips = Stencil(c), []
    branch(c.random, wood, tips, np.array([0.6, 0.95]), 0.1, 0.23, 0.06)
    c.paint(rgb("140c24"), np.maximum(wood.mask(), c.inside(c.y - 1.02 + 0.14 * bell(c.x - 0.55, 0.7))))
    for layer, colour in enumerate("6c2060 a83478 e05c94 ff98b8 ffd8e0".split()):
        petals = Stencil(c)
        for tip in tips:
            for place in c.random.normal(tip + layer * np.array([0.004, -0.005]), (0.022, 0.013), (9 - layer, 2)):
                petals.disc(*place, c.random.uniform(0.002, 0.006))
        for drift in c.random.random(30):
            petals.disc(0.7 + drift * 1.2, c.random.normal(0.55 + drift * 0.25, 0.09), c.random.uniform(0.002, 0.005))
        c.paint(rgb(colour), petals.mask())


def deep_forest(c):
    distance, angle = c.polar(c.width * 0.62, 0.12)
    haze = ramp(distance / 1.15, "f8f0a0 90c060 30885c 145050 0c3040")
    c.add(haze, 1)
    shafts = smooth(-0.3, 0.9, c.noise.fractal(angle * 5, 1.5, 3)) * np.exp(-distance / 0.45)
    for near in np.linspace(0, 1, 5):
        trees = Stencil(c)
        ground = 0.7 + 0.26 * near
        for x in np.arange(0, c.width, 0.08 + 0.4 * near**2):
            x += c.random.uniform(-0.04, 0.08)
            y = np.linspace(-0.05, ground + 0.05, 40)
            middle = x + 0.012 * c.noise(y * 2, x * 30) + c.random.normal(0, 0.04) * (y - ground)
            girth = (0.004 + 0.022 * near**2) * c.random.uniform(0.7, 1.3) * (1 + 0.4 * y + bell(y - y[-1], 0.09))
            trees.polygon(np.vstack([np.c_[middle - girth, y], np.c_[middle + girth, y][::-1]]))
        for x in c.random.uniform(0, c.width, round(600 * c.width)):
            tip = np.array([x, ground]) + c.random.normal((0, -0.03), 0.012) * (0.6 + near)
            trees.polygon([(x - 0.004, ground + 0.04), tip, (x + 0.004, ground + 0.04)])
        for clump in c.random.uniform((0, -0.05), (c.width, 0.36 - 0.3 * near), (round(31 * c.width), 2)):
            for leaf in c.random.normal(clump, (0.04, 0.014), (110, 2)):
                trees.disc(*leaf, 0.002 + 0.005 * c.random.random() * (0.4 + near))
        floor = c.inside(c.y - ground - 0.02 * c.noise(c.x * 3, near * 9))
        c.paint(mix(haze, rgb("04181c"), 0.35 + 0.64 * near**0.6), np.maximum(trees.mask(), floor))
        c.add(rgb("f0e890"), shafts * 0.14 * (1.1 - near))
    x, y = c.random.uniform((0, 0.5), (c.width, 0.97), (round(60 * c.width), 2)).T
    fireflies = c.scatter(x, y, lit(rgb("ffe060"), c.random.uniform(15, 90, len(x))))
    c.light += c.blur(fireflies, 0.002) + 2 * c.blur(fireflies, 0.008)


def harbour_city(c):
    shore = 0.7
    c.add(ramp(c.y / shore, "141450 48287c b04488 ff9060"), 1)
    sky.stars(c, 900, smooth(0.4, 0, c.y))
    sky.clouds(c, shore, c.width * 0.6, "ff7888", "38205c", -0.2)
    for near, colour in enumerate("843c80 482864 181438".split()):
        towers, windows, x = Stencil(c), Stencil(c), 0
        while x < c.width:
            bays = c.random.integers(4, 9)
            width = bays * 0.011 + 0.005
            height = c.random.uniform(0.3, 1) * (0.17 + (0.4 - 0.06 * near) * bell(x - c.width * 0.45, 0.75))
            towers.box(x, shore - height, width, height)
            towers.box(x + width * 0.2, shore - height * 1.07, width * 0.6, height)
            if height > 0.3:
                towers.polygon([(x + width * 0.42, shore - height), (x + width / 2, shore - height * 1.3),
                                (x + width * 0.58, shore - height)])
            for floor in np.arange(shore - height + 0.012, shore - 0.01, 0.015):
                for bay in np.flatnonzero(c.random.random(bays) < c.random.random() * 0.8):
                    windows.box(x + 0.005 + bay * 0.011, floor, 0.006, 0.007, c.random.uniform(0.2, 1))
            x += width + c.random.uniform(-0.005, 0.025)
        c.paint(rgb(colour), towers.mask())
        c.add(ramp(0.35 + c.noise(c.x * 7, near * 5.0), "ffb050 ffd890 70e0ff"), windows.mask() * (0.15 + 0.5 * near))
    c.add(ramp(c.x * 1.5, "ff4890 ffb040 30c8ff", cyclic=True), 0.5 * np.exp(-np.abs(shore - c.y) / 0.018))
    c.bloom(0.012, 0.2)
    sky.lake(c, shore, "b0b0d8", 1.3)


def balloon(c, x, y, radius, colours):
    u, v = (c.x - x) / radius, (c.y - y) / radius
    girth = np.where(v < 0.45, np.sqrt(np.maximum(1 - v * v, 0)), 0.893 - 0.5 * (v - 0.45) - 0.3 * (v - 0.45) ** 2)
    around = np.arcsin(np.clip(u / np.maximum(girth, 1e-3), -1, 1))
    gores = around * 16 / TAU
    cloth = mix(*map(rgb, colours.split()), smooth(-0.2, 0.2, np.sin(gores * np.pi)))
    shade = 0.12 + 0.85 * smooth(1.3, -1.2, around + 0.4 * v) * (0.8 + 0.2 * np.abs(np.sin(gores * np.pi)))
    rigging = Stencil(c)
    rigging.box(x - 0.11 * radius, y + 1.52 * radius, 0.22 * radius, 0.17 * radius)
    for side in (-radius, radius):
        rigging.line([(x + 0.22 * side, y + 1.28 * radius), (x + 0.1 * side, y + 1.53 * radius)], radius * 0.015)
    c.paint(rgb("301820"), rigging.mask())
    envelope = c.inside(np.minimum(girth - np.abs(u), np.minimum(1.3 - v, v + 1)) * radius)
    c.paint(lit(cloth, shade + 1.2 * bell(np.hypot(u, v - 1.25), 0.35)), envelope)


def balloons(c):
    c.add(ramp(c.y / 0.7, "14488c 2c84b0 88b8b0 f8b868"), 1)
    sky.sun(c, 0.25, 0.56, 0.04, "ffb050")
    sky.clouds(c, 0.68, 0.25, "ffc890", "50709c", -0.25)
    ridges(c, "e0b080 80948c 387478 14484c 0c2830", 0.66, 1.0, (0, 0, 0, 0.02, 0.05))
    for row in ((0.5, 0.5, 0.03, "e03050 ffe0b0"), (1.0, 0.56, 0.04, "ffb020 6030a0"), (1.7, 0.2, 0.05, "20a070 fff0c0"),
                (0.72, 0.25, 0.095, "1858c0 ffd040"), (1.32, 0.36, 0.19, "e02838 ffc050")):
        balloon(c, *row)
