# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Sourced by the ARM scripts: the host's packages, the sysroot and the
# configured cross build of one architecture.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Installs the Debian packages listed in the files given.
arm_host_packages() {
  "$top/tools/install_packages.sh" "$@"
}

arm_check_arch() {
  case "$1" in armhf|armel) ;; *) echo "unknown architecture '$1': armhf or armel" >&2; exit 2 ;; esac
}

arm_qemu_cpu() {
  if [ "$1" = armhf ]; then echo cortex-a7; else echo arm926; fi
}

# arm_configure ARCH DIR [cmake options...]: a cross build of the game in DIR.
arm_configure() {
  local arch=$1 dir=$2 sysroot
  shift 2
  sysroot=$("$top/tools/arm/sysroot.sh" "$arch")
  cmake -S "$top" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$top/tools/arm/toolchain.cmake" \
        -DSKARVO_ARM_ARCH="$arch" -DSKARVO_ARM_SYSROOT="$sysroot" "$@" >/dev/null
}

# Builds the instruction-counting plugin for this machine's qemu-arm, checks
# it against a program whose count is known, and prints its path.
arm_plugin() {
  local plugin=$top/build-plugin/libinsn_count.so
  mkdir -p "$top/build-plugin"
  gcc -std=c11 -O2 -Wall -Wextra -Werror -shared -fPIC -o "$plugin" "$top/tools/arm/insn_count.c" || return 1
  "$top/tools/arm/insn_count_test.sh" "$plugin" >&2 || return 1
  echo "$plugin"
}
