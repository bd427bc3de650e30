# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""Starts Xvfb for the window tests and the tools that need a display."""
import os
import subprocess


def start_xvfb(size="1920x1080x24", stderr=subprocess.DEVNULL):
    """An Xvfb on a free display, kept when its last client leaves: the
    server and its display name, once it takes clients."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", size,
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=stderr)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        raise AssertionError("Xvfb did not start")
    return xvfb, ":" + number
