// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "engine.h"

#include <cstdio>

#include "helicopter.h"
#include "landed_count.h"

namespace
{

// Levels 1 and 2 send the same six helicopters.
struct HelicopterCue
{
    // Matched for equality against the level's counter, so a cue fires once per level; it must be
    // 500 or more, since level_step scans the table only after both titles.
    int frame;
    int x;
    int y;
    // The sign gives the direction: a negative speed flies left and makes Helicopter mirror its
    // pictures.
    int speed;
    int parachuters;
};

const HelicopterCue HELICOPTER_SCRIPT[] = {
    { 530, 820, 5, -2, 5 },  { 545, -140, 60, 2, 3 },  { 955, -140, 5, 2, 4 },
    { 975, 820, 60, -3, 3 }, { 1255, -140, 5, 4, 6 }, { 1290, 820, 60, -2, 5 },
};
const int HELICOPTER_CUES = sizeof(HELICOPTER_SCRIPT) / sizeof(HELICOPTER_SCRIPT[0]);
}

int* Engine::level_frame(int which)
{
    switch (which)
    {
    case 1:
        return &level1Frame;
    case 2:
        return &level2Frame;
    case 3:
        return &level3Frame;
    default:
        return NULL;
    }
}

int Engine::stage_frame()
{
    // Level 3 has a counter too but reads as 0 here; testing the level first also keeps a NULL
    // from level_frame from being dereferenced.
    return level == 1 || level == 2 ? *level_frame(level) : 0;
}

int Engine::landed_per_bomber() const
{
    return difficulty_.men_per_bomber();
}

int Engine::wave_size() const
{
    return difficulty_.wave_size(groundParacCount);
}

// The first men to land in a game: a caption by the count says what it does.
void Engine::explain_first_landing()
{
    if (landingExplained || landed_in_level() == 0)
        return;
    // new_game clears this flag and restart_levels does not, so the caption comes once a game even
    // when the levels start over.
    landingExplained = true;
    char caption[64];
    snprintf(caption, sizeof caption, "EVERY %d LANDED = 1 MORE BOMBER", landed_per_bomber());
    landedCount->explain(smallFont, caption, CAPTION_FRAMES);
}

int Engine::landed_in_level()
{
    // level_step has already advanced the counter when game_main asks, so on the very pass that
    // opens the boss stage it reads BOSS_STAGE_FRAME + 1 and groundParacCount is used.
    return stage_frame() > BOSS_STAGE_FRAME ? groundParacCount : count_ground_parac();
}

void Engine::title_fade_step(const char* message, int x, int y)
{
    // The cast turns a value below zero into a huge one, so one test reverses the fade at both
    // ends. From 0 in steps of 2 it reaches 252 on frame 125, turns, and is down to 4 on frame
    // 249, the title's last.
    if (static_cast<Uint32>(harmonicWidth) > 250)
        harmonicAlpha = -harmonicAlpha;
    harmonicWidth += harmonicAlpha;
    SDL_Surface* rendered = TTF_RenderText_Solid(textFont, message, textColor);
    if (rendered == NULL)
        return;
    Velmor::set_alpha(rendered, harmonicWidth);
    Velmor::draw_surface_once(x, y, rendered, screen);
}

// One frame of level 1 or 2: titles, helicopters, and from frame 1900 on the
// boss stage; past lastFrame the next level follows.
void Engine::level_step(int& frame, int lastFrame, const char* title1, int title1X, const char* title2, int nextLevel)
{
    const int f = frame;
    if (f <= 249)
    {
        title_fade_step(title1, title1X, 100);
    }
    else if (f == 250)
    {
        // No title is drawn on this frame; the fade starts over so that the second title also
        // rises from 0.
        harmonicAlpha = 2;
        harmonicWidth = 0;
    }
    else if (f <= 499)
    {
        title_fade_step(title2, 120, 100);
    }
    else
    {
        for (int i = 0; i < HELICOPTER_CUES; ++i)
        {
            const HelicopterCue& cue = HELICOPTER_SCRIPT[i];
            if (cue.frame == f)
                airEnemies.push_back(new Helicopter(cue.x, cue.y, cue.speed, cue.parachuters));
        }
    }

    // Equality opens the stage once, and before the first manage_bosslevels call, which follows on
    // the same frame.
    if (frame == BOSS_STAGE_FRAME)
        start_boss_stage();
    if (frame >= BOSS_STAGE_FRAME)
        manage_bosslevels(wave_size());
    if (frame > lastFrame)
    {
        // The next level's own counter takes over on the next pass, still at the 0 that
        // restart_levels gave it.
        level = nextLevel;
        tally.next_level();
        back02Alpha = 0.0f;
        harmonicAlpha = 2;
        harmonicWidth = 0;
    }
    ++frame;
}

void Engine::manage_levels()
{
    static const char* const level1Message1 = "LEVEL 1";
    static const char* const level1Message2 = "GET READY...!";
    static const char* const level2Message1 = "LEVEL 2";
    static const char* const level2Message2 = "LET THE TERROR BEGIN...!";
    static const char* const level3Message1 = "SORRY, THIS IS PARTY VERSION";
    static const char* const level3Message2 = "FULL VERSION COMING SOON";

    if (level == 1)
    {
        level_step(*level_frame(1), 4500, level1Message1, 120, level1Message2, 2);
    }
    else if (level == 2)
    {
        level_step(*level_frame(2), 2500, level2Message1, 40, level2Message2, 3);
    }
    else if (level == 3)
    {
        draw_text(textFont, level3Message1, textColor, 100, 100, screen);
        draw_text(textFont, level3Message2, textColor, 60, 120, screen);
        if (level3Frame > 5000)
        {
            kill_all_objects();
            restart_levels();
            tally.next_level();
            // Leaving here skips the increment below, which would start the next showing of level
            // 3 at frame 1.
            return;
        }
        ++level3Frame;
    }
}

// The start of a round: level 1 from its first frame, the battlefield in
// view, no boss stage yet. After the closing messages the game plays again
// from here, just as the first round did; only the gun keeps its state.
void Engine::restart_levels()
{
    const int W = Velmor::getScreen_WIDTH();
    level = 1;
    level1Frame = 0;
    level2Frame = 0;
    level3Frame = 0;
    harmonicAlpha = 2;
    harmonicWidth = 0;
    boss1Frame = 0;
    boss2Frame = 0;
    sCount = 0;
    warningAlpha = 0;
    bombersSent = false;
    panSpeed = 0;
    panning = false;
    // The wide backgrounds are three screens across with the picture in the middle, so the view
    // starts one screen in.
    viewRect.x = static_cast<Sint16>(W);
    back02Alpha = 0.0f;
    groundParacCount = 0;
}

void Engine::play_from(int level_, int frame, bool stageOpened)
{
    finish_loading();
    restart_levels();
    // Set after restart_levels, which would put the level and its counter back to the beginning.
    level = level_;
    int* const counter = level_frame(level);
    if (counter != NULL)
        *counter = frame;
    // A start beyond BOSS_STAGE_FRAME never meets the equality test in level_step, so the opened
    // stage's state is set here.
    if (stageOpened)
    {
        back02Alpha = 255.0f;
        bombersSent = true;
    }
    gameState = PLAYING;
    gameUnderWay = true;
}
