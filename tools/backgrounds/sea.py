"""The sea, from above and from below."""

import numpy as np

import sky
from canvas import TAU, Stencil, bell, lit, mix, ramp, rgb, smooth


def sailing_at_sunset(c):
    horizon = 0.56
    c.add(ramp(c.y / horizon, "1c2c64 683c80 d85458 ffa040"), 1)
    sky.sun(c, 0.75, 0.49, 0.055, "ff9030")
    sky.clouds(c, horizon, 0.75, "ff8848", "402858", 0.05)
    below = np.maximum(c.y - horizon, 0)
    depth = 1 / (below + 0.025)
    u, v = (c.x - c.width / 2) * depth * 1.3, depth * 3.2
    pitch, roll = c.noise.fractal(u, v, 5, 0.65), c.noise.fractal(u + 9, v + 4, 4, 0.65)
    seen = horizon - np.abs(below * 0.75 + 0.05 + pitch * (0.05 + below * 0.5))
    water = mix(rgb("082c48"), c.sample(c.x + roll * below * 0.4, seen), np.clip(0.75 - below - 0.3 * pitch, 0.05, 1))
    c.paint(water, c.inside(c.y - horizon))
    boat, up = Stencil(c), np.linspace(0, 1, 20)
    boat.polygon([(1.22, 0.612), (1.4, 0.617), (1.385, 0.64), (1.25, 0.64)])
    boat.line([(1.31, 0.62), (1.31, 0.37)], 0.003)
    for reach, height in ((0.08, 0.23), (-0.085, 0.2)):
        sail = np.c_[1.31 + reach * (1.05 - up**1.5), 0.605 - height * up]
        boat.polygon(np.vstack([[(1.31 + reach * 0.06, 0.6)], sail]), 0.93)
    c.paint(rgb("180c24"), boat.mask())
    c.paint(rgb("180c24"), 0.6 * smooth(0.1, 0.04, np.abs(c.x - 1.31 + 0.03 * roll)) * smooth(0.76, 0.64, c.y) * (c.y > 0.638))
    sky.birds(c, 0.45, 0.33, 6, "241434")


def underwater(c, colours):
    distance, angle = c.polar(c.width * 0.4, -0.45)
    shafts = c.noise.fractal(angle * 7, distance * 0.3, 3)
    c.add(ramp((distance - 0.42) / 1.15 - 0.07 * shafts * np.exp(-c.y * 1.5), colours), 1)
    sky.stars(c, 700, 0.3)


def jellyfish(c, x, y, radius, lean, colour):
    turn = np.array([[np.cos(lean), np.sin(lean)], [-np.sin(lean), np.cos(lean)]])
    u, v = np.moveaxis(np.stack([c.x - x, c.y - y], -1) @ turn.T / radius, -1, 0)
    dome = np.hypot(u, v * 1.2)
    ribs = np.cos(np.arcsin(np.clip(u / np.sqrt(np.maximum(1 - 1.44 * v * v, 0.01)), -1, 1)) * 14)
    hem = 0.2 * np.sqrt(np.maximum(1 - u * u, 0)) + 0.025 * ribs - v
    body = 0.1 + 0.8 * np.minimum(dome, 1) ** 7 + 0.14 * smooth(0.5, 1, ribs) + 0.8 * bell(hem, 0.06)
    mask = c.inside(np.minimum(1 - dome, hem) * radius)
    c.add(rgb(colour), body * mask)
    c.add(rgb("ffd8b0"), 0.7 * bell(np.hypot(u, (v + 0.3) * 1.7), 0.38) * mask)
    threads, down = Stencil(c), np.linspace(0, 1, 1500)
    for root, width in [(root, 0.014) for root in np.linspace(-0.92, 0.92, 17)] + [(-0.2, 0.14), (0, 0.17), (0.2, 0.14)]:
        frills = width * 0.5 * np.sin(down * 70 + root * 20)
        sway = root * (1 - 0.4 * down) + down * 0.6 * c.noise(down * 1.6 + x * 9, root * 0.9) + frills
        points = np.c_[sway, 0.1 + down * c.random.uniform(2.5, 4.6)] @ turn * radius + (x, y)
        for point, fade, ruffle in zip(points, 1 - down, 0.7 + 0.3 * np.cos(down * 140 + root * 40)):
            threads.disc(*point, width * radius * (0.2 + 0.4 * fade), 0.8 * fade * (ruffle if width > 0.1 else 0.8))
    c.add(rgb(colour), threads.mask())


