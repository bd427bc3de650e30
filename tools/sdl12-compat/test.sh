#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Runs every test again, built by test.sh in build/, against SDL 1.2 over
# SDL 2 (Debian's libsdl1.2-compat, the SDL 1.2 that most current
# distributions ship). That package conflicts with the classic
# libsdl1.2debian the build links against, so it is not installed: its
# library is unpacked beside the build (build/sdl12-compat/) and the loader
# pointed at it, for the game and for SDL_image, SDL_mixer and SDL_ttf.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$top/build
[ -x "$build/skarvo" ] || { echo "Run ./test.sh first: it builds the tests in build/." >&2; exit 1; }

"$top/tools/install_packages.sh" "$top/tools/sdl12-compat/packages.txt"

unpacked=$build/sdl12-compat
if [ ! -d "$unpacked/root" ]; then
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  (cd "$unpacked" && apt-get download -q libsdl1.2-compat 2>&1 | grep -v '^W: Download is performed unsandboxed') || true
  deb=$(ls "$unpacked"/libsdl1.2-compat_*.deb 2>/dev/null || true)
  if [ -z "$deb" ]; then
    echo "Could not fetch libsdl1.2-compat (apt-get download); is apt-get update done?" >&2
    exit 1
  fi
  dpkg -x "$deb" "$unpacked/root"
fi
lib=$(dirname "$(find "$unpacked/root" -name 'libSDL-1.2.so.0' | head -n 1)")
export LD_LIBRARY_PATH=$lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}

# The game must find SDL 1.2 there, and that library SDL 2.
linked=$(ldd "$build/skarvo")
grep -q "libSDL-1.2.so.0 => $lib/" <<<"$linked" \
  || { echo "The game does not load $lib/libSDL-1.2.so.0:" >&2; echo "$linked" >&2; exit 1; }
grep -q 'libSDL2-2.0.so.0 => /' <<<"$linked" || { echo "SDL 1.2 over SDL 2 finds no SDL 2" >&2; exit 1; }
echo "Testing against $(basename "$(readlink -f "$lib/libSDL-1.2.so.0")") (SDL 1.2 over SDL 2) from $(basename "$(ls "$unpacked"/libsdl1.2-compat_*.deb)")"

cd "$build"
# The data generator's tests touch no SDL and ran with test.sh; the soak is
# played short here, its full length being test.sh's.
ctest -j"$(nproc)" --output-on-failure --timeout 600 -E '^(soak|resgen\..*)$'
(cd "$top" && /usr/bin/python3 "$top/tests/soak_check.py" "$build/skarvo_soak" 1)
