#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Makes a private sysroot of Debian's packages for one ARM architecture:
#   tools/arm/sysroot.sh armhf|armel
# prints the sysroot's path. The packages come from Debian's archive through
# apt with an empty package database, so nothing is installed on the host.
# The sysroot is kept under $SKARVO_ARM_CACHE (default ~/.cache/skarvo-arm)
# and made again only when the package list changes.
set -euo pipefail
arch=${1:?usage: sysroot.sh armhf|armel}
case "$arch" in armhf|armel) ;; *) echo "sysroot: unknown architecture $arch" >&2; exit 2 ;; esac
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache=${SKARVO_ARM_CACHE:-$HOME/.cache/skarvo-arm}
root=$cache/$arch/sysroot
mapfile -t packages < <(grep -v '^#' "$here/sysroot-packages.txt" | grep -v '^$')
want=$(printf '%s\n' "$arch" "${packages[@]}" | sha1sum | cut -d' ' -f1)
# The benchmarks' callgrind client requests: valgrind's headers are macros
# for every architecture (no-ops when not under valgrind), and Debian has no
# valgrind for armel, so the host's own are copied in.
host_headers() {
  if [ -d /usr/include/valgrind ] && [ ! -d "$root/usr/include/valgrind" ]; then
    cp -r /usr/include/valgrind "$root/usr/include/valgrind"
  fi
}
# libmad.a's ARM assembly (the long IMDCT) labels its entry as no type, so the
# linker lets armhf's Thumb code call it without changing to ARM state, and
# a static program crashes in its first MP3. The entry is labelled a function.
fix_libmad() {
  local a=$root/usr/lib/$triple/libmad.a work
  [ -f "$a" ] || return 0
  "$triple-readelf" -s "$a" | grep -q 'NOTYPE  GLOBAL DEFAULT    1 III_imdct_l' || return 0
  work=$(mktemp -d)
  (cd "$work" && "$triple-ar" x "$a" imdct_l_arm.o &&
   "$triple-objcopy" --strip-symbol III_imdct_l --strip-symbol _III_imdct_l \
     --add-symbol III_imdct_l=.text:0,global,function --add-symbol _III_imdct_l=.text:0,global,function \
     imdct_l_arm.o && "$triple-ar" r "$a" imdct_l_arm.o)
  rm -rf "$work"
}
# Which package brought each static library, for the release's notices:
# .skarvo-archives, one line a library: its path in the sysroot, the binary
# package and version, the source package and version.
archive_owners() {
  local list=$root/.skarvo-archives deb fields package version source srcversion
  [ -f "$list" ] && return 0
  : > "$list.new"
  for deb in "$apt_dir"/archives/*.deb; do
    fields=$(dpkg-deb -f "$deb" Package Version Source)
    package=$(sed -n 's/^Package: //p' <<<"$fields")
    version=$(sed -n 's/^Version: //p' <<<"$fields")
    source=$(sed -n 's/^Source: //p' <<<"$fields")
    srcversion=$version
    if [ -z "$source" ]; then
      source=$package
    elif [[ $source == *" ("*")" ]]; then
      srcversion=${source#* (}; srcversion=${srcversion%)}; source=${source%% *}
    fi
    dpkg-deb -c "$deb" | awk '{print $6}' | sed -n 's|^\./||; /\.a$/p' |
      while read -r path; do
        printf '%s\t%s\t%s\t%s\t%s\n' "$path" "$package" "$version" "$source" "$srcversion"
      done >> "$list.new"
  done
  mv "$list.new" "$list"
}
if [ "$arch" = armhf ]; then triple=arm-linux-gnueabihf; else triple=arm-linux-gnueabi; fi
apt_dir=$cache/$arch/apt
if [ -f "$root/.skarvo-sysroot" ] && [ "$(cat "$root/.skarvo-sysroot")" = "$want" ]; then
  host_headers
  fix_libmad
  archive_owners
  echo "$root"
  exit 0
fi

log=$cache/$arch/download.log
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/state"
: > "$apt_dir/status"
apt_opts=(-o "APT::Architecture=$arch" -o "APT::Architectures::=$arch"
          -o "Dir::State=$apt_dir/state" -o "Dir::State::Lists=$apt_dir/lists"
          -o "Dir::State::status=$apt_dir/status" -o "Dir::Cache=$apt_dir"
          -o "Dir::Cache::archives=$apt_dir/archives" -o "Debug::NoLocking=1")
echo "sysroot: fetching Debian's $arch packages (once; kept in $cache)" >&2
if ! { apt-get "${apt_opts[@]}" update && \
       apt-get "${apt_opts[@]}" install -y --download-only --no-install-recommends "${packages[@]}"; } >"$log" 2>&1; then
  echo "sysroot: could not download the $arch packages from Debian's archive: $(grep -E '^(E|W):' "$log" | head -1) (log: $log)" >&2
  exit 1
fi

rm -rf "$root"
mkdir -p "$root"
for deb in "$apt_dir"/archives/*.deb; do
  dpkg-deb -x "$deb" "$root"
done
# Absolute links point into the host; make each one relative inside the sysroot.
find "$root" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
  target=$(readlink "$link")
  ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
done
host_headers
fix_libmad
archive_owners
echo "$want" > "$root/.skarvo-sysroot"
echo "$root"
