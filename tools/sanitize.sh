#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Builds the game, its tools and tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (beside build/, from the same
# sources) and runs every test under them. Any report stops the test at once.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKARVO_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
cmake --build "$top/build-asan" -j"$(nproc)"
cd "$top/build-asan"
# The data generator's tests run on Python alone, as they did with test.sh.
ctest -j"$(nproc)" --output-on-failure --timeout 1800 -E '^resgen\.'
# The reading of kept records, fuzzed under the same sanitizers (clang's
# libFuzzer), for about a minute.
"$top/tools/fuzz_kept.sh"
