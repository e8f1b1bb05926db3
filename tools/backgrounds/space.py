"""Nebulae, planets and a galaxy."""

import numpy as np

import sky
from canvas import bell, lit, mix, ramp, rgb, smooth, unit


def nebula(c, warm, cool, tilt):
    x, y = c.noise.warp(c.x * 1.1, c.y * 1.1, 0.13, 6)
    across = c.y - 0.5 - tilt * (c.x - c.width / 2)
    gas = c.noise.fractal(x * 1.3, y * 1.3, 8, 0.58)
    c.add(ramp(0.12 + 0.62 * bell(across + 0.12, 0.45) + 0.17 * gas, cool), 0.9)
    heart = bell(c.distance(c.width * 0.55, 0.55), 0.75) * bell(across - 0.08, 0.26)
    c.paint(ramp(0.2 + 0.62 * heart + 0.17 * c.noise.fractal(x * 2 + 5, y * 2, 7, 0.6), warm), smooth(0, 0.7, heart + 0.2 * gas))
    sky.stars(c, 5000)
    for bank, shade in ((0.14, 0.5), (0.33, 0.26)):
        dust = across - bank + 0.1 * c.noise.fractal(x * 1.8 + bank * 30, y * 1.8, 8, 0.55)
        rim = np.exp(-np.abs(dust) / 0.05) * (0.3 + 0.7 * bell(c.x - c.width * 0.55, 0.7))
        c.paint(ramp(shade * (0.35 + 1.5 * rim + 0.22 * gas), warm), 0.93 * smooth(-0.015, 0.025, dust))
    sky.stars(c, 900, flares=12)


def rose_nebula(c):
    nebula(c, "12061f 4a1050 b02868 ff7a70 ffe6b8", "060820 10205a 146c9c 48d0d0 d0fff0", -0.22)


def amber_nebula(c):
    nebula(c, "100808 502010 b05a18 f8b040 fff4d0", "0a0620 281460 4040c0 60a0f8 d8f0ff", 0.25)


def globe(c, x, y, radius):
    """The mask of a sphere, and its normals."""
    u, v = (c.x - x) / radius, (c.y - y) / radius
    return c.inside(radius - c.distance(x, y)), unit(u, v, np.sqrt(np.maximum(1 - u * u - v * v, 1e-4)))


def deep_space(c, colours):
    c.add(ramp(0.4 + 0.2 * c.noise.fractal(*c.noise.warp(c.x, c.y, 0.2), 7, 0.58), colours), 1)
    sky.stars(c, 4000, flares=6)


def small_moon(c, x, y, radius, colours, sunward):
    mask, normal = globe(c, x, y, radius)
    ground = ramp(0.5 + 0.3 * c.noise.fractal(normal[..., 0] * 2, normal[..., 1] * 2, 5, 0.65), colours)
    c.paint(lit(ground, 0.015 + np.maximum(normal @ sunward, 0)), mask)


def ringed_giant(c):
    deep_space(c, "05061a 101648 30287a 7a3c94")
    x, y, radius = 1.08, 0.5, 0.37
    sunward, pole = unit(-0.75, -0.35, 0.55), unit(-0.3, -0.92, 0.27)
    mask, normal = globe(c, x, y, radius)
    latitude = normal @ pole
    latitude = latitude + 0.022 * c.noise.fractal(*c.noise.warp(normal[..., 0] * 4, latitude * 9, 0.4), 4)
    bands = ramp(0.55 + 0.33 * c.noise.fractal(latitude * 4, 0.5, 5, 0.6), "6a2820 c8602c f0b060 fae8c0 58a8b0")
    c.paint(lit(bands, 0.012 + 1.1 * np.maximum(normal @ sunward, 0)), mask)

    u, v = (c.x - x) / radius, (c.y - y) / radius
    on_ring = np.stack([u, v, -(u * pole[0] + v * pole[1]) / pole[2]], -1)
    orbit, toward_sun = np.linalg.norm(on_ring, axis=-1), on_ring @ sunward
    grooves = c.noise.fractal(orbit * 6, 3.5, 4, 0.7)
    ice = smooth(1.28, 1.4, orbit) * smooth(2.3, 2.27, orbit) * smooth(0.02, 0.04, np.abs(orbit - 1.92))
    shadow = (toward_sun < 0) * smooth(1.03, 0.95, orbit**2 - toward_sun**2)
    colour = lit(ramp(0.55 + 0.3 * grooves, "70507a d09878 fae4b8"), 0.9 - 0.87 * shadow)
    c.paint(colour, ice * np.clip(0.8 + 0.3 * grooves, 0, 1) * (1 - mask * (on_ring[..., 2] < 0)))
    small_moon(c, 0.27, 0.25, 0.075, "306890 90d0e0 f0ffff", sunward)
    small_moon(c, 1.66, 0.82, 0.04, "803828 e8a070", sunward)


