#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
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
# The menu's rows left out of its comparison: the scrolling credits, and the
# setting and keys lines under the prompt (the page starts at the first
# start's setting, the desktop's recorder at the classic one, and the page
# draws its text with the browser's own hand).
MENU_SKIP_ROWS = (CREDITS_ROWS, (216, 240))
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
window.padPolls = 0;
navigator.getGamepads = function () { window.padPolls++; return window.fakePads; };
window.plugPad = function (id) {
  window.fakePads.push(fakePad(id));
  window.dispatchEvent(new Event('gamepadconnected'));
};
"""

# getImageData calls counted by the canvas they read.
COUNT_READS = """
window.screenReads = 0;
window.otherReads = 0;
(function () {
  var get = CanvasRenderingContext2D.prototype.getImageData;
  CanvasRenderingContext2D.prototype.getImageData = function () {
    if (window.Module && this.canvas === Module.canvas) window.screenReads++;
    else window.otherReads++;
    return get.apply(this, arguments);
  };
})();
"""

# Counts the SELECTs (Enter) the page sends the game.
COUNT_SELECTS = """
window.selectsSent = 0;
if (!window.countingSelects) {
  window.countingSelects = true;
  var receive = SDL.receiveEvent;
  SDL.receiveEvent = function (event) {
    if (event.type === 'keydown' && event.keyCode === 13) window.selectsSent++;
    return receive.apply(this, arguments);
  };
}
"""

# Animation frames at another display's rate, from a timer.
PAINT_RATE = """
(function () {
  var waiting = [];
  window.paintsGiven = 0;
  window.requestAnimationFrame = function (cb) { waiting.push(cb); return waiting.length; };
  setInterval(function () {
    var now = performance.now(), due = waiting;
    window.paintsGiven++;
    waiting = [];
    due.forEach(function (cb) { cb(now); });
  }, 1000 / %d);
})();
"""

# A page hidden and shown again, as a browser tells it.
HIDE = """
(function (hidden) {
  Object.defineProperty(document, 'hidden', { configurable: true, get: function () { return hidden; } });
  Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                       get: function () { return hidden ? 'hidden' : 'visible'; } });
  document.dispatchEvent(new Event('visibilitychange'));
})(%s)
"""

# A browser that refuses the page its storage.
NO_STORAGE = """
indexedDB.open = function () { throw new DOMException('refused for the test', 'SecurityError'); };
"""

BEST = "/home/web_user/.local/share/skarvo/best"
SETTINGS = "/home/web_user/.config/skarvo/settings"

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
    bands = [] if not skip_rows else [skip_rows] if isinstance(skip_rows[0], int) else list(skip_rows)
    for y in range(a.height):
        if any(band[0] <= y < band[1] for band in bands):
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


def looks_like(image, native, rows=MENU_SKIP_ROWS):
    mean, far = difference(native, image, rows)
    return mean < 6 and far < 0.01


def press(browser, name, frames=3):
    browser.key(name, True)
    wait_frames(browser, frames)
    browser.key(name, False)
    wait_frames(browser, 2)


def audio_state(browser):
    return browser.evaluate("SDL.audioContext ? SDL.audioContext.state : ''")


def leaving_the_page(browser, native_menu):
    """Hidden or left in a game: the menu, as on a desktop's loss of focus;
    silent while hidden; the game resumed from the menu as it stood."""
    for how, leave, back in (("hidden", HIDE % "true", HIDE % "false"),
                             ("left", "window.dispatchEvent(new Event('blur'))",
                              "window.dispatchEvent(new Event('focus'))")):
        press(browser, "Enter")
        wait_frames(browser, 20)
        in_game = canvas(browser)
        check(not looks_like(in_game, native_menu), "SELECT resumes the game before the page is %s" % how)
        browser.evaluate(leave)
        wait_frames(browser, 10)
        if how == "hidden":
            check(browser.wait_for("SDL.audioContext.state === 'suspended'", 5),
                  "a hidden page's sound is suspended")
        browser.evaluate(back)
        wait_frames(browser, 5)
        check(looks_like(canvas(browser), native_menu), "a page %s in a game shows the menu" % how)
        if how == "hidden":
            check(browser.wait_for("SDL.audioContext.state === 'running'", 5),
                  "the sound comes back with the page (%s)" % audio_state(browser))
    press(browser, "Enter")
    wait_frames(browser, 10)
    check(not looks_like(canvas(browser), native_menu), "SELECT resumes the game left")
    press(browser, "Escape")


def warnings(browser, text):
    browser.pump()
    found = []
    for event in browser.events:
        params = event.get("params", {})
        if event.get("method") == "Runtime.consoleAPICalled" and params.get("type") == "warning":
            line = " ".join(str(a.get("value", "")) for a in params.get("args", []))
            if text in line:
                found.append(line)
    return found


def load(browser, url, init=None):
    """The page afresh (with a script of the test's run before it), up to
    its menu."""
    if init:
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": init})
    browser.navigate(url)
    time.sleep(0.2)
    return browser.wait_for("typeof Module !== 'undefined' && Module.framesShown && Module.framesShown() > 10", 90)


def rect(browser, element_id):
    return browser.evaluate("(function () { var e = document.getElementById('%s');"
                            " if (!e || e.offsetParent === null && getComputedStyle(e).position !== 'fixed') return null;"
                            " var r = e.getBoundingClientRect(); if (!r.width) return null;"
                            " return [r.left, r.top, r.right, r.bottom]; })()" % element_id)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def picture_in_view(browser, width, height, others):
    """The picture whole in the window, clear of the page's other parts
    that show, at a whole factor of the display's pixels or evenly smaller."""
    shown = rect(browser, "screen")
    dpr = browser.evaluate("devicePixelRatio")
    if shown is None:
        return False, "no picture"
    inside = shown[0] >= -0.01 and shown[1] >= -0.01 and shown[2] <= width + 0.01 and shown[3] <= height + 0.01
    covered = [o for o in others if rect(browser, o) is not None and overlaps(shown, rect(browser, o))]
    w = (shown[2] - shown[0]) * dpr
    h = (shown[3] - shown[1]) * dpr
    even = abs(w / 320.0 - h / 240.0) < 0.01
    whole = w >= 320 and abs(w / 320.0 - round(w / 320.0)) < 0.01
    ok = inside and not covered and even and (whole or w < 320)
    return ok, "picture %s at ratio %s, covered by %s" % ([round(v, 1) for v in shown], dpr, covered)


def centre(box):
    return ((box[0] + box[2]) / 2.0, (box[1] + box[3]) / 2.0)


def touch(browser, points):
    """The fingers on the screen now (none: all lifted)."""
    kind = "touchStart" if points else "touchEnd"
    browser.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [
        {"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1} for i, (x, y) in enumerate(points)]})


def tap(browser, box, frames=0):
    """A finger down and up again (held for `frames` frames, or as briefly
    as a quick tap)."""
    touch(browser, [centre(box)])
    if frames:
        wait_frames(browser, frames)
    touch(browser, [])
    wait_frames(browser, 4)


def heat_bar(image):
    """The gun's heat gauge, which firing fills."""
    return image.crop((120, 228, 320, 240))


def settled_heat(browser):
    """The gauge once it stands still (the gun cooled down)."""
    last = None
    for _ in range(40):
        wait_frames(browser, 10)
        now = heat_bar(canvas(browser))
        if last is not None and ImageChops.difference(last, now).getbbox() is None:
            return now
        last = now
    return last


PADS = ("pad-left", "pad-right", "pad-fire", "pad-select", "pad-start")


def phone(server, native_menu):
    """A phone, upright and on its side: the touch controls beside or below
    the picture, and every button of the game on them."""
    for width, height in ((390, 844), (844, 390)):
        name = "%dx%d" % (width, height)
        browser = Browser(width, height)
        try:
            browser.call("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                                "deviceScaleFactor": 3, "mobile": True})
            browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
            check(load(browser, server.url), "%s: the page shows the game" % name)
            boxes = dict((p, rect(browser, p)) for p in PADS)
            check(all(boxes.values()), "%s: the touch controls show" % name)
            ok, why = picture_in_view(browser, width, height, PADS)
            check(ok, "%s: the controls leave the picture whole (%s)" % (name, why))
            if not all(boxes.values()):
                continue

            check(browser.evaluate("Module.menuShown()") is True, "%s: the page knows the menu is shown" % name)
            tap(browser, rect(browser, "screen"))
            wait_frames(browser, 40)
            check(not looks_like(canvas(browser), native_menu), "%s: a tap on the picture starts a game" % name)
            check(browser.evaluate("Module.menuShown()") is False, "%s: the page knows the game is shown" % name)
            # In the game the picture is no button: a tap on it sends the
            # game no SELECT, and the game goes on.
            browser.evaluate(COUNT_SELECTS)
            tap(browser, rect(browser, "screen"), 3)
            wait_frames(browser, 10)
            selects = browser.evaluate("window.selectsSent")
            check(selects == 0 and browser.evaluate("Module.menuShown()") is False
                  and not looks_like(canvas(browser), native_menu),
                  "%s: a tap on the picture in the game neither selects nor leaves it (%d SELECTs)" % (name, selects))
            start = cross_x(canvas(browser))
            tap(browser, boxes["pad-left"])
            one = cross_x(canvas(browser))
            tap(browser, boxes["pad-left"])
            two = cross_x(canvas(browser))
            print("      cross x %s, after a tap %s, after another %s" % (start, one, two))
            check(None not in (start, one, two) and 0 < start - one < 10 and abs((one - two) - (start - one)) <= 1,
                  "%s: each tap on LEFT is one step" % name)
            touch(browser, [centre(boxes["pad-right"])])
            wait_frames(browser, 30)
            touch(browser, [])
            wait_frames(browser, 3)
            swept = cross_x(canvas(browser))
            check(two is not None and swept is not None and swept >= two + 30, "%s: RIGHT held sweeps" % name)

            cool = settled_heat(browser)
            touch(browser, [centre(boxes["pad-fire"])])
            wait_frames(browser, 30)
            check(ImageChops.difference(cool, heat_bar(canvas(browser))).getbbox() is not None,
                  "%s: FIRE held fires (the gun heats)" % name)
            touch(browser, [])

            tap(browser, boxes["pad-start"], 3)
            wait_frames(browser, 5)
            check(looks_like(canvas(browser), native_menu), "%s: START goes to the menu" % name)
            tap(browser, boxes["pad-select"], 3)
            wait_frames(browser, 10)
            check(not looks_like(canvas(browser), native_menu), "%s: SELECT resumes the game" % name)
            tap(browser, boxes["pad-start"], 3)
            wait_frames(browser, 5)
            check(looks_like(canvas(browser), native_menu), "%s: START goes to the menu again" % name)
            tap(browser, rect(browser, "screen"))
            wait_frames(browser, 10)
            check(not looks_like(canvas(browser), native_menu), "%s: a tap on the picture resumes the game" % name)

            # Two fingers: one aims left while the other fires.
            cool = settled_heat(browser)
            before = cross_x(canvas(browser))
            touch(browser, [centre(boxes["pad-left"])])
            touch(browser, [centre(boxes["pad-left"]), centre(boxes["pad-fire"])])
            wait_frames(browser, 30)
            both = canvas(browser)
            touch(browser, [])
            after = cross_x(both)
            check(before is not None and after is not None and after <= before - 30
                  and ImageChops.difference(cool, heat_bar(both)).getbbox() is not None,
                  "%s: two fingers aim and fire at once" % name)
            errors = browser.console_errors()
            check(not errors, "%s: the page logs no error %s" % (name, errors))
        finally:
            browser.close()


def kept_across_visits(server, native_menu):
    """The mute and the best game come back with the page; a damaged
    record is set aside as on a desktop."""
    browser = Browser(1024, 768)
    try:
        check(load(browser, server.url), "the page shows the game")
        press(browser, "m")
        check(browser.wait_for("FS.analyzePath('%s').exists" % SETTINGS, 10), "M keeps the mute")
        browser.evaluate("FS.mkdirTree('/home/web_user/.local/share/skarvo');"
                         "FS.writeFile('%s', 'skarvo-best 1\\nlevel 3\\nmen 7\\nhelicopters 2\\nbombers 0\\n');"
                         "Module.storeKept()" % BEST)
        time.sleep(1)
        check(load(browser, server.url), "the page shows the game again")
        check(browser.evaluate("SDL.music.volume") == 0, "the mute is kept across visits")
        check(browser.evaluate("FS.analyzePath('%s').exists && !FS.analyzePath('%s.bad').exists" % (BEST, BEST)),
              "the best game is kept across visits, and trusted")
        browser.evaluate("FS.writeFile('%s', 'skarvo-best 1\\nlevel \\u0001\\u0002 mangled');"
                         "Module.storeKept()" % BEST)
        time.sleep(1)
        check(load(browser, server.url), "the page shows the game with a damaged record")
        check(browser.evaluate("FS.analyzePath('%s.bad').exists && !FS.analyzePath('%s').exists" % (BEST, BEST)),
              "a damaged best game is set aside")
        check(len(warnings(browser, "best")) >= 1, "setting it aside says so on the console")
        press(browser, "m")
        errors = browser.console_errors()
        check(not errors, "the page logs no error %s" % errors)
    finally:
        browser.close()


def storage_refused(server, native_menu):
    browser = Browser(1024, 768)
    try:
        check(load(browser, server.url, NO_STORAGE), "without storage the page shows the game")
        press(browser, "Enter")
        wait_frames(browser, 30)
        check(not looks_like(canvas(browser), native_menu), "without storage the game plays")
        press(browser, "m")
        wait_frames(browser, 10)
        lines = warnings(browser, "cannot keep")
        print("      " + "; ".join(lines))
        check(len(lines) == 1, "storage refused: one line on the console")
        check(not browser.console_errors(), "storage refused: no error")
    finally:
        browser.close()


def window_sizes(server, native_menu):
    """Any window from 320 x 240: the whole picture, clear of the page's lines."""
    browser = Browser(1024, 768)
    try:
        check(load(browser, server.url), "the page shows the game")
        for width, height, ratio in ((320, 240, 1), (640, 480, 1), (3840, 2160, 1), (1024, 768, 1.5),
                                     (1024, 768, 1.25)):
            browser.call("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                                "deviceScaleFactor": ratio, "mobile": False})
            time.sleep(0.4)
            ok, why = picture_in_view(browser, width, height, ("keys", "full", "top"))
            check(ok, "%dx%d at ratio %s: the picture whole and in view (%s)" % (width, height, ratio, why))
        browser.call("Emulation.clearDeviceMetricsOverride")
    finally:
        browser.close()


def sweep(browser):
    """Frames a second, and how far the aim goes in 0.6 s of Right."""
    wait_frames(browser, 20)
    look = "[Module.framesShown(), performance.now(), window.paintsGiven || 0]"
    f0, t0, p0 = browser.evaluate(look)
    time.sleep(2)
    f1, t1, p1 = browser.evaluate(look)
    rate = (f1 - f0) * 1000.0 / (t1 - t0)
    # How many animation frames a forced display rate really gave.
    paints = (p1 - p0) * 1000.0 / (t1 - t0)
    press(browser, "Enter")
    wait_frames(browser, 40)
    before = cross_x(canvas(browser))
    # Right held for 0.6 s of the page's own time, as a key is.
    browser.evaluate("""new Promise(function (done) {
        function right(down) {
          SDL.receiveEvent({ type: down ? 'keydown' : 'keyup', keyCode: 39, charCode: 0, location: 0,
                             preventDefault: function () {} });
        }
        right(true);
        setTimeout(function () { right(false); done(); }, 600);
      })""")
    wait_frames(browser, 5)
    after = cross_x(canvas(browser))
    return rate, (after - before) if None not in (before, after) else None, paints


def display_rates(server, native_menu):
    """60 game frames a second at any display rate, and the same aim (it
    moves by the drawn frame). A machine too busy to keep 60 at a 60 Hz
    display cannot tell: the comparison is skipped, and says so."""
    figures = {}
    for hz in (60, 30, 144):
        browser = Browser(1024, 768)
        try:
            check(load(browser, server.url, PAINT_RATE % hz if hz != 60 else None),
                  "%d Hz: the page shows the game" % hz)
            figures[hz] = sweep(browser)
            print("      display at %d Hz: %.1f frames a second, the aim %s px in 0.6 s" % ((hz,) + figures[hz][:2]))
        finally:
            browser.close()
    rate, moved, _ = figures[60]
    if rate < 58:
        # The pace is then the machine's, not the display's: nothing to compare.
        print("skip  the machine keeps only %.1f frames a second at 60 Hz: display rates not compared" % rate)
        return
    for hz in (30, 144):
        r, m, paints = figures[hz]
        if paints < 0.9 * hz:
            # The forced display's own beat fell behind: the pace is the machine's.
            print("skip  %d Hz: the machine gave only %.1f animation frames a second: not compared" % (hz, paints))
            continue
        check(abs(r - 60) <= 2, "%d Hz: 60 game frames a second (%.1f)" % (hz, r))
        check(moved and m is not None and abs(m - moved) <= max(5, 0.15 * moved),
              "%d Hz: the aim sweeps as at 60 Hz (%s against %s px)" % (hz, m, moved))


def offline(server, native_menu):
    """The second visit opens and plays without the network."""
    browser = Browser(1024, 768)
    try:
        check(load(browser, server.url), "the page shows the game")
        check(browser.wait_for("navigator.serviceWorker.controller !== null", 30), "the page's files are kept")
        names = browser.evaluate("caches.keys()")
        print("      caches: %s" % names)
        browser.call("Network.enable")
        browser.call("Network.emulateNetworkConditions", {"offline": True, "latency": 0, "downloadThroughput": -1,
                                                           "uploadThroughput": -1})
        check(load(browser, server.url), "offline, the second visit reaches the menu")
        press(browser, "Enter")
        wait_frames(browser, 30)
        check(not looks_like(canvas(browser), native_menu), "offline, the game plays")
    finally:
        browser.close()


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
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": FAKE_PADS + COUNT_READS})
        browser.navigate(server.url)
        check(browser.wait_for("typeof Module !== 'undefined' && Module.framesShown && Module.framesShown() > 10", 90),
              "the page shows the game's frames")
        check(browser.evaluate("document.getElementById('notice').textContent") == "press a key",
              "the page asks for a key before it plays sound")
        menu = canvas(browser)
        menu.save(os.path.join(outdir, "menu.png"))
        browser.screenshot(os.path.join(outdir, "page.png"))
        mean, far = difference(native_menu, menu, MENU_SKIP_ROWS)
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

        browser.evaluate("window.padPolls = 0")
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

        polls = browser.evaluate("window.padPolls")
        print("      pad polls in play with no pad: %d" % polls)
        check(polls == 0, "no pad is polled while none has been connected")

        # A pad that shows up after the game has started, mapped by the
        # browser to its standard layout: its D-pad aims.
        browser.evaluate("window.plugPad('Xbox 360 Controller (XInput STANDARD GAMEPAD)')")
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

        # Ten seconds of play, firing and sweeping: the screen's pixels are
        # never read back.
        browser.evaluate("window.screenReads = 0")
        browser.key("Space", True)
        for i in range(10):
            browser.key("ArrowLeft" if i % 2 else "ArrowRight", True)
            time.sleep(1)
            browser.key("ArrowLeft" if i % 2 else "ArrowRight", False)
        browser.key("Space", False)
        reads = browser.evaluate("window.screenReads")
        print("      10 s of play: %d reads of the screen's canvas" % reads)
        check(reads == 0, "a game frame reads nothing back from the screen's canvas")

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

        # Escape leaves the game for the menu; on the menu it does nothing:
        # a page has nothing to go back to.
        for _ in range(5):
            browser.key("Escape", True)
            wait_frames(browser, 2, timeout=5)
            browser.key("Escape", False)
            wait_frames(browser, 2, timeout=5)
        check(wait_frames(browser, 10, timeout=5)
              and "ended" not in browser.evaluate("document.getElementById('notice').textContent"),
              "Escape five times over: the game goes on")
        check(looks_like(canvas(browser), native_menu), "Escape leaves the game for the menu")

        leaving_the_page(browser, native_menu)
        time.sleep(0.5)
        errors = browser.console_errors()
        for e in errors:
            print("      console: " + e)
        check(not errors, "the page logs no error")
    finally:
        browser.close()
    try:
        for session in (phone, kept_across_visits, storage_refused, window_sizes, display_rates, offline):
            print("-- " + session.__name__.replace("_", " "))
            session(server, native_menu)
    finally:
        server.close()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
