// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The engine's start-up state, its frame loop and its buttons.
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "audio_device.h"
#include "engine_fixture.h"
#include "key_event.h"
#include "pixel_compare.h"
#include "bomber.h"
#include "bulletFlak.h"
#include "helicopter.h"

namespace
{
Uint32 pixel(SDL_Surface* s, int x, int y)
{
    Velmor::lock_surface(s);
    Uint32 p = Velmor::getpixel(s, x, y);
    Velmor::unlock_surface(s);
    return p;
}

}

TEST_F(EngineTest, StartsOnTheMenuWithItsSettings)
{
    EXPECT_EQ(engine->gameState, Engine::MENU);
    EXPECT_EQ(engine->level, 1);
    EXPECT_FALSE(engine->quit);
    EXPECT_EQ(engine->viewRect.x, 320);
    EXPECT_EQ(engine->viewRect.w, 320);
    EXPECT_EQ(engine->viewRect.h, 240);
    EXPECT_EQ(engine->aimX, 160); // where the gun's cross starts
    EXPECT_EQ(engine->aimY, 93);
    EXPECT_EQ(engine->lastShotTime, 0u);
    EXPECT_EQ(engine->bulletCount, 20);
    EXPECT_EQ(engine->bullets, engine->tufek.get_bullets());
    EXPECT_EQ(engine->back02Alpha, 0.0f);
    EXPECT_TRUE(engine->airEnemies.empty());
}

TEST_F(EngineTest, WideBackgroundsMirrorTheirOuterThirds)
{
    engine->finish_loading();
    SDL_Surface* fresh = Velmor::load_image("res/gfx/back01.jpg");
    SDL_Surface* wide = engine->wideBack01;
    ASSERT_EQ(wide->w, 960);
    Velmor::lock_surface(wide);
    for (int y = 0; y < 240; y += 7)
        for (int x = 0; x < 320; ++x)
        {
            const Uint32 p = Velmor::getpixel(fresh, x, y);
            ASSERT_EQ(Velmor::getpixel(wide, 320 + x, y), p) << x << "," << y; // as loaded
            ASSERT_EQ(Velmor::getpixel(wide, 319 - x, y), p);                 // mirrored to the left
            ASSERT_EQ(Velmor::getpixel(wide, 959 - x, y), p);                 // and to the right
            // back01 itself stays mirrored.
            ASSERT_EQ(Velmor::getpixel(engine->back01, 319 - x, y), p);
        }
    Velmor::unlock_surface(wide);
    SDL_FreeSurface(fresh);

    // At each seam a column meets itself.
    for (SDL_Surface* w : { engine->wideBack01, engine->wideBack02 })
        for (int y = 0; y < 240; ++y)
        {
            ASSERT_EQ(pixel(w, 319, y), pixel(w, 320, y));
            ASSERT_EQ(pixel(w, 639, y), pixel(w, 640, y));
        }
}

TEST_F(EngineTest, OverlaysHoldTheirTextsAndAreKeyedOnTheirFill)
{
    engine->finish_loading();
    int overW = 0, overH = 0, warnW = 0, warnH = 0;
    ASSERT_EQ(TTF_SizeText(engine->bigFont, " Game   Over ", &overW, &overH), 0);
    ASSERT_EQ(TTF_SizeText(engine->textFont, " Be Careful ...   They are Coming ! ", &warnW, &warnH), 0);
    // The warning's overlay, then the game-over overlay's strips, each with
    // its text's box and the row of the overlay it starts at.
    std::vector<std::tuple<SDL_Surface*, Uint32, int, int, int>> overlays;
    overlays.push_back(std::tuple(engine->warningSurface, engine->warningKey, warnW, warnH, 0));
    int stripTop = 0;
    for (SDL_Surface* strip : engine->gameOverStrips)
    {
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->w, 500);
        overlays.push_back(std::tuple(strip, engine->gameOverKey, overW, overH, stripTop));
        stripTop += strip->h;
    }
    EXPECT_EQ(stripTop, 100);
    // The texts never change: they are on their overlays from the loading
    // on, and each overlay's runs are encoded then, not on its first blit
    // in a game. Off the text's box there is nothing but the key.
    int drawn[2] = { 0, 0 };
    for (auto [s, k, w, h, top] : overlays)
    {
        if (!sdl12_over_sdl2())
            EXPECT_TRUE(s->flags & SDL_RLEACCEL);
        EXPECT_EQ(s->format->colorkey, k);
        EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(k, SDL_MapRGB(s->format, 0, 0, 0));
        for (int y = 0; y < s->h; y += 3)
            for (int x = 0; x < s->w; x += 3)
            {
                if (x < w && top + y < h)
                    drawn[s != engine->warningSurface] += pixel(s, x, y) != k;
                else
                    ASSERT_EQ(pixel(s, x, y), k) << x << "," << top + y;
            }
    }
    EXPECT_GT(drawn[0], 0);
    EXPECT_GT(drawn[1], 0);
    EXPECT_EQ(engine->warningSurface->w, 500);
    EXPECT_EQ(engine->warningSurface->h, 40);
}

