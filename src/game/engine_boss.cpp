// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "engine.h"

#include <cstdio>

#include "bomber.h"

// Runs a boss stage in phases driven by back02Alpha. start_boss_stage sets the fade and pan back
// to their beginning, and manage_bosslevels then advances the fade by one step a call. Once the
// fade is full it shows the warning, sweeps the view and, in level 1, counts towards the wave.
// Full means exactly 255.0f: the clamp here is what lets the == tests succeed, after about 638
// steps of 0.4 from 0.
float Engine::faded_further(float alpha)
{
    alpha = alpha + 0.4f;
    return alpha > 255.0f ? 255.0f : alpha;
}

void Engine::start_boss_stage()
{
    panSpeed = 3;
    // A game resumed just before this frame may still be fading the menu tune.
    Velmor::play_music_at_once(sirenMusic, 1);
    back02Alpha = 0.0f;
    // Must come before kill_all_objects: the landed men are counted through the aircraft that
    // carry them, and those are deleted next.
    groundParacCount = count_ground_parac();
    kill_all_objects();
}

void Engine::send_level1_wave(int waveSize)
{
    const int W = Velmor::getScreen_WIDTH();
    for (int i = 0; i < waveSize; ++i)
    {
        const int side = Velmor::random_generator(0, 2);
        const int a = Velmor::random_generator(80, 200);
        const int b = Velmor::random_generator(5, 30);
        const int c = Velmor::random_generator(1, 3);
        const int d = Velmor::random_generator(40, W - 40);
        // Side 1 starts at a + 368 with a negative c, the other side at -48 - a with a positive
        // one: for a = 80, 448 or -128.
        if (side == 1)
            airEnemies.push_back(new Bomber(a + 368, b, 158, 209, -c, d));
        else
            airEnemies.push_back(new Bomber(-48 - a, b, 158, 209, c, d));
        airEnemies.back()->getBomberBullet()->set_step(difficulty_.bomb_step());
    }
}

// How many bombers are coming, under the warning's last words. Made again
// only when the number changes.
void Engine::draw_warning_count(int waveSize)
{
    SDL_FreeSurface(warningCountSurface);
    // Cleared so that an early return below leaves NULL, which manage_bosslevels checks before
    // drawing, and not a freed surface.
    warningCountSurface = NULL;
    // Noted before rendering, so a failed render is not tried again every frame.
    warningCount = waveSize;
    char count[32];
    snprintf(count, sizeof count, waveSize == 1 ? "%d BOMBER" : "%d BOMBERS", waveSize);
    SDL_Surface* rendered = TTF_RenderText_Solid(textFont, count, textColor);
    if (rendered == NULL)
        return;
    warningCountSurface = make_overlay(rendered->w, rendered->h, warningKey);
    if (warningCountSurface == NULL)
    {
        SDL_FreeSurface(rendered);
        return;
    }
    Velmor::draw_surface_once(0, 0, rendered, warningCountSurface);
    // It stands after the warning's first words, on the overlay's last rows.
    int lead = 0;
    int h = 0;
    TTF_SizeText(textFont, " Be Careful ...   ", &lead, &h);
    warningCountAt.x = static_cast<Sint16>(WARNING_X + lead);
    warningCountAt.y = static_cast<Sint16>(WARNING_Y + warningSurface->h - TTF_FontHeight(textFont));
}

void Engine::manage_bosslevels(int waveSize)
{
    const int W = Velmor::getScreen_WIDTH();

    back02Alpha = faded_further(back02Alpha);

    if (back02Alpha == 255.0f)
    {
        if (!bombersSent)
        {
            if (warningCount != waveSize)
                draw_warning_count(waveSize);
            // A pan speed of 0 means the pan has already run and stopped.
            if (panSpeed != 0)
                panning = true;
            Velmor::set_alpha(warningSurface, warningAlpha);
            Velmor::draw_surface(WARNING_X, WARNING_Y, warningSurface, screen);
            if (warningCountSurface != NULL)
            {
                Velmor::set_alpha(warningCountSurface, warningAlpha);
                Velmor::draw_surface(warningCountAt.x, warningCountAt.y, warningCountSurface, screen);
            }
        }

        const int half = panSpeed / 2;
        const int viewX = viewRect.x;
        // At speed 3 half is 1, so W - 1 to W + 1 stops the pan and no step can jump across. At -3
        // the range is empty: the view stops only while moving right, after two turns.
        if (sCount > 1 && W - half <= viewX && viewX <= W + half)
        {
            panSpeed = 0;
            viewRect.x = static_cast<Sint16>(W);
            panning = false;
            sCount = 0;
        }
        else if (0 < viewX && viewX < 2 * W)
        {
            viewRect.x = static_cast<Sint16>(viewX + panSpeed);
        }
        else
        {
            // Turns and steps back inside at once: 2 * W + 1 becomes 2 * W - 2, so the next call
            // does not turn again.
            panSpeed = -panSpeed;
            ++sCount;
            viewRect.x = static_cast<Sint16>(viewX + panSpeed);
        }
    }

    if (level == 1)
    {
        if (back02Alpha == 255.0f)
        {
            if (boss1Frame == 1100)
            {
                bombersSent = true;
                send_level1_wave(waveSize);
            }
            ++boss1Frame;
            ++warningAlpha;
        }
    }
    else if (level == 2)
    {
        // Unlike boss1Frame, this counter does not wait for the fade to finish.
        if (boss2Frame == 10)
        {
            airEnemies.push_back(new Bomber(850, 60, 382, 475, -1, 100));
            airEnemies.back()->getBomberBullet()->set_step(difficulty_.bomb_step());
        }
        ++boss2Frame;
    }
}
