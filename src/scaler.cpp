/*
 * Enlarges a picture by a whole factor, working on raw pixel values without converting them. Each
 * source row is widened once into the target, and that line is then copied down to fill the height
 * of its blocks. Clipping is settled before the surfaces are locked, in whole blocks: one that
 * would cross the target's edge is not drawn.
 */
#include "scaler.h"

#include <cstring>

#include "velmor.h"

namespace
{
// One source row widened into the target row, 16-bit pixels (the game's).
void widen_row16(const Uint16* source, Uint16* target, int count, int factor)
{
    for (int i = 0; i < count; ++i)
    {
        const Uint16 pixel = source[i];
        for (int k = 0; k < factor; ++k)
            *target++ = pixel;
    }
}
}

// The tighter direction decides: 320 × 200 in 1920 × 1080 gives 6 across and 5 down, so 5. A
// picture larger than the room divides to 0 and gets 1.
int Scaler::fit_factor(int room_w, int room_h, int w, int h)
{
    if (room_w <= 0 || room_h <= 0 || w <= 0 || h <= 0)
        return 1;
    const int across = room_w / w;
    const int down = room_h / h;
    const int factor = across < down ? across : down;
    return factor < 1 ? 1 : factor;
}

void Scaler::enlarge(SDL_Surface* source, SDL_Surface* target, int factor, int x, int y)
{
    if (factor < 1)
        return;
    // The part of the source whose blocks land inside the target.
    const int first_col = x < 0 ? (-x + factor - 1) / factor : 0;
    // Rounded up to the first block that starts inside: at y = -5 and factor 3, (5 + 2) / 3 = 2,
    // as rows 0 and 1 start at -5 and -2, row 2 at 1.
    const int first_row = y < 0 ? (-y + factor - 1) / factor : 0;
    int cols = (target->w - x) / factor;
    int rows = (target->h - y) / factor;
    if (cols > source->w)
        cols = source->w;
    if (rows > source->h)
        rows = source->h;
    // A picture wholly off the target ends here, before any lock is taken.
    if (cols <= first_col || rows <= first_row)
        return;

    Velmor::lock_surface(source);
    Velmor::lock_surface(target);
    const int bpp = source->format->BytesPerPixel;
    // Bytes in one painted line, clipped columns left out, so the copies below stay within the
    // target's row.
    const int span = (cols - first_col) * factor * bpp;
    for (int row = first_row; row < rows; ++row)
    {
        const int ty = y + row * factor;
        Uint8* first = static_cast<Uint8*>(target->pixels) + ty * target->pitch + (x + first_col * factor) * bpp;
        if (bpp == 2)
        {
            const Uint16* from = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(source->pixels) + row * source->pitch);
            widen_row16(from + first_col, reinterpret_cast<Uint16*>(first), cols - first_col, factor);
        }
        else
        {
            for (int col = first_col; col < cols; ++col)
            {
                const Uint32 pixel = Velmor::getpixel(source, col, row);
                for (int k = 0; k < factor; ++k)
                    Velmor::putpixel(target, x + col * factor + k, ty, pixel);
            }
        }
        // The other lines of the block repeat the first.
        for (int k = 1; k < factor; ++k)
            memcpy(first + k * target->pitch, first, static_cast<size_t>(span));
    }
    Velmor::unlock_surface(target);
    Velmor::unlock_surface(source);
}
