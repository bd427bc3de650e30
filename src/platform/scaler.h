// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef SCALER_H
#define SCALER_H

#include <vector>

#include "SDL.h"

// Whole-number enlargement of a picture, pixel for pixel: every pixel of
// the source becomes a factor × factor block of the target, so the picture
// stays crisp. The target may have another pixel format (the display's own
// depth, 8 to 32 bits); 16-bit pixels are then converted through a table
// made once for each display format (and palette).
class Scaler
{
public:
    Scaler();

    // The largest factor (at least 1) at which a w × h picture fits into
    // room_w × room_h; 1 when the room is unknown (0 or less).
    static int fit_factor(int room_w, int room_h, int w, int h);

    // Draws source enlarged by factor onto target with its corner at (x, y);
    // only the whole blocks that fall inside the target are drawn.
    void enlarge(SDL_Surface* source, SDL_Surface* target, int factor, int x, int y);

private:
    bool same_format(const SDL_PixelFormat* a, const SDL_PixelFormat* b) const;
    bool table_fits(const SDL_PixelFormat* source, const SDL_PixelFormat* target) const;
    // The target pixel of a colour, also in channels wider than SDL maps.
    static Uint32 map_colour(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b);
    void make_table(const SDL_PixelFormat* source, const SDL_PixelFormat* target);
    Uint32 converted(SDL_Surface* source, SDL_Surface* target, int x, int y);

    // Target pixel for every 16-bit source pixel, and the formats it is for.
    std::vector<Uint32> table;
    SDL_PixelFormat tableSource;
    SDL_PixelFormat tableTarget;
    std::vector<SDL_Color> tablePalette;
};

#endif
