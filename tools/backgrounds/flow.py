"""Currents: threads, inks and layers that follow a field."""

import numpy as np

from canvas import bell, lit, ramp, rgb


def threads(c, colours, heading):
    count = 9000
    x, y = c.random.uniform((-0.1, -0.1), (c.width + 0.1, 1.1), (count, 2)).T
    hue = 0.5 + 0.42 * c.noise(x * 0.9 + 4, y * 1.1) + c.random.normal(0, 0.07, count)
    colour = lit(ramp(hue, colours), 0.03 + 0.9 * c.random.random(count) ** 9)
    path = []
    for _ in range(600):
        angle = heading(x, y)
        x, y = x + 0.0008 * np.cos(angle), y + 0.0008 * np.sin(angle)
        path.append((x, y))
    path = np.array(path)
    c.light += c.scatter(path[:, 0], path[:, 1], lit(colour, np.sin(np.linspace(0, np.pi, len(path)))[:, None] * 1.3))
    c.bloom(0.02, 0.3)


def ember_currents(c):
    c.add(ramp(c.y, "180828 280c24"), 1)
    threads(c, "3050ff a030e0 ff3060 ff8020 ffd860", lambda x, y: 1.5 * c.noise.fractal(x * 1.3, y * 1.3, 2, 0.3) - 0.3)


def whirlpools(c):
    def heading(x, y):
        here = c.noise(x * 1.7, y * 1.7)
        return np.arctan2(here - c.noise(x * 1.7 + 0.04, y * 1.7), c.noise(x * 1.7, y * 1.7 + 0.04) - here + 0.015)

    c.add(ramp(c.y, "081c48 082838"), 1)
    threads(c, "3040e0 1888ff 20d0d0 90f0b0 ffd050", heading)


def marbled_ink(c):
    at = c.x + 1j * c.y
    for _ in range(26):
        centre = complex(*c.random.uniform((0, 0), (c.width, 1)))
        twist = c.random.choice([-1, 1]) * c.random.uniform(2, 4.5)
        at = centre + (at - centre) * np.exp(1j * twist * bell(np.abs(at - centre), c.random.uniform(0.1, 0.3)))
    depth = at.imag * 0.9 + at.real * 0.25 + 0.01 * c.noise.fractal(at.real * 6, at.imag * 6, 3)
    ink = ramp(depth, "081838 0c4c70 18a0a0 e8dcb0 e08830 a02040 401458", cyclic=True)
    c.add(ink, 0.8 + 0.25 * np.sin(depth * 90))
    c.paint(rgb("ffd070"), bell(np.sin(depth * 13), 0.07))


def paper_cut(c):
    land = 0.42 + 0.36 * c.noise.fractal(*c.noise.warp(c.x * 2.1, c.y * 2.1, 0.22, 2), 2, 0.25)
    steepness = np.hypot(*c.slope(land)) + 1e-3
    c.add(rgb("180c38"), 1)
    drop = c.rows // 90
    for level in np.linspace(0.02, 0.98, 13):
        sheet = c.inside((land - level) / steepness)
        shifted = np.pad(sheet, ((drop, 0), (drop, 0)), "edge")[:-drop, :-drop]
        c.light = lit(c.light, 1 - 0.9 * c.blur(shifted, 0.009))
        colour = ramp(level, "201858 283c98 1484a8 20b098 e8c050 f07838 d03058 781c68")
        c.paint(lit(colour, 1 + 0.7 * np.clip(sheet - np.roll(sheet, drop // 3 + 1, 0), 0, 1)), sheet)
