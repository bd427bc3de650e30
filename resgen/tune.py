# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The menu tune, written as note data, with instruments synthesised here,
saved as a FastTracker 2 module (XM).

Six channels: a pulse lead, its echo three rows later, a driving bass in
octaves, chord arpeggios, kick and snare, hi-hat. A minor, 150 BPM, six
patterns of four bars; the order loops back past the intro."""

import math
import struct

from canvas import Rng

# The instruments are sampled so that C-4 sounds when the sample plays at
# four times the module's base rate (relative note +24).
SAMPLE_RATE = 8363 * 4
CYCLE = 128          # samples in one wave cycle at C-4
SPEED = 6            # ticks per row
BPM = 150
ROWS = 64

NOTE_NAMES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7,
              "G#": 8, "A": 9, "A#": 10, "B": 11}
KEY_OFF = 97


def note(name):
    """'A4' -> the module's note number (C-0 is 1)."""
    pitch, octave = name[:-1], int(name[-1])
    return 1 + 12 * octave + NOTE_NAMES[pitch]


# ---------------------------------------------------------------- instruments
class Instrument(object):
    def __init__(self, name, samples, loop=None, volume=64, envelope=None, pan=128,
                 vibrato=(0, 0, 0, 0), finetune=0):
        self.name = name
        self.samples = samples            # floats in -1..1
        self.loop = loop                  # (start, length) in samples, or None
        self.volume = volume
        self.envelope = envelope          # [(tick, 0..64)]
        self.pan = pan
        self.vibrato = vibrato            # type, sweep, depth, rate
        self.finetune = finetune


def _cycle(fn, harmonics=None):
    return [fn(i / float(CYCLE)) for i in range(CYCLE)]


def pulse(duty, smooth=0.0):
    def fn(p):
        return 0.8 if p < duty else -0.8
    return _cycle(fn)


def triangle():
    return _cycle(lambda p: 0.9 * (4 * p - 1 if p < 0.5 else 3 - 4 * p))


def kick():
    n = int(SAMPLE_RATE * 0.28)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / float(SAMPLE_RATE)
        ph += (160.0 * math.exp(-t * 28) + 48.0) / SAMPLE_RATE
        out.append(math.sin(2 * math.pi * ph) * math.exp(-t * 9.0) * 0.95)
    return out


def snare():
    n = int(SAMPLE_RATE * 0.22)
    rng = Rng(21)
    out = []
    ph = 0.0
    level = 0.0
    for i in range(n):
        t = i / float(SAMPLE_RATE)
        if i % 3 == 0:                      # chip noise holds each value a little
            level = rng.uniform(-1, 1)
        ph += 190.0 / SAMPLE_RATE
        tone = math.sin(2 * math.pi * ph) * math.exp(-t * 30)
        out.append((level * 0.7 * math.exp(-t * 16) + tone * 0.6) * 0.9)
    return out


def hat():
    n = int(SAMPLE_RATE * 0.06)
    rng = Rng(33)
    out = []
    prev = 0.0
    for i in range(n):
        t = i / float(SAMPLE_RATE)
        v = rng.uniform(-1, 1)
        out.append((v - prev) * 0.5 * math.exp(-t * 60))   # bright: differenced noise
        prev = v
    return out


def instruments():
    lead_env = [(0, 0), (1, 64), (8, 46), (36, 34), (120, 16), (200, 0)]
    lead = Instrument("pulse lead", pulse(0.25), loop=(0, CYCLE), volume=52, envelope=lead_env,
                      pan=0x68, vibrato=(0, 40, 3, 10), finetune=3)
    echo = Instrument("lead echo", pulse(0.25), loop=(0, CYCLE), volume=52, envelope=lead_env,
                      pan=0xC8, vibrato=(0, 40, 3, 10), finetune=3)
    bass = Instrument("octave bass", triangle(), loop=(0, CYCLE), volume=64,
                      envelope=[(0, 0), (1, 64), (6, 44), (12, 30), (40, 0)], finetune=3)
    arp = Instrument("chord arp", pulse(0.125), loop=(0, CYCLE), volume=34, pan=0xA8,
                     envelope=[(0, 0), (1, 64), (10, 34), (24, 10), (40, 0)], finetune=3)
    bd = Instrument("kick", kick(), volume=64)
    sd = Instrument("snare", snare(), volume=50, pan=0x90)
    hh = Instrument("hat", hat(), volume=30, pan=0x98)
    return [lead, bass, arp, bd, sd, hh, echo]


