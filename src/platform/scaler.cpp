// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "scaler.h"

#include <cstring>

#include "pixels.h"

namespace
{
// One 16-bit source row widened into the target row, each pixel converted
// through the table (or taken as it is when the table is null) and written
// Factor times; the factor is fixed at compile time so the writes unroll.
template <class Pixel, int Factor>
void widen(const Uint16* source, Pixel* target, int count, const Uint32* table)
{
    // The table is tested once per row, not once per pixel. It must have an entry for every 16-bit
    // value, as the source pixel is used as the index unchecked.
    if (table != NULL)
    {
        for (int i = 0; i < count; ++i, target += Factor)
        {
            const Pixel pixel = static_cast<Pixel>(table[source[i]]);
            for (int k = 0; k < Factor; ++k)
                target[k] = pixel;
        }
    }
    else
    {
        for (int i = 0; i < count; ++i, target += Factor)
        {
            const Pixel pixel = static_cast<Pixel>(source[i]);
            for (int k = 0; k < Factor; ++k)
                target[k] = pixel;
        }
    }
}

template <class Pixel>
void widen_row(const Uint16* source, Pixel* target, int count, int factor, const Uint32* table)
{
    // Turns the factor known at run time into one of the fixed versions of widen.
    switch (factor)
    {
    case 1:
        // A plain copy is right only when both pixels have two bytes. enlarge() passes no table
        // only for equal formats, so that holds.
        if (table == NULL)
            memcpy(target, source, static_cast<size_t>(count) * sizeof(Pixel));
        else
            widen<Pixel, 1>(source, target, count, table);
        return;
    case 2:
        widen<Pixel, 2>(source, target, count, table);
        return;
    case 3:
        widen<Pixel, 3>(source, target, count, table);
        return;
    case 4:
        widen<Pixel, 4>(source, target, count, table);
        return;
    // Factors from 5 up give the same result through a loop whose length is not fixed at compile
    // time.
    default:
        for (int i = 0; i < count; ++i)
        {
            const Pixel pixel = static_cast<Pixel>(table != NULL ? table[source[i]] : source[i]);
            for (int k = 0; k < factor; ++k)
                *target++ = pixel;
        }
    }
}
}

Scaler::Scaler()
{
    memset(&tableSource, 0, sizeof tableSource);
    memset(&tableTarget, 0, sizeof tableTarget);
}

int Scaler::fit_factor(int room_w, int room_h, int w, int h)
{
    if (room_w <= 0 || room_h <= 0 || w <= 0 || h <= 0)
        return 1;
    // The smaller quotient wins, so the picture fits both ways: 640x480 in 1920x1080 gives 3
    // across and 2 down, hence 2. A picture larger than the room gives 0, which is raised to 1,
    // and then it does not fit.
    const int across = room_w / w;
    const int down = room_h / h;
    const int factor = across < down ? across : down;
    return factor < 1 ? 1 : factor;
}

bool Scaler::same_format(const SDL_PixelFormat* a, const SDL_PixelFormat* b) const
{
    // Formats with a palette never count as the same, since equal depths say nothing about the
    // colours behind the indices.
    return a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask
           && a->palette == NULL && b->palette == NULL;
}

bool Scaler::table_fits(const SDL_PixelFormat* source, const SDL_PixelFormat* target) const
{
    if (table.empty() || !same_format(source, &tableSource))
        return false;
    // same_format refuses palettes, so the target is compared through a copy without one, just as
    // make_table stores it; the colours are compared one by one below.
    SDL_PixelFormat bare = *target;
    bare.palette = NULL;
    if (!same_format(&bare, &tableTarget))
        return false;
    // A display of 8 bits: the table holds its palette's indices.
    const int colours = target->palette != NULL ? target->palette->ncolors : 0;
    // Without a palette both counts are 0, so a change between a paletted and a direct target is
    // noticed too.
    if (static_cast<int>(tablePalette.size()) != colours)
        return false;
    for (int i = 0; i < colours; ++i)
    {
        const SDL_Color& a = target->palette->colors[i];
        const SDL_Color& b = tablePalette[static_cast<size_t>(i)];
        if (a.r != b.r || a.g != b.g || a.b != b.b)
            return false;
    }
    return true;
}

Uint32 Scaler::map_colour(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b)
{
    // SDL maps into channels of at most 8 bits; a display of 10 bits a
    // channel (a depth of 30) gets every colour as 0 from it, so the
    // channels are widened here.
    if (format->palette != NULL || (format->Rloss <= 8 && format->Gloss <= 8 && format->Bloss <= 8))
        return SDL_MapRGB(const_cast<SDL_PixelFormat*>(format), r, g, b);
    // SDL keeps the loss as 8 minus the channel's bits in an unsigned byte, so 10 bits wrap round
    // to 254 and lead here.
    const Uint32 masks[3] = { format->Rmask, format->Gmask, format->Bmask };
    const Uint8 shifts[3] = { format->Rshift, format->Gshift, format->Bshift };
    const Uint8 values[3] = { r, g, b };
    Uint32 pixel = 0;
    for (int c = 0; c < 3; ++c)
    {
        // The channel's largest value, 1023 for 10 bits.
        const Uint32 top = masks[c] >> shifts[c];
        // Scales 0..255 onto 0..top, with 127 added to round to the nearest: for 10 bits 255 gives
        // 1023, and 128 gives 131071 / 255 = 514.
        pixel |= ((values[c] * top + 127) / 255) << shifts[c];
    }
    return pixel;
}

