#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Installs the Debian packages listed in the files given (one a line, # for
# comments) that are not installed yet: through apt-get as root, otherwise
# it prints the line to run and fails.
set -euo pipefail
missing=()
for p in $(grep -hv '^#' "$@" | grep -v '^$'); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Skarvo needs these Debian packages; install them as root, then run this again:"
  echo "  apt-get install -y ${missing[*]}"
  exit 1
fi

# Another package manager (an unattended upgrade, a second apt-get) may hold
# the package system's locks: wait for it, at most five minutes, saying so
# once; apt-get itself then waits out the rest of a close race.
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
lock_held() {
  local path held
  held=$(lslocks --noheadings --raw --output PATH 2>/dev/null) || return 1
  for path in "${locks[@]}"; do
    grep -qxF "$path" <<<"$held" && return 0
  done
  return 1
}
waited=0
while lock_held && [ $waited -lt 300 ]; do
  [ $waited -eq 0 ] && echo "Another package manager holds the package lock; waiting for it (at most 5 minutes)..."
  sleep 2
  waited=$((waited + 2))
done

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=60 update -qq
apt-get -o DPkg::Lock::Timeout=60 install -y -qq "${missing[@]}" >/dev/null
