#!/usr/bin/env bash
# Installs what the game needs from Debian, builds it and makes its data.
# Run by play.sh and test.sh; leaves the build in build/. With target names
# (play.sh: skarvo, the program and its data) it builds only those.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$top/tools/install_packages.sh" "$top/tools/packages.txt"

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$top/build" -j"$(nproc)" --target "$@"
else
  cmake --build "$top/build" -j"$(nproc)"
fi