void Scaler::make_table(const SDL_PixelFormat* source, const SDL_PixelFormat* target)
{
    // enlarge() asks on each call that needs a table, but the 65536 entries are worked out again
    // only when a format or the target's palette has changed.
    if (table_fits(source, target))
        return;
    table.resize(65536);
    SDL_PixelFormat* from = const_cast<SDL_PixelFormat*>(source);
    for (Uint32 v = 0; v < 65536; ++v)
    {
        Uint8 r, g, b;
        SDL_GetRGB(v, from, &r, &g, &b);
        table[v] = map_colour(target, r, g, b);
    }
    tableSource = *source;
    tableTarget = *target;
    // The palette belongs to the target's surface and may change or go away, so its colours are
    // copied into tablePalette and the pointer is dropped.
    tableTarget.palette = NULL;
    tablePalette.clear();
    if (target->palette != NULL)
        tablePalette.assign(target->palette->colors, target->palette->colors + target->palette->ncolors);
}

// The way for one pixel at a time, used where the table cannot serve; it gives a pixel value in
// the target's format.
Uint32 Scaler::converted(SDL_Surface* source, SDL_Surface* target, int x, int y)
{
    const Uint32 pixel = Pixels::get(source, x, y);
    if (same_format(source->format, target->format))
        return pixel;
    Uint8 r, g, b;
    SDL_GetRGB(pixel, source->format, &r, &g, &b);
    return map_colour(target->format, r, g, b);
}

void Scaler::enlarge(SDL_Surface* source, SDL_Surface* target, int factor, int x, int y)
{
    if (factor < 1)
        return;
    // The part of the source whose blocks land inside the target.
    const int first_col = x < 0 ? (-x + factor - 1) / factor : 0;
    const int first_row = y < 0 ? (-y + factor - 1) / factor : 0;
    // Rounded down for the same reason at the far edge: 645 columns at factor 2 hold 322 blocks,
    // and the last column is left untouched.
    int cols = (target->w - x) / factor;
    int rows = (target->h - y) / factor;
    if (cols > source->w)
        cols = source->w;
    if (rows > source->h)
        rows = source->h;
    // Nothing whole lands inside the target, also when x or y lies beyond it; leaving here comes
    // before any table or lock.
    if (cols <= first_col || rows <= first_row)
        return;

    const int in_bpp = source->format->BytesPerPixel;
    const int out_bpp = target->format->BytesPerPixel;
    // The table is indexed by 16-bit pixels, and widen_row writes pixels of 1, 2 or 4 bytes; other
    // sources, and targets of 3 bytes, go pixel by pixel.
    const bool fast = in_bpp == 2 && (out_bpp == 1 || out_bpp == 2 || out_bpp == 4);
    const Uint32* lookup = NULL;
    if (fast && !same_format(source->format, target->format))
    {
        make_table(source->format, target->format);
        // Points into `table`, which must not be resized until the rows are done.
        lookup = &table[0];
    }

    // Both locks come before `pixels` is read, because SDL promises a valid pointer for a surface
    // that needs locking only while it is locked.
    Pixels::lock(source);
    Pixels::lock(target);
    // Bytes of the drawn part of a line, not of the whole pitch, so repeating a line leaves the
    // target on either side as it was.
    const int span = (cols - first_col) * factor * out_bpp;
    for (int row = first_row; row < rows; ++row)
    {
        const int ty = y + row * factor;
        Uint8* first = static_cast<Uint8*>(target->pixels) + ty * target->pitch + (x + first_col * factor) * out_bpp;
        const Uint16* from =
            reinterpret_cast<const Uint16*>(static_cast<Uint8*>(source->pixels) + row * source->pitch) + first_col;
        if (fast && out_bpp == 1)
            widen_row(from, first, cols - first_col, factor, lookup);
        else if (fast && out_bpp == 2)
            widen_row(from, reinterpret_cast<Uint16*>(first), cols - first_col, factor, lookup);
        else if (fast)
            widen_row(from, reinterpret_cast<Uint32*>(first), cols - first_col, factor, lookup);
        else
        {
            // Fills only the top line of the block, as widen_row does; the copy below makes the
            // rest.
            for (int col = first_col; col < cols; ++col)
            {
                const Uint32 pixel = converted(source, target, col, row);
                for (int k = 0; k < factor; ++k)
                    Pixels::put(target, x + col * factor + k, ty, pixel);
            }
        }
        // The other lines of the block repeat the first.
        for (int k = 1; k < factor; ++k)
            memcpy(first + k * target->pitch, first, static_cast<size_t>(span));
    }
    Pixels::unlock(target);
    Pixels::unlock(source);
}
