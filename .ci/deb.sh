#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# CI's package stage, as root: builds the Debian package (build.sh, which
# runs lintian), checks what it holds, installs it with apt-get, plays the
# installed game from its menu entry's command under Xvfb to the menu and
# quits, then removes the package again.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo ".ci/deb.sh installs the package: run it as root." >&2; exit 1; }

"$top/tools/deb/build.sh"
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
deb=$top/out/deb/skarvo_${version}_$(dpkg --print-architecture).deb

# What the package holds: the command, the program, the data, the menu
# entry, the icons, the AppStream file, the manual and the copyright; and
# nothing outside /usr.
listing=$(dpkg -c "$deb" | awk '{print $6}')
missing=0
for path in \
    ./usr/games/skarvo \
    ./usr/libexec/skarvo/skarvo \
    ./usr/share/games/skarvo/res/gfx/menu.jpg \
    ./usr/share/games/skarvo/res/sfx/raiden.xm \
    ./usr/share/games/skarvo/res/font/font1.ttf \
    ./usr/share/applications/org.skarvo.skarvo.desktop \
    ./usr/share/metainfo/org.skarvo.skarvo.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/skarvo.png \
    ./usr/share/icons/hicolor/256x256/apps/skarvo.png \
    ./usr/share/man/man6/skarvo.6.gz \
    ./usr/share/doc/skarvo/copyright \
    ./usr/share/doc/skarvo/changelog.gz; do
  grep -qx "$path" <<<"$listing" || { echo "The package lacks $path" >&2; missing=1; }
done
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$listing" || true)
[ -z "$outside" ] || { echo "The package puts files outside /usr: $outside" >&2; missing=1; }
[ $missing -eq 0 ]
echo "The package holds $(wc -l <<<"$listing") entries, the expected ones among them"

export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >/dev/null
trap 'apt-get -o DPkg::Lock::Timeout=600 purge -y -qq skarvo >/dev/null 2>&1 || true' EXIT
said=$(/usr/games/skarvo --version | sed -n 1p)
[ "$said" = "skarvo $version" ] || { echo "/usr/games/skarvo --version says '$said', the package is $version" >&2; exit 1; }
# Debian's own Python, with its PIL (a python3 earlier in PATH may lack it).
/usr/bin/python3 "$top/tests/e2e_install.py" --installed /usr
apt-get -o DPkg::Lock::Timeout=600 purge -y -qq skarvo >/dev/null
trap - EXIT
[ ! -e /usr/games/skarvo ] && [ ! -e /usr/share/games/skarvo ] \
  || { echo "Removing the package left the game behind" >&2; exit 1; }
echo "Installed $(basename "$deb"), played it from /usr/games/skarvo, removed it"
