#!/usr/bin/env python3
"""Writes the palette files shipped in data/: headerless runs of little-endian 32-bit colours,
red in the low byte, then green, then blue, high byte 0. Run from the repository's root."""
import colorsys
import os
import struct


def rgb(r, g, b):
    return r | (g << 8) | (b << 16)


def hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return rgb(round(r * 255), round(g * 255), round(b * 255))


def greys(n):
    return [rgb(v, v, v) for v in (round(i * 255 / (n - 1)) for i in range(n))]


PALETTES = {
    # 48 hues in three strengths and 16 greys: 64 colours, the most a palette box saves.
    "Mixed": [hsv(i / 16, s, v) for s, v in ((1.0, 1.0), (0.55, 1.0), (1.0, 0.55)) for i in range(16)]
    + greys(16),
    "Graa": greys(32),
    "Regnbue": [hsv(i / 36, 1.0, 1.0) for i in range(36)],
    "Pastel": [hsv(i / 24, 0.35, 1.0) for i in range(24)],
    "Jord": [hsv(h, s, v) for h in (0.05, 0.08, 0.11, 0.14, 0.25) for s, v in ((0.7, 0.35), (0.6, 0.55),
                                                                                (0.45, 0.75), (0.3, 0.9))],
}

# The palette folder of the installation, and the default palette file of the program.
TARGETS = {
    "data/Vimlo/Programfiler/Palet": PALETTES.keys(),
    "data/Vimlomappe/Programfiler/Palet": ["Mixed"],
}

for folder, names in TARGETS.items():
    os.makedirs(folder, exist_ok=True)
    for name in names:
        with open(os.path.join(folder, name + ".pal"), "wb") as out:
            out.write(b"".join(struct.pack("<I", c) for c in PALETTES[name]))
