// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "sdl_details.h"

#include <cstdlib>
#include <cstring>

bool SdlDetails::needs_lock(SDL_Surface* surface)
{
    // SDL 1.2's own rule: a surface must be locked for pixel access when it
    // lives in video memory, blits asynchronously or is run-length encoded.
    return surface->offset != 0 || (surface->flags & (SDL_HWSURFACE | SDL_ASYNCBLIT | SDL_RLEACCEL)) != 0;
}

Uint32 SdlDetails::colour_key(SDL_Surface* surface)
{
    return surface->format->colorkey;
}

Uint8 SdlDetails::alpha(SDL_Surface* surface)
{
    return surface->format->alpha;
}

void SdlDetails::copy_pixels(SDL_Surface* from, SDL_Surface* to)
{
    // One size and depth: one pitch, one copy.
    const bool lockFrom = needs_lock(from);
    const bool lockTo = needs_lock(to);
    if (lockFrom)
        SDL_LockSurface(from);
    if (lockTo)
        SDL_LockSurface(to);
    std::memcpy(to->pixels, from->pixels, static_cast<size_t>(from->h) * from->pitch);
    if (lockTo)
        SDL_UnlockSurface(to);
    if (lockFrom)
        SDL_UnlockSurface(from);
}

Mix_Chunk* SdlDetails::share_sound(Mix_Chunk* kept)
{
    // SDL_mixer frees a chunk with free(), and its samples only when the
    // chunk says it allocated them.
    Mix_Chunk* copy = static_cast<Mix_Chunk*>(std::malloc(sizeof(Mix_Chunk)));
    if (copy == NULL)
        return NULL;
    copy->allocated = 0;
    copy->abuf = kept->abuf;
    copy->alen = kept->alen;
    copy->volume = kept->volume;
    return copy;
}

bool SdlDetails::turns_apart(SDL_Surface*)
{
    return false;
}
