// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "crossfade.h"

#include "velmor.h"

// Keeps three screen-sized surfaces, each holding a blend of the two backgrounds for one view
// position and opacity, filled from the top row down. Calls to prepare add rows to a blend before
// it is due; draw looks for a match, finishes whatever rows it lacks and blits it, so a blend
// never prepared still comes out whole, at a higher cost in that frame. The indexes shown and
// claimed keep the blend on screen and the one last prepared from being reused.
Crossfade::Crossfade(SDL_Surface* under_, SDL_Surface* over_)
    : under(under_), over(over_), shown(0), claimed(-1)
{
    const int w = Velmor::getScreen_WIDTH();
    const int h = Velmor::getScreen_HEIGHT();
    for (int i = 0; i < BLENDS; ++i)
    {
        blends[i].pixels = SDL_CreateRGBSurface(0, w, h, Velmor::getScreen_BPP(), 0, 0, 0, 0);
        blends[i].opacity = -1;
        blends[i].viewX = 0;
        blends[i].rows = 0;
    }
}

Crossfade::~Crossfade()
{
    for (int i = 0; i < BLENDS; ++i)
        SDL_FreeSurface(blends[i].pixels);
}

bool Crossfade::changes(int shownOpacity, int opacity) const
{
    // The first surface stands for all three, which are made with the same size and depth.
    return Velmor::blend_step(over, blends[0].pixels, shownOpacity) !=
           Velmor::blend_step(over, blends[0].pixels, opacity);
}

bool Crossfade::holds(const Blend& blend, const SDL_Rect& view, int opacity) const
{
    // An opacity of -1 marks a blend never started. Only the view's x is compared, so its y must
    // stay the same from call to call.
    return blend.opacity >= 0 && blend.viewX == view.x && !changes(blend.opacity, opacity);
}

bool Crossfade::complete(const Blend& blend) const
{
    return blend.rows == blend.pixels->h;
}

Crossfade::Blend* Crossfade::find(const SDL_Rect& view, int opacity)
{
    // An unfinished blend matches too; callers check complete before relying on its rows.
    for (int i = 0; i < BLENDS; ++i)
        if (holds(blends[i], view, opacity))
            return &blends[i];
    return NULL;
}

// A blend to start afresh: neither the one shown nor the one wanted next.
Crossfade::Blend* Crossfade::free_blend()
{
    // With blend 0 shown and a pending one in 1, a new blend asked for first would take 1 and lose
    // that work. Preparing the pending one first claims it, and the new one gets 2.
    for (int i = 0; i < BLENDS; ++i)
        if (i != shown && i != claimed)
            return &blends[i];
    return &blends[(shown + 1) % BLENDS];
}

void Crossfade::restart(Blend& blend, const SDL_Rect& view, int opacity)
{
    blend.opacity = opacity;
    blend.viewX = view.x;
    blend.rows = 0;
}

// The rows as the game frame draws them: cleared, the first background,
// the second at the blend's opacity. Each pixel is blended on its own, so
// a band of rows comes out as it would in one whole blit.
void Crossfade::blend_rows(Blend& blend, const SDL_Rect& view, int rows)
{
    const int h = blend.pixels->h;
    if (rows > h - blend.rows)
        rows = h - blend.rows;
    if (rows <= 0)
        return;
    SDL_Rect band;
    band.x = 0;
    band.y = static_cast<Sint16>(blend.rows);
    band.w = static_cast<Uint16>(blend.pixels->w);
    band.h = static_cast<Uint16>(rows);
    // A reused surface still holds its former picture below the rows done so far.
    SDL_FillRect(blend.pixels, &band, SDL_MapRGB(blend.pixels->format, 0, 0, 0));
    SDL_Rect from = view;
    from.y = static_cast<Sint16>(view.y + blend.rows);
    from.h = static_cast<Uint16>(rows);
    Velmor::draw_surface(0, blend.rows, under, blend.pixels, &from);
    // Set for each band, since blends under way can differ in opacity and share this surface. The
    // blend's own opacity is used, so all its bands match.
    Velmor::set_alpha(over, blend.opacity);
    from = view;
    from.y = static_cast<Sint16>(view.y + blend.rows);
    from.h = static_cast<Uint16>(rows);
    Velmor::draw_surface(0, blend.rows, over, blend.pixels, &from);
    blend.rows += rows;
}

void Crossfade::draw(const SDL_Rect& view, int opacity, SDL_Surface* screen)
{
    Blend* blend = find(view, opacity);
    if (blend == NULL || !complete(*blend))
    {
        // Not made ahead: made whole, now.
        if (blend == NULL)
        {
            blend = free_blend();
            restart(*blend, view, opacity);
        }
        blend_rows(*blend, view, blend->pixels->h);
    }
    shown = static_cast<int>(blend - blends);
    // Frees the claim, so the next prepare may choose either blend not on screen.
    claimed = -1;
    Velmor::draw_surface(0, 0, blend->pixels, screen);
}

void Crossfade::prepare(const SDL_Rect& view, int opacity, int frames)
{
    Blend* blend = find(view, opacity);
    if (blend == NULL)
    {
        blend = free_blend();
        restart(*blend, view, opacity);
    }
    // Claimed even when complete, or a later prepare could restart it before it is drawn.
    claimed = static_cast<int>(blend - blends);
    if (complete(*blend))
        return;
    const int left = blend->pixels->h - blend->rows;
    // Rounded up, so no rows are left over at the end: 10 rows over 4 frames go as 3, 3, 2 and 2,
    // with frames counting down at each call.
    const int share = frames > 1 ? (left + frames - 1) / frames : left;
    blend_rows(*blend, view, share);
}
