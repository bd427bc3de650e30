#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The game installed into a temporary prefix, as a packager would install
it: the menu entry and the AppStream file pass their validators, the icons
are there at every size, and the entry's command, started from another
folder on a desktop without a sound device, shows the menu at 4x, says in
one line (and nothing more) that it plays silently, and quits on Escape.

    e2e_install.py BUILD                 installs BUILD into a temporary prefix
    e2e_install.py --installed PREFIX    the game as already installed there
                                         (/usr, from the Debian package)"""
import configparser
import glob
import os
import subprocess
import sys
import tempfile
import time

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_window as window_test  # noqa: E402
import x_screen  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

ROOT = window_test.ROOT
OUT = os.path.join(ROOT, "out", "e2e-install")


def check_files(prefix):
    share = os.path.join(prefix, "share")
    entry = os.path.join(share, "applications", "org.skarvo.skarvo.desktop")
    subprocess.run(["desktop-file-validate", entry], check=True)
    subprocess.run(["appstreamcli", "validate", "--no-net",
                    os.path.join(share, "metainfo", "org.skarvo.skarvo.metainfo.xml")], check=True)
    for size in (16, 32, 48, 64, 128, 256):
        icon = Image.open(os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps", "skarvo.png"))
        if not (icon.size == (size, size) and icon.mode == "RGBA"):
            raise AssertionError((size, icon.size, icon.mode))
    if not os.path.isfile(os.path.join(share, "games", "skarvo", "res", "gfx", "menu.jpg")):
        raise AssertionError("no res/gfx/menu.jpg in the installed data")
    if not (os.path.isfile(os.path.join(share, "man", "man6", "skarvo.6"))
            or os.path.isfile(os.path.join(share, "man", "man6", "skarvo.6.gz"))):
        raise AssertionError("no manual page")
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(entry)
    return parser["Desktop Entry"]["Exec"].split()


def has_sound_device():
    runtime = os.environ.get("XDG_RUNTIME_DIR", "/run/user/%d" % os.getuid())
    return bool(glob.glob("/dev/snd/pcmC*p")) or os.path.exists("/dev/dsp") \
        or os.path.exists(os.path.join(runtime, "pulse", "native"))


def main():
    if sys.argv[1] == "--installed":
        play_installed(sys.argv[2])
        return
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(["cmake", "--install", sys.argv[1], "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        play_installed(prefix)


def play_installed(prefix):
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as elsewhere:
        command = check_files(prefix)

        xvfb, display = start_xvfb()
        game = None
        try:
            window_test.DISPLAY = display
            os.environ["DISPLAY"] = display
            # A desktop session's PATH has the games folder. Without a sound
            # device the command finds that out itself; on a machine with
            # one, the game is pointed at a driver that is not there.
            env = dict(os.environ, PATH=os.path.join(prefix, "games") + ":/usr/bin:/bin")
            env.pop("SDL_VIDEODRIVER", None)
            env.pop("SDL_AUDIODRIVER", None)
            if has_sound_device():
                env["SDL_AUDIODRIVER"] = "no-such-driver"
            for _ in range(50):
                if subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0:
                    break
                time.sleep(0.1)
            game = subprocess.Popen(command, cwd=elsewhere, env=env, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, text=True)
            window = x_screen.game_window(game, lambda: game.stdout.read())
            time.sleep(1.5)

            x, y, w, h = window_test.geometry(window)
            if (w, h) != (1280, 960):
                raise AssertionError((w, h))
            path = os.path.join(OUT, "1-installed-menu.png")
            subprocess.run(["import", "-window", "root", path], check=True)
            menu = window_test.game_picture(Image.open(path).convert("RGB"), x, y, 4)
            menu_picture = Image.open(os.path.join(prefix, "share", "games", "skarvo", "res", "gfx",
                                                   "menu.jpg")).convert("RGB")
            if window_test.mean_difference(menu, menu_picture, (0, 0, 320, 55)) >= 6:
                raise AssertionError("no menu")

            window_test.key("Escape", window)
            status = game.wait(timeout=5)
            said = game.stdout.read().strip().splitlines()
            game = None
            if status != 0:
                raise AssertionError("the installed game ended with status %d" % status)
            if not (len(said) == 1 and "plays silently" in said[0]):
                raise AssertionError(said)
            print("installed into", prefix, "and started as", " ".join(command), "from", elsewhere,
                  "- menu at 4x, silent:", said[0])

            # The program itself, started without the command from another
            # folder, finds the data it was installed with.
            program = next(os.path.join(folder, name) for folder, _, names in os.walk(prefix) for name in names
                           if name == "skarvo" and open(os.path.join(folder, name), "rb").read(4) == b"\x7fELF")
            game = subprocess.Popen([program], cwd=elsewhere, stderr=subprocess.PIPE, text=True,
                                    env=dict(env, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
            time.sleep(2)
            if game.poll() is not None:
                raise AssertionError("the installed program ended: %s" % game.stderr.read())
            game.terminate()
            status = game.wait(timeout=5)
            game = None
            if status != 0:
                raise AssertionError("the installed program ended with status %d" % status)
            print("the installed program", os.path.relpath(program, prefix), "started by itself from", elsewhere,
                  "found its data")
        finally:
            if game is not None:
                game.kill()
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
