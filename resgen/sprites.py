# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The sprites: aircraft, parachuters, the gun and its gauge, the bomb, and
the burst and blood strips."""

import math

from canvas import Canvas, from_grid, MAGENTA, WHITE, CYAN, Rng, mix
from palette import PAL


def outlined(pic, colour=None, key=MAGENTA):
    """Adds a one-pixel outline round every filled shape: each transparent
    pixel next to a filled one (not diagonally) turns to the outline colour."""
    colour = colour or PAL["k"]
    out = Canvas(pic.w, pic.h)
    out.px = [list(r) for r in pic.px]
    for y in range(pic.h):
        for x in range(pic.w):
            if pic.px[y][x] != key:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < pic.w and 0 <= ny < pic.h and pic.px[ny][nx] not in (key, colour):
                    out.px[y][x] = colour
                    break
    return out

# ---------------------------------------------------------------- helicopter
# Facing right. Row 0 is left for the main rotor, the tail rotor turns on the
# fin; both are drawn per phase below.
HELI_W = 36
HELI_BODY = """
....................................
...................kk
..................kSSk
.kk.............kkSddSkkkk
kSdk...........kSdDDDDdSSSkk
kddk..........kSdDDDDDDddSbbkk
kSdkkkkkkkkkkkSddddddddddSbBBcck
kddSSSSSSSSSSSdddddddddddSbBBccck
kSkkkkkkkkkkkkSddrRRdddddddbbBBBBk
.kk..........kSdrRRRRddddddddbbbbSk
.............kSddrRRdddddddddddddSk
..............kSSSSSSSSSSSSSSSSSSk
...............kkkkkkkkkkkkkkkkkk
.................k2k.......k2k
...............k2k.......k2k.....k
.............k2222222222222222222k
"""

# main rotor on row 0: from column a to column b, hub at 19-20
HELI_ROTORS = [(1, 34), (8, 31), (14, 25)]
# the tail rotor, centred on the fin, as offsets from (1, 5)
HELI_TAIL = [
    [(0, -3), (0, -2), (0, 2), (0, 3)],
    [(-1, -2), (2, 1), (3, 2), (-2, -3)],
    [(-1, 1), (-2, 2), (2, -2), (3, -3)],
]


def helicopter(phase):
    pic = from_grid(HELI_BODY, PAL, HELI_W)
    a, b = HELI_ROTORS[phase]
    for x in range(a, b + 1):
        edge = x in (a, b)
        pic.put(x, 0, PAL["3"] if edge else PAL["2"])
    pic.put(19, 0, PAL["k"])
    pic.put(20, 0, PAL["k"])
    for dx, dy in HELI_TAIL[phase]:
        pic.put(1 + dx, 5 + dy, PAL["3"])
    pic.put(1, 5, PAL["k"])
    return pic


# Where the damaged helicopter burns and smokes: the engine behind the
# cockpit, and a hole in the tail boom, as (x, y, palette key).
HELI_FIRE = [(24, 3, "e"), (25, 3, "Y"), (23, 4, "E"), (26, 4, "e"),
             (8, 7, "k"), (9, 7, "E"), (10, 7, "k"), (17, 9, "k"), (18, 10, "E")]
# The smoke rising from the engine and drifting back (to the left), puff by
# puff as (x, y, radius, palette key); it stands only on the transparent
# pixels round the body.
HELI_SMOKE = [(23, 2, 1.6, "m"), (19, 2, 1.9, "M"), (15, 2, 1.9, "M"), (11, 2, 1.7, "h"),
              (7, 1, 1.4, "h"), (4, 2, 1.1, "M")]


def helicopter_damaged(phase):
    """The helicopter after its second hit: darkened and scorched, burning
    behind the cockpit, a hole in the tail boom and smoke trailing back over
    it. The same size and shape, so it takes the healthy one's place."""
    pic = helicopter(phase)
    soot = (18, 14, 14)
    for y in range(pic.h):
        for x in range(pic.w):
            c = pic.px[y][x]
            if c != MAGENTA:
                pic.px[y][x] = mix(c, soot, 0.55)
    for x, y, key in HELI_FIRE:
        pic.put(x, y, PAL[key])
    for cx, cy, r, key in HELI_SMOKE:
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                inside = (x - cx) ** 2 + (y - cy) ** 2 <= r * r
                if inside and 0 <= x < pic.w and 0 <= y < pic.h and pic.get(x, y) == MAGENTA:
                    pic.put(x, y, PAL[key])
    return pic


