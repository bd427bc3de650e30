// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef GAME_CLOCK_H
#define GAME_CLOCK_H

#include <ctime>

#include "SDL.h"

// The time as the game reads it: SDL's millisecond ticks and the wall
// clock. A run that must repeat (a test, a tool) turns the clock by hand
// instead: it then reads what it was set to and moves only when turned,
// and the wall clock stands at a fixed day, moving on with it.
class GameClock
{
public:
    static Uint32 ticks()
    {
        return byHand ? handTicks : SDL_GetTicks();
    }
    // Seconds, as the C library's time() counts them.
    static time_t wall_time();

    // From now on the clock reads `ms` until it is turned.
    static void set_by_hand(Uint32 ms);
    // Moves the clock by hand `ms` on; a clock still on SDL's ticks goes by
    // hand from its reading now.
    static void turn(Uint32 ms);
    static bool by_hand();

    // The wall clock's day while the clock is turned by hand.
    static const time_t HAND_EPOCH = 1800000000;

private:
    GameClock();

    static bool byHand;
    static Uint32 handTicks;
};

#endif
