#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""Every file the project writes begins with its licence line:

    SPDX-License-Identifier: GPL-2.0-or-later
    Copyright (C) 2026 The Skarvo developers

in the comment form of its language, after a first line that must stay
first (#!, <!doctype ...>, <?xml ...?>, a man page's '\\" preprocessor line).

    tools/spdx_check.py          names the files that lack the lines; status 1
    tools/spdx_check.py --fix    writes the lines into those files

The files are those git tracks in the work tree this script is in: C and C++
sources and headers, Python, shell, CMake, JavaScript, HTML, the manual page
and debian/rules, and any other file that starts with a #! line. Not
licence texts, documents, data, package metadata or lists: they are not
code, or their format has no room for the lines (see SKIPPED)."""
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPDX = "SPDX-License-Identifier: GPL-2.0-or-later"
COPYRIGHT = "Copyright (C) 2026 The Skarvo developers"
# How far down the lines may stand (a shebang, a blank line or two).
HEAD_LINES = 6

# Comment forms by how a file's name ends.
BY_SUFFIX = {
    ".cpp": "//", ".cc": "//", ".c": "//", ".h": "//", ".hpp": "//",
    ".js": "//",
    ".py": "#", ".sh": "#", ".cmake": "#",
    ".html": "<!--",
    ".6.in": '.\\"',
}
BY_NAME = {"CMakeLists.txt": "#", "debian/rules": "#"}
# Lists read a line at a time, which skip lines starting with #: the
# Debian package lists and the leak checker's suppressions.
BY_PATTERN = ((r"(^|/)[a-z0-9-]*packages[a-z0-9-]*\.txt$", "#"), (r"\.supp$", "#"))

# What is left out, and why: licence texts, documents and pictures, Debian's
# and AppStream's metadata (formats of their own; the AppStream file is
# CC0), fuzzing corpora and other data the tools read.
SKIPPED = (
    r"^COPYING$", r"\.md$", r"\.(png|jpg|jpeg|gif|svg|wav|mp3|ogg|xm|ttf)$",
    r"^debian/(changelog|control|copyright|source/)", r"\.desktop$", r"\.metainfo\.xml\.in$",
    r"\.txt$", r"\.json$", r"^\.gitignore$", r"corpus/",
)


def comment_of(path, first_line):
    name = path.replace(os.sep, "/")
    if name in BY_NAME or os.path.basename(name) in BY_NAME:
        return BY_NAME.get(name) or BY_NAME[os.path.basename(name)]
    for pattern, mark in BY_PATTERN:
        if re.search(pattern, name):
            return mark
    if any(re.search(p, name) for p in SKIPPED):
        return None
    for suffix, mark in BY_SUFFIX.items():
        if name.endswith(suffix):
            return mark
    # Scripts without a suffix (.ci/run, the installed command's template).
    if first_line.startswith("#!") and re.search(r"\b(sh|bash|python3?|make)\b", first_line):
        return "#"
    return None


def tracked():
    out = subprocess.run(["git", "-C", TOP, "ls-files", "-z"], capture_output=True, check=True).stdout
    return [p for p in out.decode().split("\0") if p and os.path.isfile(os.path.join(TOP, p))]


def header(mark):
    if mark == "<!--":
        return ["<!-- %s -->" % SPDX, "<!-- %s -->" % COPYRIGHT]
    return ["%s %s" % (mark, SPDX), "%s %s" % (mark, COPYRIGHT)]


def keeps_first(line, mark):
    """Whether the first line must stay first: a #! line, a doctype or an
    XML declaration, a man page's preprocessor line."""
    if line.startswith("#!"):
        return True
    if mark == "<!--" and re.match(r"\s*<(!doctype|\?xml)", line, re.I):
        return True
    return mark == '.\\"' and line.startswith("'\\\"")


def has_lines(text, mark):
    lines = text.splitlines()[:HEAD_LINES]
    want = header(mark)
    return any(lines[i:i + 2] == want for i in range(len(lines)))


def fixed(text, mark):
    lines = text.splitlines(True)
    at = 1 if lines and keeps_first(lines[0], mark) else 0
    # Python's coding line must stay within the first two.
    if mark == "#" and len(lines) > at and re.match(r"#.*coding[:=]", lines[at]):
        at += 1
    new = [l + "\n" for l in header(mark)]
    return "".join(lines[:at] + new + lines[at:])


def main(argv):
    fix = argv[1:] == ["--fix"]
    if argv[1:] and not fix:
        sys.exit(__doc__)
    lacking = []
    checked = 0
    for path in tracked():
        full = os.path.join(TOP, path)
        with open(full, "rb") as f:
            raw = f.read()
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError:
            continue  # not a text file
        mark = comment_of(path, text.split("\n", 1)[0])
        if mark is None:
            continue
        checked += 1
        if has_lines(text, mark):
            continue
        lacking.append(path)
        if fix:
            mode = os.stat(full).st_mode
            with open(full + ".spdx", "w", encoding="utf-8", newline="") as f:
                f.write(fixed(text, mark))
            os.chmod(full + ".spdx", mode)
            os.replace(full + ".spdx", full)
    if fix:
        print("spdx_check: wrote the licence lines into %d of %d files" % (len(lacking), checked))
        for path in lacking:
            print("  " + path)
        return 0
    if lacking:
        print("spdx_check: %d of %d files lack the lines\n  %s\n  %s\nrun tools/spdx_check.py --fix to add them:"
              % (len(lacking), checked, header("#")[0], header("#")[1]))
        for path in lacking:
            print("  " + path)
        return 1
    print("spdx_check: all %d files carry the licence lines" % checked)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
