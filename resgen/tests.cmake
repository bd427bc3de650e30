# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# The data generator's own test: two runs give the same bytes.
add_test(NAME resgen.SameBytesOnEveryRun
         COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/resgen/check_same_twice.py
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(resgen.SameBytesOnEveryRun PROPERTIES TIMEOUT 300)

# Every PNG holds exactly the pixels it was drawn with, paletted or not.
add_test(NAME resgen.PngsHoldTheirPicturesPixels
         COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/resgen/check_png_pixels.py
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

# The siren stays under the gun's report, so the gun is heard over it.
add_test(NAME resgen.SirenUnderTheGunsReport
         COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/resgen/check_levels.py
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
