# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The program's icon for desktop menus: the flak gun under a night sky,
its barrel raised towards a shell bursting beside a helicopter. Drawn once
at 256 pixels with 4 samples a pixel, then averaged down to each size."""

import math

from PIL import Image

from canvas import png_bytes

SIZES = (16, 32, 48, 64, 128, 256)
BIG = 256


def _in_round_square(x, y, s, r):
    """Inside a square of side s with corners rounded by r."""
    cx = min(max(x, r), s - r)
    cy = min(max(y, r), s - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def _colour_at(x, y):
    """The icon's colour at a point of the 256 x 256 square, or None."""
    s = float(BIG)
    if not _in_round_square(x, y, s, 40.0):
        return None
    # the gun: a dome of sandbags, the barrel raised to the upper right
    bx, by = 118.0, 212.0
    dx, dy = x - bx, y - by
    if dy <= 0 and dx * dx / (70.0 ** 2) + dy * dy / (46.0 ** 2) <= 1.0:
        return (96, 84, 56) if int((x + (int(y) // 12) * 9) / 18) % 2 else (120, 106, 70)
    angle = math.radians(40.0)   # from upright, clockwise
    ux, uy = math.sin(angle), -math.cos(angle)
    along = dx * ux + dy * uy
    across = abs(dx * uy - dy * ux)
    if 0 <= along <= 120 and across <= 9:
        return (40, 44, 50) if across > 5 else (70, 76, 86)
    if y >= 212:
        return (58, 70, 40)      # the hill
    # the burst: a bright core in a ring of flame, beside a helicopter
    fx, fy = 196.0, 62.0
    d = math.hypot(x - fx, y - fy)
    if d <= 16:
        return (255, 244, 190)
    if d <= 30 and (math.atan2(y - fy, x - fx) * 4.0 / math.pi) % 1.0 < 0.62:
        return (250, 150, 40)
    hx, hy = 70.0, 70.0        # the helicopter's body, tail and rotor
    if ((x - hx) / 24.0) ** 2 + ((y - hy) / 13.0) ** 2 <= 1.0:
        return (30, 34, 30)
    if hx <= x <= hx + 52 and hy - 4 <= y <= hy + 2:
        return (30, 34, 30)
    if hx - 34 <= x <= hx + 34 and hy - 18 <= y <= hy - 15:
        return (30, 34, 30)
    # the sky, dark at the top
    t = y / s
    return (int(20 + 40 * t), int(24 + 60 * t), int(60 + 90 * t))


def _big_icon():
    """256 x 256 premultiplied (r, g, b, a) floats, 4 samples a pixel."""
    px = []
    for y in range(BIG):
        row = []
        for x in range(BIG):
            r = g = b = a = 0.0
            for sy in (0.25, 0.75):
                for sx in (0.25, 0.75):
                    c = _colour_at(x + sx, y + sy)
                    if c is not None:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                        a += 255.0
            row.append((r / 4, g / 4, b / 4, a / 4))
        px.append(row)
    return px


def _shrunk(px, size):
    """Averages blocks of the big icon down to size x size."""
    step = BIG / float(size)
    out = []
    for y in range(size):
        y0, y1 = int(y * step), int((y + 1) * step)
        row = []
        for x in range(size):
            x0, x1 = int(x * step), int((x + 1) * step)
            acc = [0.0, 0.0, 0.0, 0.0]
            n = 0
            for yy in range(y0, y1):
                for xx in range(x0, x1):
                    p = px[yy][xx]
                    for i in range(4):
                        acc[i] += p[i]
                    n += 1
            row.append(tuple(v / n for v in acc))
        out.append(row)
    return out


def _png_rgba(px):
    """The premultiplied floats as an 8-bit RGBA PNG, colours unpremultiplied."""
    size = len(px)
    raw = bytearray()
    for row in px:
        for r, g, b, a in row:
            if a <= 0:
                raw.extend((0, 0, 0, 0))
            else:
                k = 255.0 / a
                raw.extend((min(255, int(r * k + 0.5)), min(255, int(g * k + 0.5)),
                            min(255, int(b * k + 0.5)), int(a + 0.5)))
    return png_bytes(Image.frombytes("RGBA", (size, size), bytes(raw)))


def icons():
    """{size: PNG bytes} for every size of the icon."""
    big = _big_icon()
    return {size: _png_rgba(big if size == BIG else _shrunk(big, size)) for size in SIZES}
