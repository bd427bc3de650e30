// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef BRUSH_H
#define BRUSH_H

#include "SDL.h"

// Drawing pixel by pixel on a surface in its own format: lines, circles,
// the mirror image in place and rotation about a pivot; and the blend step
// SDL takes for an alpha. Pixels outside the surface are left out.
class Brush
{
public:
    static void line(SDL_Surface* surface, int x1, int y1, int x2, int y2, Uint32 colour);
    static void circle(SDL_Surface* surface, int cx, int cy, int radius, Uint32 colour);
    // A disc `size` across with its box's corner at (x, y).
    static void disc(SDL_Surface* surface, int x, int y, int size, Uint32 colour);
    // Left and right swapped in place.
    static void mirror(SDL_Surface* surface);
    // `source` turned by `angle` radians about its pivot (cx, cy), drawn onto
    // `destination` with the source's corner at (x, y); when `keyed`, the
    // source's pixels of `colour_key` are left out.
    static void rotate(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination,
                       bool keyed, Uint32 colour_key);
    // Degrees to radians by the game's own half turn.
    static float degrees(int angle);
    // Alphas with the same step blit `source` onto `destination` with the
    // same pixels.
    static int blend_step(SDL_Surface* source, SDL_Surface* destination, int alpha);

private:
    Brush();
    // The turn drawn pixel by pixel, the destination's corner standing at
    // (left, top) of the turned picture.
    static void turn_onto(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination,
                          bool keyed, Uint32 colour_key, int left, int top);
    // Where reading the destination back costs dear (a page's canvas): the
    // turn drawn on a small keyed surface of its own, then blitted.
    static void turn_apart(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination,
                           Uint32 colour_key);
};

#endif
