#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Builds the game as a web page with Debian's Emscripten, into build-web/:
# index.html with the program (index.js, index.wasm), its data (index.data)
# and its fonts. The same sources as the desktop's, with the browser's own
# platform files from src/platform/web in place of the desktop's.
#
#   tools/web/build.sh          build build-web/
#   tools/web/build.sh serve    build, then serve it on http://localhost:8000
#                               (PORT=8080 for another port)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out="$top/build-web"
work="$top/build-web-obj"

# What the data generator and the browser build need from Debian.
"$top/tools/install_packages.sh" "$top/tools/packages-play.txt" "$top/tools/web/packages.txt"

# Debian's Emscripten works offline with its own node modules.
export NODE_PATH=/usr/share/nodejs
mkdir -p "$work" "$out"

# The game's data, made as the desktop build makes it, with the header that
# names its files.
/usr/bin/python3 "$top/resgen/make_res.py" --out "$top/res" --header "$top/src/game/res_files.h" >/dev/null

# The page's data: the game's files, less what the browser is given
# otherwise. The fonts go to the page as web fonts; tracker tunes, which
# browsers cannot play, are rendered here to Ogg Vorbis beside their paths.
data="$work/data"
rm -rf "$data"
mkdir -p "$data" "$out/fonts"
cp -r "$top/res" "$data/res"
rm -rf "$data/res/icons" "$data/res/font"
cp "$top/res/font/"*.ttf "$out/fonts/"
# The effects go as Ogg Vorbis too, a tenth of their size: the page reads
# a.ogg where the game asks for a.wav.
for effect in "$data"/res/sfx/*.wav; do
  [ -e "$effect" ] || continue
  oggenc --quiet -q 2 -o "${effect%.wav}.ogg" "$effect"
  rm "$effect"
done
for tune in "$data"/res/sfx/*.xm; do
  [ -e "$tune" ] || continue
  # At the rate the game mixes at on the desktop (22050 Hz).
  xmp --quiet -f 22050 -o "${tune%.xm}.wav" "$tune"
  oggenc --quiet -q 2 -o "${tune%.xm}.ogg" "${tune%.xm}.wav"
  rm "$tune" "${tune%.xm}.wav"
done

# The shared platform files, the browser's own (src/platform/web) in place
# of the desktop's (src/platform/desktop), and the game.
sources=("$top"/src/platform/*.cpp "$top"/src/platform/web/*.cpp "$top"/src/game/*.cpp "$top/src/main.cpp")

# The page takes no options, but its program knows its version as the
# desktop's does.
version=$(sed -n 's/^project(skarvo VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
flags=(-std=c++98 -pedantic -Wall -Wextra -Werror -O2
       -DSKARVO_VERSION="\"$version\"" -DSKARVO_DATA_FOR_HELP="\"res\""
       -I"$top/src/platform" -I"$top/src/game" -I"$top/src/platform/web")
objects=()
for f in "${sources[@]}"; do
  o="$work/obj/$(basename "$(dirname "$f")")_$(basename "${f%.cpp}").o"
  mkdir -p "$work/obj"
  if [ ! -e "$o" ] || [ "$f" -nt "$o" ] || [ -n "$(find "$top/src" -name '*.h' -newer "$o" -print -quit)" ]; then
    em++ "${flags[@]}" -c "$f" -o "$o"
  fi
  objects+=("$o")
done

# The loop hands the processor back to the browser after every frame: the
# calls that wait for it are Asyncify's imports, and no wait is reached
# through a virtual call.
em++ -O2 "${objects[@]}" -o "$out/index.html" \
  --shell-file "$top/src/platform/web/shell.html" -sMINIFY_HTML=0 \
  --js-library "$top/src/platform/web/page_sdl.js" --pre-js "$top/src/platform/web/kept_store.js" -lidbfs.js \
  --preload-file "$data/res@res" --use-preload-plugins \
  -sASYNCIFY -sASYNCIFY_IMPORTS='["skarvo_show_frame","skarvo_wait_ms","fd_sync"]' -sASYNCIFY_IGNORE_INDIRECT \
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432 -sENVIRONMENT=web

# The page's notices: its About page, the licence, and the source it was
# built from (with any changes not yet committed).
cp "$top/src/platform/web/about.html" "$top/COPYING" "$out/"
snapshot=$(git -C "$top" -c user.name=skarvo-build -c user.email=build@skarvo.example stash create)
git -C "$top" archive --format=tar.gz --prefix="skarvo-$version/" -o "$out/source.tar.gz" "${snapshot:-HEAD}"

# Installable, and playable offline: the manifest with the game's icons,
# and a service worker that keeps the page's files under the version (a
# new version's files replace the old ones).
mkdir -p "$out/icons"
for size in 48 64 128 256; do
  cp "$top/res/icons/skarvo-$size.png" "$out/icons/"
done
cat > "$out/manifest.webmanifest" <<MANIFEST
{
  "name": "Skarvo",
  "short_name": "Skarvo",
  "description": "Hold the hill with the last flak gun against helicopters, parachuters and bombers",
  "start_url": "./",
  "scope": "./",
  "display": "standalone",
  "orientation": "landscape",
  "background_color": "#000000",
  "theme_color": "#000000",
  "icons": [
    { "src": "icons/skarvo-48.png", "sizes": "48x48", "type": "image/png" },
    { "src": "icons/skarvo-64.png", "sizes": "64x64", "type": "image/png" },
    { "src": "icons/skarvo-128.png", "sizes": "128x128", "type": "image/png" },
    { "src": "icons/skarvo-256.png", "sizes": "256x256", "type": "image/png" }
  ]
}
MANIFEST
files=$(cd "$out" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)
stamp=$(cd "$out" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)
{
  echo "// Skarvo $version, build $stamp"
  echo "var CACHE = 'skarvo-$version';"
  echo "var FILES = ['./'$(echo "$files" | sed "s|.*|, './&'|" | tr -d '\n')];"
  cat "$top/src/platform/web/sw.js"
} > "$out/sw.js"

echo "Built $out/index.html"
if [ "${1:-}" = serve ]; then
  port=${PORT:-8000}
  echo "Skarvo in the browser: http://localhost:$port/  (Ctrl+C stops the server)"
  exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi
