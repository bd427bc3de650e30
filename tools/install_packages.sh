#!/usr/bin/env bash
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
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}" >/dev/null
