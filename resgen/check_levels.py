#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""Fails unless the siren, as the game decodes it, stays under the gun's
report: the loudest tenth of a second of each is measured (RMS, dBFS) and
the siren's must lie at least 2 dB below the report's. Prints both."""

import io
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import sfx   # noqa: E402


def samples(wav):
    """The left channel of a 16-bit WAV, and its rate."""
    w = wave.open(io.BytesIO(wav), "rb")
    raw = w.readframes(w.getnframes())
    values = struct.unpack("<%dh" % (len(raw) // 2), raw)
    return values[::w.getnchannels()], w.getframerate()


def loudest_tenth_db(wav):
    s, rate = samples(wav)
    win = rate // 10
    acc = best = sum(v * v for v in s[:win])
    for i in range(win, len(s)):
        acc += s[i] * s[i] - s[i - win] * s[i - win]
        best = max(best, acc)
    return 20 * math.log10(max(math.sqrt(best / float(win)), 1e-9) / 32768.0)


def main():
    with tempfile.TemporaryDirectory() as folder:
        mp3 = os.path.join(folder, "siren.mp3")
        with open(mp3, "wb") as f:
            f.write(sfx.siren_mp3())
        decoded = subprocess.run(["lame", "--quiet", "--decode", mp3, "-"],
                                 stdout=subprocess.PIPE, check=True).stdout
    siren = loudest_tenth_db(decoded)
    report = loudest_tenth_db(sfx.report())
    print("loudest 100 ms: siren %.1f dBFS, gun's report %.1f dBFS" % (siren, report))
    if siren > report - 2.0:
        print("the siren drowns the gun")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
