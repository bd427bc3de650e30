// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "game_clock.h"

// Keeps the hand-turned time that ticks() and wall_time() share; once turned by hand, the clock
// stays so.
bool GameClock::byHand = false;
Uint32 GameClock::handTicks = 0;
const time_t GameClock::HAND_EPOCH;

time_t GameClock::wall_time()
{
    // Part seconds are dropped: 2500 ticks give HAND_EPOCH + 2.
    if (byHand)
        return HAND_EPOCH + static_cast<time_t>(handTicks / 1000);
    return time(NULL);
}

void GameClock::set_by_hand(Uint32 ms)
{
    byHand = true;
    handTicks = ms;
}

void GameClock::turn(Uint32 ms)
{
    if (!byHand)
        set_by_hand(SDL_GetTicks());
    handTicks += ms;
}

bool GameClock::by_hand()
{
    return byHand;
}
