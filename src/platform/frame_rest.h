// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef FRAME_REST_H
#define FRAME_REST_H

// The rest the frame loop takes on a pass that draws nothing.
// Implemented per platform: desktop/frame_rest.cpp on the desktop,
// console/frame_rest.cpp on the console, web/frame_rest.cpp in the browser.
class FrameRest
{
public:
    // `ms`: how long until the next frame may be drawn.
    static void take(int ms);

private:
    FrameRest();
};

#endif
