#!/usr/bin/env bash
# Counts the instructions of one game frame on ARM: the frame benchmark,
# linked statically, runs under qemu-arm with the project's own
# instruction-counting plugin, which counts Engine::game_main() and all it
# calls, as callgrind's --toggle-collect does on this machine:
#   tools/arm/bench.sh [armhf|armel|all] [FROM COUNT]    (default: all 1300 200)
# Where build/skarvo_bench exists (tools/setup.sh), callgrind counts the same
# run on this machine beside it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
which=${1:-all}
shift || true
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(1300 200)
[ "$which" = all ] && arches=(armhf armel) || { arm_check_arch "$which"; arches=("$which"); }
arm_host_packages "$top/tools/packages.txt" "$top/tools/arm/packages.txt"
function=_ZN6Engine9game_mainEv

plugin=$(arm_plugin)

for arch in "${arches[@]}"; do
  build=$top/build-$arch-static
  if [ "$arch" = armhf ]; then triple=arm-linux-gnueabihf; else triple=arm-linux-gnueabi; fi
  arm_configure "$arch" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKARVO_STATIC=ON -DSKARVO_TESTS=OFF
  cmake --build "$build" -j"$(nproc)" --target skarvo_bench >"$build/bench-build.log" 2>&1 \
    || { tail -40 "$build/bench-build.log"; exit 1; }
  bench=$build/skarvo_bench
  on=0x$("$triple-nm" "$bench" | awk -v f="$function" '$3 == f { print $1 }')
  offs=
  for call in $("$triple-objdump" -d "$bench" | awk -v f="<$function>" '$0 ~ /\tblx?\t/ && index($0, f) { sub(":", "", $1); print $1 }'); do
    offs+=$(printf ',off=0x%x' $((0x$call + 4)))
  done
  [ -n "$offs" ] || { echo "$arch: found no call of $function in the benchmark" >&2; exit 1; }
  line=$(cd "$top" && qemu-arm -cpu "$(arm_qemu_cpu "$arch")" -d plugin -plugin "$plugin,on=$on$offs" \
           "$bench" "${args[@]}" 2>&1 | grep '^insn_count:')
  read -r _ _ total _ counted _ entries <<<"$line"
  echo "$arch ($triple, qemu-arm -cpu $(arm_qemu_cpu "$arch")): $counted instructions in $entries game frames, $((counted / entries)) a frame ($total in the whole run)"
done

if [ -x "$top/build/skarvo_bench" ] && command -v valgrind >/dev/null; then
  out=$(mktemp)
  (cd "$top" && valgrind --tool=callgrind --toggle-collect='Engine::game_main()' --callgrind-out-file="$out" \
     ./build/skarvo_bench "${args[@]}" >/dev/null 2>&1)
  counted=$(awk '/^(summary|totals):/ { print $2; exit }' "$out")
  rm -f "$out"
  frames=$(( args[0] + args[1] ))
  echo "x86-64 (callgrind): $counted instructions in $frames game frames, $((counted / frames)) a frame"
fi
