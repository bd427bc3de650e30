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
  target_link_options(${program} PRIVATE -static -Wl,-z,noexecstack)
  target_link_libraries(${program} PRIVATE -Wl,--start-group ${SKARVO_STATIC_LIBS} -Wl,--end-group)
endforeach()

# A tool on the hand-turned clock defines SDL_GetTicks and time() itself;
# linked statically, its definitions must win over libSDL.a's and libc.a's,
# which come in with the rest of their files.
get_target_property(bench_libs skarvo_bench LINK_LIBRARIES)
if("skarvo_fixed_clock" IN_LIST bench_libs)
  target_link_options(skarvo_bench PRIVATE -Wl,--allow-multiple-definition)
endif()
