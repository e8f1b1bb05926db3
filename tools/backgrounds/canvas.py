"""What every picture is painted with.

A canvas is one unit high, with y downward, so a painting looks the same at any size. Colours are linear light.
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

GAMMA = 2.2
TAU = 2 * np.pi


def rgb(code):
    return (np.array(list(bytes.fromhex(code)), np.float32) / 255) ** GAMMA


def ramp(t, codes, cyclic=False):
    """The colour at t, from 0 to 1, along evenly spaced colours such as "102030 ff8000"."""
    stops = np.array([rgb(code) for code in codes.split()]) ** (1 / GAMMA)
    if cyclic:
        stops, t = np.vstack([stops, stops[:1]]), np.mod(t, 1)
    table = ndimage.zoom(stops, (2048 / len(stops), 1), order=1)
    table = ndimage.gaussian_filter1d(table, 300 / len(stops), axis=0, mode="wrap" if cyclic else "nearest") ** GAMMA
    return table[(np.clip(t, 0, 1) * 2047).astype(int)]


def smooth(start, end, t):
    t = np.clip((t - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(t, width):
    return np.exp(-np.square(t / width))


def lit(colour, amount):
    return colour * np.asarray(amount, np.float32)[..., None]


def mix(under, over, amount):
    return under + lit(over - under, amount)


def unit(*components):
    vector = np.stack(np.broadcast_arrays(*components), -1).astype(np.float32)
    return vector / np.linalg.norm(vector, axis=-1, keepdims=True)


class Noise:
    """Smooth noise of about one bump a unit, mostly within -1 and 1."""

    SIZE, BUMP = 1024, 40

    def __init__(self, random):
        frequency = np.hypot(np.fft.fftfreq(self.SIZE)[:, None], np.fft.rfftfreq(self.SIZE)) * self.BUMP
        tile = np.fft.irfft2(np.fft.rfft2(random.normal(size=(self.SIZE, self.SIZE))) * bell(frequency - 0.45, 0.25))
        self.tile = np.pad(tile / tile.std() / 2, (0, 1), "wrap").astype(np.float32)

    def __call__(self, x, y):
        at = np.array(np.broadcast_arrays(y, x)) * self.BUMP
        return ndimage.map_coordinates(self.tile, at - np.floor(at / self.SIZE) * self.SIZE, order=1)

    def layers(self, x, y, octaves):
        for _ in range(octaves):
            yield self(x, y)
            x, y = 1.6 * x - 1.2 * y + 5.3, 1.2 * x + 1.6 * y + 9.1

    def fractal(self, x, y, octaves=6, gain=0.5):
        return sum(layer * gain**i for i, layer in enumerate(self.layers(x, y, octaves)))

    def ridged(self, x, y, octaves=7, gain=0.5):
        """Sharp crests, rough on the heights and smooth in the valleys; from 0 to about 1.5."""
        total, weight = 0, 1
        for i, layer in enumerate(self.layers(x, y, octaves)):
            crest = np.square(1 - np.minimum(np.abs(layer) * 0.8, 1)) * weight
            total, weight = total + crest * gain**i, np.minimum(crest * 1.6 + 0.1, 1)
        return total

    def warp(self, x, y, amount, octaves=4):
        return x + amount * self.fractal(x + 3, y + 7, octaves), y + amount * self.fractal(x + 11, y + 2, octaves)


class Stencil:
    """Shapes drawn with smooth edges, to paint through."""

    def __init__(self, canvas):
        self.size = canvas.columns, canvas.rows
        self.scale = canvas.rows * 3
        self.image = Image.new("L", (canvas.columns * 3, canvas.rows * 3))
        self.draw = ImageDraw.Draw(self.image)

    def polygon(self, points, opacity=1):
        self.draw.polygon((np.ravel(points) * self.scale).tolist(), int(255 * opacity))

    def line(self, points, width, opacity=1):
        self.draw.line((np.ravel(points) * self.scale).tolist(), int(255 * opacity), max(1, round(width * self.scale)))

    def box(self, x, y, width, height, opacity=1):
        self.polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], opacity)

    def disc(self, x, y, radius, opacity=1):
        self.draw.ellipse([v * self.scale for v in (x - radius, y - radius, x + radius, y + radius)], int(255 * opacity))

    def mask(self):
        return np.asarray(self.image.reduce(3), np.float32) / 255


class Canvas:
    def __init__(self, columns, rows, seed):
        self.columns, self.rows = columns, rows
        self.width, self.pixel = columns / rows, 1 / rows
        self.y, self.x = (np.indices((rows, columns), np.float32) + 0.5) / rows
        self.random = np.random.default_rng(seed)
        self.noise = Noise(self.random)
        self.light = np.zeros((rows, columns, 3), np.float32)

    def polar(self, x, y):
        return np.hypot(self.x - x, self.y - y), np.arctan2(self.y - y, self.x - x)

    def distance(self, x, y):
        return np.hypot(self.x - x, self.y - y)

    def inside(self, depth):
        """The mask of where a distance is positive."""
        return np.clip(depth / self.pixel + 0.5, 0, 1)

    def paint(self, colour, mask):
        self.light = mix(self.light, colour, mask)

    def add(self, colour, amount):
        self.light += lit(colour, amount)

    def blur(self, field, radius):
        """Three box blurs, which cost the same at any radius."""
        size = (max(1, round(radius * self.rows)) * 2 + 1,) * 2 + (1,) * (field.ndim - 2)
        for _ in range(3):
            field = ndimage.uniform_filter(field, size)
        return np.maximum(field, 0)

    def bloom(self, radius, amount):
        self.light += amount * self.blur(self.light, radius)

    def slope(self, field):
        down, across = np.gradient(field, self.pixel)
        return across, down

    def sample(self, x, y):
        """What has been painted so far, at other places."""
        at = np.array([y, x]) * self.rows - 0.5
        channels = [ndimage.map_coordinates(self.light[..., i], at, order=1, mode="mirror") for i in range(3)]
        return np.stack(channels, -1)

    def scatter(self, x, y, colours):
        """The light of many points, each worth a millionth of a canvas lit in its colour."""
        column, row = np.floor(x * self.rows).astype(int), np.floor(y * self.rows).astype(int)
        seen = (column >= 0) & (column < self.columns) & (row >= 0) & (row < self.rows)
        index = (row * self.columns + column)[seen]
        sums = [np.bincount(index, channel, self.x.size) for channel in colours[seen].T]
        light = np.stack(sums, -1).reshape(self.light.shape).astype(np.float32) * self.rows**2 / 1e6
        return ndimage.gaussian_filter(light, (self.rows / 1600, self.rows / 1600, 0))

    def image(self):
        """Light beyond white spills into the other channels, as on film."""
        light = np.maximum(np.asarray_chkfinite(self.light), 0)
        light = light + 0.15 * np.maximum(light.max(-1, keepdims=True) - 1, 0)
        light = np.where(light < 0.6, light, 0.6 + 0.4 * np.tanh((light - 0.6) / 0.4))
        dither = self.random.random(self.x.shape)[..., None]
        return Image.fromarray(np.minimum(light ** (1 / GAMMA) * 255 + dither, 255).astype(np.uint8))
