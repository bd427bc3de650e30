#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# The corresponding source of an ARM release, written beside its zip:
#   tools/arm/source_bundle.sh ARCH VERSION COMMIT LIST OUT.tar
# COMMIT: the git commit the program was built from (release.sh makes one of
# changes not yet committed). LIST: the Debian source packages linked into
# the program, one a line: name and version (tools/arm/notices.py writes
# it). OUT.tar holds skarvo-ARCH-source/ with the game's source at COMMIT and
# LIBRARIES, naming each source package, its version and where Debian keeps
# it. With SKARVO_RELEASE_LIBRARY_SOURCES=1 the Debian source packages
# themselves are fetched from Debian's archive (apt-get source, some
# hundreds of MB) into libraries/; those that cannot be fetched (superseded
# versions, a mirror without them) stay listed, for the written offer and
# snapshot.debian.org.
set -euo pipefail
arch=${1:?usage: source_bundle.sh ARCH VERSION COMMIT LIST OUT.tar}
version=${2:?} commit=${3:?} list=${4:?} out=${5:?}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=${SKARVO_ARM_CACHE:-$HOME/.cache/skarvo-arm}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dir=$work/skarvo-$arch-source
mkdir -p "$dir"
git -C "$top" archive --format=tar.gz --prefix="skarvo-$version/" -o "$dir/skarvo-$version.tar.gz" "$commit"

fetched=()
if [ "${SKARVO_RELEASE_LIBRARY_SOURCES:-0}" = 1 ]; then
  # A private apt state of Debian 12's source indices, as sysroot.sh keeps
  # one of its binary ones: nothing on the host changes.
  apt_dir=$cache/source-apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/parts"
  printf 'deb-src http://deb.debian.org/debian %s main\n' bookworm bookworm-updates > "$apt_dir/sources.list"
  printf 'deb-src http://deb.debian.org/debian-security bookworm-security main\n' >> "$apt_dir/sources.list"
  opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir"
        -o "Dir::Cache::archives=$apt_dir/archives" -o "Debug::NoLocking=1"
        -o "APT::Sandbox::User=root")
  apt-get "${opts[@]}" update >"$work/apt.log" 2>&1 \
    || { echo "source bundle: Debian's source indices could not be read (log below)" >&2; cat "$work/apt.log" >&2; exit 1; }
  mkdir -p "$dir/libraries"
  while read -r name ver; do
    # Each into a folder of its own, kept only when it came whole.
    rm -rf "$work/one" && mkdir "$work/one"
    if (cd "$work/one" && apt-get "${opts[@]}" source --download-only -qq "$name=$ver") >>"$work/apt.log" 2>&1; then
      mv "$work/one"/* "$dir/libraries/"
      fetched+=("$name")
    else
      echo "source bundle: $name $ver could not be fetched from Debian's archive; listed only" >&2
    fi
  done <"$list"
fi

{
  echo "The corresponding source of skarvo-$arch.zip (Skarvo $version)"
  echo
  echo "skarvo-$version.tar.gz: the game's source, git commit $commit."
  echo "Build it as its README says; tools/arm/release.sh $arch makes the zip."
  echo
  echo "The Debian 12 source packages of the libraries linked into the program,"
  echo "with their exact versions. Debian keeps each at the address given;"
  echo "those marked 'in libraries/' are in this bundle too. The written offer"
  echo "in the zip's NOTICE covers them all."
  echo
  while read -r name ver; do
    # A Debian version's characters are letters, digits and . + ~ : -; of
    # those an address must escape : and +.
    where=${ver//:/%3A}; where=${where//+/%2B}
    mark=""
    for f in "${fetched[@]}"; do [ "$f" = "$name" ] && mark="  (in libraries/)"; done
    echo "  $name $ver  https://snapshot.debian.org/package/$name/$where/$mark"
  done <"$list"
} >"$dir/LIBRARIES"

rm -f "$out"
tar -C "$work" -cf "$out" "skarvo-$arch-source"
echo "source bundle: $out ($(du -k "$out" | cut -f1) KiB, ${#fetched[@]} of $(wc -l <"$list") library sources in it)"
