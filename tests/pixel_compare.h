// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Shared by the tests: pictures and screens compared pixel by pixel, in the
// raw values of their surfaces. One loop walks them all (overlay_pixels);
// the rest say what is counted.
#ifndef PIXEL_COMPARE_H
#define PIXEL_COMPARE_H

#include "velmor.h"

inline SDL_Rect make_rect(int x, int y, int w, int h)
{
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

inline SDL_Rect whole(SDL_Surface* s)
{
    return make_rect(0, 0, s->w, s->h);
}

// Lays the window `win` of `pic` with its corner at (x, y) on `on` and calls
// look(pic's pixel, on's pixel) for every point of it that falls on `on`.
template <class Look>
void overlay_pixels(SDL_Surface* on, int x, int y, SDL_Surface* pic, SDL_Rect win, Look look)
{
    Velmor::lock_surface(on);
    Velmor::lock_surface(pic);
    for (int row = 0; row < win.h; ++row)
        for (int col = 0; col < win.w; ++col)
        {
            const int ox = x + col, oy = y + row;
            if (ox < 0 || oy < 0 || ox >= on->w || oy >= on->h)
                continue;
            look(Velmor::getpixel(pic, win.x + col, win.y + row), Velmor::getpixel(on, ox, oy));
        }
    Velmor::unlock_surface(pic);
    Velmor::unlock_surface(on);
}

// Points of `box` where `a` and `b` differ (the box taken from both).
inline int differing(SDL_Surface* a, SDL_Surface* b, SDL_Rect box)
{
    int n = 0;
    overlay_pixels(a, box.x, box.y, b, box, [&](Uint32 p, Uint32 q) { n += p != q; });
    return n;
}

inline int differing(SDL_Surface* a, SDL_Surface* b)
{
    return differing(a, b, whole(a));
}

// Pixels of the screen inside `box` that are not `background`.
inline int painted(SDL_Surface* screen, SDL_Rect box, Uint32 background)
{
    int n = 0;
    overlay_pixels(screen, box.x, box.y, screen, box, [&](Uint32 p, Uint32) { n += p != background; });
    return n;
}

inline int painted(SDL_Surface* screen, Uint32 background)
{
    return painted(screen, whole(screen), background);
}

// Counts the pixels of the window `win` of `pic`, placed with its corner at
// (x, y), that the screen does not show as expected: the picture's own pixel
// where it is opaque, `background` where it is keyed out. Points off the
// screen are skipped.
inline int mismatches(SDL_Surface* screen, SDL_Surface* pic, SDL_Rect win, int x, int y, Uint32 background)
{
    const bool keyed = (pic->flags & SDL_SRCCOLORKEY) != 0;
    const Uint32 key = pic->format->colorkey;
    int bad = 0;
    overlay_pixels(screen, x, y, pic, win, [&](Uint32 p, Uint32 s) { bad += s != ((keyed && p == key) ? background : p); });
    return bad;
}

inline int mismatches(SDL_Surface* screen, SDL_Surface* pic, int x, int y, Uint32 background)
{
    return mismatches(screen, pic, whole(pic), x, y, background);
}

// The opaque pixels of the window `win` of `pic` (neither its colour key nor
// `hole`, when given), and how many of them the screen shows at (x, y).
struct Shown
{
    int opaque = 0;
    int same = 0;
};

inline Shown shown(SDL_Surface* screen, SDL_Surface* pic, SDL_Rect win, int x, int y, const Uint32* hole = nullptr)
{
    const bool keyed = (pic->flags & SDL_SRCCOLORKEY) != 0;
    const Uint32 key = pic->format->colorkey;
    Shown n;
    overlay_pixels(screen, x, y, pic, win, [&](Uint32 p, Uint32 s) {
        if ((keyed && p == key) || (hole != nullptr && p == *hole))
            return;
        ++n.opaque;
        n.same += s == p;
    });
    return n;
}

// True when `a` holds `b`'s pixels.
inline bool same_pixels(SDL_Surface* a, SDL_Surface* b)
{
    return a->w == b->w && a->h == b->h && differing(a, b) == 0;
}

// True when `a` holds `b`'s pixels turned left to right: each column of `a`
// laid against its mirror column of `b`.
inline bool is_mirror_of(SDL_Surface* a, SDL_Surface* b)
{
    if (a->w != b->w || a->h != b->h)
        return false;
    int bad = 0;
    for (int col = 0; col < a->w; ++col)
        overlay_pixels(a, col, 0, b, make_rect(a->w - 1 - col, 0, 1, a->h), [&](Uint32 q, Uint32 p) { bad += p != q; });
    return bad == 0;
}

#endif
