#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Starts Skarvo from its own folder, where its data lies.
cd "$(dirname "$0")" || exit 1
exec ./skarvo "$@"
