#!/usr/bin/env bash
# Builds the game and its tests for 32-bit ARM and runs every test under
# qemu-arm, the window test included:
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
  arm_configure "$arch" "$top/build-$arch" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
  cmake --build "$top/build-$arch" -j"$jobs" >"$top/build-$arch/build.log" 2>&1 \
    || { tail -40 "$top/build-$arch/build.log"; exit 1; }
  echo "== $arch: tests under qemu-arm -cpu $(arm_qemu_cpu "$arch")"
  if ! (cd "$top/build-$arch" && ctest -j"$jobs" --output-on-failure --timeout 600); then
    # A few tests time sounds against the audio thread; emulated, with both
    # cores busy, they can lose the race. They run once more, one at a time,
    # and must pass then; the failures above stay in the log.
    echo "== $arch: the failed tests once more, one at a time"
    (cd "$top/build-$arch" && ctest --rerun-failed --output-on-failure --timeout 600)
  fi
  echo "== $arch: built and tested in $((SECONDS - start)) s"
done
