#!/usr/bin/env python3
"""The web build in a real browser: headless Chromium opens build-web/ from
localhost, and the page must show the menu as the desktop game draws it
(no keyed colour showing), start level 1 on Enter, move the cross while
Right is held, and log no error.

    e2e_browser.py BUILD_WEB SKARVO_RECORD OUTDIR

SKARVO_RECORD is the desktop build's recorder: it draws the same frames
headless for the comparison. The page's screenshots go to OUTDIR."""

import base64
import io
import os
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "web"))
from chromium import Browser, Server  # noqa: E402

# The credits line scrolls: its rows are left out of the menu's comparison.
CREDITS_ROWS = (55, 90)
# The cross's red, and the rows it stands in: where the gun puts it first
# and the row it moves along.
CROSS_RED = (222, 58, 42)
CROSS_ROWS = (85, 130)

# navigator.getGamepads() as a browser gives it, with pads the test makes.
FAKE_PADS = """
window.fakePads = [];
window.fakePad = function (id) {
  var buttons = [];
  for (var i = 0; i < 17; i++) buttons.push({ pressed: false, touched: false, value: 0 });
  return { id: id, index: 0, connected: true, mapping: 'standard', timestamp: 0,
           axes: [0, 0, 0, 0], buttons: buttons };
};
navigator.getGamepads = function () { return window.fakePads; };
"""

failures = []


def check(condition, message):
    print(("ok    " if condition else "FAIL  ") + message)
    if not condition:
        failures.append(message)


def canvas(browser):
    """The game's 320 x 240 picture as the page shows it."""
    url = browser.evaluate("document.getElementById('screen').toDataURL('image/png')")
    return Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")


def difference(a, b, skip_rows=None):
    """Mean difference per channel, and the share of pixels off by more
    than 48 in some channel."""
    d = ImageChops.difference(a, b).load()
    total = far = n = 0
    for y in range(a.height):
        if skip_rows and skip_rows[0] <= y < skip_rows[1]:
            continue
        for x in range(a.width):
            p = d[x, y]
            total += p[0] + p[1] + p[2]
            far += max(p) > 48
            n += 1
    return total / (3.0 * n), far / float(n)


def keyed_pixels(image):
    """Pixels of (nearly) the magenta key: they must never show."""
    return sum(1 for r, g, b in image.getdata() if r >= 240 and g <= 16 and b >= 240)


def black_share(image):
    return sum(1 for p in image.getdata() if p == (0, 0, 0)) / float(image.width * image.height)


def cross_x(image):
    """Mean x of the cross's red pixels in its row, or None."""
    px = image.load()
    xs = [x for y in range(*CROSS_ROWS) for x in range(image.width) if px[x, y] == CROSS_RED]
    return sum(xs) / float(len(xs)) if xs else None


def frames_shown(browser):
    return browser.evaluate("Module.framesShown()")


def wait_frames(browser, count, timeout=20):
    start = frames_shown(browser)
    return browser.wait_for("Module.framesShown() >= %d" % (start + count), timeout)


def native_frames(recorder, folder):
    """The desktop game's menu (first frame) and level 1 (Enter held on
    frames 5 to 7, 40 frames in)."""
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    subprocess.run([recorder, folder, "shot:1:menu", "hold:5-7:select", "shot:40:level1"],
                   check=True, env=env, cwd=root, timeout=120, stdout=subprocess.DEVNULL)
    return (Image.open(os.path.join(folder, "menu.png")).convert("RGB"),
            Image.open(os.path.join(folder, "level1.png")).convert("RGB"))


