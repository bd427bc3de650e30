// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "frame_rest.h"

#include "SDL.h"

void FrameRest::take(int ms)
{
    // Asleep until the frame is due, and never longer than a frame: the
    // buttons are read again as soon as it is drawn.
    if (ms > 17)
        ms = 17;
    if (ms > 0)
        SDL_Delay(static_cast<Uint32>(ms));
}
