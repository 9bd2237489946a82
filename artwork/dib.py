"""Device-independent bitmaps: the BMP file format and the frames of an AVI file.

A picture is stored bottom-up with a BITMAPINFOHEADER, either in 24 bits per
pixel or with a colour table (4 or 8 bits per pixel). The 16-colour pictures use
the standard VGA colours, which every 16-colour display shows unchanged.
"""

import struct

TRANSPARENT = (255, 0, 255)

VGA_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def _stride(width, bits):
    return ((width * bits + 31) // 32) * 4


def info_header(width, height, bits, colours_used=0):
    """BITMAPINFOHEADER of an uncompressed bottom-up picture."""
    size_image = _stride(width, bits) * height
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, size_image, 2835, 2835,
                       colours_used, 0)


def colour_table(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)


def pixels_24(canvas):
    stride = _stride(canvas.width, 24)
    data = bytearray()
    for row in reversed(canvas.rows()):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        data += line
    return bytes(data)


def pixels_indexed(canvas, palette, bits):
    """The picture as indexes into palette; every colour must be in it exactly."""
    index = {colour: i for i, colour in enumerate(palette)}
    stride = _stride(canvas.width, bits)
    per_byte = 8 // bits
    data = bytearray()
    for row in reversed(canvas.rows()):
        line = bytearray(stride)
        for x, colour in enumerate(row):
            try:
                value = index[colour]
            except KeyError:
                raise ValueError("colour %r is not in the palette" % (colour,)) from None
            shift = 8 - bits * (x % per_byte + 1)
            line[x // per_byte] |= value << shift
        data += line
    return bytes(data)


def nearest_vga(colour):
    """The VGA colour closest to colour. Magenta stands for transparency only, so
    no other colour is ever mapped onto it."""
    if colour in VGA_PALETTE:
        return colour
    candidates = [c for c in VGA_PALETTE if c != TRANSPARENT]
    return min(candidates, key=lambda c: sum((a - b) ** 2 for a, b in zip(c, colour)))


def to_vga(canvas):
    """A copy of the canvas in the 16 VGA colours."""
    out = canvas.copy()
    cache = {}
    for y in range(canvas.height):
        for x in range(canvas.width):
            colour = canvas.get(x, y)
            if colour not in cache:
                cache[colour] = nearest_vga(colour)
            out.set(x, y, cache[colour])
    return out


def bmp_bytes(canvas, bits):
    """A BMP file of the canvas: 24 bits, or 4 bits in the VGA colours."""
    if bits == 24:
        header, table, pixels = info_header(canvas.width, canvas.height, 24), b"", pixels_24(canvas)
    elif bits == 4:
        header = info_header(canvas.width, canvas.height, 4, 16)
        table = colour_table(VGA_PALETTE)
        pixels = pixels_indexed(to_vga(canvas), VGA_PALETTE, 4)
    else:
        raise ValueError("unsupported depth %d" % bits)
    offset = 14 + len(header) + len(table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + header + table + pixels
