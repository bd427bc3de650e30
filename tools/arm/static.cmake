# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
# Links the game (and its frame benchmark) into programs that need no shared
# library at all, for ARM handhelds whose systems have none of SDL's. Debian
# ships every library statically but for ALSA, PulseAudio and FluidSynth;
# no_audio_backends.cpp stands in for those, so SDL plays through OSS.
add_library(skarvo_no_audio_backends STATIC ${CMAKE_SOURCE_DIR}/tools/arm/no_audio_backends.cpp)

# What SDL, its image, mixer and ttf libraries and their decoders need, in
# one group so that their order does not matter.
set(SKARVO_STATIC_LIBS
  SDL_ttf SDL_mixer SDL_image SDL
  freetype brotlidec brotlicommon bz2 png16 z
  jpeg tiff webp zstd lzma Lerc jbig deflate
  mad mikmod vorbisfile vorbis ogg FLAC
  X11 Xext xcb Xau Xdmcp caca slang ncursesw tinfo
  skarvo_no_audio_backends stdc++ m pthread dl)

foreach(program skarvo skarvo_bench)
  if(NOT TARGET ${program})
    continue()
  endif()
  # The link map names every archive member taken in: the release lists the
  # libraries inside the program, and their licences, from it.
  target_link_options(${program} PRIVATE -static -Wl,-z,noexecstack
                      -Wl,-Map=${CMAKE_BINARY_DIR}/${program}.map)
  target_link_libraries(${program} PRIVATE -Wl,--start-group ${SKARVO_STATIC_LIBS} -Wl,--end-group)
endforeach()
