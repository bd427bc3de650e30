#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The real program started the ways launchers and terminals start it, under
Xvfb: with standard input, output and error closed and no sound device, it
shows the menu and SIGTERM ends it within a second; with its output into a
pipe closed at once (skarvo 2>&1 | head -c 10) it plays on, and a hang-up
quits it with status 0; started from / it finds its data; a copy of it with
no data anywhere says so in one line, naming the folders it tried.

    e2e_process.py [LAUNCHER...] GAME"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_install  # noqa: E402
import e2e_window as window_test  # noqa: E402
import x_screen  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

ROOT = window_test.ROOT
GAME = sys.argv[1:-1] + [os.path.abspath(sys.argv[-1])]
OUT = os.path.join(ROOT, "out", "e2e-process")
MENU = Image.open(os.path.join(ROOT, "res", "gfx", "menu.jpg")).convert("RGB")


def environment(display):
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("SDL_AUDIODRIVER", None)
    if e2e_install.has_sound_device():  # a driver that is not there stands in for no device
        env["SDL_AUDIODRIVER"] = "no-such-driver"
    return env


def shows_the_menu(game, display, name):
    """Waits for the window, then checks that it shows the menu at 2x."""
    window = x_screen.game_window(game)
    time.sleep(1.0)
    x, y, w, h = window_test.geometry(window)
    shot = x_screen.grab(display, (x, y, x + w, y + h))
    shot.save(os.path.join(OUT, name + ".png"))
    menu = window_test.game_picture(shot, 0, 0, w // 320)
    if window_test.mean_difference(menu, MENU, (0, 0, 320, 55)) >= 6:
        raise AssertionError(name + ": the menu is not shown")
    return window


def ends(game, sig, within, name):
    game.send_signal(sig)
    try:
        status = game.wait(timeout=within)
    except subprocess.TimeoutExpired:
        raise AssertionError("%s: still running %g s after signal %d" % (name, within, sig))
    if status != 0:
        raise AssertionError("%s: status %d after signal %d" % (name, status, sig))


def closed_descriptors(display):
    # The shell closes standard error (as some launchers do), or all three,
    # then becomes the game. The display's connection would take the first
    # number free.
    for closing in ("2>&-", "<&- >&- 2>&-"):
        game = subprocess.Popen(["sh", "-c", 'exec "$@" ' + closing, "sh"] + GAME, cwd=ROOT,
                                env=environment(display))
        try:
            shows_the_menu(game, display, "1-closed-" + str(closing.count("&-")))
            ends(game, signal.SIGTERM, 1, "started with " + closing)
            print("started with %s, no sound device: the menu shown, SIGTERM ended it at once" % closing,
                  flush=True)
        finally:
            if game.poll() is None:
                game.kill()


def closed_pipe_then_hang_up(display):
    game = subprocess.Popen(GAME, cwd=ROOT, env=environment(display), stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    game.stdout.close()  # every line the game writes goes into a closed pipe
    try:
        window = shows_the_menu(game, display, "2-closed-pipe")
        window_test.key("Return", window)  # plays on
        time.sleep(0.5)
        if game.poll() is not None:
            raise AssertionError("the game ended on its closed output with status %d" % game.returncode)
        ends(game, signal.SIGHUP, 2, "hang-up")
        print("output into a closed pipe: played on; SIGHUP quit with status 0", flush=True)
    finally:
        if game.poll() is None:
            game.kill()


def from_the_root(display):
    game = subprocess.Popen(GAME, cwd="/", env=environment(display), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        window = shows_the_menu(game, display, "3-from-root")
        window_test.key("Escape", window)
        if game.wait(timeout=5) != 0:
            raise AssertionError("status %d" % game.returncode)
        print("started from /: found its data, showed the menu, quit with status 0", flush=True)
    finally:
        if game.poll() is None:
            game.kill()


def no_data_anywhere():
    with tempfile.TemporaryDirectory() as elsewhere:
        copy = os.path.join(elsewhere, "skarvo")
        shutil.copy(GAME[-1], copy)
        r = subprocess.run(GAME[:-1] + [copy], cwd=elsewhere, capture_output=True, text=True, timeout=30,
                           env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
        real = os.path.realpath(elsewhere)
        installed = os.path.normpath(os.path.join(real, "..", "..", "share", "games", "skarvo"))
        if r.returncode != 1:
            raise AssertionError("status %d" % r.returncode)
        if r.stdout != "":
            raise AssertionError(r.stdout)
        if r.stderr != "No game data: res/ is in none of these folders: %s, %s\n" % (real, installed):
            raise AssertionError(r.stderr)
        print("no data anywhere: status 1 and one line:", r.stderr.strip(), flush=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    xvfb, display = start_xvfb("1024x768x24")
    os.environ["DISPLAY"] = display  # for xdotool
    try:
        closed_descriptors(display)
        closed_pipe_then_hang_up(display)
        from_the_root(display)
    finally:
        xvfb.terminate()
        xvfb.wait()
    no_data_anywhere()


if __name__ == "__main__":
    main()
