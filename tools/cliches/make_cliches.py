#!/usr/bin/env python3
"""Draws the clichés shipped in data/: small 24-bit Windows bitmaps on a white background
(white is the pictures' usual transparent colour, so they insert cleanly): arrows, frames and
stamps. Run from the repository's root."""
import math
import os
import struct

WHITE = (255, 255, 255)
OUT = os.path.join("data", "Vimlo", "Programfiler", "Cliches")


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[WHITE] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, inside, colour):
        """Colours every pixel whose centre inside(x, y) accepts."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = colour

    def save(self, name):
        row_bytes = (self.width * 3 + 3) & ~3
        data = bytearray()
        for row in reversed(self.pixels):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            data += line + bytes(row_bytes - len(line))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(header + info + data)


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def arrow(name, colour, turn):
    """A thick arrow pointing right, turned by turn quarter turns (counter-clockwise)."""
    size = 40
    shape = [(4, 15), (22, 15), (22, 6), (36, 20), (22, 34), (22, 25), (4, 25)]
    pts = []
    for x, y in shape:
        for _ in range(turn):
            x, y = y, size - x
        pts.append((x, y))
    pic = Picture(size, size)
    pic.fill(polygon(pts), colour)
    outline = tuple(v // 2 for v in colour)
    inner = polygon(pts)
    for y in range(size):
        for x in range(size):
            if inner(x + 0.5, y + 0.5) and not all(inner(x + 0.5 + dx, y + 0.5 + dy)
                                                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                pic.put(x, y, outline)
    pic.save(name)


def frame(name, size, colours):
    """Nested square rings, one colour per ring from the outside in."""
    pic = Picture(size, size)
    for ring, colour in enumerate(colours):
        for i in range(ring, size - ring):
            for x, y in ((i, ring), (i, size - 1 - ring), (ring, i), (size - 1 - ring, i)):
                pic.put(x, y, colour)
    pic.save(name)


def rounded_frame(name, width, height, radius, thickness, colour):
    def inside_rounded(x, y, r, inset):
        left, top, right, bottom = inset, inset, width - inset, height - inset
        cx = min(max(x, left + r), right - r)
        cy = min(max(y, top + r), bottom - r)
        return left <= x <= right and top <= y <= bottom and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    pic = Picture(width, height)
    pic.fill(lambda x, y: inside_rounded(x, y, radius, 1) and not inside_rounded(x, y, radius - thickness,
                                                                                 1 + thickness), colour)
    pic.save(name)


def star(name, size, colour):
    c = size / 2
    pts = []
    for i in range(10):
        r = c - 2 if i % 2 == 0 else (c - 2) * 0.42
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    pic = Picture(size, size)
    pic.fill(polygon(pts), colour)
    pic.save(name)


def heart(name, size, colour):
    def inside(x, y):
        u = (x - size / 2) / (size * 0.40)
        v = (size * 0.55 - y) / (size * 0.40)
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    pic = Picture(size, size)
    pic.fill(inside, colour)
    pic.save(name)


def check_stamp(name, size, ring, mark):
    c = size / 2
    pic = Picture(size, size)
    pic.fill(lambda x, y: (c - 3) ** 2 >= (x - c) ** 2 + (y - c) ** 2 >= (c - 6) ** 2, ring)
    tick = [(size * 0.25, size * 0.52), (size * 0.33, size * 0.44), (size * 0.45, size * 0.58),
            (size * 0.70, size * 0.30), (size * 0.78, size * 0.38), (size * 0.45, size * 0.72)]
    pic.fill(polygon(tick), mark)
    pic.save(name)


def cross_stamp(name, size, colour):
    w = size * 0.11
    def inside(x, y):
        d1 = abs((x - y)) / math.sqrt(2)
        d2 = abs((x + y - size)) / math.sqrt(2)
        return 4 <= x <= size - 4 and 4 <= y <= size - 4 and (d1 <= w or d2 <= w)
    pic = Picture(size, size)
    pic.fill(inside, colour)
    pic.save(name)


def main():
    os.makedirs(OUT, exist_ok=True)
    arrow("Pil_hojre.bmp", (30, 90, 200), 0)
    arrow("Pil_op.bmp", (30, 150, 60), 1)
    arrow("Pil_venstre.bmp", (200, 50, 40), 2)
    arrow("Pil_ned.bmp", (230, 150, 20), 3)
    frame("Ramme_guld.bmp", 48, [(120, 80, 10), (200, 150, 30), (250, 210, 80), (200, 150, 30), (120, 80, 10)])
    frame("Ramme_blaa.bmp", 48, [(20, 40, 120), (60, 110, 200), (20, 40, 120)])
    rounded_frame("Ramme_rund.bmp", 64, 40, 12, 4, (110, 60, 150))
    star("Stjerne.bmp", 40, (240, 190, 0))
    heart("Hjerte.bmp", 36, (220, 30, 60))
    check_stamp("Stempel_ok.bmp", 44, (20, 140, 40), (20, 140, 40))
    cross_stamp("Stempel_nej.bmp", 40, (200, 20, 20))


if __name__ == "__main__":
    main()
