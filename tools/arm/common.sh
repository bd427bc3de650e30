# Sourced by the ARM scripts: the host's packages, the sysroot and the
# configured cross build of one architecture.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Installs the Debian packages listed in the files given, as tools/setup.sh does.
arm_host_packages() {
  local missing=() p
  for p in $(grep -hv '^#' "$@" | grep -v '^$'); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "The ARM builds need these Debian packages; install them as root, then run this again:"
    echo "  apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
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
