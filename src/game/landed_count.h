// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef LANDED_COUNT_H
#define LANDED_COUNT_H

#include "velmor.h"

// The stakes in the top-left corner: a parachuter and the number of men who
// have landed in this level, the count that sizes the bomber wave. The
// number is rendered only when it changes.
class LandedCount
{
public:
    LandedCount(TTF_Font* font, SDL_Color colour);
    ~LandedCount();

    void draw(int landed, SDL_Surface* screen);
    // A caption beside the number, in `font`, for the next `frames` draws:
    // what the count means. A new one takes the last one's place.
    void explain(TTF_Font* font, const char* text, int frames);
    // Draws the caption has still to show.
    int explaining() const;
    // Blank pixels between the number and the caption.
    static const int CAPTION_GAP = 6;

    // Where the icon stands; the number follows it.
    static const int X = 4;
    static const int Y = 3;

private:
    LandedCount(const LandedCount&);
    LandedCount& operator=(const LandedCount&);

    TTF_Font* font;
    SDL_Color colour;
    SDL_Surface* icon;
    SDL_Surface* number;
    int shown;
    SDL_Surface* caption;
    int captionFrames;
};

#endif
