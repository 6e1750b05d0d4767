#!/usr/bin/env python3
"""Draws the program's two pictures, the "LOTTO 6/49" logo (130 x 106) and the
32 x 32 icon, with the 16 colours of the VGA palette, and writes them as 4-bit
palette PNGs. Only the standard library is used, so anyone can regenerate them:

    python3 tools/make_pictures.py resources/
"""
import os
import struct
import sys
import zlib

# The 16-colour VGA palette; the pictures use nothing else.
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128),
    (128, 0, 0), (128, 0, 128), (128, 128, 0), (192, 192, 192),
    (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
BLACK, NAVY, DARK_GREEN, TEAL, MAROON, PURPLE, OLIVE, SILVER = range(8)
GREY, BLUE, GREEN, CYAN, RED, MAGENTA, YELLOW, WHITE = range(8, 16)

# 5 x 7 capitals and figures for the words, 3 x 5 figures for the balls.
BIG_GLYPHS = {
    "L": ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    "T": ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
    "6": ["..XX.", ".X...", "X....", "XXXX.", "X...X", "X...X", ".XXX."],
    "/": ["....X", "....X", "...X.", "..X..", ".X...", "X....", "X...."],
    "4": ["...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."],
    "9": [".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."],
}
SMALL_DIGITS = {
    "0": ["XXX", "X.X", "X.X", "X.X", "XXX"], "1": [".X.", "XX.", ".X.", ".X.", "XXX"],
    "2": ["XXX", "..X", "XXX", "X..", "XXX"], "3": ["XXX", "..X", ".XX", "..X", "XXX"],
    "4": ["X.X", "X.X", "XXX", "..X", "..X"], "5": ["XXX", "X..", "XXX", "..X", "XXX"],
    "6": ["XXX", "X..", "XXX", "X.X", "XXX"], "7": ["XXX", "..X", ".X.", ".X.", ".X."],
    "8": ["XXX", "X.X", "XXX", "X.X", "XXX"], "9": ["XXX", "X.X", "XXX", "..X", "XXX"],
}


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        for y in range(top, bottom):
            for x in range(left, right):
                self.set(x, y, colour)

    def rounded_rect(self, left, top, right, bottom, radius, colour):
        for y in range(top, bottom):
            for x in range(left, right):
                cx = min(max(x, left + radius), right - 1 - radius)
                cy = min(max(y, top + radius), bottom - 1 - radius)
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + radius:
                    self.set(x, y, colour)

    def ball(self, cx, cy, radius, colour, shade):
        """A shaded ball: body, a darker lower rim, a black outline and a white gleam."""
        for y in range(cy - radius - 1, cy + radius + 2):
            for x in range(cx - radius - 1, cx + radius + 2):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if d2 <= radius * radius + radius:
                    lower_rim = (x - cx + 1) ** 2 + (y - cy + 2) ** 2 > (radius - 1) ** 2
                    self.set(x, y, shade if lower_rim and y > cy else colour)
                elif d2 <= (radius + 1) ** 2 + radius:
                    self.set(x, y, BLACK)
        gx, gy = cx - radius // 2, cy - radius // 2
        for x, y in ((gx, gy), (gx + 1, gy), (gx, gy + 1)):
            self.set(x, y, WHITE)

    def glyphs(self, text, font, left, top, scale, colour, gap):
        x = left
        for ch in text:
            rows = font[ch]
            for gy, row in enumerate(rows):
                for gx, bit in enumerate(row):
                    if bit == "X":
                        self.rect(x + gx * scale, top + gy * scale,
                                  x + (gx + 1) * scale, top + (gy + 1) * scale, colour)
            x += len(rows[0]) * scale + gap

    def shadowed(self, text, font, left, top, scale, colour, shadow, gap):
        self.glyphs(text, font, left + 2, top + 2, scale, shadow, gap)
        self.glyphs(text, font, left, top, scale, colour, gap)


def text_width(text, font, scale, gap):
    return sum(len(font[ch][0]) * scale for ch in text) + gap * (len(text) - 1)


def logo():
    c = Canvas(130, 106, SILVER)
    c.rounded_rect(0, 0, 130, 106, 9, YELLOW)
    c.rounded_rect(2, 2, 128, 104, 7, NAVY)
    # Six drawn numbers in a row of balls.
    balls = [(RED, MAROON, "6"), (YELLOW, OLIVE, "13"), (GREEN, DARK_GREEN, "22"),
             (CYAN, TEAL, "31"), (MAGENTA, PURPLE, "40"), (WHITE, GREY, "49")]
    for i, (colour, shade, number) in enumerate(balls):
        cx, cy = 14 + i * 20, 16
        c.ball(cx, cy, 8, colour, shade)
        width = text_width(number, SMALL_DIGITS, 1, 1)
        c.glyphs(number, SMALL_DIGITS, cx - width // 2, cy - 2, 1, BLACK, 1)
    word = "LOTTO"
    c.shadowed(word, BIG_GLYPHS, (130 - text_width(word, BIG_GLYPHS, 4, 4)) // 2 - 1, 32, 4,
               YELLOW, RED, 4)
    game = "6/49"
    c.shadowed(game, BIG_GLYPHS, (130 - text_width(game, BIG_GLYPHS, 4, 4)) // 2 - 1, 68, 4,
               WHITE, RED, 4)
    return c


def icon():
    c = Canvas(32, 32, SILVER)
    c.rounded_rect(0, 0, 32, 32, 5, NAVY)
    c.ball(10, 11, 7, RED, MAROON)
    c.ball(22, 11, 7, YELLOW, OLIVE)
    c.ball(16, 22, 7, GREEN, DARK_GREEN)
    return c


def write_png(path, canvas):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)  # no filter
        padded = row + [0] * (len(row) % 2)
        raw.extend((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(rgb) for rgb in PALETTE)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources"
    write_png(os.path.join(folder, "logo.png"), logo())
    write_png(os.path.join(folder, "icon.png"), icon())


if __name__ == "__main__":
    main()
