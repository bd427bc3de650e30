#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Builds the Debian package, skarvo_VERSION_ARCH.deb, into out/deb/ and
# checks it with lintian (no error, no warning) and its AppStream file with
# appstreamcli (valid, offline). It builds out of a clean
# copy of the source (the committed files, with any changes to them not
# yet committed) in a temporary folder, so this tree gets no build files.
# Installs what it needs from Debian: as root through apt-get; otherwise it
# prints the line to run.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$top/out/deb

"$top/tools/install_packages.sh" "$top/tools/deb/packages.txt"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
src=$work/skarvo-$version
mkdir "$src"
snapshot=$(git -C "$top" -c user.name=skarvo-build -c user.email=build@skarvo.example stash create)
git -C "$top" archive --format=tar "${snapshot:-HEAD}" | tar -x -C "$src"

cd "$src"
if ! dpkg-checkbuilddeps 2>/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The package's build needs these; install them as root, then run this again:"
    dpkg-checkbuilddeps 2>&1 | sed 's/^/  /'
    echo "  (apt-get build-dep ./ in this folder does it)"
    exit 1
  fi
  echo "Installing the package's build dependencies"
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 build-dep -y -qq ./ >/dev/null
fi
dpkg-buildpackage -b -us -uc

rm -rf "$out"
mkdir -p "$out"
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/
lintian --fail-on error,warning --info "$out"/skarvo_"${version}"_*.changes
mkdir "$work/unpacked"
dpkg-deb -x "$out"/skarvo_"${version}"_*.deb "$work/unpacked"
appstreamcli validate --no-net "$work/unpacked/usr/share/metainfo/org.skarvo.skarvo.metainfo.xml"
echo "Built: $(ls "$out"/skarvo_"${version}"_*.deb)"
