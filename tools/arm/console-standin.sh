#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Tries the console build with Debian's armel (ARMv5TE) cross compiler and
# libraries standing in for the console's own toolchain and SDL, then plays
# the window test with the skarvo.gpe it made, under qemu-arm with no sysroot.
# What it shows: the console build's logic works. What it cannot show: that
# the console's own toolchain and libraries build the game, or that it runs
# on the console's ARMv4T core and old kernel.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
arm_host_packages "$top/tools/packages-play.txt" "$top/tools/packages-dev.txt" "$top/tools/arm/packages.txt"
start=$SECONDS
sysroot=$("$top/tools/arm/sysroot.sh" armel)
triple=arm-linux-gnueabi
libdir=$sysroot/usr/lib/$triple

# A toolchain folder as the console's has one: compiler, strip, sdl-config.
tc=$(mktemp -d)
trap 'rm -rf "$tc"' EXIT
printf '#!/bin/sh\nexec %s-g++ --sysroot=%s "$@"\n' "$triple" "$sysroot" > "$tc/standin-g++"
printf '#!/bin/sh\nexec %s-strip "$@"\n' "$triple" > "$tc/standin-strip"
# Debian has no static ALSA, PulseAudio or FluidSynth; their stand-ins come
# with SDL's libraries, as a console's SDL has none of them.
"$triple-g++" --sysroot="$sysroot" -O2 -c "$top/tools/arm/no_audio_backends.cpp" -o "$tc/no_audio_backends.o"
cat > "$tc/sdl-config" <<SDLCONFIG
#!/bin/sh
case "\$1" in
  --cflags) echo "-I$sysroot/usr/include/SDL -D_GNU_SOURCE=1 -D_REENTRANT" ;;
  --static-libs) echo "-L$libdir -lSDL -lX11 -lXext -lxcb -lXau -lXdmcp -lcaca -lslang -lncursesw -ltinfo -lz $tc/no_audio_backends.o -lpthread -lm -ldl" ;;
  *) echo "stand-in sdl-config: \$1 is not known here" >&2; exit 1 ;;
esac
SDLCONFIG
chmod +x "$tc/standin-g++" "$tc/standin-strip" "$tc/sdl-config"

PATH=$tc:$PATH CROSS_COMPILE=standin- \
CONSOLE_LIBS="-lSDL_ttf -lSDL_mixer -lSDL_image -lfreetype -lbrotlidec -lbrotlicommon -lbz2 -ltiff -lwebp -ljpeg -lzstd -llzma -lLerc -ljbig -ldeflate -lpng16 -lmikmod -lmad -lvorbisfile -lvorbis -logg -lFLAC -lstdc++" \
  "$top/tools/arm/console.sh"

echo "== console stand-in: skarvo.gpe under qemu-arm -cpu arm926, no sysroot"
/usr/bin/python3 "$top/tests/e2e_window.py" --console env -C "$top/out/console/skarvo" qemu-arm -cpu arm926 ./skarvo.gpe
echo "== console stand-in: built and checked in $((SECONDS - start)) s"
