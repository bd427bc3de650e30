# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""Pictures as plain RGB pixel arrays: drawing helpers, pixel-art grids,
and their PNG and JPEG files through Pillow, which writes no time or text
chunks, so the same picture always gives the same bytes."""

import io

from PIL import Image

MAGENTA = (255, 0, 255)
WHITE = (255, 255, 255)
CYAN = (0, 255, 255)


class Canvas(object):
    """A w x h picture of (r, g, b) tuples, row by row."""

    def __init__(self, w, h, fill=(0, 0, 0)):
        self.w = w
        self.h = h
        self.px = [[fill] * w for _ in range(h)]

    def get(self, x, y):
        return self.px[y][x]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill_rect(self, x0, y0, w, h, c):
        for y in range(max(0, y0), min(self.h, y0 + h)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.w, x0 + w)):
                row[x] = c

    def blit(self, src, x0, y0, key=None):
        """Copies src onto this picture with its corner at (x0, y0); pixels
        of the key colour are left out."""
        for y in range(src.h):
            ty = y0 + y
            if not 0 <= ty < self.h:
                continue
            srow = src.px[y]
            trow = self.px[ty]
            for x in range(src.w):
                tx = x0 + x
                if 0 <= tx < self.w and (key is None or srow[x] != key):
                    trow[tx] = srow[x]

    def crop(self, x0, y0, w, h, fill=MAGENTA):
        out = Canvas(w, h, fill)
        for y in range(h):
            for x in range(w):
                if 0 <= x0 + x < self.w and 0 <= y0 + y < self.h:
                    out.px[y][x] = self.px[y0 + y][x0 + x]
        return out

    def mirrored(self):
        out = Canvas(self.w, self.h)
        out.px = [list(reversed(row)) for row in self.px]
        return out

    def scaled(self, k):
        out = Canvas(self.w * k, self.h * k)
        rows = []
        for row in self.px:
            wide = []
            for c in row:
                wide.extend([c] * k)
            for _ in range(k):
                rows.append(list(wide))
        out.px = rows
        return out

    def rgb_bytes(self):
        out = bytearray()
        for row in self.px:
            for c in row:
                out.extend(c)
        return bytes(out)

    def image(self):
        """The picture as a Pillow image: paletted when it has at most 256
        colours (the game decodes and converts those fastest), each colour
        numbered in the order it first appears; RGB otherwise."""
        colours = {}
        for row in self.px:
            for c in row:
                if c not in colours:
                    colours[c] = len(colours)
                    if len(colours) > 256:
                        break
            if len(colours) > 256:
                break
        if len(colours) > 256:
            return Image.frombytes("RGB", (self.w, self.h), self.rgb_bytes())
        img = Image.frombytes("P", (self.w, self.h), bytes(colours[c] for row in self.px for c in row))
        img.putpalette(b"".join(bytes(c) for c in colours))
        return img

    def png(self):
        """The PNG file, paletted or RGB as image() has it; the same pixels
        either way."""
        return png_bytes(self.image())

    def jpeg(self, quality=92):
        """Baseline JPEG with full-resolution colour, so that the pixel edges
        stay sharp, and a comment naming its licence."""
        out = io.BytesIO()
        Image.frombytes("RGB", (self.w, self.h), self.rgb_bytes()).save(
            out, "JPEG", quality=quality, subsampling=0, optimize=True, comment=LICENCE_NOTE)
        return out.getvalue()


# What the generated files that have room for a comment say of themselves.
LICENCE_NOTE = b"Skarvo. Copyright (C) 2026 The Skarvo developers. SPDX-License-Identifier: GPL-2.0-or-later"


def png_bytes(img):
    """A Pillow image as PNG bytes, packed as tightly as zlib goes."""
    out = io.BytesIO()
    img.save(out, "PNG", compress_level=9)
    return out.getvalue()


def from_grid(text, palette, width=None):
    """A picture from a pixel-art grid: one line a row, one character a
    pixel, each character a key of the palette. With a width, shorter rows
    are filled up on the right with '.' (transparent)."""
    rows = [line.strip() for line in text.strip("\n").split("\n")]
    rows = [r for r in rows if r]
    w = width or len(rows[0])
    for i, r in enumerate(rows):
        if width and len(r) < w:
            rows[i] = r = r + "." * (w - len(r))
        if len(r) != w:
            raise ValueError("ragged grid row %r (want %d columns)" % (r, w))
    c = Canvas(w, len(rows))
    for y, r in enumerate(rows):
        for x, ch in enumerate(r):
            try:
                c.px[y][x] = palette[ch]
            except KeyError:
                raise KeyError("grid character %r has no colour" % ch)
    return c


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def clamp8(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


class Rng(object):
    """A small xorshift generator, so that every run draws the same numbers
    whatever the Python version."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 0x9E3779B9) & 0xffffffff or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xffffffff
        s ^= s >> 17
        s ^= (s << 5) & 0xffffffff
        self.s = s
        return s

    def uniform(self, a=0.0, b=1.0):
        return a + (b - a) * (self.next() / 4294967296.0)

    def randint(self, a, b):
        return a + self.next() % (b - a + 1)