def helicopter_flash():
    """Drawn over a helicopter for a moment when a shell strikes it: its
    body (not the turning rotors) in the pale yellow of a burst's core."""
    body = from_grid(HELI_BODY, PAL, HELI_W)
    pic = Canvas(body.w, body.h, MAGENTA)
    for y in range(1, body.h):
        for x in range(body.w):
            if body.px[y][x] != MAGENTA:
                pic.px[y][x] = PAL["F"] if body.px[y][x] != PAL["k"] else PAL["y"]
    return pic


# ------------------------------------------------------------------- bomber
# Facing right: a twin-engined bomber seen from the side, tall fin, glazed
# nose, the near engine slung under the wing with its propeller a blur.
# Fills only; the outline is added round them.
BOMBER = """
..............................................
.SS...........................................
.dSS..........................................
.ddSS..............bB.........................
.dRdSS............SbBS...........bbBc.........
.dRRdSSSSSSSSSSSSSSSSSSSSSSSSSSSSbBBccS.......
.ddddddddddddddddddddddddddddddddddbbBBccS....
..DDDddddddddddddddddddddddddddddddbbbBBcc....
...DDDDDDdddd1111111111111111ddddddbbbbBBc....
........DddrRRdd22222222222SSdddddddddbbbB....
.........DdRRRdddDDSSSSSSSSSS3dDDDDDDDDDD.....
...........DDDDDDDsSSSSSSSSSS34...............
..................sssssssssss.4...............
.............................4................
..............................................
"""


def bomber():
    return outlined(from_grid(BOMBER, PAL, 46))


# ---------------------------------------------------------------- parachuter
PARA_W = 13
P_OPEN = """
...kkkkkkk...
.kkwwuwwuwkk.
kwwuwwuwwuwwk
kwuwwuwwuwwuk
kwuwwuwwuwwuk
kWuWWuWWuWWuk
kWuWWuWWuWWuk
kkWkkWkkWkkWk
k.kk.kk.kk..k
k...........k
.k.........k.
..k.......k..
...k.....k...
....kkkkk....
....kOOOk....
....knnnk....
...kOkkkOk...
...kOOOOOk...
....kOOOk....
....kOgOk....
....ktttk....
....kOkOk....
....kOkOk....
....kokok....
....kk.kk....
"""

P_CLOSE = """
.............
.....kk......
....kwWk.....
....kwWk.....
.....kwWk....
.....kwWk....
....kwWk.....
....kWwk.....
.....kWk.....
.....kk......
.....k.k.....
....k...k....
...k.....k...
...kkkkkkk...
...kOkOOOk...
....knnnk....
...kOkkkOk...
...kOOOOOk...
....kOOOk....
....kOgOk....
....ktttk....
...kOk.kOk...
...kOk.kOk...
..kok...kok..
..kk.....kk..
"""

P_GROUND = """
.............
.............
.............
.............
.............
.............
.............
.............
.............
.............
.............
.............
.............
.....kkk.....
....kOOOk....
....knnnk....
...kOkkkOk.k.
...kOOOOOkk..
..kOkOOOkk...
..kOkOgOkOk..
..kn.tttk.nk.
....kOkOk....
....kOkOk....
....kokok....
...kkk.kkk...
"""


def parachuter_open():
    return from_grid(P_OPEN, PAL, PARA_W)


def parachuter_closed():
    return from_grid(P_CLOSE, PAL, PARA_W)


def parachuter_ground():
    return from_grid(P_GROUND, PAL, PARA_W)


# ------------------------------------------------------------------ the gun
# The barrel, pointing up: 30 rows, the tube centred on column 3
# (w / 2 - 2 for w = 10), which is where it turns. Plain bands of colour,
# since the barrel is turned pixel by pixel every frame.
SILAH = """
k2332k....
k3443k....
kk22kk....
.k43k.....
.k43k.....
.k32k.....
.k32k.....
kk21kk....
k2332k....
kk21kk....
.k32k.....
.k32k.....
.k32k.....
.k32k.....
.k32k.....
.k43k.....
.k43k.....
.k43k.....
.k32k.....
.k32k.....
k3432k....
k3432k....
k2321k....
k3432k....
k3432k....
k2321k....
k3432k....
k3432k....
k2321k....
kkkkkk....
"""

