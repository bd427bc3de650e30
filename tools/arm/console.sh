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

obj=$top/build-console
dest=$top/out/console/skarvo
mkdir -p "$obj"
# The data, made by the generator on this machine, with the header that
# names its files for the game's sources.
/usr/bin/python3 "$top/resgen/make_res.py" --out "$top/res" --header "$top/src/game/res_files.h" >/dev/null
# The game's own sources are C++98, as the console's GCC 4.x knows it.
flags=(-std=c++98 -pedantic -Wall -Wextra -O2 -DSKARVO_CONSOLE -D_FILE_OFFSET_BITS=64
       -I"$top/src/platform" -I"$top/src/game" $("$SDL_CONFIG" --cflags))
# The console's platform, as CMake chooses it (SKARVO_PLATFORM console): the
# shared files, the console's own, and the desktop's where the console has
# none of the same name.
sources=("$top"/src/*.cpp "$top"/src/platform/*.cpp "$top"/src/platform/console/*.cpp "$top"/src/game/*.cpp)
for src in "$top"/src/platform/desktop/*.cpp; do
  [ -e "$top/src/platform/console/$(basename "$src")" ] || sources+=("$src")
done
objects=()
for src in "${sources[@]}"; do
  o=$obj/$(basename "${src%.cpp}").o
  "$cxx" "${flags[@]}" -c "$src" -o "$o"
  objects+=("$o")
done
mkdir -p "$dest"
"$cxx" -static -Wl,-z,noexecstack -o "$dest/skarvo.gpe" "${objects[@]}" $CONSOLE_LIBS $("$SDL_CONFIG" --static-libs)
"${CROSS_COMPILE}strip" "$dest/skarvo.gpe"

rm -rf "$dest/res"
cp -r "$top/res" "$dest/res"
echo "console: $dest/skarvo.gpe ($(du -k "$dest/skarvo.gpe" | cut -f1) KiB) and its data in $dest/res"
