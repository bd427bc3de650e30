// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef AIM_KEYS_H
#define AIM_KEYS_H

#include "SDL.h"

// LEFT and RIGHT as the aim takes them: a press moves the aim one step on
// the next drawn frame, and a tap is that one step. Held past SWEEP_DELAY,
// the aim first catches up the steps it would have taken had it swept from
// the press on, then sweeps a step every drawn frame: a hold goes no slower
// than a sweep from the first frame. Keys, the console's buttons, a pad's
// D-pad and its stick all come here as the same held buttons.
class AimKeys
{
public:
    AimKeys();

    // Milliseconds a press is held before it counts as a hold.
    static const Uint32 SWEEP_DELAY = 150;

    // One pass's reading: -1 (LEFT), +1 (RIGHT) or 0, at `now` ms.
    void see(int direction, Uint32 now);
    // Forgets what is held: a button still down counts as a new press.
    void release();
    // For a drawn frame: the steps the aim takes, negative to the left
    // (more than one as a hold catches up).
    int step(Uint32 now);

private:
    int held;
    int owed;
    Uint32 pressedAt;
    // Drawn frames since the press while it was held, and the steps given.
    int framesHeld;
    int stepsGiven;
    // Steps a hold let go between two frames still owes.
    int catchUp;
};

#endif
