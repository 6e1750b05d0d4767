#!/usr/bin/env python3
"""Draws the program's pictures, the "LOTTO 6/49" logo (130 x 106), the 32 x 32 icon
and the icon at every size of the desktop's icon theme (16 to 256 px, and as SVG), with
the 16 colours of the VGA palette, and writes them as 4-bit palette PNGs. Only the
standard library is used, so anyone can regenerate them:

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


# The icon is designed on a grid of 32 units, one unit a pixel of the 32 x 32 icon. Every
# size is drawn afresh from the shapes below: pixel p of an s-pixel icon samples the grid
# at (p + 0.5) * 32 / s - 0.5, so the 32-pixel icon samples whole units, and the outline
# and gleam of the balls keep a width that reads at the size rather than growing with it.
ICON_GRID = 32
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
ICON_CORNER = 5                        # radius of the navy tile's corners
ICON_BALLS = ((10, 11, RED, MAROON), (22, 11, YELLOW, OLIVE), (16, 22, GREEN, DARK_GREEN))
ICON_BALL_RADIUS = 7
EPSILON = 1e-9                         # whole-unit samples land exactly on the edges


def icon_outline_units(size):
    """Width of a ball's black outline in grid units: about one pixel up to 64 px, then a
    pixel more for every further 64 px."""
    pixels = (71 ** 0.5 - 56 ** 0.5) * max(1.0, size / 64)
    return pixels * ICON_GRID / size


def icon_gleam_units(size):
    """Radius of a ball's white gleam: three pixels at 32 px, never under a pixel."""
    return max(0.75, 0.6 * ICON_GRID / size)


def icon_rim(size):
    """The shaded rim of a ball: what lies outside a circle (centre offset up and left
    from the ball's, radius), and whether only in the lower half. Up to 32 px it is the
    lower half's edge the pixel icon has; larger icons have room for a crescent turned
    away from the gleam."""
    if size <= ICON_GRID:
        return (-1, -2), ICON_BALL_RADIUS - 1, True
    return (-1.5, -2.5), ICON_BALL_RADIUS - 0.5, False


def icon_colour(u, v, size):
    """The colour of the icon at grid point (u, v), or None outside the tile."""
    r = ICON_BALL_RADIUS
    outer2 = (r + 1) ** 2 + r                      # the outline's outer edge, squared
    body = outer2 ** 0.5 - icon_outline_units(size)
    gleam = icon_gleam_units(size)
    (rim_dx, rim_dy), rim_radius, lower_half_only = icon_rim(size)
    for cx, cy, colour, shade in reversed(ICON_BALLS):  # the last drawn lies on top
        d2 = (u - cx) ** 2 + (v - cy) ** 2
        if d2 > outer2 + EPSILON:
            continue
        if d2 > body * body + EPSILON:
            return BLACK
        gx, gy = cx - r // 2 + 0.35, cy - r // 2 + 0.35
        if (u - gx) ** 2 + (v - gy) ** 2 <= gleam * gleam:
            return WHITE
        rim = (u - cx - rim_dx) ** 2 + (v - cy - rim_dy) ** 2 > rim_radius ** 2 + EPSILON
        return shade if rim and (v > cy + EPSILON or not lower_half_only) else colour
    last = ICON_GRID - 1
    nx = min(max(u, ICON_CORNER), last - ICON_CORNER)
    ny = min(max(v, ICON_CORNER), last - ICON_CORNER)
    if (u - nx) ** 2 + (v - ny) ** 2 <= ICON_CORNER ** 2 + ICON_CORNER + EPSILON:
        return NAVY
    return None


def icon(size=32, ground=SILVER):
    """The icon at size x size pixels; `ground` shows outside the rounded tile (the files
    make that colour transparent)."""
    c = Canvas(size, size, ground)
    step = ICON_GRID / size
    for y in range(size):
        for x in range(size):
            colour = icon_colour((x + 0.5) * step - 0.5, (y + 0.5) * step - 0.5, size)
            if colour is not None:
                c.set(x, y, colour)
    return c


def icon_svg():
    """The same icon as scalable shapes, in the proportions of the 256-pixel one."""
    def rgb(index):
        return "#%02x%02x%02x" % PALETTE[index]

    size = 256
    r = ICON_BALL_RADIUS
    outer = ((r + 1) ** 2 + r) ** 0.5
    body = outer - icon_outline_units(size)
    gleam = icon_gleam_units(size)
    (rim_dx, rim_dy), rim_radius, _ = icon_rim(size)
    reach = (ICON_CORNER ** 2 + ICON_CORNER) ** 0.5
    tile_from, tile_size = ICON_CORNER - reach, ICON_GRID - 1 - 2 * ICON_CORNER + 2 * reach
    parts = ['<rect x="%.3f" y="%.3f" width="%.3f" height="%.3f" rx="%.3f" fill="%s"/>'
             % (tile_from, tile_from, tile_size, tile_size, reach, rgb(NAVY))]
    for i, (cx, cy, colour, shade) in enumerate(ICON_BALLS):
        parts += [
            '<clipPath id="ball%d"><circle cx="%d" cy="%d" r="%.3f"/></clipPath>' % (i, cx, cy, body),
            '<circle cx="%d" cy="%d" r="%.3f" fill="%s"/>' % (cx, cy, outer, rgb(BLACK)),
            # The ball in its shade, then its lit part over all but the rim.
            '<circle cx="%d" cy="%d" r="%.3f" fill="%s"/>' % (cx, cy, body, rgb(shade)),
            '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" clip-path="url(#ball%d)"/>'
            % (cx + rim_dx, cy + rim_dy, rim_radius, rgb(colour), i),
            '<circle cx="%.2f" cy="%.2f" r="%.3f" fill="%s"/>'
            % (cx - r // 2 + 0.35, cy - r // 2 + 0.35, gleam, rgb(WHITE)),
        ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="-0.5 -0.5 %d %d">\n  %s\n</svg>\n'
            % (size, size, ICON_GRID, ICON_GRID, "\n  ".join(parts)))


def write_png(path, canvas, transparent=None):
    """A 4-bit palette PNG; the palette entry `transparent`, if given, is see-through."""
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
    alpha = b""
    if transparent is not None:
        alpha = chunk(b"tRNS", b"\xff" * transparent + b"\x00")
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
                alpha + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources"
    write_png(os.path.join(folder, "logo.png"), logo())
    # The program's own icon and the desktop's icon theme: every size drawn at that size,
    # around it transparent.
    write_png(os.path.join(folder, "icon.png"), icon(), SILVER)
    icons = os.path.join(folder, "icons")
    os.makedirs(icons, exist_ok=True)
    for size in ICON_SIZES:
        write_png(os.path.join(icons, "korvalen-%d.png" % size), icon(size), SILVER)
    with open(os.path.join(icons, "korvalen.svg"), "w") as f:
        f.write(icon_svg())


if __name__ == "__main__":
    main()
