#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The real program in a real window on a 1920 x 1080 desktop, played as a
player would: the window opens at 4x, F11 goes fullscreen and back, `-` and
`=` change the size, Enter starts the game, Escape goes back to the menu,
Escape again quits. Every picture must be the game's, crisp: each block of
factor x factor screen pixels one colour.

    e2e_window.py [--console] [LAUNCHER...] GAME

runs GAME, or GAME through a launcher such as an emulator
(qemu-arm -L SYSROOT ./skarvo) when it is built for another machine. With
--console it plays the console's build, whose screen is shown as it is:
the menu, the battlefield, the menu again, quit, all at 320 x 240."""
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageStat

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
from xvfb import start_xvfb  # noqa: E402
CONSOLE = sys.argv[1:2] == ["--console"]
GAME = sys.argv[2:] if CONSOLE else sys.argv[1:]
OUT = os.path.join(ROOT, "out", "e2e")
DISPLAY = None


def sdl12_over_sdl2():
    """SDL 1.2 over SDL 2 (sdl12-compat, which numbers itself 1.2.50 and
    on) as the loader finds it here, rather than the classic library."""
    linked = ctypes.CDLL("libSDL-1.2.so.0").SDL_Linked_Version
    linked.restype = ctypes.POINTER(ctypes.c_uint8 * 3)
    return linked().contents[2] >= 50


def game_env(display, kept):
    """The environment of a game on `display`, silent, keeping its settings
    and best game in the folder `kept` of the test's own."""
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy",
               XDG_CONFIG_HOME=os.path.join(kept, "config"), XDG_DATA_HOME=os.path.join(kept, "data"))
    env.pop("SDL_VIDEODRIVER", None)
    return env


def screen(name):
    path = os.path.join(OUT, name + ".png")
    subprocess.run(["import", "-display", DISPLAY, "-window", "root", path], check=True)
    return Image.open(path).convert("RGB")


