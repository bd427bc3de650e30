"""The sprites: aircraft, parachuters, the gun and its gauge, the bomb, and
the burst and blood strips."""

import math

from canvas import Canvas, from_grid, MAGENTA, WHITE, CYAN, Rng, mix
from palette import PAL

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


# ------------------------------------------------------------------- bomber
BOMBER = """
.kk
.kSk
.kdSk
.kddSk..............kkk.........kkkk
.kdddSk............kSdDk......kkbBcck
.kSddSkkkkkkkkkkkkkkSSSkkkkkkkkbBBccck
kkkkkkkkSSSdddddddddddddddddddddbbBBBck
kdDDDDkSdddDDDDDDDDDDDDDDDDDdddddbbbbBBk
.kkkkkkSdddrRRddddddddddddddddddddbbbbBk
.......kSSdrRRdkkkkkkkkkkkkkkddddddbbbk
........kSSSSSSSSSksssssssssssSSSSSSSk
.........kkkkkkkkkkkkkkkkkkkkkkkkkkkk
....................ks2sk
....................kkkkk
"""


def bomber():
    return from_grid(BOMBER, PAL, 42)


# ---------------------------------------------------------------- parachuter
PARA_W = 13
P_OPEN = """
...kkkkkkk...
.kkwwWWWwwkk.
kwwwwWWWwwwwk
kwwwwWWWwwwWk
kwwwWWWWWwwWk
kWwwWWwWWwWWk
kWWwwWwWwwWWk
kkWWkWWWkWWkk
k.kk.kkk.kk.k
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
# (w / 2 - 2 for w = 10), which is where it turns.
SILAH = """
kkkkkk....
k4334k....
kkkkkk....
.k43k.....
.k32k.....
kkkkkk....
k2k2kk....
kkkkkk....
k2k2kk....
kkkkkk....
k2k2kk....
kkkkkk....
k2k2kk....
kkkkkk....
k2k2kk....
kkkkkk....
.kGgk.....
.kGgk.....
.kGgk.....
.kGgk.....
.kGOk.....
.kGOk.....
.kGOk.....
.kGOk.....
kkgOkk....
kGgOok....
kGgOok....
kGgOok....
kGgOok....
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
.........kGk..
........kGk...
.......kGk....
......kgk.....
....kkgkk.....
...kGgggOk....
..kGgggggOk...
.kkkkkkkkkkk..
ktTtTtTtTtTtk.
..kkkkkkkkkk..
"""


def barrel():
    return from_grid(SILAH, PAL, 10)


def target_cross():
    return from_grid(CROSS, PAL, 13)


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
    # turret: a dome round the barrel's foot at column 30
    _ellipse(pic, 30.5, 14.0, 11.5, 9.0, PAL["k"])
    _ellipse(pic, 30.5, 14.5, 10.5, 8.0, PAL["O"])
    _ellipse(pic, 28.5, 12.0, 6.5, 4.0, PAL["g"])
    _ellipse(pic, 27.0, 10.5, 3.0, 1.6, PAL["G"])
    for x in range(19, 43):
        pic.put(x, 20, PAL["k"])
        pic.put(x, 19, PAL["o"])
    # the barrel's slot
    for y in range(6, 12):
        pic.put(29, y, PAL["k"])
        pic.put(32, y, PAL["k"])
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
# Nose up (the bomb turns to its line of flight); only the four corners
# are the white key colour.
BOMB = """
!kkkkkk!
kk3333kk
k344432k
k3443321
k3443321
k3443321
kRRRRRRk
k3443321
k3443321
k2332211
kk2221kk
.kk22kk.
.k4kk4k.
k44kk44k
k4k..k4k
!kk..kk!
"""


def bomb():
    pal = dict(PAL)
    pal["."] = WHITE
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
FIRE_RAMP = ["F", "y", "Y", "e", "E"]
SMOKE_RAMP = ["h", "M", "m", "1"]


def _puff(pic, cx, cy, r, heat, smoke, x0, x1):
    """One round puff of fire and smoke between columns x0 and x1: hot
    in its centre, darker at its rim; heat 1 is white-hot, 0 cold smoke."""
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(max(x0, int(cx - r) - 1), min(x1, int(cx + r) + 2)):
            d = math.hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.1) / r
            if d > 1.0 or not 0 <= y < pic.h:
                continue
            t = d * (1.2 - heat) + (1.0 - heat) * 0.6
            if smoke > 0.5 and d > 0.55:
                ramp = SMOKE_RAMP
                t = (d - 0.55) / 0.45 * 0.8 + (smoke - 0.5)
            else:
                ramp = FIRE_RAMP
            i = min(len(ramp) - 1, max(0, int(t * len(ramp))))
            pic.put(x, y, PAL[ramp[i]])


def _burst(pic, x0, phase, seed, fw=51, fh=46, x1=None):
    """A burst in the frame from column x0: phase 0 is the first flash,
    1 the last wisp of smoke."""
    rng = Rng(seed)
    x1 = x0 + fw if x1 is None else x1
    cx, cy = x0 + fw / 2.0, fh / 2.0 - 1
    grow = min(1.0, phase * 2.6 + 0.15)
    heat = max(0.0, 1.0 - phase * 1.3)
    smoke = min(1.0, phase * 1.5)
    n = 5 + int(phase * 9)
    puffs = []
    for i in range(n):
        a = rng.uniform(0, 2 * math.pi)
        dist = rng.uniform(0, 14) * grow
        r = rng.uniform(5, 10) * (0.35 + grow * 0.8) * (1.0 - phase * 0.45)
        puffs.append((cx + math.cos(a) * dist, cy + math.sin(a) * dist * 0.8 - phase * 6, r))
    puffs.sort(key=lambda p: -p[2])
    for px, py, r in puffs:
        _puff(pic, px, py, r, heat * rng.uniform(0.7, 1.0), smoke, x0, x1)
    # sparks and debris fly outwards
    for i in range(int(6 + phase * 10)):
        a = rng.uniform(0, 2 * math.pi)
        dist = (6 + rng.uniform(0, 18)) * (0.3 + phase)
        sx = int(cx + math.cos(a) * dist)
        sy = int(cy + math.sin(a) * dist * 0.8 + phase * phase * 10)
        if x0 <= sx < x1 and 0 <= sy < fh:
            pic.put(sx, sy, PAL["y" if phase < 0.4 else ("E" if i % 2 else "k")])


def explosion_strip():
    """51 x 46 frames: eight frames of an aircraft's explosion from column
    0, and the bomb's burst, which walks the strip in steps of 127."""
    w, h = 940, 46
    pic = Canvas(w, h, MAGENTA)
    for k in range(8):
        _burst(pic, k * 51, k / 7.0, 100 + k)
    # past the aircraft's eight frames the strip is the bomb's alone: the
    # smoke of its fourth step, then a second blast as its load goes up
    _burst(pic, 408 - 27, 0.98, 207, x1=432)
    for m, phase in zip(range(4, 8), (0.05, 0.3, 0.6, 0.95)):
        _burst(pic, m * 127, phase, 300 + m)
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
    for k in range(n):
        x0 = k * fw
        core = max(0, 4 - k)
        for y in range(fh):
            for x in range(fw):
                if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= core:
                    pic.put(x0 + x, y, PAL["V"] if k < 3 else PAL["v"])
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
