#ifndef SCALER_H
#define SCALER_H

#include "SDL.h"

// Whole-number enlargement of a picture, pixel for pixel: every pixel of
// the source becomes a factor × factor block of the target, so the picture
// stays crisp.
class Scaler
{
public:
    // The largest factor (at least 1) at which a w × h picture fits into
    // room_w × room_h; 1 when the room is unknown (0 or less).
    static int fit_factor(int room_w, int room_h, int w, int h);

    // Draws source enlarged by factor onto target with its corner at (x, y).
    // Both surfaces have the same pixel format; what falls outside the
    // target is left out.
    static void enlarge(SDL_Surface* source, SDL_Surface* target, int factor, int x, int y);

private:
    Scaler();
};

#endif
