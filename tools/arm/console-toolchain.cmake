# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# The original console's own cross toolchain, for tools/arm/console.sh: its
# compiler by its prefix (SKARVO_CROSS_COMPILE, as CROSS_COMPILE is given to
# console.sh). Its SDL comes from its sdl-config (console_sdl.cmake).
set(SKARVO_CROSS_COMPILE "arm-open2x-linux-" CACHE STRING "Prefix of the console's compiler")
# Try-compile projects see only the variables passed on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SKARVO_CROSS_COMPILE)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER ${SKARVO_CROSS_COMPILE}g++)
# The toolchain knows its own libraries and headers; programs the build runs
# (the data generator's python3) are this machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# CMakeLists.txt builds the console's program (SKARVO_PLATFORM console) with
# this toolchain's SDL, linked statically, at -O2.
set(SKARVO_CONSOLE_TOOLCHAIN ON)
