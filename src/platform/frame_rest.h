// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef FRAME_REST_H
#define FRAME_REST_H

// The rest the frame loop takes on a pass that draws nothing.
// One source per platform, chosen by the build: frame_rest.cpp in
// desktop/ (the desktop's), console/ (the console's) and web/ (the browser's).
class FrameRest
{
public:
    // `ms`: how long until the next frame may be drawn.
    static void take(int ms);

private:
    FrameRest();
};

#endif
