"""Sets of the map z -> z * z + k, lit as reliefs."""

import numpy as np

from canvas import lit, ramp, rgb


def escape(z, k, step, limit):
    """For each point: how long it stays (0 for ever), and which way the set lies. `step` is dk/dpoint."""
    shape = z.shape
    z, k = z.ravel(), np.broadcast_to(k, shape).ravel()
    index, slope = np.arange(z.size), np.ones_like(z)
    time, outward = np.zeros(z.size), np.ones_like(z)
    for turn in range(1, limit):
        slope, z = 2 * z * slope + step, z * z + k
        gone = z.real**2 + z.imag**2 > 1e6
        if gone.any():
            size = np.log(np.abs(z[gone]))
            time[index[gone]] = turn + 4 - np.log2(size)
            outward[index[gone]] = z[gone] / slope[gone] * size
            z, k, slope, index = z[~gone], k[~gone], slope[~gone], index[~gone]
    return time.reshape(shape), outward.reshape(shape)


def relief(c, time, outward, span, colours, period, lace):
    lamp = 0.7 + 0.35 * np.cos(np.angle(outward) + 2.3)
    c.add(lit(ramp(np.log(time + 1) / period, colours, cyclic=True), lamp), time > 0)
    c.paint(rgb(lace), 0.8 * np.exp(-np.abs(outward) / span / 0.0005))
    c.bloom(0.01, 0.15)


def plane(c, span, turn):
    return (c.x.astype(float) - c.width / 2 + 1j * (c.y - 0.5)) * span * np.exp(1j * turn)


def golden_spirals(c):
    time, outward = escape(plane(c, 1.25, -0.25), -0.7885 + 0.1479j, 0, 700)
    relief(c, time, outward, 1.25, "081030 0c3868 1090a0 104070 401868 a02858", 2.6, "ffc860")


def seahorse_tail(c):
    k = plane(c, 0.0011, 0) + (-0.74505 + 0.11265j)
    time, outward = escape(k, k, 1, 900)
    relief(c, time, outward, 0.0011, "300c48 b02860 f88838 ffe090 28a8a0 143878", 1.9, "140828")
