#ifndef CROSSFADE_H
#define CROSSFADE_H

#include "SDL.h"

// The second wide background faded in over the first, seen through the
// view. Blending a whole screen is costly and many opacities blend to the
// same picture, so a finished blend is kept and shown for as long as its
// picture stays right, and the next one is made in shares over the frames
// before it is due.
class Crossfade
{
public:
    // The two backgrounds belong to the caller and must outlive this.
    Crossfade(SDL_Surface* under, SDL_Surface* over);
    ~Crossfade();

    // Draws the view of `under` with `over` blended on it at `opacity`
    // (1 to 254), exactly as those two blits onto a cleared screen would.
    void draw(const SDL_Rect& view, int opacity, SDL_Surface* screen);
    // Works on the blend at `opacity`, due in `frames` frames: a share of
    // its rows, so that it is finished by then.
    void prepare(const SDL_Rect& view, int opacity, int frames);
    // Whether `opacity` shows a picture other than `shown` does.
    bool changes(int shown, int opacity) const;

private:
    Crossfade(const Crossfade&);
    Crossfade& operator=(const Crossfade&);

    struct Blend
    {
        SDL_Surface* pixels;
        int opacity;
        Sint16 viewX;
        int rows;
    };

    bool holds(const Blend& blend, const SDL_Rect& view, int opacity) const;
    void restart(Blend& blend, const SDL_Rect& view, int opacity);
    void blend_rows(Blend& blend, const SDL_Rect& view, int rows);

    SDL_Surface* under;
    SDL_Surface* over;
    Blend shown;
    Blend next;
};

#endif