CROSS = """
.....kkk.....
.....kRk.....
.....kRk.....
.............
.............
kkk.......kkk
kRR...R...RRk
kkk.......kkk
.............
.............
.....kRk.....
.....kRk.....
.....kkk.....
"""

MINI_SILAH = """
..........kk..
.........k4k..
........k4k...
.......k3k....
......k3k.....
....kk3kk.....
...k43332k....
..k4333321k...
.kkkkkkkkkkk..
ktTtTtTtTtTtk.
..kkkkkkkkkk..
"""


def barrel():
    return from_grid(SILAH, PAL, 10)


def target_cross():
    """The red marks in their dark outline, ringed once more in pale grey: the
    dark edge shows on a light sky, the pale one on the dark red storm, so
    the cross stands out wherever it is aimed. A pixel of margin all round
    holds the pale ring; the picture stays centred on the aim point."""
    marks = from_grid(CROSS, PAL, 13)
    framed = Canvas(marks.w + 2, marks.h + 2, MAGENTA)
    framed.blit(marks, 1, 1)
    return outlined(framed, PAL["4"])


def mini_silah():
    return from_grid(MINI_SILAH, PAL, 14)


def _ellipse(pic, cx, cy, rx, ry, colour):
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                pic.put(x, y, colour)


def _sandbag(pic, x, y, w=11, h=6):
    """One sandbag: dark rim, sand body, light top."""
    _ellipse(pic, x + w / 2.0, y + h / 2.0, w / 2.0, h / 2.0, PAL["k"])
    _ellipse(pic, x + w / 2.0, y + h / 2.0, w / 2.0 - 1, h / 2.0 - 1, PAL["T"])
    _ellipse(pic, x + w / 2.0 - 0.5, y + h / 2.0 - 0.8, w / 2.0 - 2, h / 2.0 - 1.6, PAL["u"])
    pic.put(x + 3, y + 1, PAL["U"])
    pic.put(x + 4, y + 1, PAL["U"])


def base():
    """The gun's emplacement, 80 x 31: the turret ring under the barrel's
    foot 30 columns from the left, on a steel deck inside a sandbag wall,
    with an ammunition crate on the right."""
    w, h = 80, 31
    pic = Canvas(w, h, MAGENTA)
    # steel deck
    for y in range(14, 22):
        inset = max(0, 21 - y) // 2
        for x in range(4 + inset, 60 - inset):
            pic.put(x, y, PAL["2"] if y > 14 else PAL["3"])
    for x in range(4, 60):
        pic.put(x, 21, PAL["1"])
    # ammunition crate on the right
    for y in range(9, 24):
        for x in range(58, 78):
            edge = y in (9, 23) or x in (58, 77)
            pic.put(x, y, PAL["k"] if edge else (PAL["t"] if (y - 9) % 5 == 0 else PAL["T"]))
    for x in range(60, 76, 5):
        pic.put(x, 11, PAL["u"])
    for x in range(59, 77):
        pic.put(x, 10, PAL["u"])
    # turret: a steel dome round the barrel's foot at column 30, with a
    # hatch ring and a shadowed rim
    _ellipse(pic, 30.5, 14.0, 11.5, 9.0, PAL["k"])
    _ellipse(pic, 30.5, 14.5, 10.5, 8.0, PAL["1"])
    _ellipse(pic, 30.0, 13.5, 9.5, 7.0, PAL["2"])
    _ellipse(pic, 28.5, 11.5, 6.5, 4.2, PAL["3"])
    _ellipse(pic, 27.0, 10.0, 3.0, 1.6, PAL["4"])
    for x, y in ((22, 16), (26, 18), (31, 19), (36, 18), (40, 16)):
        pic.put(x, y, PAL["k"])
    for x in range(19, 43):
        pic.put(x, 20, PAL["k"])
        pic.put(x, 19, PAL["1"])
    # sandbag wall along the front
    for i, x in enumerate(range(-4, 80, 10)):
        _sandbag(pic, x, 19)
    for x in range(1, 80, 10):
        _sandbag(pic, x, 24)
    for x in range(-4, 80, 10):
        _sandbag(pic, x, 28)
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        pic.put(x, y, MAGENTA)
    return pic


