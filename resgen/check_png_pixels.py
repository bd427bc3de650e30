#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""Fails unless every PNG the generator writes decodes (with PIL) to exactly
the pixels it was drawn with, paletted when it has at most 256 colours (the
game loads those fastest), RGB otherwise."""

import io
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

from PIL import Image   # noqa: E402

from canvas import Canvas   # noqa: E402
import make_res   # noqa: E402


def decoded(png):
    img = Image.open(io.BytesIO(png))
    return img.mode, [tuple(p) for p in img.convert("RGB").getdata()]


def main():
    wrong = 0
    pics = [(path, pic) for path, pic, _ in make_res.pictures() if path.endswith(".png")]
    # one picture with too many colours for a palette
    many = Canvas(300, 1)
    for x in range(300):
        many.put(x, 0, (x % 256, x // 256, 7))
    pics.append(("300 colours", many))
    for path, pic in pics:
        mode, got = decoded(pic.png())
        want = [tuple(c) for row in pic.px for c in row]
        want_mode = "P" if len(set(want)) <= 256 else "RGB"
        if got != want:
            print("%s: the file's pixels differ from the picture's" % path)
            wrong += 1
        elif mode != want_mode:
            print("%s: %s, not %s" % (path, mode, want_mode))
            wrong += 1
        else:
            print("%s: %s, same pixels" % (path, mode))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
