// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "text_fallback.h"

// A page always has its canvas.
bool TextFallback::nothing_named()
{
    return false;
}

bool TextFallback::no_driver_named()
{
    return false;
}

bool TextFallback::refused()
{
    return false;
}
