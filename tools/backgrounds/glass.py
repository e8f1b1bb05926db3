"""Stained glass and tiles."""

import numpy as np
from scipy.spatial import cKDTree

from canvas import TAU, Stencil, bell, lit, ramp, rgb, smooth


def panes(seeds, x, y):
    """The nearest seed to each point, and the distance to the edge of its pane."""
    distance, nearest = cKDTree(seeds).query(np.stack([x, y], -1), 3)
    apart = np.linalg.norm(seeds[nearest[..., 1:]] - seeds[nearest[..., :1]], axis=-1)
    return nearest[..., 0], ((distance[..., 1:] ** 2 - distance[..., :1] ** 2) / (2 * apart)).min(-1)


def glaze(c, colour, edge, lead):
    streaks = c.noise.fractal(c.x * 12, c.y * 30, 4, 0.6)
    c.add(colour, (0.45 + 0.6 * smooth(0, 0.022, edge)) * (1 + 0.2 * streaks))
    c.paint(rgb("0c0a12"), c.inside(lead - edge))
    c.bloom(0.012, 0.22)


def rose_window(c):
    radius, angle = c.polar(c.width / 2, 0.5)
    wedge = TAU / 12
    folded = np.abs(np.mod(angle, wedge) - wedge / 2)
    x, y = radius * np.cos(folded), radius * np.sin(folded)
    # Panes as far as the corners of the chamber, with a last ring of roundels and a rim at its sides.
    out, around = np.sqrt(c.random.random(118)) * 1.13, c.random.random(118) * wedge / 2
    pane, edge = panes(np.c_[out * np.cos(around), out * np.sin(around)], x, y)
    tone = c.random.random(118)[pane]
    colour = ramp(tone, "101c78 1848c0 2088d8 4020a0")
    rim = (np.cos(wedge / 2), np.sin(wedge / 2))
    figures = ((0.028 - np.abs(radius - 0.53), "e07010 ffc838"),
               (0.075 - np.hypot(x - 0.67, y), "087858 50c868"),
               (0.035 - np.hypot(x - 0.67, y), "ffa020 ffe070"),
               (0.062 - np.hypot(x - 0.42 * rim[0], y - 0.42 * rim[1]), "08a090 70e0b0"),
               (0.25 - np.hypot(x - 0.28, y + 0.19), "900828 e82838 ff7030"),
               (0.13 - np.hypot(x - 0.27, y + 0.105), "ffa020 ffe070"),
               (0.125 - 0.2 * y - radius, "7020a0 d050c0"),
               (0.05 - radius, "ffc030 fff0a0"),
               (0.022 - np.abs(radius - 0.965), "e07010 ffc838"),
               (0.068 - np.hypot(x - 0.84 * rim[0], y - 0.84 * rim[1]), "7020a0 d050c0"),
               (0.03 - np.hypot(x - 0.84 * rim[0], y - 0.84 * rim[1]), "ffa020 ffe070"))
    for depth, colours in figures:
        colour = np.where(depth[..., None] > 0, ramp(tone, colours), colour)
        edge = np.minimum(edge, np.abs(depth) - 0.002)
    glaze(c, colour, edge, 0.0022)


def glass_sunrise(c):
    seeds = c.random.uniform((0, 0), (c.width, 1), (330, 2))
    pane, cracks = panes(seeds, c.x, c.y)
    tone = c.random.random(len(seeds))[pane]
    radius, angle = c.polar(c.width * 0.6, 0.48)
    rays = np.sin(angle * 11 + np.sin(radius * 11) * 0.7)
    colour = ramp(radius * 0.72 + 0.14 * (rays > 0) + 0.14 * tone - 0.15, "ffd040 ff8820 e03040 882888 283098 182068")
    edge = np.minimum(cracks, np.abs(rays) * radius / 11)
    figures = [(0.17 - radius, "ffc030 fff098")]
    for i, colours in enumerate(("482888 8850c0", "086858 38b060", "1038a0 2888e0", "0878a0 30d0d0", "102068 2050c0")):
        swell = np.sin(c.x * (4 + i * 1.3) + i * 2.4) * (0.07 - 0.008 * i)
        figures.append((c.y - 0.56 - 0.09 * i - swell, colours))
    for depth, colours in figures:
        colour = np.where(depth[..., None] > 0, ramp(tone, colours), colour)
        edge = np.minimum(np.where(depth > 0, cracks, edge), np.abs(depth) - 0.002)
    glaze(c, colour, edge, 0.0026)


def rhombs(c):
    """A tiling that never repeats, by splitting a wheel of golden triangles."""
    golden = (1 + 5**0.5) / 2
    spokes = 1.2 * np.exp(1j * TAU * (np.arange(11) + 0.5) / 10)
    triangles = [(True, 0, *(spokes[i : i + 2][:: 1 if i % 2 else -1])) for i in range(10)]
    for _ in range(6):
        split = []
        for thin, apex, left, right in triangles:
            if thin:
                p = apex + (left - apex) / golden
                split += [(True, right, p, left), (False, p, right, apex)]
            else:
                q, r = left + (apex - left) / golden, left + (right - left) / golden
                split += [(False, r, right, apex), (False, q, r, left), (True, r, q, apex)]
        triangles = split
    hue, shade, joints = Stencil(c), Stencil(c), Stencil(c)
    for thin, apex, left, right in triangles:
        points = [(z.real + c.width / 2, z.imag + 0.5) for z in (left, apex, right)]
        hue.polygon(points, min(1, abs(left + right) * 0.4 + 0.17 * thin))
        shade.polygon(points, 0.55 + 0.4 * np.cos(np.angle(apex - (left + right) / 2) + 2.2))
        joints.line(points, 0.003)
    c.add(ramp(hue.mask(), "ffb030 e84840 982080 3830a8 1080c0 10b098 0c5058"), shade.mask())
    c.paint(lit(rgb("e8b860"), 0.35 + 0.6 * bell(c.x - c.y - 0.3, 0.5)), joints.mask())
