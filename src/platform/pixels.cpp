// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "pixels.h"

#include <cstdlib>

#include "report.h"
#include "sdl_details.h"

namespace
{
// Brackets raw pixel access: lock and unlock both ask needs_lock, so a surface that needs no
// locking passes through both untouched and SDL's calls stay paired.
bool needs_lock(SDL_Surface* surface)
{
    return SdlDetails::needs_lock(surface);
}
}

void Pixels::lock(SDL_Surface* surface)
{
    if (needs_lock(surface) && SDL_LockSurface(surface) < 0)
    {
        Report::error(SDL_GetError());
        exit(1);
    }
}

void Pixels::unlock(SDL_Surface* surface)
{
    if (needs_lock(surface))
        SDL_UnlockSurface(surface);
}
