# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Cross build for 32-bit ARM with Debian's cross compilers and a private
# sysroot made by tools/arm/sysroot.sh. Set SKARVO_ARM_ARCH (armhf or armel)
# and SKARVO_ARM_SYSROOT; tools/arm/build.sh does both.
set(SKARVO_ARM_ARCH armhf CACHE STRING "armhf (ARMv7, hard float) or armel (ARMv5TE, soft float)")
set(SKARVO_ARM_SYSROOT "" CACHE PATH "The sysroot made by tools/arm/sysroot.sh")
if(NOT SKARVO_ARM_SYSROOT)
  message(FATAL_ERROR "Set SKARVO_ARM_SYSROOT to the sysroot made by tools/arm/sysroot.sh")
endif()
# Try-compile projects see only the variables passed on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SKARVO_ARM_ARCH SKARVO_ARM_SYSROOT)

if(SKARVO_ARM_ARCH STREQUAL "armhf")
  set(triple arm-linux-gnueabihf)
  set(qemu_cpu cortex-a7)
elseif(SKARVO_ARM_ARCH STREQUAL "armel")
  set(triple arm-linux-gnueabi)
  set(qemu_cpu arm926)       # ARMv5TE: the oldest core the armel build runs on
else()
  message(FATAL_ERROR "SKARVO_ARM_ARCH must be armhf or armel, not ${SKARVO_ARM_ARCH}")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_SYSROOT ${SKARVO_ARM_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${SKARVO_ARM_SYSROOT})
# Programs the build runs (the data generator's python3) are the host's own;
# the sysroot's ARM python3 would not run.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${SKARVO_ARM_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} "${SKARVO_ARM_SYSROOT}/usr/lib/${triple}/pkgconfig:${SKARVO_ARM_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Tests and test discovery run the ARM programs through the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -cpu ${qemu_cpu} -L ${SKARVO_ARM_SYSROOT})
