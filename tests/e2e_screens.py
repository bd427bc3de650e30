#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The real program on screens smaller than its picture and on displays of
every depth, under Xvfb: 240 x 320 (a portrait handheld), 320 x 200 and
1024 x 768, each at 8, 16, 24 and 30 bits. On each the game starts, shows
the menu right (the same picture as at 24 bits, which is checked against the
menu's own picture), goes fullscreen and back with the picture still
changing, and quits with status 0. Screenshots are read through libX11
(x_screen.py), which knows 8 and 30 bits.

    e2e_screens.py [LAUNCHER...] GAME"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_window as window_test  # noqa: E402
import x_screen  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

ROOT = window_test.ROOT
GAME = sys.argv[1:]
OUT = os.path.join(ROOT, "out", "e2e-screens")
SCREENS = ((240, 320), (320, 200), (1024, 768))
DEPTHS = (24, 8, 16, 30)  # 24 first: the others are compared with it
# The menu's credits line scrolls through these rows of the game's picture.
CREDITS = (56, 90)


def fit(room_w, room_h):
    return max(1, min(room_w // 320, room_h // 240))


def placed(picture, size, factor):
    """The game's picture as a display of `size` shows it: enlarged, centred,
    cut at the edges, black around; and where the picture's top-left lies."""
    # Halves taken towards zero, as the game takes them.
    x = (size[0] - 320 * factor) // 2 if size[0] >= 320 * factor else -((320 * factor - size[0]) // 2)
    y = (size[1] - 240 * factor) // 2 if size[1] >= 240 * factor else -((240 * factor - size[1]) // 2)
    canvas = Image.new("RGB", size)
    canvas.paste(picture.resize((320 * factor, 240 * factor), Image.NEAREST), (x, y))
    return canvas, x, y


def still_parts(size, factor, y, reference):
    """The boxes of a display that the menu keeps still: all but the credits
    line on a screenshot; against the menu's own picture, only what lies
    above the credits (the prompt is drawn over the rest)."""
    top, bottom = y + CREDITS[0] * factor, y + CREDITS[1] * factor
    boxes = [(0, 0, size[0], max(0, top))]
    if reference:
        boxes.append((0, max(0, bottom), size[0], size[1]))
    return [b for b in boxes if b[3] > b[1]]


def difference(a, b, boxes):
    total = count = 0
    for box in boxes:
        hist = ImageChops.difference(a.crop(box), b.crop(box)).convert("L").histogram()
        total += sum(i * n for i, n in enumerate(hist))
        count += sum(hist)
    return total / max(1, count)


def credits_move(display, box, factor, y):
    """Two looks at the credits line, a moment apart, differ: the picture is live."""
    band = (box[0], box[1] + max(0, y + CREDITS[0] * factor), box[2], box[1] + y + CREDITS[1] * factor)
    first = x_screen.grab(display, band)
    for _ in range(20):
        time.sleep(0.1)
        if ImageChops.difference(first, x_screen.grab(display, band)).getbbox() is not None:
            return True
    return False


def shown_right(display, box, factor, depth, menu, reference, shot):
    """Waits (a few seconds at most) for the box of the display to show the
    menu as expected, or as the reference shows it; then checks that it is
    live. How far off it is, on average, of 255."""
    size = (box[2] - box[0], box[3] - box[1])
    expected, _, top = placed(menu, size, factor)
    # 8 bits: the nearest of the display's 256 colours.
    limit = 14 if depth == 8 else 6
    deadline = time.monotonic() + 5
    while True:
        picture = x_screen.grab(display, box)
        wrong = difference(picture, reference or expected, still_parts(size, factor, top, reference))
        if wrong < limit or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    picture.save(shot)
    if wrong >= limit:
        raise AssertionError("%s: the picture is off by %.1f" % (os.path.basename(shot), wrong))
    if not credits_move(display, box, factor, top):
        raise AssertionError(os.path.basename(shot) + ": the picture is still")
    return picture, wrong


def play(size, depth, menu, references):
    name = "%dx%dx%d" % (size[0], size[1], depth)
    xvfb, display = start_xvfb(name)
    game = None
    # Each screen starts with no kept settings, in folders of its own.
    kept = tempfile.mkdtemp(prefix="skarvo-screens-")
    try:
        env = window_test.game_env(display, kept)
        os.environ["DISPLAY"] = display
        game = subprocess.Popen(GAME, cwd=ROOT, env=env)
        window = x_screen.game_window(game)

        # The window: as large as fits with room for a frame, never larger
        # than the screen.
        factor = fit(size[0] - 32, size[1] - 64)
        x, y, w, h = window_test.geometry(window)
        if (w, h) != (min(size[0], 320 * factor), min(size[1], 240 * factor)):
            raise AssertionError((name, w, h))
        box = (x, y, x + w, y + h)
        shown, window_wrong = shown_right(display, box, factor, depth, menu, references.get(("window", size)),
                                          os.path.join(OUT, name + "-window.png"))
        references.setdefault(("window", size), shown)

        window_test.key("F11", window)
        full_factor = fit(*size)
        full_wrong = float("nan")
        # Over SDL 2, with no window manager to move it (Xvfb has none), a
        # fullscreen window stays where the window stood, partly off the
        # screen: there only going fullscreen and back is tried here
        # (e2e_window looks at the picture within that window).
        if not window_test.sdl12_over_sdl2():
            full, full_wrong = shown_right(display, (0, 0) + size, full_factor, depth, menu,
                                           references.get(("full", size)),
                                           os.path.join(OUT, name + "-fullscreen.png"))
            references.setdefault(("full", size), full)

        window_test.key("F11", window)
        for _ in range(50):
            if window_test.geometry(window)[2:] == (w, h):
                break
            time.sleep(0.1)
        if window_test.geometry(window)[2:] != (w, h):
            raise AssertionError(name + ": the window came back at another size")
        shown_right(display, box, factor, depth, menu, references[("window", size)],
                    os.path.join(OUT, name + "-window-again.png"))

        window_test.key("Escape", window)
        status = game.wait(timeout=5)
        game = None
        if status != 0:
            raise AssertionError("%s: the game ended with status %d" % (name, status))
        print(name, "- window %dx%d, fullscreen at %dx, both live, off by %.1f and %.1f from %s; quit with 0"
              % (w, h, full_factor, window_wrong, full_wrong, "the menu" if depth == 24 else "24 bits"), flush=True)
    finally:
        if game is not None:
            game.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(kept, ignore_errors=True)


def refused(size, depth):
    """SDL 1.2 over SDL 2 has no renderer for a display of 8 bits: there the
    game must end at start with status 1 and its one-line reason."""
    name = "%dx%dx%d" % (size[0], size[1], depth)
    xvfb, display = start_xvfb(name)
    kept = tempfile.mkdtemp(prefix="skarvo-screens-")
    try:
        env = window_test.game_env(display, kept)
        done = subprocess.run(GAME, cwd=ROOT, env=env, capture_output=True, text=True, timeout=30)
        if done.returncode != 1:
            raise AssertionError("%s: status %d" % (name, done.returncode))
        # One line, which says it is the display that cannot be used.
        if not (done.stderr.count("\n") == 1 and done.stderr.startswith("This display (")):
            raise AssertionError(done.stderr)
        if done.stdout != "":
            raise AssertionError(done.stdout)
        print(name, "- no renderer on SDL 1.2 over SDL 2: ended at start with status 1 and one line:",
              done.stderr.strip(), flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(kept, ignore_errors=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    menu = Image.open(os.path.join(ROOT, "res", "gfx", "menu.jpg")).convert("RGB")
    references = {}
    for size in SCREENS:
        for depth in DEPTHS:
            if depth == 8 and window_test.sdl12_over_sdl2():
                refused(size, depth)
            else:
                play(size, depth, menu, references)
    print("screenshots in", OUT)


if __name__ == "__main__":
    main()
