# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# SDL for the console's own toolchain (console-toolchain.cmake), from its
# sdl-config rather than pkg-config: the flags of --cflags, and a program
# linked statically with SKARVO_CONSOLE_LIBS (SDL_image, SDL_mixer, SDL_ttf and
# the decoders they were built with, in link order) followed by --static-libs.
set(SKARVO_SDL_CONFIG "" CACHE FILEPATH "The console's sdl-config (default: the one beside its compiler)")
set(SKARVO_CONSOLE_LIBS "-lSDL_ttf -lfreetype -lSDL_mixer -lmikmod -lmad -lvorbisidec -logg -lSDL_image -lpng -ljpeg -lz"
    CACHE STRING "The console's SDL libraries and their decoders, in link order")
set(sdl_config ${SKARVO_SDL_CONFIG})
if(NOT sdl_config)
  get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
  set(sdl_config ${compiler_dir}/sdl-config)
endif()
execute_process(COMMAND ${sdl_config} --cflags OUTPUT_VARIABLE sdl_cflags
                RESULT_VARIABLE cflags_failed OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${sdl_config} --static-libs OUTPUT_VARIABLE sdl_static_libs
                RESULT_VARIABLE libs_failed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(cflags_failed OR libs_failed)
  message(FATAL_ERROR "The console's sdl-config (${sdl_config}) does not answer: set SKARVO_SDL_CONFIG")
endif()

separate_arguments(sdl_cflags UNIX_COMMAND "${sdl_cflags}")
set(SDL_INCLUDE_DIRS "")
foreach(flag ${sdl_cflags})
  if(flag MATCHES "^-I(.+)")
    list(APPEND SDL_INCLUDE_DIRS ${CMAKE_MATCH_1})
  else()
    add_compile_options(${flag})
  endif()
endforeach()
separate_arguments(console_libs UNIX_COMMAND "${SKARVO_CONSOLE_LIBS}")
separate_arguments(sdl_static_libs UNIX_COMMAND "${sdl_static_libs}")
set(SDL_LIBRARIES ${console_libs} ${sdl_static_libs})
string(APPEND CMAKE_EXE_LINKER_FLAGS " -static -Wl,-z,noexecstack")
