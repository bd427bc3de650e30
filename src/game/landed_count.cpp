// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "landed_count.h"
#include "res_load.h"

#include <cstdio>

// Lays an icon, a number and a passing caption in one row, each placed after the widths to its
// left. Rendered text is kept between draws: the number until the count differs, the caption until
// explain is called again. The caption's time is counted in calls of draw, not in milliseconds.
const int LandedCount::X;
const int LandedCount::Y;
const int LandedCount::CAPTION_GAP;

// shown starts at -1, so the first draw renders even a count of 0.
LandedCount::LandedCount(TTF_Font* font_, SDL_Color colour_)
    : font(font_), colour(colour_), icon(NULL), number(NULL), shown(-1), caption(NULL),
      captionFrames(0)
{
    icon = ResLoad::picture(Res::P_OPEN);
    // Every digit drawn once, so that the font keeps their glyphs for the
    // frames on which the count changes.
    SDL_Surface* digits = TTF_RenderText_Solid(font, "0123456789", colour);
    if (digits != NULL)
        SDL_FreeSurface(digits);
}

LandedCount::~LandedCount()
{
    SDL_FreeSurface(icon);
    if (number != NULL)
        SDL_FreeSurface(number);
    if (caption != NULL)
        SDL_FreeSurface(caption);
}

void LandedCount::explain(TTF_Font* captionFont, const char* text, int frames)
{
    if (caption != NULL)
        SDL_FreeSurface(caption);
    // A failed render leaves NULL here; draw then shows no caption but still counts the frames
    // down.
    caption = TTF_RenderText_Solid(captionFont, text, colour);
    captionFrames = frames;
}

int LandedCount::explaining() const
{
    return captionFrames;
}

void LandedCount::draw(int landed, SDL_Surface* screen)
{
    if (landed != shown)
    {
        if (number != NULL)
            SDL_FreeSurface(number);
        char text[16];
        snprintf(text, sizeof text, "%d", landed);
        number = TTF_RenderText_Solid(font, text, colour);
        shown = landed;
    }
    const int iconW = icon != NULL ? icon->w : 0;
    const int iconH = icon != NULL ? icon->h : 0;
    if (icon != NULL)
        Velmor::draw_surface(X, Y, icon, screen);
    // Centred on the icon's height: a 16-row icon and a 10-row number give 3 + 3, row 6.
    if (number != NULL)
        Velmor::draw_surface(X + iconW + 3, Y + (iconH - number->h) / 2, number, screen);
    if (captionFrames > 0 && caption != NULL)
    {
        const int numberW = number != NULL ? number->w : 0;
        Velmor::draw_surface(X + iconW + 3 + numberW + CAPTION_GAP, Y + (iconH - caption->h) / 2, caption, screen);
    }
    if (captionFrames > 0)
        --captionFrames;
}
