#!/usr/bin/env python3
"""The real program in a terminal with no display. SDL would fall back on a
driver that draws the game as letters; the program refuses that and says why
in one line, unless that driver is asked for by name.

    no_display.py [LAUNCHER...] GAME   (a launcher such as an emulator)"""
import os
import re
import select
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_window import sdl12_over_sdl2  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = sys.argv[1:]
# Terminal control sequences: set-up and restoring of the screen, not text.
CONTROL = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07|\x1b[()][0-9A-Z]|\x1b[=>]")


def start(extra_env):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "SDL_VIDEODRIVER")}
    env.update(TERM="xterm", SDL_AUDIODRIVER="dummy", **extra_env)
    master, slave = os.openpty()
    game = subprocess.Popen(GAME, cwd=ROOT, env=env, stdin=slave, stdout=slave, stderr=slave,
                            start_new_session=True)
    os.close(slave)
    return game, master


def read_some(master, seconds):
    """What the program wrote within the time given, or until it closed the terminal."""
    out = b""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        ready, _, _ = select.select([master], [], [], 0.2)
        if not ready:
            continue
        try:
            chunk = os.read(master, 65536)
        except OSError:  # the program is gone and the terminal closed
            break
        if not chunk:
            break
        out += chunk
    return out


def refuses_the_fallback():
    game, master = start({})
    out = b""
    for _ in range(120):
        out += read_some(master, 0.5)
        if game.poll() is not None or len(CONTROL.sub(b"", out)) > 20000:
            break
    if game.poll() is None:
        game.kill()
    status = game.wait()
    out += read_some(master, 1)
    os.close(master)
    if len(CONTROL.sub(b"", out)) >= 20000:
        raise AssertionError("the game was drawn as letters in the terminal")
    text = CONTROL.sub(b"", out).decode("latin-1")
    lines = [line for line in text.replace("\r", "").split("\n") if line.strip()]
    # Each message one line, and no empty line after the last.
    if not text.replace("\r", "").endswith("Error in initialize\n"):
        raise AssertionError(repr(text[-80:]))
    print("without a display the program wrote:", lines, flush=True)
    # SDL 1.2 over SDL 2 tries Wayland first, and libwayland complains of
    # the session it does not find: its line, not the game's.
    lines = [line for line in lines if not line.startswith("error: XDG_RUNTIME_DIR")]
    if status != 1:
        raise AssertionError("exit status %d" % status)
    if not lines[0].startswith("No usable display:"):
        raise AssertionError(lines)
    if lines[1:] != ["Error in initialize"]:
        raise AssertionError(lines)


def refuses_a_driver_it_lacks():
    """SDL 2 has no text driver: asked for one, the program says so and
    ends with status 1."""
    game, master = start({"SDL_VIDEODRIVER": "caca"})
    out = read_some(master, 30)
    status = game.wait(timeout=30)
    os.close(master)
    lines = [line for line in CONTROL.sub(b"", out).decode("latin-1").replace("\r", "").split("\n")
             if line.strip()]
    print("asked for the text driver, SDL 1.2 over SDL 2 wrote:", lines, flush=True)
    if status != 1:
        raise AssertionError("exit status %d" % status)
    if not (len(lines) == 2 and "caca" in lines[0] and lines[1] == "Error in initialize"):
        raise AssertionError(lines)


def plays_in_letters_when_asked():
    game, master = start({"SDL_VIDEODRIVER": "caca"})
    try:
        out = b""
        for _ in range(60):  # the menu, drawn as letters, fills the terminal
            out += read_some(master, 0.5)
            if len(CONTROL.sub(b"", out)) > 20000 or game.poll() is not None:
                break
        if game.poll() is not None:
            raise AssertionError("the program ended with status %d" % game.returncode)
        if len(CONTROL.sub(b"", out)) <= 20000:
            raise AssertionError("the menu was not drawn in the terminal")
        os.write(master, b"\x1b")  # Escape on the menu quits
        deadline = time.monotonic() + 30
        while game.poll() is None and time.monotonic() < deadline:
            read_some(master, 0.2)  # keep the terminal drained
        if game.poll() != 0:
            raise AssertionError("after Escape: %s" % game.poll())
        print("asked for by name, the text driver drew %d bytes; Escape quit with status 0" % len(out))
    finally:
        if game.poll() is None:
            game.kill()
        os.close(master)


if __name__ == "__main__":
    refuses_the_fallback()
    if sdl12_over_sdl2():
        refuses_a_driver_it_lacks()
    else:
        plays_in_letters_when_asked()
