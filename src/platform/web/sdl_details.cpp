// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "sdl_details.h"

#include "page.h"

// Every surface of the emulation is a canvas: its pixels reach memory only
// while it is locked, and go back to the canvas when it is unlocked.
bool SdlDetails::needs_lock(SDL_Surface*)
{
    return true;
}

Uint32 SdlDetails::colour_key(SDL_Surface* surface)
{
    return skarvo_colour_key(surface);
}

Uint8 SdlDetails::alpha(SDL_Surface* surface)
{
    return static_cast<Uint8>(skarvo_alpha(surface));
}

// Canvas to canvas, without the pixels passing through memory.
void SdlDetails::copy_pixels(SDL_Surface* from, SDL_Surface* to)
{
    skarvo_copy_canvas(from, to);
}

Mix_Chunk* SdlDetails::share_sound(Mix_Chunk* kept)
{
    return skarvo_share_sound(kept);
}

// Only the screen is large enough for its read-back to cost.
bool SdlDetails::turns_apart(SDL_Surface* destination)
{
    return destination == SDL_GetVideoSurface();
}
