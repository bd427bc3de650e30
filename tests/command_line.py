#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The real program's options, case by case: what it prints, where, and its
exit status; with no option it starts the game. Then the one version: the
program's, the package's (debian/changelog), the AppStream file's release
and the README's must be the build's; and the one licence: the one --version
names is the one COPYING holds, the AppStream file's and debian/copyright's.

    command_line.py VERSION BUILD [LAUNCHER...] GAME"""
import datetime
import email.utils
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VERSION, BUILD = sys.argv[1], sys.argv[2]
GAME = sys.argv[3:]

HELP_HAS = [
    "Usage: skarvo [--help | --version]",
    "--version", "Left, Right", "Space, Left Ctrl", "Enter", "Escape", "F11",
    "/share/games/skarvo/res",
    "$XDG_DATA_HOME/skarvo/ (by default ~/.local/share/skarvo/)",
    "$XDG_CONFIG_HOME/skarvo/ (by default ~/.config/skarvo/)",
    "free software under the GNU GPL, version 2 or later",
]

VERSION_TEXT = ("skarvo %s\n"
                "Copyright (C) 2026 The Skarvo developers\n"
                "License GPLv2+: GNU GPL version 2 or later <https://gnu.org/licenses/old-licenses/gpl-2.0.html>\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n" % VERSION)

# Options; stdout: exactly this, or holding all of these, or empty; the same
# for stderr; the exit status.
CASES = [
    (["--version"], VERSION_TEXT, "", 0),
    (["--help"], HELP_HAS, "", 0),
    (["-h"], HELP_HAS, "", 0),
    (["--help", "--version"], HELP_HAS, "", 0),
    (["--version", "--help"], VERSION_TEXT, "", 0),
    (["--fullscreen"], "", ["skarvo: unknown option '--fullscreen'"] + HELP_HAS, 2),
    (["--version", "-x"], "", ["skarvo: unknown option '-x'"] + HELP_HAS, 2),
    (["level2"], "", ["skarvo: unknown option 'level2'"] + HELP_HAS, 2),
    (["--Version"], "", ["skarvo: unknown option '--Version'"] + HELP_HAS, 2),
    ([""], "", ["skarvo: unknown option ''"] + HELP_HAS, 2),
]


def headless():
    return dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def check_text(what, got, want, options):
    if isinstance(want, str):
        if got != want:
            raise AssertionError("%s of %s: %r, not %r" % (what, options, got, want))
    else:
        missing = [w for w in want if w not in got]
        if missing:
            raise AssertionError("%s of %s lacks %s:\n%s" % (what, options, missing, got))


def option_table():
    for options, out, err, status in CASES:
        # Started from another folder: the answers need no data.
        r = subprocess.run(GAME + options, cwd="/", env=headless(), capture_output=True, text=True,
                           timeout=30)
        if r.returncode != status:
            raise AssertionError("%s: status %d, not %d" % (options, r.returncode, status))
        check_text("stdout", r.stdout, out, options)
        check_text("stderr", r.stderr, err, options)
        print("%-22s status %d, %d lines out, %d lines on stderr" %
              (" ".join(repr(o) for o in options), status, r.stdout.count("\n"), r.stderr.count("\n")))


def answer_that_cannot_be_written():
    for options in (["--version"], ["--help"]):
        with open("/dev/full", "w") as full:
            r = subprocess.run(GAME + options, env=headless(), stdout=full, stderr=subprocess.PIPE,
                               timeout=30)
        if r.returncode != 1:
            raise AssertionError("%s into a full disk: status %d" % (options, r.returncode))
    print("--version and --help into a full disk: status 1")


def no_option_plays():
    game = subprocess.Popen(GAME, cwd=ROOT, env=headless(), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    try:
        time.sleep(3)
        if game.poll() is not None:
            raise AssertionError("with no option the game ended at once: %s" % (game.communicate(),))
    finally:
        game.kill()
    out, err = game.communicate()
    if "Usage" in out + err:
        raise AssertionError(out + err)
    print("no option: the game runs")


def changelog_top():
    """The version and day of debian/changelog's newest entry."""
    with open(os.path.join(ROOT, "debian", "changelog")) as f:
        text = f.read()
    version = re.match(r"skarvo \(([^)]+)\) ", text).group(1)
    stamp = re.search(r"^ -- .+?  (.+)$", text, re.M).group(1)
    return version, email.utils.parsedate_to_datetime(stamp).astimezone(datetime.timezone.utc).strftime("%Y-%m-%d")


def one_version():
    changelog, day = changelog_top()
    if changelog != VERSION:
        raise AssertionError("debian/changelog: %s, the build: %s" % (changelog, VERSION))

    metainfo = ET.parse(os.path.join(BUILD, "dist", "org.skarvo.skarvo.metainfo.xml"))
    releases = [r.get("version") for r in metainfo.getroot().iter("release")]
    if releases[:1] != [VERSION]:
        raise AssertionError("AppStream releases: %s, the build: %s" % (releases, VERSION))
    date = metainfo.getroot().find("releases/release").get("date")
    if date != day:
        raise AssertionError("AppStream release of %s, debian/changelog's of %s" % (date, day))

    with open(os.path.join(ROOT, "README.md")) as f:
        readme = f.read()
    said = re.findall(r"Version (\d+\.\d+\.\d+)", readme)
    if not (said and all(v == VERSION for v in said)):
        raise AssertionError("README says version %s, the build: %s" % (said, VERSION))
    print("version %s in the program, debian/changelog, the AppStream file (%s) and the README" % (VERSION, date))


def one_licence():
    """--version names GPL 2 or later: COPYING must be that licence's text
    whole, and the package and AppStream metadata must say the same."""
    with open(os.path.join(ROOT, "COPYING")) as f:
        copying = f.read()
    lines = [line.strip() for line in copying.splitlines()]
    if lines[:2] != ["GNU GENERAL PUBLIC LICENSE", "Version 2, June 1991"]:
        raise AssertionError(lines[:2])
    if not ("END OF TERMS AND CONDITIONS" in lines and lines[-1] == "Public License instead of this License."):
        raise AssertionError("COPYING is not the GPL version 2 whole")
    # Debian's copy of the same text, where there is one: unmodified.
    debians = "/usr/share/common-licenses/GPL-2"
    if os.path.exists(debians):
        with open(debians) as f:
            if copying != f.read():
                raise AssertionError("COPYING differs from %s" % debians)

    metainfo = ET.parse(os.path.join(BUILD, "dist", "org.skarvo.skarvo.metainfo.xml")).getroot()
    if metainfo.findtext("project_license") != "GPL-2.0-or-later":
        raise AssertionError(metainfo.findtext("project_license"))
    if metainfo.findtext("metadata_license") != "CC0-1.0":
        raise AssertionError(metainfo.findtext("metadata_license"))

    with open(os.path.join(ROOT, "debian", "copyright")) as f:
        paragraphs = [p for p in f.read().split("\n\n") if p.strip()]
    files = {}
    for p in paragraphs:
        fields = dict(re.findall(r"^(Files|License): *(.*)$", p, re.M))
        if "Files" in fields:
            files[fields["Files"]] = fields["License"]
    if files.get("*") != "GPL-2+":
        raise AssertionError("debian/copyright, Files: *: %s" % files.get("*"))
    if files.get("dist/org.skarvo.skarvo.metainfo.xml.in") != "CC0-1.0":
        raise AssertionError(files)
    print("GPL 2 or later in --version, COPYING, the AppStream file and debian/copyright")


if __name__ == "__main__":
    option_table()
    answer_that_cannot_be_written()
    no_option_plays()
    one_version()
    one_licence()
