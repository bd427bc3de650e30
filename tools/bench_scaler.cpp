// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// What the window's enlargement costs a frame. Run it under callgrind, which
// counts only the enlargements:
//
//   valgrind --tool=callgrind --collect-atstart=no ./build/skarvo_bench_scaler 4 32 100
//
// enlarges a 320 × 240 game picture (16 bits) FRAMES times by FACTOR into a
// display of DEPTH bits (16: the game's own format, copied; 32: a desktop's,
// 30: ten bits a channel, 8: palette indices, each converted through the
// scaler's table); the instructions counted, divided by FRAMES, give the
// cost of one frame.
#include <cstdio>
#include <cstdlib>

#include <valgrind/callgrind.h>

#include "scaler.h"
#include "velmor.h"

int main(int argc, char** argv)
{
    const int factor = argc > 1 ? atoi(argv[1]) : 4;
    const int depth = argc > 2 ? atoi(argv[2]) : 32;
    const int frames = argc > 3 ? atoi(argv[3]) : 100;
    SDL_Surface* game = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0, 0, 0, 0);
    // 30: 10 bits a channel in 32-bit pixels; 8: SDL's own palette.
    SDL_Surface* display =
        depth == 30 ? SDL_CreateRGBSurface(SDL_SWSURFACE, 320 * factor, 240 * factor, 32, 0x3FF00000, 0x000FFC00, 0x3FF, 0)
                    : SDL_CreateRGBSurface(SDL_SWSURFACE, 320 * factor, 240 * factor, depth, 0, 0, 0, 0);
    if (game == NULL || display == NULL)
        return 1;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            Velmor::putpixel(game, x, y, static_cast<Uint32>(x * 7 + y * 131));
    Scaler scaler;
    scaler.enlarge(game, display, factor, 0, 0); // the table, made once, is not counted
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < frames; ++i)
        scaler.enlarge(game, display, factor, 0, 0);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    printf("%d frames enlarged %dx into %d bits, %dx%d\n", frames, factor, depth, display->w, display->h);
    SDL_FreeSurface(display);
    SDL_FreeSurface(game);
    return 0;
}
