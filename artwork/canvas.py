"""A 24-bit picture in memory with the few drawing operations the artwork needs.

Colours are (red, green, blue) tuples. Drawing outside the picture is clipped.
"""

from pixelfont import GLYPH_HEIGHT, glyph_rows


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0)):
        if width <= 0 or height <= 0:
            raise ValueError("a canvas needs a positive size")
        self.width = width
        self.height = height
        self._pixels = [colour] * (width * height)

    def get(self, x, y):
        return self._pixels[y * self.width + x]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self._pixels[y * self.width + x] = colour

    def rows(self):
        """The rows from top to bottom, each a list of colours."""
        w = self.width
        return [self._pixels[y * w:(y + 1) * w] for y in range(self.height)]

    def colours(self):
        return set(self._pixels)

    def copy(self):
        other = Canvas(self.width, self.height)
        other._pixels = list(self._pixels)
        return other

    def crop(self, x, y, width, height):
        part = Canvas(width, height)
        for row in range(height):
            for col in range(width):
                part.set(col, row, self.get(x + col, y + row))
        return part

    def fill(self, x, y, width, height, colour):
        for row in range(max(y, 0), min(y + height, self.height)):
            start = row * self.width
            for col in range(max(x, 0), min(x + width, self.width)):
                self._pixels[start + col] = colour

    def frame(self, x, y, width, height, colour, thickness=1):
        """The outline of a rectangle, drawn inwards."""
        for t in range(thickness):
            self.fill(x + t, y + t, width - 2 * t, 1, colour)
            self.fill(x + t, y + height - 1 - t, width - 2 * t, 1, colour)
            self.fill(x + t, y + t, 1, height - 2 * t, colour)
            self.fill(x + width - 1 - t, y + t, 1, height - 2 * t, colour)

    def bevel(self, x, y, width, height, light, dark):
        """A one-pixel frame lit from the top left (swap the colours for a sunken look)."""
        self.fill(x, y, width, 1, light)
        self.fill(x, y, 1, height, light)
        self.fill(x, y + height - 1, width, 1, dark)
        self.fill(x + width - 1, y, 1, height, dark)

    def vertical_gradient(self, x, y, width, height, top, bottom, steps=16):
        """Bands of colour from top to bottom; steps bounds the number of colours."""
        for row in range(height):
            band = (row * steps) // height
            t = band / (steps - 1) if steps > 1 else 0
            colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self.fill(x, y + row, width, 1, colour)

    def disc(self, cx, cy, radius, colour):
        r2 = radius * radius
        for row in range(int(cy - radius), int(cy + radius) + 1):
            for col in range(int(cx - radius), int(cx + radius) + 1):
                if (col - cx) ** 2 + (row - cy) ** 2 <= r2:
                    self.set(col, row, colour)

    def line(self, x0, y0, x1, y1, colour, thickness=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.fill(x, y, thickness, thickness, colour)

    def cut_rounded_corners(self, radius, colour):
        """Paints everything outside a rectangle with rounded corners in colour."""
        w, h = self.width, self.height
        for row in range(radius):
            for col in range(radius):
                dx = radius - col - 0.5
                dy = radius - row - 0.5
                if dx * dx + dy * dy > radius * radius:
                    self.set(col, row, colour)
                    self.set(w - 1 - col, row, colour)
                    self.set(col, h - 1 - row, colour)
                    self.set(w - 1 - col, h - 1 - row, colour)

    def text(self, x, y, text, colour, scale=1, bold=False):
        """Draws text in the built-in pixel font with its top-left corner at (x, y)."""
        for index, char in enumerate(text):
            left = x + index * text_advance(scale, bold)
            for row, bits in enumerate(glyph_rows(char)):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        self.fill(left + col * scale, y + row * scale, scale + (1 if bold else 0), scale, colour)

    def centred_text(self, text, colour, scale=1, bold=False, dx=0, dy=0, box=None):
        """Draws text centred in box (x, y, width, height), the whole canvas by default."""
        bx, by, bw, bh = box or (0, 0, self.width, self.height)
        x = bx + (bw - text_width(text, scale, bold)) // 2 + dx
        y = by + (bh - GLYPH_HEIGHT * scale) // 2 + dy
        self.text(x, y, text, colour, scale, bold)


def text_advance(scale=1, bold=False):
    return 6 * scale + (1 if bold else 0)


def text_width(text, scale=1, bold=False):
    if not text:
        return 0
    return len(text) * text_advance(scale, bold) - scale