LEAD, BASS, ARP, KICK, SNARE, HAT, ECHO = 1, 2, 3, 4, 5, 6, 7

# --------------------------------------------------------------------- music
# Chords a bar each: root for the bass, and the arpeggio's (third, fifth)
# steps above the root as the arpeggio effect's two nibbles.
CHORDS = {
    "Am": ("A", 0x37), "F": ("F", 0x47), "C": ("C", 0x47), "G": ("G", 0x47),
    "E": ("E", 0x47), "Dm": ("D", 0x37),
}

SECTIONS = {
    "intro": ["Am", "F", "C", "G"],
    "A1": ["Am", "F", "C", "G"],
    "A2": ["Am", "F", "G", "E"],
    "B": ["F", "G", "Am", "Am"],
    "C": ["Dm", "E", "Am", "E"],
    "A3": ["Am", "F", "G", "E"],
}

# The lead, as (note, rows) per bar; '-' is a rest.
MELODY = {
    "intro": [],
    "A1": [
        [("E5", 4), ("D5", 2), ("C5", 2), ("D5", 4), ("E5", 4)],
        [("F5", 6), ("E5", 2), ("C5", 4), ("A4", 4)],
        [("G5", 4), ("E5", 2), ("C5", 2), ("E5", 4), ("G5", 4)],
        [("D5", 8), ("B4", 4), ("G4", 4)],
    ],
    "A2": [
        [("E5", 4), ("D5", 2), ("C5", 2), ("D5", 4), ("E5", 4)],
        [("F5", 4), ("G5", 2), ("A5", 2), ("G5", 4), ("F5", 4)],
        [("E5", 4), ("D5", 4), ("B4", 4), ("D5", 4)],
        [("E5", 8), ("D5", 2), ("C5", 2), ("B4", 4)],
    ],
    "B": [
        [("A5", 4), ("G5", 2), ("F5", 2), ("E5", 4), ("C5", 4)],
        [("D5", 4), ("E5", 2), ("F5", 2), ("G5", 8)],
        [("E5", 4), ("C5", 4), ("A4", 4), ("C5", 4)],
        [("B4", 2), ("C5", 2), ("D5", 4), ("E5", 8)],
    ],
    "C": [
        [("F5", 4), ("E5", 2), ("D5", 2), ("A5", 8)],
        [("G#5", 4), ("F5", 2), ("E5", 2), ("B4", 8)],
        [("C6", 4), ("B5", 2), ("A5", 2), ("E5", 4), ("C5", 4)],
        [("B4", 4), ("D5", 4), ("G#5", 4), ("B5", 4)],
    ],
    "A3": [
        [("A5", 2), ("-", 2), ("E5", 2), ("A5", 2), ("G5", 4), ("E5", 4)],
        [("F5", 4), ("A5", 4), ("C6", 4), ("A5", 4)],
        [("G5", 4), ("D5", 4), ("B4", 4), ("G5", 4)],
        [("E5", 4), ("G#5", 4), ("B5", 4), ("E6", 4)],
    ],
}

ORDER = ["intro", "A1", "A2", "B", "C", "A3"]
RESTART = 1

KICKS = {0, 6, 8, 10}
SNARES = {4, 12}


def _cell(n=None, ins=None, vol=None, fx=None, param=None):
    return [n, ins, vol, fx, param]


