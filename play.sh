#!/usr/bin/env bash
# Sets everything up, builds the game and its data (not the tests) and starts
# it in a window.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/setup.sh" skarvo

if [ -z "${DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "No display: Skarvo needs a graphical session (DISPLAY is not set)." >&2
  exit 1
fi

# Without a sound device the game says so in one line and plays silently.
cd "$top"
exec "$top/build/skarvo"
