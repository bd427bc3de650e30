#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Builds the game and its tests for 32-bit ARM and runs them under qemu-arm:
# on armhf every test, the window test and a short soak included; on armel,
# whose code is armhf's for an older core, the unit tests alone.
#   tools/arm/check.sh [armhf|armel|all]     (default: armhf)
# The builds are in build-armhf/ and build-armel/; the sysroots are kept in
# $SKARVO_ARM_CACHE (default ~/.cache/skarvo-arm).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
which=${1:-armhf}
[ "$which" = all ] && arches=(armhf armel) || { arm_check_arch "$which"; arches=("$which"); }
arm_host_packages "$top/tools/packages-play.txt" "$top/tools/packages-dev.txt" "$top/tools/arm/packages.txt"
jobs=$(nproc)
for arch in "${arches[@]}"; do
  start=$SECONDS
  echo "== $arch: build"
  arm_configure "$arch" "$top/build-$arch" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
                -DSKARVO_SOAK_ROUNDS=1
  only_units=()
  [ "$arch" = armel ] && only_units=(-LE program)
  cmake --build "$top/build-$arch" -j"$jobs" >"$top/build-$arch/build.log" 2>&1 \
    || { tail -40 "$top/build-$arch/build.log"; exit 1; }
  echo "== $arch: tests under qemu-arm -cpu $(arm_qemu_cpu "$arch")"
  (cd "$top/build-$arch" && ctest -j"$jobs" --output-on-failure --timeout 600 "${only_units[@]}")
  echo "== $arch: built and tested in $((SECONDS - start)) s"
done