def gauge():
    """The heat gauge, 75 x 6, drawn behind the heat bar: a dark trough with
    a tick every five heat units and the red lock zone at its end."""
    w, h = 75, 6
    pic = Canvas(w, h, PAL["k"])
    for x in range(w):
        pic.put(x, 0, PAL["2"])
        pic.put(x, h - 1, PAL["1"])
        for y in range(1, h - 1):
            pic.put(x, y, PAL["s"] if x < 72 else PAL["r"])
    for unit in range(5, 25, 5):
        x = unit * 3
        for y in range(1, h - 1):
            pic.put(x, y, PAL["2"])
    return pic


# ---------------------------------------------------------------- the bomb
# Nose up (the bomb is turned to its line of flight). White is its key in
# the file, but the game turns the bomb without a key, so every pixel of
# the 8 x 16 box is drawn: the bomb fills its box, dark outline included,
# and only the four corners are white, glints on the nose and fins.
BOMB = """
!kkkkkk!
kk3443kk
k344432k
k344432k
k344432k
kRRRRRRk
k344432k
k344432k
k233321k
kk2332kk
kk2221kk
kkk22kkk
k3kkkk3k
k34kk43k
k34kk43k
!kkkkkk!
"""


def bomb():
    pal = dict(PAL)
    pal["!"] = WHITE
    return from_grid(BOMB, pal, 8)


# ------------------------------------------------------------ flak burst
FLAK = [
"""
........
........
........
...FF...
...FF...
........
........
........
""", """
........
........
...yy...
..yFFy..
..yFFy..
...yy...
........
........
""", """
........
...y....
..yFFy..
.yFFFFY.
..YFFy..
...Yy...
....Y...
........
""", """
..Y..Y..
.YyyyY..
.yFFFyY.
YyFFFFy.
.yFFFyY.
.YyyyeY.
..Y.e...
........
""", """
.e.YY.e.
..YyyY..
.YyMMyY.
eYM..MYe
.YM..MY.
..YMMYe.
.e.YY...
........
""", """
..M..M..
.MhhhM..
.hMmmhM.
MhmmmmhM
.hmmmmM.
.MhmmhM.
..M.M...
........
""", """
........
..m.m...
.mMMMm..
.MmmmM..
..MmMm..
.m..m...
........
........
""", """
........
........
..m..m..
...m....
.m...m..
....m...
........
........
""",
]


def flak_strip():
    pic = Canvas(64, 8, MAGENTA)
    for i, grid in enumerate(FLAK):
        pic.blit(from_grid(grid, PAL, 8), i * 8, 0)
    return pic


# --------------------------------------------------------- big explosions
FIRE = [("F", 0.86), ("y", 0.70), ("Y", 0.52), ("e", 0.34), ("E", 0.20)]
SMOKE = [("h", 0.66), ("M", 0.42), ("m", -99.0)]


class ValueNoise(object):
    """Smooth noise from a lattice of random values, the same every run."""

    def __init__(self, seed, cell=6.0, size=64):
        rng = Rng(seed)
        self.size = size
        self.cell = cell
        self.v = [[rng.uniform(-1, 1) for _ in range(size)] for _ in range(size)]

    def at(self, x, y):
        fx, fy = x / self.cell, y / self.cell
        ix, iy = int(math.floor(fx)), int(math.floor(fy))
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        n = self.size
        a = self.v[iy % n][ix % n]
        b = self.v[iy % n][(ix + 1) % n]
        c = self.v[(iy + 1) % n][ix % n]
        d = self.v[(iy + 1) % n][(ix + 1) % n]
        return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty


# radius, heat and rise of each of the eight stages of a burst
STAGES = [(7, 1.00, 0), (13, 0.97, 0), (16, 0.85, 1), (17, 0.66, 1),
          (18, 0.45, 2), (17, 0.24, 3), (16, 0.10, 4), (14, 0.0, 5)]


