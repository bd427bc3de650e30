// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef FRAME_CAP_H
#define FRAME_CAP_H

#include "SDL.h"

// Holds the frame loop to the cap of frames a second. The rate is measured
// over a window of some twenty drawn frames; a pass that would draw above
// the cap rests instead until the next frame is due. Its state is the
// loop's, not a game's: a new game leaves it as it stands.
class FrameCap
{
public:
    // `stallFrames`: how far the loop may fall behind its window before a
    // new window starts instead of a burst of frames to catch up.
    explicit FrameCap(int stallFrames);

    // True when this pass may draw a frame; otherwise the loop has rested
    // towards the next one and draws nothing.
    bool frame_due();
    // A frame was drawn.
    void frame_drawn();

private:
    // Frames drawn since the current window opened.
    int fpsFrame;
    // The clock when the current window opened.
    Uint32 stime;
    // The rate measured in the current window, frames a second.
    int fps;
    int stallFrames;
};

#endif
