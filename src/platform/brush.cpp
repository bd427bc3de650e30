// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "brush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pixels.h"
#include "sdl_details.h"
#include "turns.h"

float Brush::degrees(int angle)
{
    return static_cast<float>(static_cast<double>(angle) * HALF_TURN / 180.0);
}

void Brush::rotate(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination,
                   bool keyed, Uint32 colour_key)
{
    if (keyed && SdlDetails::turns_apart(destination))
        turn_apart(x, y, cx, cy, angle, source, destination, colour_key);
    else
        turn_onto(x, y, cx, cy, angle, source, destination, keyed, colour_key, 0, 0);
}

// Each pixel of the source lands where its turn about (cx, cy) takes it,
// the source's corner at (x, y) of the destination; the destination's own
// corner stands at (left, top) of that picture.
void Brush::turn_onto(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination,
                      bool keyed, Uint32 colour_key, int left, int top)
{
    Pixels::lock(source);
    Pixels::lock(destination);
    const double c = cos(static_cast<double>(angle));
    const double s = sin(static_cast<double>(angle));
    const float fcx = static_cast<float>(cx);
    const float fcy = static_cast<float>(cy);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    for (int i = 0; i < source->h; ++i)
    {
        const double py = static_cast<float>(i - cy);
        for (int j = 0; j < source->w; ++j)
        {
            const double px = static_cast<float>(j - cx);
            const float rx = static_cast<float>(px * c - s * py);
            const float ry = static_cast<float>(px * s + c * py);
            const float dx = (rx + fcx) + fx;
            const float dy = (fcy + ry) + fy;
            const Uint32 pixel = Pixels::get(source, j, i);
            if (keyed && pixel == colour_key)
                continue;
            Pixels::put(destination, static_cast<int>(dx) - left, static_cast<int>(dy) - top, pixel);
        }
    }
    Pixels::unlock(destination);
    Pixels::unlock(source);
}

// The same turn drawn onto a keyed surface of its own, a square about the
// pivot, then blitted: the destination's pixels are never touched one by one.
void Brush::turn_apart(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination,
                       Uint32 colour_key)
{
    // Turned any way, the picture stays within its farthest corner's reach
    // of the pivot; a pixel more each way takes in the rounding. The square
    // of that reach is the same size at every angle, so the surface of one
    // turn serves as well for the next.
    double reach = 0;
    for (int corner = 0; corner < 4; ++corner)
    {
        const double px = ((corner & 1) != 0 ? source->w - 1 : 0) - cx;
        const double py = ((corner & 2) != 0 ? source->h - 1 : 0) - cy;
        reach = std::max(reach, sqrt(px * px + py * py));
    }
    const int r = static_cast<int>(ceil(reach)) + 2;
    const int left = x + cx - r;
    const int top = y + cy - r;
    const int side = 2 * r + 1;
    if (left >= destination->w || top >= destination->h || left + side <= 0 || top + side <= 0)
        return;
    const SDL_PixelFormat* format = destination->format;
    SDL_Surface* turned = SDL_CreateRGBSurface(SDL_SWSURFACE, side, side, format->BitsPerPixel,
                                               format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (turned == NULL)
        return;
    SDL_SetColorKey(turned, SDL_SRCCOLORKEY, colour_key);
    SDL_FillRect(turned, NULL, colour_key);
    turn_onto(x, y, cx, cy, angle, source, turned, true, colour_key, left, top);
    SDL_Rect at = { static_cast<Sint16>(left), static_cast<Sint16>(top), 0, 0 };
    SDL_BlitSurface(turned, NULL, destination, &at);
    SDL_FreeSurface(turned);
}

int Brush::blend_step(SDL_Surface* source, SDL_Surface* destination, int alpha)
{
    // SDL blends one 16-bit 5-6-5 picture onto another with the alpha cut
    // to 5 bits, except at 128, which it takes for an even mix. 0 and 255
    // are no blend at all.
    alpha &= 0xFF;
    const SDL_PixelFormat* s = source->format;
    const SDL_PixelFormat* d = destination->format;
    const bool fiveSixFive = s->BytesPerPixel == 2 && s->Amask == 0 && s->Rmask == 0xF800 && s->Gmask == 0x07E0 &&
                             s->Bmask == 0x001F && d->BytesPerPixel == 2 && d->Rmask == 0xF800 &&
                             d->Gmask == 0x07E0 && d->Bmask == 0x001F;
    if (!fiveSixFive || alpha == 0 || alpha == 128 || alpha == 255)
        return alpha;
    return 256 + (alpha >> 3);
}

void Brush::line(SDL_Surface* surface, int x1, int y1, int x2, int y2, Uint32 colour)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int sx = (dx > 0) - (dx < 0);
    const int sy = (dy > 0) - (dy < 0);
    const int adx = abs(dx);
    const int ady = abs(dy);
    int x = x1;
    int y = y1;
    if (adx > ady)
    {
        int err = adx / 2;
        while (x != x2)
        {
            Pixels::put(surface, x, y, colour);
            x += sx;
            err += ady;
            if (err > adx)
            {
                err -= adx;
                y += sy;
            }
        }
    }
    else
    {
        int err = ady / 2;
        while (y != y2)
        {
            Pixels::put(surface, x, y, colour);
            y += sy;
            err += adx;
            if (err > ady)
            {
                err -= ady;
                x += sx;
            }
        }
    }
    Pixels::put(surface, x, y, colour);
}

void Brush::circle(SDL_Surface* surface, int cx, int cy, int radius, Uint32 colour)
{
    // 6.4 rather than two pi: the start of the outline is drawn twice.
    for (float t = 0.0f; static_cast<double>(t) <= 6.4; t += 0.005f)
    {
        const int px = static_cast<int>(cos(static_cast<double>(t)) * radius + cx);
        const int py = static_cast<int>(cy + radius * sin(static_cast<double>(t)));
        Pixels::put(surface, px, py, colour);
    }
}

void Brush::disc(SDL_Surface* surface, int x, int y, int size, Uint32 colour)
{
    const int m = size / 2;
    if (size < 2)
        return;
    for (int i = 1 - m; i <= size - m - 1; ++i)
        for (int j = 1 - m; j <= size - m - 1; ++j)
            if ((i * i + j * j) / m < m)
                Pixels::put(surface, x + m + i, y + m + j, colour);
}

void Brush::mirror(SDL_Surface* surface)
{
    const int h = surface->h;
    const int w = surface->w;
    Pixels::lock(surface);
    if (surface->format->BytesPerPixel == 2)
    {
        // The screen's depth: whole pixels swapped row by row.
        for (int y = 0; y < h; ++y)
        {
            Uint16* left = reinterpret_cast<Uint16*>(Pixels::address(surface, 0, y));
            Uint16* right = left + w - 1;
            for (; left < right; ++left, --right)
            {
                const Uint16 a = *left;
                *left = *right;
                *right = a;
            }
        }
        Pixels::unlock(surface);
        return;
    }
    for (int y = 0; y < h; ++y)
        for (int j = 0; j < w / 2; ++j)
        {
            const Uint32 a = Pixels::get(surface, j, y);
            Pixels::put(surface, j, y, Pixels::get(surface, w - 1 - j, y));
            Pixels::put(surface, w - 1 - j, y, a);
        }
    Pixels::unlock(surface);
}
