#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Sets everything up as play.sh does, then runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/setup.sh"
cd "$top/build"
ctest -j"$(nproc)" --output-on-failure --timeout 600
