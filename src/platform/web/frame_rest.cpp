// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "frame_rest.h"

#include "page.h"

void FrameRest::take(int ms)
{
    // The browser gets the time back until the frame is due; never longer
    // than a frame, and never not at all, or the page would freeze.
    if (ms > 17)
        ms = 17;
    if (ms < 1)
        ms = 1;
    skarvo_wait_ms(ms);
}
