// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef SDL_DETAILS_H
#define SDL_DETAILS_H

#include "SDL.h"
#include "SDL_mixer.h"

// The few things about surfaces and sounds that the desktop's SDL keeps in
// its own structures and a browser's emulation of SDL keeps elsewhere.
// Implemented per platform: desktop/sdl_details.cpp on the desktop and the
// console, web/sdl_details.cpp in the browser.
class SdlDetails
{
public:
    // Whether the surface must be locked before its pixels are touched.
    static bool needs_lock(SDL_Surface* surface);
    // The surface's colour key (meaningful when it is keyed) and its
    // per-surface alpha.
    static Uint32 colour_key(SDL_Surface* surface);
    static Uint8 alpha(SDL_Surface* surface);
    // Copies the pixels of `from` onto `to`, a surface of the same size and
    // format.
    static void copy_pixels(SDL_Surface* from, SDL_Surface* to);
    // A new chunk of the caller's own that plays the kept one's samples;
    // Mix_FreeChunk on it leaves the kept one as it is.
    static Mix_Chunk* share_sound(Mix_Chunk* kept);
    // Whether pixels turned onto `destination` are better turned onto a
    // small surface of their own first and blitted: in a browser, touching
    // the screen's pixels reads the whole screen back from its canvas.
    static bool turns_apart(SDL_Surface* destination);

private:
    SdlDetails();
};

#endif
