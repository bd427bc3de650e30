#!/usr/bin/env bash
# Installs what the game needs from Debian, builds it and makes its data.
# Run by play.sh and test.sh; leaves the build in build/. With target names
# (play.sh: skarvo, the program and its data) it builds only those.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

mapfile -t packages < <(grep -v '^#' "$top/tools/packages.txt" | grep -v '^$')
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Skarvo needs these Debian packages; install them as root, then run this again:"
    echo "  apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$top/build" -j"$(nproc)" --target "$@"
else
  cmake --build "$top/build" -j"$(nproc)"
fi