TEST_F(EngineTest, FirstGameFrameShowsTheBattlefieldAsLoaded)
{
    SDL_Surface* fresh = Velmor::load_image("res/gfx/back01.jpg");
    engine->play_from(1, 0);
    game_frames(1);
    // The sky above the cross and the title, left of the life icons and
    // right of the count of landed men, is the picture itself.
    EXPECT_EQ(differing(screen, fresh, make_rect(48, 0, 152, 84)), 0);
    EXPECT_EQ(differing(screen, fresh, make_rect(0, 30, 48, 54)), 0);
    EXPECT_GT(differing(screen, fresh, make_rect(0, 0, 48, 30)), 50); // the parachuter and his 0
    SDL_FreeSurface(fresh);
}

TEST_F(EngineTest, SecondBackgroundFadesInOverTheFirst)
{
    SDL_Surface* day = Velmor::load_image("res/gfx/back01.jpg");
    SDL_Surface* dark = Velmor::load_image("res/gfx/back02.jpg");
    engine->play_from(0, 0); // no script: only the backgrounds and the gun
    for (float alpha : { 0.0f, 0.9f, 128.0f, 255.0f })
    {
        engine->back02Alpha = alpha;
        game_frames(1);
        int same_as_day = 0, same_as_dark = 0;
        // Above the cross's row.
        for (int y = 0; y < 84; y += 3)
            for (int x = 0; x < 260; x += 3)
            {
                const Uint32 p = pixel(screen, x, y);
                same_as_day += p == Velmor::getpixel(day, x, y);
                same_as_dark += p == Velmor::getpixel(dark, x, y);
            }
        SCOPED_TRACE(alpha);
        if (alpha < 1.0f)
            EXPECT_EQ(same_as_day, 28 * 87); // below 1 the second one does not show
        else if (alpha == 255.0f)
            EXPECT_EQ(same_as_dark, 28 * 87);
        else
            EXPECT_LT(same_as_day + same_as_dark, 28 * 87 / 2); // a blend of both
    }
    SDL_FreeSurface(day);
    SDL_FreeSurface(dark);
}

TEST_F(EngineTest, FrameCapSkipsPassesThatCountNothing)
{
    // The first pass always draws; passes over 60 frames a second draw nothing
    // and leave every counter alone, so the loop waits busily.
    ASSERT_TRUE(engine->frame_pass());
    EXPECT_EQ(engine->scrollX, 2);
    int skipped = 0;
    for (int i = 0; i < 200000 && skipped < 50; ++i)
    {
        const int before = engine->scrollX;
        if (engine->frame_pass())
            ASSERT_EQ(engine->scrollX, before + 2);
        else
        {
            ASSERT_EQ(engine->scrollX, before);
            ++skipped;
        }
    }
    EXPECT_EQ(skipped, 50);
}

TEST_F(EngineTest, StartActsOnItsPress)
{
    engine->play_from(1, 0);
    key(SDLK_ESCAPE, true);
    engine->handle_events();
    EXPECT_EQ(engine->gameState, Engine::MENU);
    // Held on: the menu stays, the game does not quit.
    for (int i = 0; i < 5; ++i)
        engine->handle_events();
    EXPECT_FALSE(engine->quit);
    key(SDLK_ESCAPE, false);
    engine->handle_events();
    EXPECT_FALSE(engine->quit);
    // A new press on the menu, with the game paused there, asks first; the
    // next one quits.
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, false); // a quick tap still counts
    engine->handle_events();
    EXPECT_FALSE(engine->quit);
    EXPECT_TRUE(engine->quit_asked());
    engine->handle_events();
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, false);
    engine->handle_events();
    EXPECT_TRUE(engine->quit);
}

