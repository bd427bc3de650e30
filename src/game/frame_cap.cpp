// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "frame_cap.h"

#include "velmor.h"

FrameCap::FrameCap(int stallFrames_)
    : fpsFrame(0), stime(0), fps(0), stallFrames(stallFrames_)
{
}

bool FrameCap::frame_due()
{
    const Uint32 now = Velmor::ticks();
    int temp = static_cast<int>(now - stime);
    // Far behind the window's pace (the process was stopped, the machine
    // slept): a new window starts now, so that play goes on at its pace
    // instead of catching up in a burst of frames.
    if (temp > (fpsFrame + stallFrames) * 1000 / Velmor::getFPSConstant())
    {
        fpsFrame = 0;
        stime = now;
        temp = 0;
        fps = 0;
    }
    if (temp != 0)
        fps = (fpsFrame * 1000) / temp;
    // Over the cap: nothing is drawn this pass; the loop waits for the next
    // frame (resting a moment on a desktop, busily on the console).
    if (Velmor::getFPSConstant() < fps)
    {
        // The first millisecond of the window at which the rate comes down
        // to the cap, and this frame may be drawn.
        const int due = fpsFrame * 1000 / (Velmor::getFPSConstant() + 1) + 1;
        Velmor::yield_processor(due - temp);
        return false;
    }
    if (fpsFrame > 20)
    {
        fpsFrame = 0;
        stime = Velmor::ticks();
    }
    return true;
}

void FrameCap::frame_drawn()
{
    ++fpsFrame;
}
