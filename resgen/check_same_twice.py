#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""Runs the data generator twice, into two empty folders, and fails unless
both runs wrote the same files with the same bytes."""

import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(out):
    subprocess.run([sys.executable, os.path.join(HERE, "make_res.py"), "--out", out, "--sheet", "none"],
                   check=True, stdout=subprocess.DEVNULL)
    found = []
    for root, _, names in os.walk(out):
        for n in names:
            found.append(os.path.relpath(os.path.join(root, n), out))
    return sorted(found)


def main():
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        first, second = run(a), run(b)
        if first != second:
            print("the two runs wrote different files:", sorted(set(first) ^ set(second)))
            return 1
        if not first:
            print("the generator wrote nothing")
            return 1
        differ = [p for p in first if not filecmp.cmp(os.path.join(a, p), os.path.join(b, p), shallow=False)]
        for p in differ:
            print("differs between runs:", p)
        print("%d files compared, %d differ" % (len(first), len(differ)))
        return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
