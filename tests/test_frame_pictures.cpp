// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Frames drawn from kept work (the fade's blends, the overlays' texts) show
// the very pixels that drawing everything afresh, with SDL's own blits and
// text rendered anew, gives.
#include <string>

#include "crossfade.h"
#include "engine_fixture.h"
#include "pixel_compare.h"

namespace
{
SDL_Surface* screen_sized()
{
    return SDL_CreateRGBSurface(0, 320, 240, 16, 0, 0, 0, 0);
}

// The backgrounds as two blits draw them onto a cleared screen: the first,
// then the second at `opacity` through SDL's per-surface alpha.
void backgrounds_afresh(Engine& e, SDL_Rect view, int opacity, SDL_Surface* out)
{
    SDL_FillRect(out, NULL, 0);
    if (opacity < 255)
        Velmor::draw_surface(0, 0, e.wideBack01, out, &view);
    if (opacity > 0)
    {
        Velmor::set_alpha(e.wideBack02, opacity);
        Velmor::draw_surface(0, 0, e.wideBack02, out, &view);
    }
}

// An overlay as a frame used to make it: created black and keyed on black,
// the text rendered and drawn on it at its corner.
SDL_Surface* overlay_afresh(int w, int h, TTF_Font* font, const char* text, SDL_Color colour)
{
    SDL_Surface* o = SDL_CreateRGBSurface(0, w, h, 16, 0, 0, 0, 0);
    const Uint32 black = SDL_MapRGB(o->format, 0, 0, 0);
    SDL_FillRect(o, NULL, black);
    SDL_SetColorKey(o, SDL_SRCCOLORKEY | SDL_RLEACCEL, black);
    Velmor::draw_surface_once(0, 0, TTF_RenderText_Solid(font, text, colour), o);
    return o;
}

SDL_Rect view_at(int x)
{
    SDL_Rect v;
    v.x = static_cast<Sint16>(x);
    v.y = 0;
    v.w = 320;
    v.h = 240;
    return v;
}

SDL_Color rgb(Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Color c;
    c.r = r;
    c.g = g;
    c.b = b;
    c.unused = 0;
    return c;
}
}

// Every opacity, one after the other as a fade goes, with the next blend
// made ahead at once or in shares, and drawn without any made ahead; views
// in the middle, at the left edge and one column past the right edge.
TEST_F(EngineTest, FadeShowsTheTwoBlitsPictureAtEveryOpacity)
{
    engine->finish_loading();
    SDL_Surface* got = screen_sized();
    SDL_Surface* want = screen_sized();
    struct Way
    {
        int view_x;
        int shares; // 0: nothing made ahead
    } ways[] = { { 320, 1 }, { 320, 3 }, { 320, 0 }, { 0, 2 }, { 641, 1 } };
    for (const Way& way : ways)
    {
        Crossfade fade(engine->wideBack01, engine->wideBack02);
        const SDL_Rect view = view_at(way.view_x);
        int wrong = 0;
        for (int opacity = 1; opacity <= 254; ++opacity)
        {
            SDL_FillRect(got, NULL, 0);
            fade.draw(view, opacity, got);
            backgrounds_afresh(*engine, view, opacity, want);
            const int n = differing(got, want, make_rect(0, 0, 320, 240));
            EXPECT_EQ(n, 0) << "view x " << way.view_x << ", opacity " << opacity << ", shares " << way.shares;
            wrong += n;
            for (int s = 0; s < way.shares && opacity < 254; ++s)
                fade.prepare(view, opacity + 1, way.shares - s);
        }
        ASSERT_EQ(wrong, 0);
    }
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
}

// The level-1 boss stage through the real game frame: every frame of the
// fade, and the warning over the panning view.
TEST_F(EngineTest, BossStageFramesShowWhatTheyShowedDrawnAfresh)
{
    SDL_Surface* want = screen_sized();
    engine->play_from(1, 1900);
    engine->tufek.tufekMove(0, engine->aimY); // the aim cross above the warning's rows
    static const char* const warningText = " Be Careful ...   They are Coming ! ";

    // The fade: the rows between the gun's lives (and the count of landed
    // men) and the aim cross hold nothing but the backgrounds.
    int fadeFrames = 0;
    while (engine->back02Alpha < 255.0f)
    {
        const SDL_Rect view = engine->viewRect;
        const int opacity = static_cast<int>(engine->back02Alpha);
        game_frames(1);
        backgrounds_afresh(*engine, view, opacity, want);
        ASSERT_EQ(differing(screen, want, make_rect(0, 30, 320, 55)), 0) << "opacity " << opacity;
        ++fadeFrames;
    }
    EXPECT_EQ(fadeFrames, 638);

    // The warning and the pan: the warning's rows hold the view of the
    // second background with the warning on it at the frame's alpha.
    for (int frame = 0; frame < 500; ++frame)
    {
        const SDL_Rect view = engine->viewRect;
        const int alpha = engine->warningAlpha;
        game_frames(1);
        backgrounds_afresh(*engine, view, 255, want);
        SDL_Surface* overlay = overlay_afresh(500, 40, engine->textFont, warningText, rgb(255, 255, 255));
        // Under its last words, the size of the wave: one overlay holding
        // both, as the player sees it.
        char count[32];
        snprintf(count, sizeof count, engine->wave_size() == 1 ? "%d BOMBER" : "%d BOMBERS", engine->wave_size());
        int lead = 0, lineH = 0;
        TTF_SizeText(engine->textFont, " Be Careful ...   ", &lead, &lineH);
        Velmor::draw_surface_once(lead, 40 - TTF_FontHeight(engine->textFont),
                                  TTF_RenderText_Solid(engine->textFont, count, rgb(255, 255, 255)), overlay);
        Velmor::set_alpha(overlay, alpha);
        Velmor::draw_surface(5, 100, overlay, want);
        SDL_FreeSurface(overlay);
        // From row 101: the cross's pale ring, aimed on row 93, reaches row 100.
        ASSERT_EQ(differing(screen, want, make_rect(0, 101, 320, 39)), 0) << "frame " << frame;
    }
    EXPECT_FALSE(engine->panning);
    SDL_FreeSurface(want);
}

