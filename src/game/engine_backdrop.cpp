// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "engine.h"
#include "res_load.h"

#include "crossfade.h"

// The second background fades in over the first. Neither is drawn where it
// cannot show: the first under an opaque second, the second while it is
// fully transparent. In between, the fade shows the blend it keeps.
// Gives the second background's opacity as drawn.
int Engine::draw_backgrounds()
{
    const int back02Opacity = static_cast<int>(back02Alpha);
    if (back02Opacity <= 0)
    {
        Velmor::draw_surface(0, 0, wideBack01, screen, &viewRect);
    }
    else if (back02Opacity < 255)
    {
        crossfade->draw(viewRect, back02Opacity, screen);
    }
    else
    {
        Velmor::set_alpha(wideBack02, back02Opacity);
        Velmor::draw_surface(0, 0, wideBack02, screen, &viewRect);
    }
    return back02Opacity;
}

// While the fade runs, and in the last frames before a boss stage starts
// it, the next two blends it will need (the pictures after the one shown)
// are made in shares over the frames until they are due. back02Alpha
// already holds the next frame's value.
void Engine::prepare_fade(int shownOpacity)
{
    float alpha = back02Alpha;
    int frames = 1;
    if (alpha <= 0.0f)
    {
        // The stage's first frame draws the second background at 0.
        const int next = stage_frame();
        if (next < BOSS_STAGE_FRAME - 24 || next > BOSS_STAGE_FRAME)
            return;
        frames += BOSS_STAGE_FRAME - next;
        alpha = 0.0f;
    }
    const int lastFrame = frames + 64;
    int last = shownOpacity;
    int found = 0;
    for (; frames <= lastFrame && found < 2; ++frames)
    {
        const int opacity = static_cast<int>(alpha);
        if (opacity >= 255)
            return;
        if (opacity > 0 && crossfade->changes(last, opacity))
        {
            crossfade->prepare(viewRect, opacity, frames);
            last = opacity;
            ++found;
        }
        alpha = faded_further(alpha);
    }
}

// The explosion strip is the largest picture an aircraft takes, and each
// bomber takes two of it at once. Copies of it and of the bombers' own
// pictures are made ahead, one of each a frame: enough for the next
// helicopters in battle, and for the whole wave once a level-1 boss stage
// has counted the landed men.
void Engine::stock_pictures()
{
    const bool waveAhead = level == 1 && stage_frame() > BOSS_STAGE_FRAME && !bombersSent;
    const int bombers = waveAhead ? wave_size() : 1;
    ResLoad::stock(Res::EXPLOSION2, 2 * bombers);
    if (waveAhead)
    {
        ResLoad::stock(Res::BOMBER, bombers);
        ResLoad::stock(Res::B_BULLET, bombers);
    }
}