TEST_F(EngineTest, SelectStartsTheGameOnlyFromTheMenuAndStartWins)
{
    engine->scrollX = 40;
    key(SDLK_RETURN, true);
    key(SDLK_ESCAPE, true);
    engine->handle_events();
    EXPECT_EQ(engine->gameState, Engine::MENU); // START over SELECT
    EXPECT_TRUE(engine->quit);

    engine->quit = false;
    key(SDLK_ESCAPE, false);
    engine->handle_events(); // SELECT still held, START released
    EXPECT_EQ(engine->gameState, Engine::PLAYING);
    EXPECT_EQ(engine->scrollX, 0);

    key(SDLK_RETURN, false);
    key(SDLK_KP_ENTER, true);
    engine->handle_events(); // SELECT in the game does nothing
    EXPECT_EQ(engine->gameState, Engine::PLAYING);
}

TEST_F(EngineTest, ClosingTheWindowQuits)
{
    engine->play_from(1, 0);
    ASSERT_TRUE(push_quit());
    engine->handle_events();
    EXPECT_TRUE(engine->quit);
}

TEST_F(EngineTest, CreditsLineEntersFromTheRight)
{
    // Rows of the credits line, compared with the bare menu picture.
    auto text_columns = [&](int scroll) {
        SDL_FillRect(screen, nullptr, 0);
        engine->scrollX = scroll;
        engine->game_menu();
        std::vector<int> columns;
        for (int x = 0; x < 320; ++x)
            for (int y = 60; y < 85; ++y)
                if (pixel(screen, x, y) != pixel(engine->menu, x, y))
                {
                    columns.push_back(x);
                    break;
                }
        return columns;
    };
    EXPECT_TRUE(text_columns(0).empty());
    std::vector<int> at100 = text_columns(100);
    ASSERT_FALSE(at100.empty());
    EXPECT_GE(at100.front(), 220);
    EXPECT_LE(at100.front(), 230);
    EXPECT_EQ(engine->scrollX, 102);
    // Far past the left edge the line is gone, and it comes back after 32768
    // menu frames, when the blit's 16-bit x wraps round.
    EXPECT_TRUE(text_columns(320 + 4000).empty());
    EXPECT_EQ(text_columns(65536 + 100), at100);
}

TEST_F(EngineTest, MenuShowsItsPictureAndPrompt)
{
    engine->game_menu();
    int prompt = 0;
    for (int y = 200; y < 225; ++y)
        for (int x = 40; x < 280; ++x)
        {
            Uint8 r, g, b;
            SDL_GetRGB(pixel(screen, x, y), screen->format, &r, &g, &b);
            prompt += (r == 255 && g == 255 && b == 255) ? 1 : 0;
        }
    EXPECT_GT(prompt, 200);
    EXPECT_EQ(pixel(screen, 5, 5), pixel(engine->menu, 5, 5));
}


// Once the engine has started, nothing that comes into play reads a file:
// the helicopters with their men, the bombers with their bombs, and a gun
// are all made from what start-up decoded. The engine starts from a copy
// of the data that is then taken away; a load that still went to a file
// would end the test's process with its message.
TEST_F(SdlTest, AfterStartUpWhatComesIntoPlayReadsNoFile)
{
    namespace fs = std::filesystem;
    const fs::path source = fs::current_path();
    const fs::path copy = fs::temp_directory_path() / ("skarvo-data-" + std::to_string(getpid()));
    fs::create_directories(copy);
    fs::copy(source / "res", copy / "res", fs::copy_options::recursive);
    fs::current_path(copy);
    {
        Engine engine(screen);
        // Start-up goes on while the menu plays, until all is loaded.
        while (engine.load_slice())
        {
        }
        EXPECT_TRUE(engine.loaded());
        fs::remove_all(copy / "res");
        ASSERT_FALSE(fs::exists("res"));

        // Both levels' helicopters, level 2's bomber, and a level-1 wave.
        engine.play_from(1, 525);
        for (int i = 0; i < 30; ++i)
            engine.game_main();
        EXPECT_EQ(engine.airEnemies.size(), 2u);
        engine.kill_all_objects();
        engine.play_from(2, 1900);
        for (int i = 0; i < 12; ++i)
            engine.game_main();
        EXPECT_EQ(engine.airEnemies.size(), 1u);
        engine.airEnemies.push_back(new Bomber(-100, 10, 158, 209, 2, 100));
        engine.airEnemies.push_back(new Helicopter(-140, 5, 4, 6));
        for (int i = 0; i < 60; ++i)
            engine.game_main();
        // A gun of its own, with its shells.
        Tufek gun;
        gun.fire();
        gun.draw(screen);
    }
    fs::current_path(source);
    fs::remove_all(copy);
}