TEST_F(EngineTest, GameOverFramesShowWhatTheyShowedDrawnAfresh)
{
    SDL_Surface* want = screen_sized();
    engine->play_from(1, 1901, true); // past the stage's start, which clears the fade
    for (int i = 0; i < 3; ++i)
        engine->tufek.hit();
    ASSERT_TRUE(engine->tufek.is_hit());
    engine->tufek.tufekMove(0, engine->aimY);
    for (int frame = 0; frame < 60; ++frame)
    {
        const SDL_Rect view = engine->viewRect;
        game_frames(1);
        backgrounds_afresh(*engine, view, 255, want);
        SDL_Surface* overlay = overlay_afresh(500, 100, engine->bigFont, " Game   Over ", rgb(255, 0, 0));
        // The overlay is kept in strips, one under the other: together they
        // hold the overlay drawn whole.
        int stripTop = 0;
        for (SDL_Surface* strip : engine->gameOverStrips)
        {
            int wrong = 0;
            overlay_pixels(strip, 0, -stripTop, overlay, whole(overlay), [&](Uint32 p, Uint32 q) { wrong += p != q; });
            ASSERT_EQ(strip->w, 500);
            ASSERT_EQ(wrong, 0) << "frame " << frame << ", strip at row " << stripTop;
            stripTop += strip->h;
        }
        ASSERT_EQ(stripTop, 100);
        Velmor::draw_surface(90, Engine::GAME_OVER_Y, overlay, want);
        SDL_FreeSurface(overlay);
        ASSERT_EQ(differing(screen, want, make_rect(0, Engine::GAME_OVER_Y, 320, 40)), 0)
            << "frame " << frame;
    }
    SDL_FreeSurface(want);
}

TEST_F(EngineTest, MenuFramesShowWhatTheyShowedDrawnAfresh)
{
    static const char* const prompt = "PRESS SELECT TO START GAME!";
    // The setting, under the prompt: a fresh engine's.
    static const char* const setting = "SETTING  CLASSIC  (LEFT/RIGHT)";
    static const char* const credits =
        "SKARVO - THE LAST FLAK GUN ON THE HILL   -   CODE, PICTURES, SOUNDS AND TUNE: THE SKARVO TEAM   -   "
        "GREETINGS TO EVERY HANDHELD HACKER, TRACKER MUSICIAN AND PIXEL PUSHER OUT THERE   -   "
        "HOLD THE LINE, GUNNER: MIND THE HEAT GAUGE, SHOOT THE CANOPIES, NEVER LET THE BOMBERS THROUGH ...   -   "
        "GOOD LUCK :)";
    SDL_Surface* want = screen_sized();
    SDL_Surface* picture = Velmor::load_image("res/gfx/menu.jpg");
    for (int frame = 0; frame < 400; ++frame)
    {
        const int scroll = engine->scrollX;
        SDL_FillRect(screen, NULL, 0);
        engine->game_menu();
        SDL_FillRect(want, NULL, 0);
        Velmor::draw_surface(0, 0, picture, want);
        Velmor::draw_surface_once(320 - scroll, 60, TTF_RenderText_Solid(engine->textFont, credits, rgb(255, 255, 255)),
                                  want);
        Velmor::draw_surface_once(40, 200, TTF_RenderText_Solid(engine->textFont, prompt, rgb(255, 255, 255)), want);
        SDL_Surface* line = TTF_RenderText_Solid(engine->smallFont, setting, rgb(255, 255, 255));
        Velmor::draw_surface_once((320 - line->w) / 2, Engine::SETTING_LINE_Y, line, want);
        SDL_Surface* keys = TTF_RenderText_Solid(engine->smallFont, Velmor::keys_line(), rgb(255, 255, 255));
        Velmor::draw_surface_once((320 - keys->w) / 2, 240 - keys->h - 2, keys, want);
        ASSERT_EQ(differing(screen, want, make_rect(0, 0, 320, 240)), 0) << "frame " << frame;
        if (frame == 10)
            frame += 190; // a stretch further on, with the line well in
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(want);
}
