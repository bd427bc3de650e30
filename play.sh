#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Sets everything up, builds the game and its data (not the tests) and starts
# it in a window.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/setup.sh" --play

if [ -z "${DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "No display: Skarvo needs a graphical session (DISPLAY is not set)." >&2
  exit 1
fi

# Without a sound device SDL_mixer cannot open audio; play silently instead
# (the game would find that out itself, after the sound library's own
# complaints on standard error).
if [ -z "${SDL_AUDIODRIVER:-}" ]; then
  have_audio=no
  ls /dev/snd/pcmC*p >/dev/null 2>&1 && have_audio=yes
  [ -e /dev/dsp ] && have_audio=yes
  [ -S "${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/pulse/native" ] && have_audio=yes
  if [ "$have_audio" = no ]; then
    echo "No audio device found: Skarvo plays silently."
    export SDL_AUDIODRIVER=dummy
  fi
fi

cd "$top"
exec "$top/build/skarvo"
