#!/usr/bin/env bash
# CI's browser stage, after the native ones: builds the web page and plays it
# in headless Chromium against the desktop build's own frames (build/, as
# test.sh leaves it). The page's screenshots stay in build-web-test/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
start=$(date +%s)
"$top/tools/web/build.sh"
built=$(date +%s)
"$top/tools/install_packages.sh" "$top/tools/web/test-packages.txt"
# The desktop build with its tools, as test.sh leaves it.
[ -x "$top/build/skarvo_record" ] || "$top/tools/setup.sh" >/dev/null
/usr/bin/python3 "$top/tests/e2e_browser.py" "$top/build-web" "$top/build/skarvo_record" "$top/build-web-test"
end=$(date +%s)
echo "Browser stage: $((end - start)) s (the web build $((built - start)) s, the browser test $((end - built)) s)"
