#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""How much of a core the game takes, read from /proc: on the still menu and
in play, each over 5 s, in a window under Xvfb on a 1920 x 1080 desktop.

    /usr/bin/python3 tools/cpu_use.py build/skarvo [key ...]

Keys (xdotool names) are pressed once the window is up, before measuring:
`minus minus minus` measures the window at 1x instead of its largest factor.
Run from the folder that holds res/."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "support"))
from xvfb import start_xvfb  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(stat_path):
    with open(stat_path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def share_of_core(pid, seconds=5.0):
    """Per cent of a core taken by the whole process, and by its main thread
    alone (the rest is SDL's audio thread mixing the tunes)."""
    paths = ("/proc/%d/stat" % pid, "/proc/%d/task/%d/stat" % (pid, pid))
    before, start = [cpu_seconds(p) for p in paths], time.monotonic()
    time.sleep(seconds)
    after, spent = [cpu_seconds(p) for p in paths], time.monotonic() - start
    return [100.0 * (a - b) / spent for a, b in zip(after, before)]


def main():
    game_path, keys = sys.argv[1], sys.argv[2:]
    xvfb, os.environ["DISPLAY"] = start_xvfb()
    game = None
    try:
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        for _ in range(50):
            if subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        game = subprocess.Popen([game_path], env=env)
        window = None
        for _ in range(100):
            r = subprocess.run(["xdotool", "search", "--name", "^Skarvo$"], capture_output=True, text=True)
            if r.stdout.split():
                window = r.stdout.split()[0]
                break
            time.sleep(0.1)
        if not window:
            raise AssertionError("no window")
        for k in keys:
            subprocess.run(["xdotool", "key", "--window", window, k], check=True)
            time.sleep(0.3)
        geometry = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True,
                                  text=True).stdout.split("Geometry:")[1].split()[0]
        time.sleep(2.0)
        menu = share_of_core(game.pid)
        subprocess.run(["xdotool", "key", "--window", window, "Return"], check=True)
        time.sleep(2.0)
        play = share_of_core(game.pid)
        print("window %s: menu %.1f %% of a core (main thread %.1f %%), play %.1f %% (%.1f %%), 5 s each"
              % (geometry, menu[0], menu[1], play[0], play[1]))
    finally:
        if game is not None:
            game.kill()
            game.wait()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
