#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Packs Skarvo for ARM Linux handhelds: a statically linked program, its data
# and a start script, zipped as out/release/skarvo-ARCH.zip:
#   tools/arm/release.sh [armhf|armel|all]     (default: armhf)
# The zip carries the game's licence (COPYING) and a NOTICE naming every
# library linked into the program, its version and licence, where the source
# is and the written offer for it, with the libraries' copyright files in
# licences/. Its corresponding source goes beside it, as
# out/release/skarvo-ARCH-source.tar (tools/arm/source_bundle.sh: the game's
# source and the libraries' Debian source packages by name and version; with
# SKARVO_RELEASE_LIBRARY_SOURCES=1 those packages themselves too).
# Then unpacks the zip, checks its notices and plays the window test with the
# program run by qemu-arm alone, with no sysroot.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
which=${1:-armhf}
[ "$which" = all ] && arches=(armhf armel) || { arm_check_arch "$which"; arches=("$which"); }
arm_host_packages "$top/tools/packages-play.txt" "$top/tools/packages-dev.txt" "$top/tools/arm/packages.txt"
out=$top/out/release
mkdir -p "$out"
# The commit the programs are built from: HEAD, or one made of the changes
# not yet committed, so that the source bundle is what was built.
snapshot=$(git -C "$top" -c user.name=skarvo-build -c user.email=build@skarvo.example stash create)
commit=$(git -C "$top" rev-parse "${snapshot:-HEAD}")
for arch in "${arches[@]}"; do
  start=$SECONDS
  build=$top/build-$arch-static
  echo "== $arch: static build"
  arm_configure "$arch" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKARVO_STATIC=ON -DBUILD_TESTING=OFF -DSKARVO_TOOLS=ON
  cmake --build "$build" -j"$(nproc)" --target skarvo skarvo_bench >"$build/build.log" 2>&1 \
    || { tail -40 "$build/build.log"; exit 1; }
  if [ "$arch" = armhf ]; then triple=arm-linux-gnueabihf; else triple=arm-linux-gnueabi; fi

  stage=$(mktemp -d)
  mkdir "$stage/skarvo"
  "$triple-strip" -o "$stage/skarvo/skarvo" "$build/skarvo"
  install -m 755 "$top/tools/arm/skarvo.sh" "$stage/skarvo/skarvo.sh"
  cp -r "$top/res" "$stage/skarvo/res"
  sysroot=$("$top/tools/arm/sysroot.sh" "$arch")
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  /usr/bin/python3 "$top/tools/arm/notices.py" write "$build/skarvo.map" "$sysroot" "$arch" "$version" \
    "$commit" "$stage/skarvo" "$stage/libraries"
  "$top/tools/arm/source_bundle.sh" "$arch" "$version" "$commit" "$stage/libraries" \
    "$out/skarvo-$arch-source.tar"
  rm -f "$stage/libraries"
  rm -f "$out/skarvo-$arch.zip"
  (cd "$stage" && zip -qr -X "$out/skarvo-$arch.zip" skarvo)
  rm -rf "$stage"
  echo "== $arch: $out/skarvo-$arch.zip ($(du -k "$out/skarvo-$arch.zip" | cut -f1) KiB)"

  echo "== $arch: the unpacked release under qemu-arm -cpu $(arm_qemu_cpu "$arch"), no sysroot"
  check=$(mktemp -d)
  unzip -q "$out/skarvo-$arch.zip" -d "$check"
  if "$triple-readelf" -l "$check/skarvo/skarvo" | grep -q 'program interpreter'; then
    echo "$arch: the released program is not static" >&2
    exit 1
  fi
  /usr/bin/python3 "$top/tools/arm/notices.py" check "$build/skarvo.map" "$sysroot" "$arch" "$check/skarvo"
  tar -tf "$out/skarvo-$arch-source.tar" | grep -x "skarvo-$arch-source/skarvo-$version.tar.gz" >/dev/null \
    || { echo "$arch: the source bundle lacks the game's source" >&2; exit 1; }
  /usr/bin/python3 "$top/tests/e2e_window.py" \
    env -C "$check/skarvo" qemu-arm -cpu "$(arm_qemu_cpu "$arch")" ./skarvo
  rm -rf "$check"
  # The window test stops at the first battle; the benchmark, linked the same
  # way, plays a whole round headless, so that every picture, sound and tune
  # (the siren's MP3 too) goes through the static libraries.
  echo "== $arch: a whole round with the same static libraries (skarvo_bench play)"
  (cd "$top" && qemu-arm -cpu "$(arm_qemu_cpu "$arch")" "$build/skarvo_bench" play >/dev/null)
  echo "== $arch: packed and checked in $((SECONDS - start)) s"
done
