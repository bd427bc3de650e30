// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef EXPLOSION_STRIP_H
#define EXPLOSION_STRIP_H

#include "velmor.h"

// The explosion strip (res/gfx/explosion2.png) of the aircraft and the gun:
// eight frames of 51 × 46 side by side, one shown every 75 ms.
class ExplosionStrip
{
public:
    enum
    {
        FRAME_W = 51,
        FRAME_H = 46,
        FRAMES = 8,
        STEP_MS = 75,
        WIDTH = FRAME_W * FRAMES
    };

    // The window on the strip's first frame.
    static SDL_Rect first_frame()
    {
        SDL_Rect window;
        window.x = 0;
        window.y = 0;
        window.w = FRAME_W;
        window.h = FRAME_H;
        return window;
    }
    // One frame on when its time has come; true when the strip has played out.
    static bool step(SDL_Rect& window, Uint32& last_step)
    {
        return Velmor::step_strip(window, last_step, STEP_MS, FRAME_W, WIDTH);
    }

private:
    ExplosionStrip();
};

#endif
