#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""tools/spdx_check.py on a small repository of its own: it names the files
that lack the licence lines and only those, --fix writes them in each
language's comment form after the lines that must stay first, and after it
the check passes and a second --fix changes nothing."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
L1 = "SPDX-License-Identifier: GPL-2.0-or-later"
L2 = "Copyright (C) 2026 The Skarvo developers"

# Path, text, and the text --fix must make of it (None: left alone).
CASES = [
    ("src/a.cpp", "#include <a>\n", "// %s\n// %s\n#include <a>\n" % (L1, L2)),
    ("src/a.h", "#ifndef A_H\n", "// %s\n// %s\n#ifndef A_H\n" % (L1, L2)),
    ("page.js", "var a;\n", "// %s\n// %s\nvar a;\n" % (L1, L2)),
    ("run.sh", "#!/bin/sh\necho\n", "#!/bin/sh\n# %s\n# %s\necho\n" % (L1, L2)),
    (".ci/run", "#!/usr/bin/env bash\ntrue\n", "#!/usr/bin/env bash\n# %s\n# %s\ntrue\n" % (L1, L2)),
    ("t.py", "#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\nx = 1\n",
     "#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n# %s\n# %s\nx = 1\n" % (L1, L2)),
    ("lib.py", '"""Doc."""\n', '# %s\n# %s\n"""Doc."""\n' % (L1, L2)),
    ("CMakeLists.txt", "project(a)\n", "# %s\n# %s\nproject(a)\n" % (L1, L2)),
    ("x/b.cmake", "set(a 1)\n", "# %s\n# %s\nset(a 1)\n" % (L1, L2)),
    ("debian/rules", "#!/usr/bin/make -f\n%:\n", "#!/usr/bin/make -f\n# %s\n# %s\n%%:\n" % (L1, L2)),
    ("p.html", "<!doctype html>\n<html>\n",
     "<!doctype html>\n<!-- %s -->\n<!-- %s -->\n<html>\n" % (L1, L2)),
    ("dist/g.6.in", ".TH G 6\n", '.\\" %s\n.\\" %s\n.TH G 6\n' % (L1, L2)),
    # Already carrying the lines, below a shebang: left as it is.
    ("ok.sh", "#!/bin/sh\n# %s\n# %s\ntrue\n" % (L1, L2), None),
    # Not code: licence text, documents, other text, metadata, data.
    ("COPYING", "GNU GENERAL PUBLIC LICENSE\n", None),
    ("README.md", "# A\n", None),
    ("tools/packages.txt", "# list\nzip\n", "# %s\n# %s\n# list\nzip\n" % (L1, L2)),
    ("tools/arm/sysroot-packages.txt", "zip\n", "# %s\n# %s\nzip\n" % (L1, L2)),
    ("tools/lsan.supp", "leak:X\n", "# %s\n# %s\nleak:X\n" % (L1, L2)),
    ("notes.txt", "words\n", None),
    ("debian/control", "Source: a\n", None),
    ("d.metainfo.xml.in", "<?xml version=\"1.0\"?>\n", None),
    ("tests/fuzz/x_corpus/one", "#!/bin/sh\n", None),
    ("tests/fuzz/x_corpus/two.h", "int a;\n", None),
]


def run(repo, *args):
    return subprocess.run([sys.executable, os.path.join(repo, "tools", "spdx_check.py")] + list(args),
                          capture_output=True, text=True, timeout=60)


def main():
    repo = tempfile.mkdtemp()
    try:
        os.makedirs(os.path.join(repo, "tools"))
        shutil.copy(os.path.join(ROOT, "tools", "spdx_check.py"), os.path.join(repo, "tools"))
        for path, text, _ in CASES:
            os.makedirs(os.path.dirname(os.path.join(repo, path)) or repo, exist_ok=True)
            with open(os.path.join(repo, path), "w") as f:
                f.write(text)
        os.chmod(os.path.join(repo, "run.sh"), 0o755)
        # An untracked file is none of the project's.
        with open(os.path.join(repo, "untracked.cpp"), "w") as f:
            f.write("int a;\n")
        subprocess.run(["git", "init", "-q", repo], check=True)
        subprocess.run(["git", "-C", repo, "add", "tools"] + [c[0] for c in CASES], check=True)

        lacking = sorted(p for p, _, want in CASES if want is not None)
        r = run(repo)
        named = sorted(line.strip() for line in r.stdout.splitlines() if line.startswith("  ") and "#" not in line)
        if r.returncode != 1:
            raise AssertionError(r)
        if named != lacking:
            raise AssertionError("named %s, not %s" % (named, lacking))

        r = run(repo, "--fix")
        if r.returncode != 0:
            raise AssertionError(r)
        for path, text, want in CASES:
            with open(os.path.join(repo, path)) as f:
                got = f.read()
            if got != (want if want is not None else text):
                raise AssertionError("%s after --fix:\n%s" % (path, got))
        if os.stat(os.path.join(repo, "run.sh")).st_mode & 0o777 != 0o755:
            raise AssertionError("run.sh lost its mode")
        with open(os.path.join(repo, "untracked.cpp")) as f:
            if f.read() != "int a;\n":
                raise AssertionError("an untracked file was changed")

        r = run(repo)
        if r.returncode != 0:
            raise AssertionError(r)
        again = run(repo, "--fix")
        if "into 0 of" not in again.stdout:
            raise AssertionError(again.stdout)
        print("spdx_check: named the %d files without the lines, fixed each in its form; "
              "then passed, and a second --fix changed nothing" % len(lacking))
    finally:
        shutil.rmtree(repo)


if __name__ == "__main__":
    main()