def main():
    build_web, recorder, outdir = sys.argv[1:4]
    os.makedirs(outdir, exist_ok=True)
    with tempfile.TemporaryDirectory() as native_dir:
        native_menu, native_level1 = native_frames(recorder, native_dir)

    server = Server(build_web)
    # Room for the picture at twice its size.
    browser = Browser(1024, 768)
    try:
        # Gamepads the test plugs in: none at first.
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": FAKE_PADS})
        browser.navigate(server.url)
        check(browser.wait_for("typeof Module !== 'undefined' && Module.framesShown && Module.framesShown() > 10", 90),
              "the page shows the game's frames")
        check(browser.evaluate("document.getElementById('notice').textContent") == "press a key",
              "the page asks for a key before it plays sound")
        menu = canvas(browser)
        menu.save(os.path.join(outdir, "menu.png"))
        browser.screenshot(os.path.join(outdir, "page.png"))
        mean, far = difference(native_menu, menu, CREDITS_ROWS)
        print("      menu against the desktop's: mean %.2f, %.2f%% of pixels far off" % (mean, 100 * far))
        check(mean < 6 and far < 0.01, "the menu looks as the desktop game's")
        check(keyed_pixels(menu) == 0, "no keyed colour shows on the menu")

        browser.key("Enter", True)
        wait_frames(browser, 3)
        browser.key("Enter", False)
        check(browser.evaluate("document.getElementById('notice').textContent") == "",
              "the first key lets the sound play")
        wait_frames(browser, 40)
        level1 = canvas(browser)
        level1.save(os.path.join(outdir, "level1.png"))
        mean, far = difference(native_level1, level1)
        print("      level 1 against the desktop's: mean %.2f, %.2f%% of pixels far off" % (mean, 100 * far))
        check(mean < 6 and far < 0.02, "Enter starts level 1 as the desktop game does")
        check(keyed_pixels(level1) == 0, "no keyed colour shows in the game")

        # The page shows only whole frames: never the black of a pass that
        # drew nothing.
        blank = 0
        for _ in range(15):
            wait_frames(browser, 1)
            if black_share(canvas(browser)) > 0.5:
                blank += 1
        check(blank == 0, "no blank frame shows in the game (%d of 15 seen)" % blank)

        before = cross_x(level1)
        # Held for half a second: past the first step's delay, it sweeps.
        browser.key("ArrowRight", True)
        wait_frames(browser, 30)
        browser.key("ArrowRight", False)
        wait_frames(browser, 2)
        moved = canvas(browser)
        moved.save(os.path.join(outdir, "right.png"))
        after = cross_x(moved)
        print("      cross x before %s, after %s" % (before, after))
        check(before is not None and after is not None and after >= before + 30,
              "holding Right moves the cross to the right")

        # A pad that shows up after the game has started, mapped by the
        # browser to its standard layout: its D-pad aims.
        browser.evaluate("window.fakePads.push(fakePad('Xbox 360 Controller (XInput STANDARD GAMEPAD)'))")
        before = cross_x(moved)
        browser.evaluate("window.fakePads[0].buttons[14].pressed = true")
        wait_frames(browser, 30)
        browser.evaluate("window.fakePads[0].buttons[14].pressed = false")
        wait_frames(browser, 2)
        padded = canvas(browser)
        padded.save(os.path.join(outdir, "pad-left.png"))
        after = cross_x(padded)
        print("      cross x before %s, after the pad's left %s" % (before, after))
        check(before is not None and after is not None and after <= before - 30,
              "a gamepad's D-pad moves the cross")

        # The Fullscreen button: the page alone on the screen, the picture at
        # the largest whole factor that fits it.
        box = browser.evaluate("(function () { var r = document.getElementById('full').getBoundingClientRect();"
                               " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        for kind in ("mousePressed", "mouseReleased"):
            browser.call("Input.dispatchMouseEvent", {"type": kind, "x": box[0], "y": box[1], "button": "left",
                                                      "clickCount": 1})
        browser.wait_for("document.fullscreenElement !== null", 10)
        time.sleep(0.3)
        shown = browser.evaluate("[document.fullscreenElement ? document.fullscreenElement.id : '',"
                                 " parseFloat(document.getElementById('screen').style.width),"
                                 " innerWidth, innerHeight, devicePixelRatio]")
        print("      fullscreen: %s" % shown)
        factor = shown[1] * shown[4] / 320.0
        check(shown[0] == "stage" and factor == int(factor) and factor >= 1
              and 320 * (factor + 1) > min(shown[2] * shown[4], shown[3] * shown[4] * 4 / 3.0),
              "the Fullscreen button shows the game alone at the largest whole factor")
        browser.evaluate("document.exitFullscreen()")

        # Escape leaves the game for the menu; in a page the menu is never
        # left, so a second one changes nothing and the game runs on.
        for _ in range(2):
            browser.key("Escape", True)
            wait_frames(browser, 2, timeout=5)
            browser.key("Escape", False)
            wait_frames(browser, 2, timeout=5)
        check(not browser.wait_for("document.getElementById('notice').textContent.indexOf('ended') >= 0", 3)
              and wait_frames(browser, 2, timeout=5),
              "Escape on the menu does not end the page's game")

        time.sleep(0.5)
        errors = browser.console_errors()
        for e in errors:
            print("      console: " + e)
        check(not errors, "the page logs no error")
    finally:
        browser.close()
        server.close()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
