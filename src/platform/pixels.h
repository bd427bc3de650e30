// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef PIXELS_H
#define PIXELS_H

#include "SDL.h"

// Pixels of a surface as raw values in its own format: 0 / nothing outside
// it. Locking follows SDL 1.2's own rule; a surface that cannot be locked
// ends the program.
class Pixels
{
public:
    static Uint32 get(SDL_Surface* surface, int x, int y)
    {
        if (outside(surface, x, y))
            return 0;
        Uint8* p = address(surface, x, y);
        switch (surface->format->BytesPerPixel)
        {
        case 1:
            return *p;
        case 2:
            return *reinterpret_cast<Uint16*>(p);
        case 3:
            return p[0] | (p[1] << 8) | (p[2] << 16);
        case 4:
            return *reinterpret_cast<Uint32*>(p);
        default:
            return 0;
        }
    }

    static void put(SDL_Surface* surface, int x, int y, Uint32 pixel)
    {
        if (outside(surface, x, y))
            return;
        Uint8* p = address(surface, x, y);
        switch (surface->format->BytesPerPixel)
        {
        case 1:
            *p = static_cast<Uint8>(pixel);
            break;
        case 2:
            *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(pixel);
            break;
        case 3:
            p[0] = static_cast<Uint8>(pixel);
            p[1] = static_cast<Uint8>(pixel >> 8);
            p[2] = static_cast<Uint8>(pixel >> 16);
            break;
        case 4:
            *reinterpret_cast<Uint32*>(p) = pixel;
            break;
        default:
            break;
        }
    }

    // The pixel's first byte; the caller has checked that (x, y) is inside.
    static Uint8* address(SDL_Surface* surface, int x, int y)
    {
        return static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    }

    static void lock(SDL_Surface* surface);
    static void unlock(SDL_Surface* surface);

private:
    Pixels();

    static bool outside(SDL_Surface* surface, int x, int y)
    {
        return x < 0 || x >= surface->w || y < 0 || y >= surface->h;
    }
};

#endif
