#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# The ARM stage of CI: armhf built and tested under qemu-arm, the counting
# plugin checked, the armhf release packed and played, the console build
# tried with its stand-in, and then armel built and tested.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/arm/common.sh"
here=$top/tools/arm
stage_start=$SECONDS
"$here/check.sh" armhf
arm_plugin >/dev/null
"$here/release.sh" armhf
"$here/console-standin.sh"
"$here/check.sh" armel
echo "== ARM stage done in $((SECONDS - stage_start)) s"
