# Reads the pictures the script tests look at: PNG screenshots of the headless program and
# xwd dumps of the X screen, into plain RGB rows. Standard library only.
import struct
import zlib


class Picture:
    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows  # one bytes object of width * 3 RGB bytes per row

    def at(self, x, y):
        r = self.rows[y]
        return tuple(r[3 * x:3 * x + 3])

    def crop(self, left, top, width, height):
        rows = [r[3 * left:3 * (left + width)] for r in self.rows[top:top + height]]
        return Picture(width, height, rows)

    def differences(self, other):
        """Pixels that differ between two pictures of the same size."""
        if (self.width, self.height) != (other.width, other.height):
            raise ValueError("sizes %dx%d and %dx%d differ"
                             % (self.width, self.height, other.width, other.height))
        count = 0
        for a, b in zip(self.rows, other.rows):
            if a != b:
                count += sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
        return count


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """8-bit RGB and RGBA, and palette pictures of 1 to 8 bits per pixel."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG file")
    pos, idat, palette = 8, b"", b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if interlace or colour not in (2, 3, 6) or (colour != 3 and depth != 8):
                raise ValueError(path + ": only RGB, RGBA and palette PNG files are read here")
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bits = depth * {2: 3, 3: 1, 6: 4}[colour]
    step = max(1, bits // 8)  # bytes per pixel for the filters
    stride = (width * bits + 7) // 8
    raw = zlib.decompress(idat)
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]) & 0xFF
        previous = line
        if colour == 3:
            out = bytearray()
            for x in range(width):
                bit = x * depth
                index = (line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
                out += palette[3 * index:3 * index + 3]
            line = out
        elif colour == 6:
            line = bytearray(v for i, v in enumerate(line) if i % 4 != 3)
        rows.append(bytes(line))
    return Picture(width, height, rows)


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format = fields[0], fields[1], fields[2]
    width, height = fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError(path + ": only 24/32-bit ZPixmap xwd dumps are read here")
    pixels = data[header_size + 12 * ncolors:]
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    standard = step == 4 and masks == (0xFF0000, 0xFF00, 0xFF)
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        out = bytearray(3 * width)
        if standard:
            # 0x00RRGGBB: B G R x in little-endian order, x R G B in big-endian order.
            r, g, b = (2, 1, 0) if order == "little" else (1, 2, 3)
            out[0::3], out[1::3], out[2::3] = line[r::4], line[g::4], line[b::4]
        else:
            for i, x in enumerate(range(0, len(line), step)):
                v = int.from_bytes(line[x:x + step], order)
                out[3 * i:3 * i + 3] = bytes(((v & m) >> s) & 0xFF for m, s in zip(masks, shifts))
        rows.append(bytes(out))
    return Picture(width, height, rows)