def pattern(section):
    chans = 6
    rows = [[_cell() for _ in range(chans)] for _ in range(ROWS)]
    # lead and its echo
    r = 0
    for bar in MELODY[section]:
        for name, length in bar:
            if name != "-":
                rows[r][0] = _cell(note(name), LEAD, 0x10 + 56)
                if r + 3 < ROWS:
                    rows[r + 3][5] = _cell(note(name), ECHO, 0x10 + 18)
            else:
                rows[r][0] = _cell(KEY_OFF)
            r += length
    for b, chord in enumerate(SECTIONS[section]):
        root, arp = CHORDS[chord]
        base = b * 16
        # bass: eighth notes, root and its octave
        for k in range(8):
            octave = 2 if k % 2 == 0 else 3
            rows[base + 2 * k][1] = _cell(note(root + str(octave)), BASS, 0x10 + 44)
        # arpeggio on the beat, off-beat pushes in the fourth beat
        for k in (0, 4, 8, 11, 14):
            rows[base + k][2] = _cell(note(root + "4"), ARP, 0x10 + 40, 0x0, arp)
            for j in range(1, 3):
                if base + k + j < ROWS and (k + j) not in (4, 8, 11, 14):
                    rows[base + k + j][2] = _cell(None, None, None, 0x0, arp)
        # drums
        for k in range(16):
            if k in KICKS:
                rows[base + k][3] = _cell(note("C4"), KICK, 0x10 + 64)
            elif k in SNARES:
                rows[base + k][3] = _cell(note("C4"), SNARE, 0x10 + 56)
            if section != "intro" or b >= 2:
                if k % 2 == 0:
                    rows[base + k][4] = _cell(note("C4"), HAT, 0x10 + (40 if k % 4 == 2 else 24))
        if section == "intro" and b == 3:
            for k in (12, 13, 14, 15):
                rows[base + k][3] = _cell(note("C4"), SNARE, 0x10 + 30 + 8 * (k - 12))
    return rows


def _pack_pattern(rows):
    data = bytearray()
    for row in rows:
        for n, ins, vol, fx, param in row:
            fields = [n, ins, vol, fx, param]
            if all(f is None for f in fields):
                data.append(0x80)
                continue
            mask = 0x80
            for bit, f in enumerate(fields):
                if f is not None:
                    mask |= 1 << bit
            data.append(mask)
            for f in fields:
                if f is not None:
                    data.append(f)
    return struct.pack("<IBHH", 9, 0, len(rows), len(data)) + bytes(data)


def _name(s, n):
    b = s.encode("ascii")[:n]
    return b + b"\0" * (n - len(b))


def _sample_bytes(values):
    """16-bit samples, delta-encoded as the format keeps them."""
    out = bytearray()
    prev = 0
    for v in values:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        d = (s - prev) & 0xffff
        out.extend(struct.pack("<H", d))
        prev = s
    return bytes(out)


def _instrument(ins):
    env = ins.envelope or []
    points = bytearray()
    for i in range(12):
        x, y = env[i] if i < len(env) else (0, 0)
        points.extend(struct.pack("<HH", x, y))
    head = bytearray()
    head += _name(ins.name, 22)
    head += struct.pack("<BH", 0, 1)
    head += struct.pack("<I", 40)
    head += bytes(96)                              # every note plays sample 0
    head += bytes(points)
    head += bytes(48)                              # no panning envelope
    head += struct.pack("<BB", len(env), 0)
    head += struct.pack("<BBBBBB", 0, 0, 0, 0, 0, 0)
    head += struct.pack("<BB", 1 if env else 0, 0)
    vt, vs, vd, vr = ins.vibrato
    head += struct.pack("<BBBB", vt, vs, vd, vr)
    head += struct.pack("<H", 0x400)               # fade-out after a key-off
    head += bytes(22)
    header = struct.pack("<I", 4 + len(head)) + bytes(head)
    data = _sample_bytes(ins.samples)
    if ins.loop:
        start, length = ins.loop
        loop = (start * 2, length * 2, 1)
    else:
        loop = (0, 0, 0)
    sample_header = struct.pack("<IIIBbBBbB", len(data), loop[0], loop[1], ins.volume,
                                ins.finetune, loop[2] | 0x10, ins.pan, 24, 0)
    sample_header += _name(ins.name, 22)
    return header + sample_header + data


def xm_bytes():
    patterns = [pattern(s) for s in ORDER]
    inss = instruments()
    order = list(range(len(ORDER)))
    head = bytearray()
    head += b"Extended Module: "
    head += _name("Skarvo - Air Raid", 20)
    head += b"\x1a"
    head += _name("Skarvo resgen", 20)
    head += struct.pack("<H", 0x0104)
    body = struct.pack("<HHHHHHHH", len(order), RESTART, 6, len(patterns), len(inss), 1, SPEED, BPM)
    body += bytes(order) + bytes(256 - len(order))
    head += struct.pack("<I", 4 + len(body)) + body
    for p in patterns:
        head += _pack_pattern(p)
    for ins in inss:
        head += _instrument(ins)
    return bytes(head)


def length_seconds():
    return len(ORDER) * ROWS * SPEED * 2.5 / BPM