def jellyfish_swarm(c):
    underwater(c, "1c78b0 104488 0c2460 0a103c")
    for row in ((0.18, 0.6, 0.05, 0.3, "50c0ff"), (0.85, 0.14, 0.045, 0.2, "80a0ff"), (1.72, 0.62, 0.06, -0.2, "50e0e0"),
                (0.8, 0.7, 0.07, 0.4, "b070ff")):
        jellyfish(c, *row)
    c.light = c.blur(c.light, 0.001)
    for row in ((0.48, 0.27, 0.14, 0.25, "ff9050"), (1.25, 0.3, 0.2, 0.4, "ff60b8"), (1.66, 0.2, 0.085, -0.1, "60e8ff")):
        jellyfish(c, *row)
    c.bloom(0.025, 0.4)


def coral(stencil, random, start, heading, length):
    end = start + length * np.array([np.sin(heading), -np.cos(heading)])
    stencil.line([start, end], length * 0.24)
    stencil.disc(*end, length * 0.12)
    if length > 0.011:
        for side in (-1, 1):
            coral(stencil, random, end, heading * 0.85 + side * random.uniform(0.2, 0.65), length * random.uniform(0.65, 0.85))


def shoal(c, count, size, colour, middle, spread):
    fish = Stencil(c)
    half = np.array([(1, 0), (0.75, 0.22), (0.3, 0.36), (-0.2, 0.28), (-0.65, 0.07), (-1.05, 0.33), (-0.9, 0)])
    outline = np.vstack([half, half[::-1] * (1, -1)]) @ (1, 1j)
    for x in c.random.normal(middle[0], spread, count):
        phase = x * TAU / 1.5
        place = complex(x, c.random.normal(middle[1] + 0.1 * np.sin(phase), 0.045))
        points = place + outline * size * c.random.uniform(0.7, 1.2) * np.exp(0.4j * np.cos(phase))
        fish.polygon(np.c_[points.real, points.imag])
    mask = fish.mask()
    c.paint(lit(rgb(colour), 1 - 0.65 * np.roll(mask, -int(size * c.rows * 0.3), 0) * (size < 0.02)), mask)


def reef(c):
    underwater(c, "80e8e0 20a8c8 1068a8 0c3878")
    water = c.light
    shoal(c, 260, 0.012, "0c4880", (0.9, 0.32), 0.4)
    for near in (0.2, 0.5, 1):
        bed = 0.82 + 0.17 * near - 0.22 * (c.x[0] / c.width * 2 - 1) ** 2 + 0.03 * c.noise.fractal(c.x[0] * 4, near * 9, 5)
        for colour in "ff5878 ff9838 b858e0 30d0a0".split():
            stems = Stencil(c)
            for x in c.random.uniform(0, c.width, 4):
                root = np.array([x, np.interp(x, c.x[0], bed) + 0.02])
                coral(stems, c.random, root, c.random.normal(0, 0.2), c.random.uniform(0.035, 0.05 + 0.03 * near))
            c.paint(mix(water * 0.5, lit(rgb(colour), 0.12 + 0.8 * smooth(0, 0.25, bed - c.y)), near**2), stems.mask())
        rock = ramp(0.6 - 3 * (c.y - bed) + 0.25 * c.noise.fractal(c.x * 25, c.y * 25, 3), "081030 202058 583878")
        c.paint(mix(water * 0.5, rock, near), c.inside(c.y - bed))
    shoal(c, 26, 0.028, "ffc830", (1.0, 0.52), 0.26)
