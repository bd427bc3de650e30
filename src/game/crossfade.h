// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef CROSSFADE_H
#define CROSSFADE_H

#include "SDL.h"

// The second wide background faded in over the first, seen through the
// view. Blending a whole screen is costly and many opacities blend to the
// same picture, so a finished blend is kept and shown for as long as its
// picture stays right, and the next ones are made in shares over the
// frames before they are due.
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
    // its rows, so that it is finished by then. Two blends can be under
    // way besides the one shown: the one due first is prepared first.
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
    static const int BLENDS = 3;

    bool holds(const Blend& blend, const SDL_Rect& view, int opacity) const;
    bool complete(const Blend& blend) const;
    Blend* find(const SDL_Rect& view, int opacity);
    Blend* free_blend();
    void restart(Blend& blend, const SDL_Rect& view, int opacity);
    void blend_rows(Blend& blend, const SDL_Rect& view, int rows);

    SDL_Surface* under;
    SDL_Surface* over;
    Blend blends[BLENDS];
    int shown;
    // The blend prepared last since the last draw: the next one wanted.
    int claimed;
};

#endif