def geometry(window):
    r = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
                       check=True)
    g = dict(line.split("=", 1) for line in r.stdout.split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def game_picture(img, x, y, factor):
    """The 320 x 240 picture shown at (x, y) enlarged by factor, after
    checking that every block of the enlargement is one colour."""
    shown = img.crop((x, y, x + 320 * factor, y + 240 * factor))
    small = shown.resize((320, 240), Image.NEAREST)
    if ImageChops.difference(small.resize(shown.size, Image.NEAREST), shown).getbbox() is not None:
        raise AssertionError("the picture at %dx is not crisp" % factor)
    return small


def shot(name, window, factor):
    """The game's picture in its window, which must be factor times its size."""
    x, y, w, h = geometry(window)
    if (w, h) != (320 * factor, 240 * factor):
        raise AssertionError("window is %dx%d, not %dx" % (w, h, factor))
    return game_picture(screen(name), x, y, factor)


def mean_difference(a, b, box):
    diff = ImageChops.difference(a.crop(box), b.crop(box)).convert("L")
    hist = diff.histogram()
    return sum(i * n for i, n in enumerate(hist)) / max(1, sum(hist))


def white_count(img, box):
    # The 16-bit screen reaches the 24-bit display as near-white.
    return sum(1 for p in img.crop(box).getdata() if min(p) >= 240)


def key(name, window):
    subprocess.run(["xdotool", "windowfocus", window], check=False, timeout=10)
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def cross_x(img, row=93):
    """The x on which the aim cross stands centred on its row, or None."""
    cross = Image.open(os.path.join(ROOT, "res", "gfx", "targetCross.png")).convert("RGB")
    w, h = cross.size
    marks = [(x, y, cross.getpixel((x, y))) for y in range(h) for x in range(w)
             if cross.getpixel((x, y)) != (255, 0, 255)]
    for cx in range(w // 2, 320 - w // 2):
        if all(max(abs(a - b) for a, b in zip(img.getpixel((cx - w // 2 + x, row - h // 2 + y)), p)) <= 8
               for x, y, p in marks):
            return cx
    return None


def find_window(name, env, process):
    """The first window whose title matches name, once it shows; the
    process that should show it must not end meanwhile."""
    for _ in range(100):
        r = subprocess.run(["xdotool", "search", "--name", name], env=env, capture_output=True, text=True)
        if r.returncode == 0 and r.stdout.split():
            return r.stdout.split()[0]
        if process.poll() is not None:
            print("Xvfb on", DISPLAY, "said:", open(os.path.join(OUT, "xvfb.log")).read())
        if process.poll() is not None:
            raise AssertionError("%s ended at start with status %d" % (process.args[0], process.returncode))
        time.sleep(0.1)
    raise AssertionError("the window %s did not appear" % name)


def start_game(env):
    """The game started, and its window once it shows."""
    game = subprocess.Popen(GAME, cwd=ROOT, env=env)
    try:
        window = find_window("^Skarvo$", env, game)
    except AssertionError:
        game.kill()
        raise
    time.sleep(1.5)
    return game, window


def quit_game(game, window, paused=False):
    """Escape on the menu; with a game paused there, the first only asks."""
    if paused:
        key("Escape", window)
        time.sleep(0.5)
    key("Escape", window)
    status = game.wait(timeout=5)
    if status != 0:
        raise AssertionError("the game ended with status %d" % status)


def remembered_round(env, menu_picture, battlefield, sky, title):
    """The window's factor and the mute are kept; a tap nudges the cross 5
    pixels; a game that loses the focus goes to the menu."""
    settings = os.path.join(env["XDG_CONFIG_HOME"], "skarvo", "settings")
    game, window = start_game(env)
    try:
        shot("8-restart-4x", window, 4)
        key("minus", window)
        key("m", window)
        time.sleep(1.0)
        shot("9-menu-3x-muted", window, 3)
        kept = open(settings).read()
        if not ("factor 3\n" in kept and "mute 1\n" in kept and "fullscreen 0\n" in kept):
            raise AssertionError(kept)

        key("Return", window)
        time.sleep(1.5)
        before = shot("10-game-3x", window, 3)
        if mean_difference(before, battlefield, sky) >= 6:
            raise AssertionError("the battlefield is not shown")
        if cross_x(before) != 160:
            raise AssertionError("the cross is not on its row at 160: %s" % cross_x(before))
        key("Right", window)
        time.sleep(0.5)
        after = shot("11-tapped-right", window, 3)
        if cross_x(after) != 165:
            raise AssertionError("a tap moved the cross to %s" % cross_x(after))

        # Another window takes the keyboard: the game goes to its menu.
        other = subprocess.Popen(["display", "-geometry", "+1600+840", os.path.join(ROOT, "res", "gfx", "menu.jpg")],
                                 env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            viewer = find_window("ImageMagick", env, other)
            subprocess.run(["xdotool", "windowfocus", "--sync", viewer], env=env, check=False, timeout=10)
            time.sleep(1.0)
            left = shot("12-focus-lost", window, 3)
            if mean_difference(left, menu_picture, title) >= 6:
                raise AssertionError("the game did not go to the menu")
        finally:
            other.kill()
            other.wait()
        quit_game(game, window, paused=True)
        game = None

        # Started again: at 3x, still muted.
        game, window = start_game(env)
        again = shot("13-restarted-3x", window, 3)
        if mean_difference(again, menu_picture, title) >= 6:
            raise AssertionError("the menu at 3x is not shown")
        if "mute 1\n" not in open(settings).read():
            raise AssertionError("not kept muted after the restart")
        quit_game(game, window)
        game = None
    finally:
        if game is not None:
            game.kill()
    print("the factor and the mute kept over a restart, a tap of 5 pixels, the focus lost to the menu:"
          " as expected")


def console_round(game, window, menu_picture, battlefield, sky, title):
    menu = shot("1-menu-console", window, 1)
    if mean_difference(menu, menu_picture, title) >= 6:
        raise AssertionError("the menu picture is not shown")
    if white_count(menu, (40, 200, 280, 225)) <= 200:
        raise AssertionError("no prompt on the menu")
    key("Return", window)
    time.sleep(1.5)
    game_shot = shot("2-battlefield-console", window, 1)
    if mean_difference(game_shot, battlefield, sky) >= 6:
        raise AssertionError("the battlefield is not shown")
    if mean_difference(game_shot, menu_picture, title) <= 10:
        raise AssertionError("the menu is still shown in the game")
    key("Escape", window)
    time.sleep(1.0)
    back = shot("3-menu-again-console", window, 1)
    if mean_difference(back, menu_picture, title) >= 6:
        raise AssertionError("Escape did not lead back to the menu")
    quit_game(game, window, paused=True)
    print("console build: menu, battlefield, menu, quit at 320 x 240: as expected; screenshots in", OUT)


def main():
    os.makedirs(OUT, exist_ok=True)
    global DISPLAY
    # Xvfb picks a free display and writes its number once it takes clients.
    xvfb, DISPLAY = start_xvfb(stderr=open(os.path.join(OUT, "xvfb.log"), "w"))
    game = None
    # The game keeps its settings and best game in folders of this run's own.
    kept = tempfile.mkdtemp(prefix="skarvo-e2e-")
    try:
        env = game_env(DISPLAY, kept)
        for _ in range(50):  # until the server answers a client
            if subprocess.run(["xdotool", "getmouselocation"], env=env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        os.environ["DISPLAY"] = DISPLAY
        game, window = start_game(env)

        menu_picture = Image.open(os.path.join(ROOT, "res", "gfx", "menu.jpg")).convert("RGB")
        battlefield = Image.open(os.path.join(ROOT, "res", "gfx", "back01.jpg")).convert("RGB")
        sky = (0, 0, 260, 90)      # above the titles, left of the life icons
        title = (0, 0, 320, 55)    # the menu picture above the credits line
        if CONSOLE:
            console_round(game, window, menu_picture, battlefield, sky, title)
            return

        menu = shot("1-menu-4x", window, 4)
        if mean_difference(menu, menu_picture, title) >= 6:
            raise AssertionError("the menu picture is not shown")
        if white_count(menu, (40, 200, 280, 225)) <= 200:
            raise AssertionError("no prompt on the menu")

        key("F11", window)
        # The window covers the desktop, the picture centred in it at 4x,
        # black around it. SDL 1.2 puts it at the screen's corner itself;
        # over SDL 2 the window manager does (Xvfb has none, so the window
        # stays where it stood).
        time.sleep(1.0)
        wx, wy, ww, wh = geometry(window)
        if (ww, wh) != (1920, 1080):
            raise AssertionError((ww, wh))
        if not ((wx, wy) == (0, 0) or sdl12_over_sdl2()):
            raise AssertionError((wx, wy))
        full = screen("2-menu-fullscreen")
        centred = game_picture(full, wx + 320, wy + 60, 4)
        if mean_difference(centred, menu_picture, title) >= 6:
            raise AssertionError("fullscreen does not show the menu")
        for box in ((0, 0, 320, 1080), (1600, 0, 1920, 1080), (0, 0, 1920, 60), (0, 1020, 1920, 1080)):
            box = (wx + box[0], wy + box[1], min(1920, wx + box[2]), min(1080, wy + box[3]))
            if box[0] < box[2] and box[1] < box[3]:
                if max(ImageStat.Stat(full.crop(box)).extrema[c][1] for c in range(3)) != 0:
                    raise AssertionError("not black around the picture")
        key("F11", window)
        time.sleep(1.0)
        shot("3-menu-window-again", window, 4)

        key("minus", window)
        time.sleep(1.0)
        menu3 = shot("4-menu-3x", window, 3)
        if mean_difference(menu3, menu_picture, title) >= 6:
            raise AssertionError("the menu at 3x is not shown")

        key("Return", window)
        time.sleep(1.5)
        game_shot = shot("5-battlefield-3x", window, 3)
        if mean_difference(game_shot, battlefield, sky) >= 6:
            raise AssertionError("the battlefield is not shown")
        if mean_difference(game_shot, menu_picture, title) <= 10:
            raise AssertionError("the menu is still shown in the game")

        key("equal", window)
        time.sleep(1.0)
        game4 = shot("6-battlefield-4x", window, 4)
        if mean_difference(game4, battlefield, sky) >= 6:
            raise AssertionError("the battlefield at 4x is not shown")

        key("Escape", window)
        time.sleep(1.0)
        back = shot("7-menu-again", window, 4)
        if mean_difference(back, menu_picture, title) >= 6:
            raise AssertionError("Escape did not lead back to the menu")

        # A game is paused on the menu: the first Escape only asks, the
        # second quits.
        key("Escape", window)
        time.sleep(1.0)
        if game.poll() is not None:
            raise AssertionError("one Escape on the menu ended a paused game")
        key("Escape", window)
        status = game.wait(timeout=5)
        if status != 0:
            raise AssertionError("the game ended with status %d" % status)
        game = None
        print("menu at 4x, fullscreen and back, 3x, battlefield at 3x and 4x, menu, asked, quit: as expected;"
              " screenshots in", OUT)
        remembered_round(env, menu_picture, battlefield, sky, title)
    finally:
        shutil.rmtree(kept, ignore_errors=True)
        if game is not None:
            game.kill()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
