// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "frame_rest.h"

// The console waits busily: its sleeps are far coarser than a frame, and the
// frame loop comes straight back here until the next frame is due.
void FrameRest::take(int ms)
{
    (void)ms;
}