def ocean_world(c):
    deep_space(c, "04061a 0a1440 182c70 3c4aa0")
    x, y, radius = 0.72, 1.22, 0.98
    sunward = unit(0.6, -0.55, 0.5)
    small_moon(c, 1.6, 0.2, 0.085, "706880 d8d0c8", sunward)
    mask, normal = globe(c, x, y, radius)
    u, v = (normal[..., i] / (1 + normal[..., 2]) * 5 for i in (0, 1))
    height = c.noise.fractal(u, v, 8, 0.56)
    ground = mix(ramp(1 + height * 1.3 - 0.3, "082868 0a3c88 1058a8 28c0c8"),
                 ramp(height - 0.22, "d0c080 3c8838 286030 987840 785038 ffffff"), smooth(0.2, 0.23, height))
    weather = smooth(0.2, 1.1, c.noise.fractal(*c.noise.warp(u * 0.9 + 8, v * 1.6, 0.35), 7, 0.62))
    ground = mix(lit(ground, 1 - 0.6 * np.roll(weather, c.rows // 160, 0)), rgb("ffffff"), weather)
    ground = mix(ground, rgb("60b0ff"), (1 - normal[..., 2]) ** 3.5)
    day = smooth(-0.15, 0.9, normal @ sunward)
    c.paint(lit(ground, 0.02 + day), mask)
    altitude = c.distance(x, y) - radius
    c.add(rgb("50a0ff"), np.exp(-np.abs(altitude) / 0.016) * (0.12 + day))


def galaxy(c):
    deep_space(c, "05051a 0e0e34 1c1850 38246c")
    across, down = c.x - c.width / 2, c.y - 0.5
    u, v = 0.95 * across - 0.3 * down, (0.3 * across + 0.95 * down) * 2
    radius = np.hypot(u, v)
    turn = np.arctan2(v, u) + 3.1 * np.log(radius + 0.04)
    swirl = turn - 2 * np.log(radius + 0.04)
    clumps = c.noise.fractal(radius * np.cos(swirl) * 7, radius * np.sin(swirl) * 7, 6, 0.68)
    arms = (0.5 + 0.5 * np.cos(2 * turn + 0.6 * clumps)) ** 2
    disc = bell(radius, 0.6)
    c.add(ramp(radius / 0.9, "ffd8a0 e8a0c0 7888ff 4080ff 3050e0"), disc * (0.13 + arms * (0.8 + 0.35 * clumps)))
    c.add(rgb("ff4890"), smooth(0.7, 1.5, c.noise.fractal(u * 22, v * 16, 3, 0.7)) * arms * disc * 2.5)
    lanes = smooth(0.6, 1.3, np.cos(2 * turn + 1.3) + 0.5 * clumps) * smooth(0.03, 0.15, radius)
    c.paint(rgb("301420"), 0.85 * lanes * np.sqrt(disc))
    sky.stars(c, 70000, arms * np.sqrt(disc) * 0.8)
    c.add(rgb("ffd8a0"), 3.5 * np.exp(-np.hypot(u, v * 0.8) / 0.055))
