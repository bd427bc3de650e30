#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Installs what the game needs from Debian, builds it and makes its data,
# leaving the build in build/:
#   tools/setup.sh           a developer's build: the game, its tests and
#                            tools (packages-play.txt and packages-dev.txt)
#   tools/setup.sh --play    a player's build (play.sh): only the game and
#                            its data, from packages-play.txt alone
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" = --play ]; then
  "$top/tools/install_packages.sh" "$top/tools/packages-play.txt"
  cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DSKARVO_TOOLS=OFF >/dev/null
  cmake --build "$top/build" -j"$(nproc)" --target skarvo
else
  "$top/tools/install_packages.sh" "$top/tools/packages-play.txt" "$top/tools/packages-dev.txt"
  cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DSKARVO_TOOLS=ON >/dev/null
  cmake --build "$top/build" -j"$(nproc)"
fi
