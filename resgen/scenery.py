# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The painted pictures: the battlefield by day, the same land under the
storm of the boss stage, and the title picture.

The battlefield is shown with mirrored copies on both sides, so every
outline is made of cosines whose slope is zero at both edges: at a seam the
land meets its own mirror image without a kink. Nothing stands out near an
edge that would look odd doubled."""

import math

from canvas import Canvas, Rng, mix, clamp8
from palette import PAL
import font

W, H = 320, 240

# Bayer 4 x 4, for dithering the bands of the sky
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def ridge(x, base, terms):
    """Height of an outline at column x: cosines of whole half-periods over
    the picture's width, flat at both edges."""
    v = base
    for k, amp, phase_sign in terms:
        v += amp * phase_sign * math.cos(math.pi * k * x / W)
    return v


def banded(y, top, bottom, stops, x):
    """A sky in flat bands with a dithered step between them."""
    t = (y - top) / float(bottom - top)
    t = min(max(t, 0.0), 0.9999) * (len(stops) - 1)
    i = int(t)
    f = t - i
    # each band holds one colour; the last quarter dithers into the next
    if f > 0.75 and (f - 0.75) * 4 * 16 > BAYER[y % 4][x % 4]:
        return stops[min(i + 1, len(stops) - 1)]
    return stops[i]


DAY_SKY = [(28, 42, 104), (36, 58, 128), (48, 78, 150), (62, 100, 168), (82, 124, 182),
           (110, 150, 194), (148, 176, 204), (196, 196, 196), (236, 206, 168)]
STORM_SKY = [(10, 6, 16), (20, 10, 26), (34, 14, 32), (50, 18, 34), (70, 22, 32),
             (96, 28, 28), (132, 40, 24), (176, 66, 26), (214, 104, 36)]

# hill outlines: (column-frequency, amplitude, sign)
FAR = (150, [(2, 6, 1), (5, 4, -1), (9, 2, 1)])
MID = (172, [(1, 5, -1), (3, 7, 1), (7, 3, -1), (12, 1.5, 1)])
NEAR = (196, [(2, 5, 1), (4, 4, -1), (10, 1.5, 1)])


def _clouds(pic, rng, top, bottom, light, shade, count, storm=False):
    """Flat-bottomed pixel clouds, symmetrical enough to mirror well."""
    for i in range(count):
        cx = rng.uniform(30, W - 30)
        cy = rng.uniform(top, bottom)
        wide = rng.uniform(18, 44) * (1.6 if storm else 1.0)
        blobs = []
        for j in range(5 + int(wide / 6)):
            bx = cx + rng.uniform(-wide, wide) * 0.8
            r = rng.uniform(3, 7) * (1.5 if storm else 1.0) * (1.0 - abs(bx - cx) / (wide * 1.6))
            blobs.append((bx, cy - r * 0.4, max(2.0, r)))
        for y in range(int(cy - 14 * (1.5 if storm else 1)), int(cy + 2)):
            for x in range(int(cx - wide * 1.2), int(cx + wide * 1.2)):
                if not (0 <= x < W and 0 <= y < H):
                    continue
                inside = False
                lit = False
                for bx, by, r in blobs:
                    d = math.hypot(x + 0.5 - bx, (y + 0.5 - by) * 1.3)
                    if d <= r:
                        inside = True
                        if math.hypot(x + 0.5 - bx + 1, (y + 0.5 - by + 1.5) * 1.3) <= r - 1:
                            lit = True
                if inside:
                    pic.put(x, y, light if lit and not (storm and y > cy - 2) else shade)


