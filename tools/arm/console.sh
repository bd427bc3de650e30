#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Builds skarvo.gpe for the original handheld console with the console's own
# cross toolchain and SDL, linked statically, and lays out its folder with the
# data in out/console/skarvo/:
#
#   CROSS_COMPILE=arm-open2x-linux- tools/arm/console.sh
#
# CROSS_COMPILE   prefix of the console's compiler (default arm-open2x-linux-)
# SDL_CONFIG      the console's sdl-config (default: the one beside the compiler)
# CONSOLE_LIBS    SDL_image, SDL_mixer and SDL_ttf with the decoders they were
#                 built with, in link order (default below; --static-libs of
#                 SDL_CONFIG follow them)
# Copy the folder to the console's SD card and start skarvo.gpe from its menu.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
CROSS_COMPILE=${CROSS_COMPILE:-arm-open2x-linux-}
cxx=${CROSS_COMPILE}g++
if ! command -v "$cxx" >/dev/null; then
  echo "console: no $cxx: put the console's toolchain on PATH or set CROSS_COMPILE" >&2
  exit 1
fi
SDL_CONFIG=${SDL_CONFIG:-$(dirname "$(command -v "$cxx")")/sdl-config}
if [ ! -x "$SDL_CONFIG" ]; then
  echo "console: no sdl-config at $SDL_CONFIG: set SDL_CONFIG to the console's own" >&2
  exit 1
fi
CONSOLE_LIBS=${CONSOLE_LIBS:--lSDL_ttf -lfreetype -lSDL_mixer -lmikmod -lmad -lvorbisidec -logg -lSDL_image -lpng -ljpeg -lz}

build=$top/build-console
dest=$top/out/console/skarvo
# The game from CMakeLists.txt, as the console's platform (SKARVO_PLATFORM
# console: the shared files, the console's own, and the desktop's where the
# console has none of the same name), with the game's flags but for -Werror:
# the console's GCC 4.x has not been tried. The toolchain file names the
# compiler; SDL and the static link come from SDL_CONFIG and CONSOLE_LIBS.
# Another compiler (or the same from another folder) starts the build afresh.
compiler=$(command -v "$cxx")
if [ "$(cat "$build/compiler" 2>/dev/null)" != "$compiler" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  echo "$compiler" > "$build/compiler"
fi
cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/tools/arm/console-toolchain.cmake" \
      -DSKARVO_CROSS_COMPILE="$CROSS_COMPILE" -DSKARVO_SDL_CONFIG="$SDL_CONFIG" -DSKARVO_CONSOLE_LIBS="$CONSOLE_LIBS" \
      -DSKARVO_PLATFORM=console -DSKARVO_WERROR=OFF -DBUILD_TESTING=OFF -DSKARVO_TOOLS=OFF >/dev/null
cmake --build "$build" -j2 --target skarvo
mkdir -p "$dest"
"${CROSS_COMPILE}strip" -o "$dest/skarvo.gpe" "$build/skarvo"

rm -rf "$dest/res"
cp -r "$top/res" "$dest/res"
echo "console: $dest/skarvo.gpe ($(du -k "$dest/skarvo.gpe" | cut -f1) KiB) and its data in $dest/res"
