#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Builds the game as a web page with Debian's Emscripten, into build-web/:
# index.html with the program (index.js, index.wasm), its data (index.data)
# and its fonts. The program is built from the same CMakeLists.txt as the
# desktop's (emcmake cmake -DSKARVO_PLATFORM=web, in build-web-obj/): the
# same sources and flags, with the browser's own platform files from
# src/platform/web in place of the desktop's. A second run builds only what
# changed.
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

# The build, configured from CMakeLists.txt's web leg, first makes the game's
# data as the desktop build makes it (again only when its generator changed),
# with the header that names its files.
emcmake cmake -S "$top" -B "$work" -DSKARVO_PLATFORM=web -DCMAKE_BUILD_TYPE=Release \
  -DSKARVO_WEB_OUTPUT="$out" -DSKARVO_WEB_DATA="$work/data" >/dev/null
# Data taken away since (res/ is never kept in git) is made again.
[ -d "$top/res/sfx" ] || rm -f "$work/res.stamp"
cmake --build "$work" --target resources >/dev/null

# The page's data: the game's files, less what the browser is given
# otherwise. The fonts go to the page as web fonts; tracker tunes, which
# browsers cannot play, are rendered here to Ogg Vorbis beside their paths.
# Made afresh in a folder of its own, then only the files that differ are
# put into the page's data folder, so that an unchanged game is not linked
# again.
data="$work/data"
fresh="$work/data.new"
rm -rf "$fresh"
mkdir -p "$fresh" "$data" "$out/fonts"
cp -r "$top/res" "$fresh/res"
rm -rf "$fresh/res/icons" "$fresh/res/font"
cp "$top/res/font/"*.ttf "$out/fonts/"
# The effects go as Ogg Vorbis too, a tenth of their size: the page reads
# a.ogg where the game asks for a.wav. Each stream has the same serial
# number, so that the same sounds make the same page.
for effect in "$fresh"/res/sfx/*.wav; do
  [ -e "$effect" ] || continue
  oggenc --quiet -q 2 --serial 1 -o "${effect%.wav}.ogg" "$effect"
  rm "$effect"
done
for tune in "$fresh"/res/sfx/*.xm; do
  [ -e "$tune" ] || continue
  # At the rate the game mixes at on the desktop (22050 Hz).
  xmp --quiet -f 22050 -o "${tune%.xm}.wav" "$tune"
  oggenc --quiet -q 2 --serial 1 -o "${tune%.xm}.ogg" "${tune%.xm}.wav"
  rm "$tune" "${tune%.xm}.wav"
done
(cd "$fresh" && find . -type f) | while read -r f; do
  if ! cmp -s "$fresh/$f" "$data/$f"; then
    mkdir -p "$(dirname "$data/$f")"
    cp "$fresh/$f" "$data/$f"
  fi
done
(cd "$data" && find . -type f) | while read -r f; do
  [ -e "$fresh/$f" ] || rm "$data/$f"
done
rm -rf "$fresh"

# The program, from CMakeLists.txt's web leg: its flags, sources and the
# page's link options are there.
cmake --build "$work" -j2 --target skarvo

# The page's notices: its About page, the licence, and the source it was
# built from (with any changes not yet committed).
version=$(sed -n 's/^project(skarvo VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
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
