#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""Figures of the web build (build-web/), for docs/performance.md: the size
of each of the page's files (and gzip-compressed), the time from loading
the page to its first menu frame in headless Chromium (and the part of it
from the game's own start, when its code starts SDL), the share of a core
the whole browser takes on the still menu (10 s) and what a menu frame
costs there, and what a drawn frame costs in the page over a scripted
minute of play.

    tools/web/measure.py [BUILD_WEB] [--shots DIR]

The minute: Enter, then fire held throughout while the aim sweeps left and
right, 1.5 s each way. A frame's cost is the time from the loop getting the
processor back to the frame being drawn and given to the screen's canvas
(performance.now()). The page is served cross-origin isolated, so that the
browser's clock ticks in microseconds rather than tenths of a millisecond.
The machine's load average is printed before and after: other work on it
shows in every figure."""

import argparse
import base64
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, Server  # noqa: E402

LOADS = 5


def sizes(folder):
    rows = []
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                data = f.read()
            rows.append((os.path.relpath(path, folder), len(data), len(gzip.compress(data, 9))))
    return sorted(rows)


def first_frame_ms(browser, url):
    browser.navigate("about:blank")
    browser.navigate(url)
    if not browser.wait_for("typeof Module !== 'undefined' && Module.framesShown && Module.framesShown() > 0", 90):
        raise RuntimeError("the page showed no frame")
    return browser.evaluate("[Module.firstFrameTime(), Module.firstFrameTime() - Module.gameStartTime()]")


def browser_cpu_seconds(root):
    """CPU time (user + system) of the browser and all its processes."""
    ticks = os.sysconf("SC_CLK_TCK")
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append((int(entry), (int(fields[11]) + int(fields[12])) / ticks))
    total, todo = 0.0, [root]
    while todo:
        pid = todo.pop()
        for child, seconds in children.get(pid, []):
            total += seconds
            todo.append(child)
    with open("/proc/%d/stat" % root) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return total + (int(fields[11]) + int(fields[12])) / ticks


def idle_menu(browser, seconds=10):
    """Per cent of a core the whole browser takes on the still menu, and the
    median cost of a menu frame."""
    time.sleep(2)
    browser.evaluate("Module.frameCosts().length = 0")
    before = browser_cpu_seconds(browser.proc.pid)
    start = time.monotonic()
    time.sleep(seconds)
    used = browser_cpu_seconds(browser.proc.pid) - before
    share = 100.0 * used / (time.monotonic() - start)
    costs = browser.evaluate("Module.frameCosts().slice()")
    return share, statistics.median(costs)


def scripted_minute(browser, shots):
    browser.key("Enter", True)
    time.sleep(0.1)
    browser.key("Enter", False)
    time.sleep(1)
    browser.evaluate("Module.frameCosts().length = 0")
    shown_before = browser.evaluate("Module.framesShown()")
    start = time.monotonic()
    browser.key("Space", True)
    direction = "ArrowLeft"
    n = 0
    while time.monotonic() - start < 60:
        browser.key(direction, True)
        time.sleep(1.5)
        browser.key(direction, False)
        direction = "ArrowRight" if direction == "ArrowLeft" else "ArrowLeft"
        n += 1
        if shots and n % 8 == 0:
            url = browser.evaluate("document.getElementById('screen').toDataURL('image/png')")
            with open(os.path.join(shots, "minute-%02d.png" % n), "wb") as f:
                f.write(base64.b64decode(url.split(",", 1)[1]))
    browser.key("Space", False)
    elapsed = time.monotonic() - start
    costs = browser.evaluate("Module.frameCosts().slice()")
    shown = browser.evaluate("Module.framesShown()") - shown_before
    return costs, shown / elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_web", nargs="?",
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-web"))
    parser.add_argument("--shots")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    print("| File | Bytes | gzip -9 |\n|---|---:|---:|")
    total = total_gz = 0
    for name, raw, packed in sizes(args.build_web):
        print("| %s | %d | %d |" % (name, raw, packed))
        total += raw
        total_gz += packed
    print("| all | %d | %d |" % (total, total_gz))

    print("\nLoad average before: %.2f %.2f %.2f" % os.getloadavg())
    server = Server(args.build_web, isolated=True)
    browser = Browser()
    try:
        both = [first_frame_ms(browser, server.url) for _ in range(LOADS)]
        loads = [page for page, _ in both]
        games = [game for _, game in both]
        print("\nLoad to first menu frame (ms, %d loads): median %.0f, slowest %.0f" %
              (LOADS, statistics.median(loads), max(loads)))
        print("  of which the game's own start (SDL started to the first menu frame): median %.0f, slowest %.0f" %
              (statistics.median(games), max(games)))
        share, menu_cost = idle_menu(browser)
        print("Idle menu: %.1f %% of a core (the whole browser), a menu frame's median cost %.3f ms" %
              (share, menu_cost))
        costs, rate = scripted_minute(browser, args.shots)
        costs.sort()
        print("Drawn frames in the minute: %d, shown %.1f a second" % (len(costs), rate))
        print("Frame cost (ms): median %.3f, 99th percentile %.2f, worst %.2f" %
              (statistics.median(costs), costs[int(0.99 * (len(costs) - 1))], costs[-1]))
        print("A play frame's median cost: %.1f times a menu frame's" % (statistics.median(costs) / menu_cost))
        print("Load average after: %.2f %.2f %.2f" % os.getloadavg())
        errors = browser.console_errors()
        print("Console errors: %d" % len(errors))
        for e in errors:
            print("  " + e)
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