def _fireball(pic, cx, cy, stage, seed, x_min, x_max, fh=46):
    """One stage of a burst centred on (cx, cy), drawn only between columns
    x_min and x_max: a ragged ball of fire that cools from its rim into
    smoke, rises and thins out, with sparks and debris."""
    radius, heat, rise = STAGES[stage]
    noise = ValueNoise(seed)
    fine = ValueNoise(seed + 1, cell=2.5)
    cy -= rise
    thin = max(0.0, (stage - 5) / 2.0) * 0.8
    for y in range(1, fh - 1):             # the window's edge rows stay clear
        for x in range(max(0, x_min), x_max):
            dx, dy = x + 0.5 - cx, (y + 0.5 - cy) * 1.08
            r = math.hypot(dx, dy)
            edge = radius * (1.0 + 0.24 * noise.at(x * 1.0, y * 1.0))
            if r > edge:
                continue
            t = r / edge
            dither = (BAYER[y % 4][x % 4] / 16.0 - 0.47) * 0.10
            if thin and fine.at(x, y) + 0.35 < thin * 1.1 - (1 - t) * 0.3:
                continue                      # late smoke breaks up
            temp = heat * (1.0 - t ** 1.6) * 1.15 + 0.12 * fine.at(x, y) + dither
            colour = None
            for name, level in FIRE:
                if temp > level:
                    colour = name
                    break
            if colour is None:
                shade = 1.0 - t + 0.25 * fine.at(x + 40, y) + dither - stage * 0.04
                for name, level in SMOKE:
                    if shade > level:
                        colour = name
                        break
            if 0 <= x < pic.w:
                pic.put(x, y, PAL[colour])
    rng = Rng(seed + 7)
    if 1 <= stage <= 5:
        for i in range(10 + stage * 3):
            a = rng.uniform(0, 2 * math.pi)
            d = radius * rng.uniform(0.9, 1.5)
            sx = int(cx + math.cos(a) * d)
            sy = int(cy + math.sin(a) * d * 0.9 + stage * stage * 0.4)
            if x_min <= sx < x_max and 1 <= sy < fh - 1:
                pic.put(sx, sy, PAL["y" if stage < 3 else "e" if i % 3 else "k"])


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def explosion_strip():
    """51 x 46 frames. The eight frames of an aircraft's explosion stand
    from column 0. The bomb's burst walks the strip in steps of 127: its
    first four steps fall on the aircraft's frames (flash, fire, smoke, the
    last wisps, which a patch past the eighth frame completes), and past
    them the strip is the bomb's own, a second blast as its load goes up."""
    w, h = 940, 46
    pic = Canvas(w, h, MAGENTA)
    for k in range(8):
        cx = k * 51 + 25.5
        _fireball(pic, cx, 23, k, 100 + k, k * 51 + 1, k * 51 + 50)
    _fireball(pic, 408 + 2, 23, 7, 207, 408, 431)
    for m, stage in zip(range(4, 8), (1, 3, 5, 7)):
        _fireball(pic, m * 127 + 25.5, 23, stage, 300 + m, m * 127 + 1, m * 127 + 50)
    return pic


# ------------------------------------------------------------------ blood
def blood_strip():
    """Seven 23 x 24 frames on cyan: a spray of blood that bursts from the
    man and falls away."""
    fw, fh, n = 23, 24, 7
    pic = Canvas(fw * n, fh, CYAN)
    rng = Rng(77)
    drops = []
    for i in range(26):
        a = rng.uniform(0, 2 * math.pi)
        speed = rng.uniform(1.2, 3.4)
        drops.append((math.cos(a) * speed, math.sin(a) * speed - 1.0, rng.randint(0, 2)))
    cx, cy = 11.0, 11.0
    splash = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.6, 1.4)) for _ in range(9)]
    for k in range(n):
        x0 = k * fw
        # the splash at the wound: a ragged star that shrinks as it runs
        core = max(0.0, 4.5 - k * 1.1)
        for y in range(fh):
            for x in range(fw):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                r = math.hypot(dx, dy)
                a = math.atan2(dy, dx)
                reach = core * (0.6 + 0.5 * max(math.cos(a - sa) ** 8 * sl for sa, sl in splash))
                if r <= reach:
                    pic.put(x0 + x, y, PAL["x"] if r < reach * 0.45 and k < 2 else PAL["V"] if k < 3 else PAL["v"])
        t = k + 0.6
        for vx, vy, size in drops:
            px = cx + vx * t
            py = cy + vy * t + 0.35 * t * t
            colour = PAL["x"] if k < 2 else PAL["V"] if k < 5 else PAL["v"]
            for dy in range(size + 1 if k < 5 else 1):
                ix, iy = int(px), int(py) + dy
                if 0 <= ix < fw and 0 <= iy < fh:
                    pic.put(x0 + ix, iy, colour)
    return pic
