// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// A clock that the program turns by hand, for runs that repeat exactly.
//
// The game reads the time and draws its random numbers through Velmor;
// start() sets its clock to 0 ms, to move only when the program turns it,
// and gives the game a stream of numbers of its own from a fixed seed (the
// helicopters reseed it from the clock). Two runs that turn the clock the
// same way play the same game frame for frame, as fast as the machine goes.
#ifndef FIXED_CLOCK_H
#define FIXED_CLOCK_H

#include "velmor.h"

namespace fixed_clock
{
// Seed 1: the C library's own start.
inline void start(unsigned seed = 1)
{
    Velmor::set_clock(0);
    Velmor::use_random_stream(seed);
}

inline void advance(Uint32 ms)
{
    Velmor::turn_clock(ms);
}

// Turns the clock until the frame loop draws a frame; true when it drew one
// (false only if `quit` stopped it first). One millisecond per pass, as a
// fast machine would see it.
template <class Engine> bool next_frame(Engine& engine)
{
    while (!engine.quit)
    {
        advance(1);
        if (engine.frame_pass())
            return true;
    }
    return false;
}
}

#endif
