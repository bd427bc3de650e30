#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The real program started where it cannot start or cannot keep anything:
each failure is one line on standard error and nothing on standard output.
In a terminal with no display SDL would fall back on a driver that draws the
game as letters; the program refuses before SDL probes anything, unless that
driver is asked for by name.

    no_display.py [LAUNCHER...] GAME   (a launcher such as an emulator)"""
import os
import re
import pwd
import select
import shutil
import signal
import subprocess
import sys
import tempfile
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
    """No display and no driver named, in a terminal: the one line, and not
    one escape code of a text driver's probe."""
    game, master = start({})
    out = b""
    for _ in range(120):
        out += read_some(master, 0.5)
        if game.poll() is not None or len(out) > 20000:
            break
    if game.poll() is None:
        game.kill()
    status = game.wait()
    out += read_some(master, 1)
    os.close(master)
    text = out.decode("latin-1").replace("\r", "")
    print("without a display the program wrote:", repr(text), flush=True)
    if status != 1:
        raise AssertionError("exit status %d" % status)
    if not (not CONTROL.search(out)):
        raise AssertionError("the terminal got escape codes: %r" % out)
    if not (text.startswith("No usable display:") and text.count("\n") == 1 and text.endswith("\n")):
        raise AssertionError(repr(text))


def one_line(name, env, expect, status_wanted=1, user=None, until_quit=False):
    """Standard output a terminal, standard error a pipe: the program's
    standard error must be exactly one line holding `expect`, and nothing
    may reach the terminal. With `until_quit` the program plays on (a
    failure that is no reason to stop) and SIGTERM ends it after its line."""
    full = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "HOME", "XDG_DATA_HOME",
                         "XDG_CONFIG_HOME")}
    full.update(TERM="xterm", SDL_AUDIODRIVER="dummy")
    full.update({k: v for k, v in env.items() if v is not None})
    command = GAME
    if user is not None:
        who = pwd.getpwnam(user)
        command = ["setpriv", "--reuid=%d" % who.pw_uid, "--regid=%d" % who.pw_gid, "--clear-groups"] + GAME
    master, slave = os.openpty()
    game = subprocess.Popen(command, cwd=ROOT, env=full, stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                            start_new_session=True)
    os.close(slave)
    try:
        said = b""
        if until_quit:
            deadline = time.monotonic() + 60
            while b"\n" not in said and time.monotonic() < deadline and game.poll() is None:
                ready, _, _ = select.select([game.stderr], [], [], 0.2)
                if ready:
                    said += os.read(game.stderr.fileno(), 4096)
            # Its best game too is read by now; then the frame loop runs.
            time.sleep(3)
            game.send_signal(signal.SIGTERM)
        said += game.stderr.read()
        status = game.wait(timeout=60)
        terminal = read_some(master, 0.5)
    finally:
        if game.poll() is None:
            game.kill()
        os.close(master)
    text = said.decode("latin-1")
    print("%s: status %d, standard error %r, terminal %r" % (name, status, text, terminal), flush=True)
    if status != status_wanted:
        raise AssertionError("%s: exit status %d" % (name, status))
    if terminal != b"":
        raise AssertionError("%s: standard output got %r" % (name, terminal))
    if not (text.count("\n") == 1 and text.endswith("\n")):
        raise AssertionError("%s: not one line: %r" % (name, text))
    if expect not in text:
        raise AssertionError("%s: %r does not say %r" % (name, text, expect))


def start_up_table():
    scratch = tempfile.mkdtemp(prefix="skarvo-start-")
    try:
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        a_file = os.path.join(scratch, "a-file")
        with open(a_file, "w") as f:
            f.write("not a folder")
        one_line("no display", {}, "No usable display:")
        # (SDL 2's Wayland library complains on its own of a session with no
        # XDG_RUNTIME_DIR: a folder of the test's own quiets it.)
        one_line("a display that is not there", {"DISPLAY": ":99", "XDG_RUNTIME_DIR": runtime},
                 "No usable display:")
        one_line("a driver that is not there", {"SDL_VIDEODRIVER": "no-such-driver"},
                 "SDL_VIDEODRIVER (no-such-driver) cannot be used")
        play = {"SDL_VIDEODRIVER": "dummy"}
        one_line("no HOME", play, "HOME is not set", 0, until_quit=True)
        one_line("a relative HOME", dict(play, HOME="some/where"), "HOME is not an absolute path", 0,
                 until_quit=True)
        one_line("a file for HOME", dict(play, HOME=a_file), a_file + " (not a folder)", 0, until_quit=True)
        # A home of mode 000 bars its owner (root passes any mode: the run is
        # then the user nobody's, with a home of its own).
        closed = os.path.join(scratch, "closed-home")
        os.mkdir(closed, 0)
        user = None
        if os.geteuid() == 0:
            user = "nobody"
            os.chmod(scratch, 0o755)
            os.chown(closed, pwd.getpwnam(user).pw_uid, -1)
        # Emulated, another user cannot reach the emulator's libraries of the
        # other machine: the same code is tried on the native build.
        if user is None or len(GAME) == 1:
            one_line("a home of mode 000", dict(play, HOME=closed), closed, 0, user=user, until_quit=True)
        else:
            print("a home of mode 000: left to the native build (run through %s)" % GAME[0])
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def refuses_a_driver_it_lacks():
    """SDL 2 has no text driver: asked for one, the program says so in one
    line and ends with status 1."""
    one_line("the text driver asked for", {"SDL_VIDEODRIVER": "caca"}, "caca")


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
    start_up_table()
    if sdl12_over_sdl2():
        refuses_a_driver_it_lacks()
    else:
        plays_in_letters_when_asked()
