#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# CI's browser stage, after the native ones: builds the web page and plays it
# in headless Chromium against the desktop build's own frames (build/, as
# test.sh leaves it). The page's screenshots stay in build-web-test/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
start=$(date +%s)
"$top/tools/web/build.sh"
built=$(date +%s)
# The page carries its notices: the About page it links, the licence whole,
# and the source it was built from.
for f in about.html COPYING source.tar.gz; do
  [ -s "$top/build-web/$f" ] || { echo "the web build has no $f" >&2; exit 1; }
done
cmp -s "$top/COPYING" "$top/build-web/COPYING" || { echo "the web build's COPYING is not the game's" >&2; exit 1; }
grep -q 'href="about.html"' "$top/build-web/index.html" || { echo "the page links no About page" >&2; exit 1; }
tar -tzf "$top/build-web/source.tar.gz" | grep -x 'skarvo-[0-9.]*/tools/web/build.sh' >/dev/null \
  || { echo "the web build's source.tar.gz lacks the page's build script" >&2; exit 1; }
"$top/tools/install_packages.sh" "$top/tools/web/test-packages.txt"
# The desktop build with its tools, as test.sh leaves it.
[ -x "$top/build/skarvo_record" ] || "$top/tools/setup.sh" >/dev/null
/usr/bin/python3 "$top/tests/e2e_browser.py" "$top/build-web" "$top/build/skarvo_record" "$top/build-web-test"
end=$(date +%s)
echo "Browser stage: $((end - start)) s (the web build $((built - start)) s, the browser test $((end - built)) s)"
