"""Stones, cut and grown."""

import numpy as np

import sky
from canvas import Stencil, bell, lit, ramp, rgb, smooth


def agate(c):
    x, y = c.noise.warp(c.x * 1.5, c.y * 1.5, 0.1, 5)
    eyes = ((0.8, 0.8), (2.0, 0.45), (2.45, 1.35))
    depth = -np.log(sum(np.exp(-9 * np.hypot((x - u) * 0.8, y - v)) for u, v in eyes)) / 9
    bands = c.noise.fractal(depth * 14, 2.5, 4, 0.75)
    stone = ramp(depth * 1.15 + 0.03 * bands, "280c50 7838b0 e0c8f0 1878a0 083858 10a0a0 f0e0b0 d06820 701c28 183060", True)
    c.add(stone, np.exp(0.6 * bands) * 0.7)
    c.add(rgb("ffc860"), bell(np.sin(depth * 14), 0.035) * (0.8 + c.noise(c.x * 90, c.y * 90)))
    sky.stars(c, 16000, smooth(0.16, 0.08, depth))


def prism(c, foot, heading, length, girth, colours):
    """A pointed crystal with three faces toward the eye."""
    along = np.array([np.sin(heading), -np.cos(heading)])
    across = np.array([-along[1], along[0]])
    edges = np.array([-1, c.random.uniform(-0.6, -0.2), c.random.uniform(0.3, 0.6), 1]) * girth
    feet = [foot + across * edge * 0.7 for edge in edges]
    shoulders = [foot + across * edge + along * (length - girth * drop) for edge, drop in zip(edges, (1.5, 2, 1.9, 1.4))]
    tip = foot + along * length
    body, tone, glints = Stencil(c), Stencil(c), Stencil(c)
    for i, shade in enumerate(np.array([0.6, 0.35, 0.1]) + c.random.uniform(0, 0.12, 3)):
        side, cap = [feet[i], shoulders[i], shoulders[i + 1], feet[i + 1]], [shoulders[i], tip, shoulders[i + 1]]
        for face, brightness in ((side, shade), (cap, shade + 0.25)):
            body.polygon(face)
            tone.polygon(face, brightness)
        glints.line([feet[i], shoulders[i], tip, shoulders[i + 1], shoulders[i]], 0.0016)
    mask = body.mask()
    seen = mask > 0
    x, y, shade = c.x[seen], c.y[seen], tone.mask()[seen]
    up = ((x - foot[0]) * along[0] + (y - foot[1]) * along[1]) / length
    flaws = c.noise.ridged(x * 7 + shade * 30, y * 7, 4)
    colour = ramp(0.5 * shade + 0.42 * up**2 + 0.12 * flaws - 0.03 + 0.3 * glints.mask()[seen] * up, colours)
    c.light[seen] += lit(colour - c.light[seen], mask[seen] * 0.94)


def crystal_cave(c):
    c.add(ramp(c.distance(0.95, 0.75) / 1.2 + 0.07 * c.noise.fractal(c.x * 3, c.y * 3), "6838a8 282068 0c1034 06081c"), 1)
    sky.stars(c, 600)
    clusters = ((0.25, 0.6, "041c30 0c5878 20b0c0 a0f8e8 ffffff"), (1.65, 0.62, "300818 902040 f06858 ffd090 ffffff"),
                (0.95, 0.98, "140830 481c90 9850e0 e8b0ff ffffff"))
    for x, size, colours in clusters:
        for near in np.linspace(0, 1, 15):
            heading = c.random.uniform(-1, 1) * (0.15 + 1.1 * near**0.5)
            length = size * (1 - 0.65 * near) * c.random.uniform(0.8, 1.05)
            prism(c, np.array([x + heading * 0.14, 1.06]), heading, length, length * 0.075 + 0.015, colours)
    c.bloom(0.03, 0.25)
    sky.stars(c, 10, flares=10)
