// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "aim_keys.h"

const Uint32 AimKeys::SWEEP_DELAY;

AimKeys::AimKeys() : held(0), owed(0), pressedAt(0), framesHeld(0), stepsGiven(0), catchUp(0)
{
}

void AimKeys::see(int direction, Uint32 now)
{
    // A hold let go (or turned) before the frame that would have caught it
    // up: that frame still takes it as far as the sweep.
    if (held != 0 && direction != held && now - pressedAt >= SWEEP_DELAY)
    {
        catchUp += held * (framesHeld - stepsGiven);
        stepsGiven = framesHeld;
    }
    // A new press (or the other way) owes one step, even if it is let go
    // before the next frame is drawn.
    if (direction != 0 && direction != held)
    {
        owed = direction;
        pressedAt = now;
        framesHeld = 0;
        stepsGiven = 0;
    }
    held = direction;
}

void AimKeys::release()
{
    held = 0;
    owed = 0;
    catchUp = 0;
}

int AimKeys::step(Uint32 now)
{
    const int caught = catchUp;
    catchUp = 0;
    if (owed != 0)
    {
        const int s = owed;
        owed = 0;
        // Still held: the first frame of what may become a hold.
        framesHeld = held == s ? 1 : 0;
        stepsGiven = framesHeld;
        return caught + s;
    }
    if (held == 0)
        return caught;
    ++framesHeld;
    if (now - pressedAt < SWEEP_DELAY)
        return caught;
    // A hold: every frame drawn while it was held is a step.
    const int s = framesHeld - stepsGiven;
    stepsGiven = framesHeld;
    return caught + held * s;
}