def _land(pic, storm):
    rng = Rng(11)
    if storm:
        far_c = [(40, 20, 40), (58, 26, 44)]
        mid_c = [(26, 16, 26), (44, 22, 30), (110, 44, 26)]
        near_c = [(18, 12, 16), (32, 20, 20), (78, 36, 22)]
        field = [(30, 22, 20), (40, 28, 22), (52, 34, 24), (22, 16, 14)]
    else:
        far_c = [(92, 128, 150), (112, 146, 160)]
        mid_c = [(58, 100, 64), (76, 122, 70), (120, 156, 86)]
        near_c = [(44, 80, 44), (60, 100, 50), (98, 136, 64)]
        field = [(108, 136, 62), (92, 120, 52), (78, 104, 46), (60, 84, 40)]
    far_top = [int(ridge(x, FAR[0], FAR[1])) for x in range(W)]
    mid_top = [int(ridge(x, MID[0], MID[1])) for x in range(W)]
    near_top = [int(ridge(x, NEAR[0], NEAR[1])) for x in range(W)]
    for x in range(W):
        for y in range(far_top[x], H):
            pic.put(x, y, far_c[0] if (y - far_top[x]) > 1 else far_c[1])
        for y in range(mid_top[x], H):
            d = y - mid_top[x]
            pic.put(x, y, mid_c[2] if d == 0 else mid_c[1] if d < 4 else mid_c[0])
        for y in range(near_top[x], H):
            d = y - near_top[x]
            pic.put(x, y, near_c[2] if d == 0 else near_c[1] if d < 3 else near_c[0])
    # the field the men land on, in rows that darken towards the viewer
    for y in range(206, H):
        band = min(3, (y - 206) // 9)
        for x in range(W):
            c = field[band]
            if (y - 206) % 9 == 8 and BAYER[y % 4][x % 4] < 8:
                c = field[min(3, band + 1)]
            pic.put(x, y, c)
    for x in range(W):
        pic.put(x, 206, field[0] if storm else (130, 158, 76))
    # trees along the middle hills: little round crowns on trunks
    for i in range(22):
        x = int(rng.uniform(6, W - 6))
        top = mid_top[x] + int(rng.uniform(1, 8))
        r = rng.uniform(2.0, 3.5)
        for yy in range(int(top - r * 2), top + 2):
            for xx in range(int(x - r) - 1, int(x + r) + 2):
                if math.hypot(xx + 0.5 - x, (yy + 0.5 - (top - r)) * 0.9) <= r:
                    lit = xx < x and yy < top - r
                    pic.put(xx, yy, mid_c[2] if lit else mid_c[0])
        pic.put(x, top, near_c[0])
        pic.put(x, top + 1, near_c[0])
    # grass tufts in the field
    for i in range(140):
        x = int(rng.uniform(0, W))
        y = int(rng.uniform(210, H))
        c = field[0] if not storm else (70, 40, 26)
        pic.put(x, y, c)
        pic.put(x - 1, y + 1, c)
        pic.put(x + 1, y + 1, c)
    return far_top, mid_top, near_top


def battlefield(storm=False):
    pic = Canvas(W, H)
    stops = STORM_SKY if storm else DAY_SKY
    for y in range(H):
        for x in range(W):
            pic.px[y][x] = banded(y, 0, 160, stops, x)
    rng = Rng(5 if not storm else 6)
    if storm:
        _clouds(pic, rng, 14, 60, (70, 36, 52), (40, 20, 36), 9, storm=True)
        _clouds(pic, rng, 70, 120, (150, 60, 40), (66, 26, 34), 7, storm=True)
    else:
        # the band of sky at y 96..124, where the titles show in white,
        # stays clear
        _clouds(pic, rng, 20, 78, (246, 246, 240), (190, 204, 222), 7)
        _clouds(pic, rng, 134, 140, (240, 230, 214), (196, 190, 196), 3)
    _land(pic, storm)
    if storm:
        # fires burning on the far hills, their smoke leaning as it rises
        rng = Rng(9)
        far_top = [int(ridge(x, FAR[0], FAR[1])) for x in range(W)]
        for i in range(5):
            x = int(rng.uniform(40, W - 40))
            base = far_top[x]
            lean = rng.uniform(0.2, 0.6)
            for k in range(34):
                sy = base - 2 - k * 2
                sx = x + k * lean + math.sin(k * 0.45) * 1.5
                half = 1.5 + k * 0.16
                shade = mix((70, 34, 36), (30, 14, 24), k / 34.0)
                lit = mix((150, 62, 34), (60, 26, 30), k / 20.0) if k < 20 else shade
                for yy in (sy, sy + 1):
                    for xx in range(int(sx - half), int(sx + half) + 1):
                        pic.put(xx, yy, lit if xx < sx - half * 0.3 else shade)
            for dx in range(-2, 3):
                pic.put(x + dx, base, PAL["Y"] if abs(dx) < 2 else PAL["e"])
                pic.put(x + dx, base - 1, PAL["y"] if dx == 0 else PAL["e"])
            pic.put(x, base - 2, PAL["y"])
    return pic


def menu():
    """The title picture: the name over a night sky swept by searchlights,
    the gun's hill below. The band at y 60 is kept dark for the credits
    line, and the one at y 200 for the prompt."""
    pic = Canvas(W, H)
    stops = [(6, 8, 22), (10, 12, 32), (14, 18, 44), (20, 24, 58), (28, 30, 70), (40, 34, 76),
             (60, 40, 80), (90, 48, 76)]
    for y in range(H):
        for x in range(W):
            pic.px[y][x] = banded(y, 0, 190, stops, x)
    rng = Rng(3)
    for i in range(90):
        x, y = int(rng.uniform(0, W)), int(rng.uniform(0, 180))
        pic.put(x, y, (200, 200, 220) if i % 5 else (255, 255, 255))
    # searchlight beams from below
    for sx, ang in ((70, -0.1), (250, 0.2), (160, -0.3)):
        for y in range(0, 200):
            t = (200 - y)
            cx = sx + math.tan(ang) * t
            half = 2 + t * 0.09
            for x in range(int(cx - half), int(cx + half) + 1):
                if 0 <= x < W and (x + y) % 2 == 0:
                    pic.put(x, y, mix(pic.get(x, y), (200, 210, 170), 0.18))
    # two helicopters caught in the beams
    import sprites
    from canvas import MAGENTA
    for hx, hy, flip in ((36, 26, False), (262, 34, True)):
        heli = sprites.helicopter(0)
        if flip:
            heli = heli.mirrored()
        for yy in range(heli.h):
            for xx in range(heli.w):
                c = heli.px[yy][xx]
                if c != MAGENTA:
                    pic.put(hx + xx, hy + yy, mix((34, 34, 52), (120, 124, 140), sum(c) / 765.0))
    # hills, and the gun on the left one
    for x in range(W):
        top = int(ridge(x, 196, [(2, 6, 1), (5, 3, -1)]))
        for y in range(top, H):
            pic.put(x, y, (14, 16, 20) if y > top else (50, 44, 70))
    gun_base, barrel = sprites.base(), sprites.barrel()
    for src, gx, gy in ((barrel, 29, 150), (gun_base, 2, 170)):
        for yy in range(src.h):
            for xx in range(src.w):
                if src.px[yy][xx] != MAGENTA and gy + yy < 199:
                    pic.put(gx + xx, gy + yy, (14, 16, 20))
    # the title
    title = "SKARVO"
    scale = 8
    tw = font.text_width(title, scale) - font.GAP * scale
    x0 = (W - tw) // 2
    y0 = 96 - (font.ASCENT - font.CAP) * scale
    font.render_text(title, scale, (40, 20, 10), pic, x0 + 4, y0 + 4)
    font.render_text(title, scale, (196, 60, 24), pic, x0, y0)
    # light top half of every letter
    for y in range(96, 96 + 3 * scale):
        for x in range(x0, x0 + tw):
            if pic.get(x, y) == (196, 60, 24):
                pic.put(x, y, (250, 170, 48) if y < 96 + 2 * scale else (236, 116, 36))
    sub = "ANTI-AIRCRAFT DEFENCE"
    sw = font.text_width(sub, 2) - 2
    font.render_text(sub, 2, (190, 196, 210), pic, (W - sw) // 2, 150, shadow=(10, 10, 20))
    return pic
