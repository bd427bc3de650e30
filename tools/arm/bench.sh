#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# What a frame costs on ARM: the frame benchmark's whole round (skarvo_bench
# play, on the hand-turned clock, so every run plays the same game), linked
# statically, under qemu-arm with the project's own instruction-counting
# plugin; and the same round of this machine's x86-64 build under
# qemu-x86_64 with the same plugin, counted the same way:
#   tools/arm/bench.sh [armhf|armel|all]     (default: all)
# Each pass of the frame loop that draws a frame (Engine::frame_pass() that
# reaches Velmor::flip_screen()) is counted with all it calls; start-up is
# the engine's construction. Prints a table row per machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
which=${1:-all}
[ "$which" = all ] && arches=(armhf armel) || { arm_check_arch "$which"; arches=("$which"); }
arm_host_packages "$top/tools/packages-play.txt" "$top/tools/packages-dev.txt" "$top/tools/arm/packages.txt"
plugin=$(arm_plugin)
pass_fn=_ZN6Engine10frame_passEv
flip_fn=_ZN6Velmor11flip_screenEv
ctor_re='^_ZN6EngineC[12]EP11SDL_Surface$'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# offs TOOLPREFIX PROGRAM SYMBOL: ",off=ADDR" for the instruction after each call of SYMBOL.
offs() {
  "${1}objdump" -d --no-show-raw-insn "$2" | awk -v f="<$3>" '
    pending && /^ *[0-9a-f]+:/ { a = $1; sub(":", "", a); printf ",off=0x%s", a; pending = 0 }
    /\t(bl|blx|call)[ \t]/ && index($0, f) { pending = 1 }'
}
addr() {  # addr TOOLPREFIX PROGRAM REGEX: where the symbol's code starts
  local v
  v=$("${1}nm" "$2" | awk -v re="$3" '$3 ~ re && !found { print $1; found = 1 }')
  [ -n "$v" ] || { echo "no $3 in $2" >&2; return 1; }
  # An ARM Thumb function's symbol has bit 0 set; its code starts one lower.
  if [ -n "$1" ]; then printf '0x%x' $((0x$v & ~1)); else echo "0x$v"; fi
}

# count NAME TOOLPREFIX BENCH EMULATOR...: one row of the table.
count() {
  local name=$1 prefix=$2 bench=$3
  shift 3
  local on flip ctor ctor_offs n startup
  on=$(addr "$prefix" "$bench" "^$pass_fn\$")
  flip=$(addr "$prefix" "$bench" "^$flip_fn\$")
  ctor=$(addr "$prefix" "$bench" "$ctor_re")
  ctor_offs=
  for n in $("${prefix}nm" "$bench" | awk -v re="$ctor_re" '$3 ~ re { print $3 }'); do
    ctor_offs+=$(offs "$prefix" "$bench" "$n")
  done
  (cd "$top" && "$@" -d plugin -plugin "$plugin,on=$on$(offs "$prefix" "$bench" "$pass_fn"),mark=$flip,list=$work/frames" \
     "$bench" play >"$work/played" 2>"$work/log") || { cat "$work/log" >&2; exit 1; }
  startup=$(cd "$top" && "$@" -d plugin -plugin "$plugin,on=$ctor$ctor_offs" "$bench" play 2>&1 >/dev/null \
            | awk '/^insn_count:/ { print $5 }')
  sort -n "$work/frames" | awk -v name="$name" -v startup="$startup" \
      -v played="$(awk '{ n += $(NF - 1) } END { print n }' "$work/played")" '
    { v[NR] = $1; sum += $1 }
    END {
      if (NR != played) { printf "%s: counted %d frames, the round played %d\n", name, NR, played > "/dev/stderr"; exit 1 }
      printf "| %s | %.2f M | %d | %.2f M | %.2f M | %.2f M | %.2f M |\n", name, startup / 1e6, NR,
             v[int((NR + 1) / 2)] / 1e6, v[int(NR * 0.95 + 0.5)] / 1e6, v[NR] / 1e6, sum / NR / 1e6
    }'
}

echo "| Machine | Start-up | Frames | Median | 95th percentile | Maximum | Mean |"
echo "|---|---:|---:|---:|---:|---:|---:|"

# This machine's build, linked without PIE so that its addresses are fixed.
x86=$top/build-x86-nopie
cmake -S "$top" -B "$x86" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DSKARVO_TOOLS=ON \
      -DCMAKE_EXE_LINKER_FLAGS=-no-pie >/dev/null
cmake --build "$x86" -j"$(nproc)" --target skarvo_bench >"$x86/bench-build.log" 2>&1 \
  || { tail -40 "$x86/bench-build.log"; exit 1; }
count "x86-64 (qemu-x86_64)" "" "$x86/skarvo_bench" qemu-x86_64

for arch in "${arches[@]}"; do
  build=$top/build-$arch-static
  if [ "$arch" = armhf ]; then triple=arm-linux-gnueabihf; else triple=arm-linux-gnueabi; fi
  arm_configure "$arch" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKARVO_STATIC=ON -DBUILD_TESTING=OFF -DSKARVO_TOOLS=ON
  cmake --build "$build" -j"$(nproc)" --target skarvo_bench >"$build/bench-build.log" 2>&1 \
    || { tail -40 "$build/bench-build.log"; exit 1; }
  count "$arch (qemu-arm -cpu $(arm_qemu_cpu "$arch"))" "$triple-" "$build/skarvo_bench" qemu-arm -cpu "$(arm_qemu_cpu "$arch")"
done
