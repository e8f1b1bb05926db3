"""Stars, suns, clouds and their reflections, for the families that look up."""

import numpy as np

from canvas import Stencil, bell, lit, mix, ramp, rgb, smooth


def stars(c, count, mask=1, flares=0):
    x, y, warmth, size = c.random.random((4, count))
    colours = ramp(warmth, "9db8ff ffffff ffd9a8")
    c.add(c.scatter(x * c.width, y, lit(colours, 0.25 + 7 * size**14)), mask)
    for i in range(flares):
        across, down = np.abs(c.x - x[i] * c.width), np.abs(c.y - y[i])
        reach = 0.005 + 0.012 * size[i]
        spikes = bell(np.minimum(across, down), 0.001) * np.exp(-np.maximum(across, down) / reach)
        c.add(colours[i], (1.5 * spikes + 3 / (1 + (np.hypot(across, down) * 6 / reach) ** 2.6)) * mask)


def sun(c, x, y, radius, halo):
    distance = c.distance(x, y)
    c.add(rgb(halo), 0.7 * np.exp(-distance / (radius * 1.6)) + 0.2 * np.exp(-distance / 0.3))
    c.paint(rgb("fff0c8") * 1.6, smooth(radius + 0.003, radius - 0.003, distance))


def moon(c, x, y, radius):
    distance = c.distance(x, y)
    c.add(rgb("8fb4ff"), 0.6 * np.exp(-distance / (radius * 1.3)))
    seas = smooth(-0.4, 0.8, c.noise.fractal(c.x * 1.2 / radius, c.y * 1.2 / radius, 6, 0.62))
    c.paint(ramp(seas, "fffae6 e2e4e2 b0bcd0"), c.inside(radius - distance))


def clouds(c, horizon, sun_x, bright, dark, cover=0.0):
    """A sheet of cloud in perspective, lit from below on the side that faces the sun."""
    depth = 1 / (np.maximum(horizon - c.y, 0) + 0.13)
    u, v = (c.x - sun_x) * depth * 0.55, depth * 1.3
    density = c.noise.fractal(u, v, 7, 0.56) + cover
    facing = smooth(-0.5, 0.7, density - cover - c.noise.fractal(u, v + 0.1, 5, 0.56))
    near = np.exp(-c.distance(sun_x, horizon) / 0.9)
    colour = mix(rgb(dark), rgb(bright) * 1.5, near * (0.8 * facing + 0.35 * smooth(0.7, 0, density)))
    c.paint(colour, 0.92 * smooth(0, 0.6, density) * smooth(0.02, 0.2, horizon - c.y))


def birds(c, x, y, count, colour):
    flock = Stencil(c)
    wings = np.array([(-1, -0.3), (-0.45, -0.45), (0, 0), (0.45, -0.5), (1, -0.4), (0.45, -0.3), (0, 0.2), (-0.45, -0.25)])
    for _ in range(count):
        size = c.random.uniform(0.008, 0.02) * np.array([1, c.random.uniform(0.5, 1.5)])
        flock.polygon(wings * size + c.random.normal((x, y), (0.12, 0.04)))
    c.paint(rgb(colour), flock.mask())


def lake(c, shore, tint, ripple=1.0):
    """Mirrors everything above the shore."""
    below = np.maximum(c.y - shore, 0)
    depth = 1 / (below + 0.06)
    waves = c.noise.fractal((c.x - c.width / 2) * depth * 1.2, depth * 9, 3) * ripple * (below + 0.02)
    mirrored = c.sample(c.x + 0.03 * waves, np.minimum(shore - below * 1.25 + 0.07 * waves, shore - c.pixel))
    c.paint(mirrored * rgb(tint), c.inside(c.y - shore))
