"""Land seen in perspective, with sunlight, shadows and haze."""

import numpy as np

import sky
from canvas import bell, lit, mix, ramp, rgb, smooth, unit


class View:
    """The ground that each pixel sees. `height(x, z, octaves)` gives the land; the eye looks along z."""

    def __init__(self, c, height, eye, horizon, near, far):
        self.height = height
        depths = np.geomspace(near, far, int(c.rows * 1.3), dtype=np.float32)
        across, z = c.x[0] - c.width / 2, depths[:, None]
        rise = (height(across * z, z, 7) - eye) / z
        skyline = np.maximum.accumulate(rise)
        ray = horizon - c.y[:, 0]
        step = np.stack([np.searchsorted(column, ray) for column in skyline.T], 1).clip(1, len(depths) - 1)
        before, after = np.take_along_axis(rise, step - 1, 0), np.take_along_axis(rise, step, 0)
        between = np.clip((ray[:, None] - before) / (after - before + 1e-9), 0, 1)
        self.mask = c.inside(skyline[-1] - ray[:, None])
        self.z = depths[step - 1] + (depths[step] - depths[step - 1]) * between
        self.x = across * self.z
        self.y = height(self.x, self.z, 9)
        nudge = self.z * c.pixel * 0.5
        self.normal = unit(self.y - height(self.x + nudge, self.z, 9), nudge, self.y - height(self.x, self.z + nudge, 9))

    def light(self, sunward, sunlight, skylight):
        clearance, start = 1, self.height(self.x, self.z, 3)
        for reach in np.geomspace(0.04, 2.5, 12):
            x, y, z = sunward * reach
            clearance = np.minimum(clearance, (start + y - self.height(self.x + x, self.z + z, 3)) / reach)
        direct = np.maximum(self.normal @ sunward, 0) * smooth(-0.04, 0.05, clearance)
        return lit(sunlight, direct) + lit(skylight, 0.35 + 0.65 * self.normal[..., 1])

    def paint(self, c, colour, haze, visibility):
        c.paint(mix(colour, rgb(haze), 1 - np.exp(-((self.z / visibility) ** 1.6))), self.mask)


def alpine_glow(c):
    def height(x, z, octaves):
        # The range comes nearer towards the sides, with no crease straight ahead.
        sideways = np.sqrt(x * x + 0.04)
        return c.noise.ridged(x * 0.25, z * 0.25, octaves, 0.46) * 1.75 * smooth(2.9, 8, z + 0.25 * sideways)

    c.add(ramp(c.y / 0.6, "1c2c70 4050a0 a870b0 f8a098"), 1)
    sky.clouds(c, 0.6, 0.2, "ffa088", "584c90", -0.15)
    view = View(c, height, 0.05, 0.66, 2, 16)
    snow = smooth(0.95, 1.08, view.normal[..., 1] * 0.8 + view.y * 0.5)
    ground = mix(ramp(view.y, "1c4038 485048 685860 706068"), rgb("f4f4ff"), snow)
    view.paint(c, ground * view.light(unit(-0.9, 0.25, -0.2), rgb("ffb078") * 1.9, rgb("6474b8")), "8070b0", 20)
    sky.lake(c, 0.672, "a8c4dc", 0.6)


def dunes(c):
    def height(x, z, octaves):
        phase = x * 0.75 + z * 0.4 + 0.55 * c.noise(x * 0.3, z * 0.45) + 0.06 * c.noise(x * 1.1, z * 1.3)
        crest = (1 - np.abs(np.sin(phase * 2.2))) ** 1.15 * (0.25 + 0.13 * c.noise(x * 0.4 + 7, z * 0.4))
        if octaves > 7:
            crest = crest + 0.0007 * smooth(4, 1, z) * np.sin(phase * 260 + 4 * c.noise(x * 9, z * 9))
        return crest

    c.add(ramp(c.y / 0.38, "202868 68488c e08078 ffc080"), 1)
    sky.stars(c, 700, smooth(0.22, 0, c.y))
    sky.sun(c, 1.55, 0.29, 0.04, "ff9850")
    view = View(c, height, 0.95, 0.33, 0.8, 40)
    view.paint(c, rgb("f0a058") * view.light(unit(0.85, 0.3, 0.3), rgb("ffd0a0") * 1.5, rgb("5c4c9c")), "e89078", 22)


def canyon(c):
    def height(x, z, octaves):
        valley = bell(x - 0.6 * np.sin(z * 0.7), 1.1)
        land = c.noise.fractal(x * 0.42, z * 0.42, octaves, 0.47) - 0.75 * valley
        return 0.22 * smooth(-0.7, 0.2, land) + 0.2 * smooth(-0.1, 0.02, land) + 0.33 * smooth(0.25, 0.4, land) + 0.03 * land

    c.add(ramp(c.y / 0.36, "184888 3880b0 e8c098"), 1)
    sky.clouds(c, 0.36, 0.1, "ffd0a0", "6878a8", -0.1)
    view = View(c, height, 1.4, 0.3, 1.2, 40)
    strata = ramp(0.5 + 0.4 * c.noise.fractal(view.y * 14, view.x * 0.15, 4, 0.7), "883020 c05830 e08848 f0c088")
    ground = mix(strata, rgb("50683c"), smooth(0.03, -0.02, view.y) * 0.8)
    ground = ground * view.light(unit(-0.85, 0.4, -0.1), rgb("ffe0b0") * 1.4, rgb("6068a8"))
    view.paint(c, mix(ground, rgb("209ca8"), smooth(-0.021, -0.024, view.y)), "b898a8", 22)


def islands(c):
    height = c.noise.fractal(*c.noise.warp(c.x * 1.6, c.y * 1.6, 0.15), 8, 0.5) - 0.3
    across, down = c.slope(np.maximum(height, 0))
    water = ramp(1 + height * 0.9, "082860 0a3c7c 0c609c 10a0b8 70e8d0")
    water = lit(water, 1 + 0.12 * c.noise.fractal(c.x * 50, c.y * 90, 2))
    surf = bell(height + 0.07, 0.012) * smooth(-0.3, 0.6, c.noise(c.x * 14, c.y * 14))
    canopy = 1 + 0.5 * c.noise(c.x * 120, c.y * 120) * smooth(0.05, 0.15, height)
    land = ramp(np.sqrt(np.maximum(height, 0)), "fff0c0 e8d090 58a038 287830 1c5c30 788048")
    land = lit(land, np.clip(0.85 + 0.05 * (across + down) * smooth(0, 0.2, height), 0.25, 1.6) * canopy)
    c.add(mix(mix(water, rgb("ffffff"), surf * 0.7), land, smooth(-0.006, 0.006, height)), 1)
