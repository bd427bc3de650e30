#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# The instruction-counting plugin against a program whose count is known:
# a counting-down loop of two instructions and a return, called twice with
# different counts, from C code whose own instructions must not be counted.
#   tools/arm/insn_count_test.sh PLUGIN.so
set -euo pipefail
plugin=${1:?usage: insn_count_test.sh PLUGIN.so}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/loop.S" <<'ASM'
    .text
    .arm
    .global count_down
count_down:            @ r0 = n > 0; r1 != 0 passes `marked` on the way:
    cmp r1, #0         @ 2n + 3 instructions, or 2n + 4 through `marked`
    bne marked
loop:
    subs r0, r0, #1
    bne loop
    bx lr
    .global marked
marked:
    b loop
    .section .note.GNU-stack,"",%progbits
ASM
cat > "$work/main.c" <<'C'
void count_down(int n, int marked);
int main(void)
{
    volatile int spent = 0;
    int i;
    for (i = 0; i < 50; ++i)
        spent += i;
    count_down(1000, 0);
    for (i = 0; i < 50; ++i)
        spent += i;
    count_down(250, 1);
    return spent == 2450 ? 0 : 1;
}
C
arm-linux-gnueabi-gcc -static -O1 -marm -o "$work/prog" "$work/main.c" "$work/loop.S"
on=0x$(arm-linux-gnueabi-nm "$work/prog" | awk '$3 == "count_down" { print $1 }')
offs=
for call in $(arm-linux-gnueabi-objdump -d "$work/prog" | awk '/bl[ \t]+[0-9a-f]+ <count_down>/ { sub(":", "", $1); print $1 }'); do
  offs+=$(printf ',off=0x%x' $((0x$call + 4)))
done
# check WANT_COUNTED WANT_ENTRIES [PLUGIN ARGUMENTS]
check() {
  local line total counted entries
  line=$(qemu-arm -d plugin -plugin "$plugin,on=$on$offs${3:-}" "$work/prog" 2>&1 | grep '^insn_count:')
  read -r _ _ total _ counted _ entries <<<"$line"
  if [ "$counted" != "$1" ] || [ "$entries" != "$2" ] || [ "$total" -le "$counted" ]; then
    echo "insn_count: FAILED: counted $counted of $total in $entries calls; want $1 in $2 calls (${3:-every call})"
    exit 1
  fi
}
check $(( (2 * 1000 + 3) + (2 * 250 + 4) )) 2
mark=0x$(arm-linux-gnueabi-nm "$work/prog" | awk '$3 == "marked" { print $1 }')
check $(( 2 * 250 + 4 )) 1 ",mark=$mark,list=$work/list"
[ "$(cat "$work/list")" = $(( 2 * 250 + 4 )) ] || { echo "insn_count: FAILED: the list says $(cat "$work/list")"; exit 1; }
echo "insn_count: passed: every call counted, only the marked one, and its list"
