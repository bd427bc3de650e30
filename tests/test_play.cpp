// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The game as a player meets it, through the real frame loop on a clock the
// test turns: the aim moves by the drawn frame, a game ends and a new one
// starts, a game left for the menu resumes.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "aim_keys.h"
#include "engine_fixture.h"
#include "fixed_clock.h"
#include "landed_count.h"
#include "tally_board.h"

namespace
{
const int MIDDLE = 160;

std::vector<Uint16> pixels_of(SDL_Surface* s)
{
    Velmor::lock_surface(s);
    std::vector<Uint16> out;
    for (int y = 0; y < s->h; ++y)
    {
        const Uint16* row = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    Velmor::unlock_surface(s);
    return out;
}
}

class PlayTest : public EngineTest
{
protected:
    void SetUp() override
    {
        fixed_clock::start();
        EngineTest::SetUp();
    }
    // One pass of the loop, `ms` milliseconds after the last; true if it drew.
    bool pass(Uint32 ms = 1)
    {
        fixed_clock::advance(ms);
        return engine->frame_pass();
    }
    // Passes until `frames` frames are drawn; gives the passes skipped.
    int draw_frames(int frames, Uint32 ms = 1)
    {
        int skipped = 0;
        for (int drawn = 0; drawn < frames;)
            if (pass(ms))
                ++drawn;
            else
                ++skipped;
        return skipped;
    }
    void tap(SDLKey k)
    {
        key(k, true);
        key(k, false);
    }
    // SELECT on the menu, then the game's first frame: drawn by the pass
    // that took the press if the frame cap let it draw, else by the next
    // pass that draws.
    void select_and_draw_first_game_frame()
    {
        ASSERT_EQ(engine->gameState, Engine::MENU);
        tap(SDLK_RETURN);
        bool drawn = false;
        while (engine->gameState == Engine::MENU)
            drawn = pass();
        if (!drawn)
            draw_frames(1);
    }
};

TEST_F(PlayTest, HeldKeysSweepTheAimFivePixelsPerDrawnFrameWithinTheRow)
{
    select_and_draw_first_game_frame();
    EXPECT_EQ(engine->aimX, MIDDLE);
    EXPECT_EQ(engine->tufek.getAimX(), MIDDLE);

    // A second's hold sweeps the row to its end: the press's step, then
    // once held past the delay a step for every frame it was held, then
    // 5 pixels a frame.
    key(SDLK_RIGHT, true);
    const Uint32 pressed = Velmor::ticks();
    int last = engine->aimX;
    int frames = 0;
    while (Velmor::ticks() - pressed < 1000)
    {
        draw_frames(1);
        ++frames;
        const int moved = engine->aimX - last;
        last = engine->aimX;
        if (frames == 1)
            EXPECT_EQ(moved, 5); // the press itself, on the next frame
        else if (Velmor::ticks() - pressed < AimKeys::SWEEP_DELAY)
            EXPECT_EQ(moved, 0) << frames;
        else
            EXPECT_EQ(engine->aimX, std::min(MIDDLE + 5 * frames, static_cast<int>(Tufek::AIM_MAX))) << frames;
        ASSERT_LE(engine->aimX, Tufek::AIM_MAX);
    }
    EXPECT_EQ(engine->aimX, Tufek::AIM_MAX);
    EXPECT_EQ(engine->tufek.getAimX(), Tufek::AIM_MAX);

    // The opposite key acts on the next frame, however long the first was held.
    key(SDLK_RIGHT, false);
    key(SDLK_LEFT, true);
    draw_frames(1);
    EXPECT_EQ(engine->aimX, Tufek::AIM_MAX - 5);
    for (int i = 0; i < 90; ++i)
    {
        draw_frames(1);
        ASSERT_GE(engine->aimX, Tufek::AIM_MIN);
    }
    EXPECT_EQ(engine->aimX, Tufek::AIM_MIN);
    key(SDLK_LEFT, false);
    key(SDLK_RIGHT, true);
    draw_frames(1);
    EXPECT_EQ(engine->aimX, Tufek::AIM_MIN + 5);
}

// A press held for so long, then let go, moves the aim so far: one step for
// anything short of the sweep's delay, then a step for every frame held.
TEST_F(PlayTest, TapsNudgeTheAimOneStepAndOnlyHoldsSweep)
{
    struct Case
    {
        SDLKey key;
        Uint32 ms;
        int moved;
    };
    const Case cases[] = {
        { SDLK_RIGHT, 1, 5 },   { SDLK_RIGHT, 16, 5 },  { SDLK_RIGHT, 50, 5 },   { SDLK_RIGHT, 70, 5 },
        { SDLK_RIGHT, 95, 5 },  { SDLK_RIGHT, 120, 5 }, { SDLK_RIGHT, 145, 5 },  { SDLK_LEFT, 70, -5 },
        { SDLK_LEFT, 120, -5 }, { SDLK_RIGHT, 300, 5 * 18 }, // a step every 16.7 ms held
        { SDLK_RIGHT, 1000, Tufek::AIM_MAX - MIDDLE },          // the whole row
        { SDLK_LEFT, 1000, Tufek::AIM_MIN - MIDDLE },
    };
    select_and_draw_first_game_frame();
    draw_frames(3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.ms) + " ms");
        // Back to the middle between cases, the way a player would.
        engine->aimX = MIDDLE;
        draw_frames(2);
        key(c.key, true);
        const Uint32 pressed = Velmor::ticks();
        while (Velmor::ticks() - pressed < c.ms)
            pass();
        key(c.key, false);
        draw_frames(15); // let go: nothing more moves
        const int moved = engine->aimX - MIDDLE;
        if (c.ms == 300)
            EXPECT_NEAR(moved, c.moved, 5);
        else
            EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(engine->tufek.getAimX(), engine->aimX);
    }
}

TEST_F(PlayTest, ATapBetweenFramesMovesTheAimOnce)
{
    select_and_draw_first_game_frame();
    draw_frames(1);
    tap(SDLK_LEFT);
    ASSERT_FALSE(pass()); // seen on a pass the cap skips
    EXPECT_EQ(engine->aimX, MIDDLE);
    draw_frames(1);
    EXPECT_EQ(engine->aimX, MIDDLE - 5);
    draw_frames(5);
    EXPECT_EQ(engine->aimX, MIDDLE - 5);
}

TEST_F(PlayTest, SweepingTheRowTurnsTheBarrelThroughEveryAngleBetween)
{
    select_and_draw_first_game_frame();
    key(SDLK_LEFT, true);
    draw_frames(60);
    ASSERT_EQ(engine->aimX, Tufek::AIM_MIN);
    key(SDLK_LEFT, false);
    key(SDLK_RIGHT, true);
    std::vector<float> angles;
    while (engine->aimX < Tufek::AIM_MAX)
    {
        const int before = engine->aimX;
        draw_frames(1);
        if (engine->aimX == before)
            continue;
        // Measured from upright, negative to the left.
        float a = engine->tufek.getDegree();
        if (a > 3.1415f)
            a -= 2 * 3.1415f;
        angles.push_back(a);
    }
    // A frame for every step but those the hold caught up at once, as its
    // delay ran out (one frame for about nine steps).
    const size_t steps = (Tufek::AIM_MAX - Tufek::AIM_MIN + 4) / 5;
    ASSERT_LE(angles.size(), steps);
    ASSERT_GE(angles.size(), steps - (AimKeys::SWEEP_DELAY * 60 / 1000 + 1));
    int turns = 0;
    for (size_t i = 1; i < angles.size(); ++i)
    {
        ASSERT_GE(angles[i], angles[i - 1]);
        turns += angles[i] > angles[i - 1];
    }
    EXPECT_GT(turns, 40); // not just upright and the two stops
    EXPECT_LT(angles.front(), -0.8f); // far over to the left, then the right
    EXPECT_GT(angles.back(), 0.8f);
}

TEST_F(PlayTest, FireButtonShootsAtOnceThenWhenMoreThan200msHavePassed)
{
    select_and_draw_first_game_frame();
    fixed_clock::advance(300);
    const Uint32 held = Velmor::ticks() + 1;
    key(SDLK_SPACE, true);
    std::vector<Uint32> shots;
    int launched = 0;
    for (int ms = 0; ms < 700; ++ms)
    {
        const Uint32 before = engine->lastShotTime;
        pass();
        if (engine->lastShotTime != before)
        {
            // Each shot launches the next shell of the pool from the muzzle.
            launched += engine->bullets[shots.size()].is_set();
            shots.push_back(engine->lastShotTime);
        }
    }
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0], held);
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_EQ(shots[i] - shots[i - 1], 201u);
    EXPECT_EQ(launched, 4);

    key(SDLK_SPACE, false);
    const Uint32 last = engine->lastShotTime;
    for (int ms = 0; ms < 500; ++ms)
        pass();
    EXPECT_EQ(engine->lastShotTime, last);
}

TEST_F(PlayTest, GameOverReturnsToTheMenuAndSelectStartsAFreshGame)
{
    // A game that has gone on: shells in the air, aircraft, the boss stage's
    // dark sky and the pan under way, the aim off to the left.
    select_and_draw_first_game_frame();
    key(SDLK_LEFT, true);
    key(SDLK_SPACE, true);
    draw_frames(30, 16);
    key(SDLK_LEFT, false);
    draw_frames(2700, 16);
    key(SDLK_SPACE, false);
    ASSERT_GT(engine->back02Alpha, 0.0f);
    ASSERT_TRUE(engine->panning);

    for (int i = 0; i < 3; ++i)
        engine->tufek.hit();
    ASSERT_TRUE(engine->tufek.is_hit());
    int frames = 0;
    while (engine->gameState == Engine::PLAYING)
    {
        ASSERT_LT(frames, 10 * Engine::GAME_OVER_FRAMES);
        if (pass())
            ++frames;
    }
    EXPECT_EQ(frames, Engine::GAME_OVER_FRAMES);
    EXPECT_TRUE(Mix_PlayingMusic()); // the menu tune again
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    draw_frames(20);
    EXPECT_EQ(engine->gameState, Engine::MENU); // and the menu stays

    select_and_draw_first_game_frame();
    const std::vector<Uint16> renewed = pixels_of(screen);
    EXPECT_EQ(engine->level, 1);
    EXPECT_EQ(engine->level1Frame, 1);
    EXPECT_TRUE(engine->airEnemies.empty());
    EXPECT_EQ(engine->viewRect.x, 320);
    EXPECT_FALSE(engine->panning);
    EXPECT_EQ(engine->back02Alpha, 0.0f);
    EXPECT_FALSE(engine->tufek.is_hit());
    EXPECT_EQ(engine->aimX, MIDDLE);
    const float aimed = engine->tufek.getDegree();
    for (int i = 0; i < engine->bulletCount; ++i)
        EXPECT_FALSE(engine->bullets[i].is_set()) << i;

    // The very picture a new engine shows on its first game frame.
    engine.reset(new Engine(screen));
    select_and_draw_first_game_frame();
    EXPECT_EQ(engine->level1Frame, 1);
    EXPECT_EQ(engine->tufek.getDegree(), aimed); // the barrel aims at the cross
    const std::vector<Uint16> fresh = pixels_of(screen);
    ASSERT_EQ(renewed.size(), fresh.size());
    size_t differ = 0;
    for (size_t i = 0; i < fresh.size(); ++i)
        differ += renewed[i] != fresh[i];
    EXPECT_EQ(differ, 0u);

    // A new gun stands three bombs again.
    engine->tufek.hit();
    engine->tufek.hit();
    EXPECT_FALSE(engine->tufek.is_hit());
}

TEST_F(PlayTest, AGameLeftWhileTheGunStandsResumesWhereItStood)
{
    select_and_draw_first_game_frame();
    key(SDLK_RIGHT, true);
    draw_frames(700, 16);
    key(SDLK_RIGHT, false);
    ASSERT_FALSE(engine->airEnemies.empty());
    engine->tufek.hit(); // one bomb: hurt, not gone

    tap(SDLK_ESCAPE);
    draw_frames(2);
    ASSERT_EQ(engine->gameState, Engine::MENU);
    const int frame = engine->level1Frame;
    const std::vector<AirEnemy*> aircraft = engine->airEnemies;
    const int aim = engine->aimX;
    draw_frames(400); // longer on the menu than a game over takes
    EXPECT_EQ(engine->gameState, Engine::MENU);

    select_and_draw_first_game_frame();
    EXPECT_EQ(engine->level1Frame, frame + 1);
    EXPECT_EQ(engine->airEnemies, aircraft);
    EXPECT_EQ(engine->aimX, aim);
    engine->tufek.hit();
    engine->tufek.hit(); // the earlier bomb still counts
    EXPECT_TRUE(engine->tufek.is_hit());
}

// Escape, half a second of LEFT and B on the menu, Enter: the game goes on
// with the aim, the barrel, the shells and the heat as they stood.
TEST_F(PlayTest, MenuInputLeavesAPausedGameUnchanged)
{
    select_and_draw_first_game_frame();
    key(SDLK_RIGHT, true);
    key(SDLK_SPACE, true);
    draw_frames(20, 16);
    key(SDLK_RIGHT, false);
    key(SDLK_SPACE, false);
    tap(SDLK_ESCAPE);
    draw_frames(2);
    ASSERT_EQ(engine->gameState, Engine::MENU);

    struct Standing
    {
        int aim, crossX;
        float angle;
        Uint32 lastShot;
        std::vector<std::tuple<int, int, bool>> shells;
    };
    auto standing = [&] {
        Standing s{ engine->aimX, engine->tufek.getAimX(), engine->tufek.getDegree(), engine->lastShotTime, {} };
        for (int i = 0; i < engine->bulletCount; ++i)
        {
            const SDL_Rect r = engine->bullets[i].getRect();
            s.shells.emplace_back(r.x, r.y, engine->bullets[i].is_set());
        }
        return s;
    };
    const Standing paused = standing();
    ASSERT_GT(paused.aim, MIDDLE);

    for (SDLKey k : { SDLK_LEFT, SDLK_RIGHT })
    {
        key(k, true);
        key(SDLK_SPACE, true);
        draw_frames(30, 16);
        key(k, false);
        key(SDLK_SPACE, false);
        draw_frames(2);
        const Standing now = standing();
        EXPECT_EQ(now.aim, paused.aim);
        EXPECT_EQ(now.crossX, paused.crossX);
        EXPECT_EQ(now.angle, paused.angle);
        EXPECT_EQ(now.lastShot, paused.lastShot); // B fired nothing
        EXPECT_EQ(now.shells, paused.shells);
    }

    select_and_draw_first_game_frame();
    EXPECT_EQ(engine->aimX, paused.aim);
    EXPECT_EQ(engine->tufek.getAimX(), paused.crossX);
    EXPECT_EQ(engine->tufek.getDegree(), paused.angle);
}

// From the first frame of a game the cross stands on its row at x 160, so
// the first press moves it 5 pixels and nothing jumps.
TEST_F(PlayTest, TheCrossStandsOnItsRowFromTheFirstFrame)
{
    SDL_Surface* cross = Velmor::load_image("res/gfx/targetCross.png", 255, 0, 255);
    const Uint32 key = cross->format->colorkey;
    // The cross's own pixels, drawn with its middle on (x, y).
    auto cross_at = [&](int x, int y) {
        int drawn = 0, all = 0;
        for (int cy = 0; cy < cross->h; ++cy)
            for (int cx = 0; cx < cross->w; ++cx)
            {
                const Uint32 p = Velmor::getpixel(cross, cx, cy);
                if (p == key)
                    continue;
                ++all;
                drawn += Velmor::getpixel(screen, x - cross->w / 2 + cx, y - cross->h / 2 + cy) == p;
            }
        return drawn == all && all > 0;
    };

    select_and_draw_first_game_frame();
    EXPECT_TRUE(cross_at(MIDDLE, 93));
    EXPECT_FALSE(cross_at(MIDDLE, 120));
    tap(SDLK_RIGHT);
    draw_frames(1);
    EXPECT_TRUE(cross_at(MIDDLE + 5, 93));

    // And so in every new game.
    for (int i = 0; i < 3; ++i)
        engine->tufek.hit();
    while (engine->gameState == Engine::PLAYING)
        pass();
    select_and_draw_first_game_frame();
    EXPECT_TRUE(cross_at(MIDDLE, 93));
    SDL_FreeSurface(cross);
}

// The top-left corner counts the men landed in the level, and the wave that
// comes is sized by that count.
TEST_F(PlayTest, TheCountOfLandedMenIsShownAndSizesTheWave)
{
    // The number as the corner shows it: white text after the parachuter.
    SDL_Surface* icon = Velmor::load_image("res/gfx/pOpen.png", 255, 0, 255);
    auto shows = [&](int n) {
        SDL_Surface* text = TTF_RenderText_Solid(engine->textFont, std::to_string(n).c_str(), engine->textColor);
        const int x0 = LandedCount::X + icon->w + 3, y0 = LandedCount::Y + (icon->h - text->h) / 2;
        int white = 0, matched = 0;
        for (int y = 0; y < text->h; ++y)
            for (int x = 0; x < text->w; ++x)
            {
                Uint8 r, g, b;
                SDL_GetRGB(Velmor::getpixel(text, x, y), text->format, &r, &g, &b);
                if (r < 128)
                    continue;
                ++white;
                Uint8 sr, sg, sb;
                rgb_at(screen, x0 + x, y0 + y, sr, sg, sb);
                matched += sr == 255 && sg == 255 && sb == 255;
            }
        SDL_FreeSurface(text);
        return white > 0 && matched == white;
    };

    select_and_draw_first_game_frame();
    EXPECT_TRUE(shows(0));
    int most = 0;
    while (engine->level1Frame <= 1900)
    {
        draw_frames(1, 16);
        const int landed = engine->landed_in_level();
        if (engine->level1Frame <= 1900)
            ASSERT_EQ(landed, engine->count_ground_parac()) << engine->level1Frame;
        if (engine->level1Frame % 100 == 0 || landed != most)
            ASSERT_TRUE(shows(landed)) << landed << " at " << engine->level1Frame;
        ASSERT_GE(landed, most); // nobody shoots: men only land
        most = landed;
    }
    ASSERT_GT(most, 4);
    // The boss stage has counted them and shows that count.
    EXPECT_EQ(engine->groundParacCount, most);
    EXPECT_TRUE(engine->airEnemies.empty());
    EXPECT_TRUE(shows(most));
    while (!engine->bombersSent)
        draw_frames(1, 16);
    EXPECT_TRUE(shows(most));
    EXPECT_EQ(static_cast<int>(engine->airEnemies.size()), most / 2 + 1);
    SDL_FreeSurface(icon);
}

// SELECT or START in a game over's first second does nothing; after it,
// either goes to the menu at once; the menu waits for a new press of SELECT.
TEST_F(PlayTest, AfterTheFirstSecondSelectOrStartSkipsTheGameOver)
{
    for (SDLKey skip : { SDLK_RETURN, SDLK_ESCAPE })
    {
        SCOPED_TRACE(skip == SDLK_RETURN ? "SELECT" : "START");
        select_and_draw_first_game_frame();
        for (int i = 0; i < 3; ++i)
            engine->tufek.hit();
        draw_frames(Engine::GAME_OVER_SKIP_FRAMES - 2, 16);
        tap(skip);
        draw_frames(2, 16);
        ASSERT_EQ(engine->gameState, Engine::PLAYING); // the first second is the tally's
        key(skip, true);
        const Uint32 pressed = Velmor::ticks();
        while (engine->gameState == Engine::PLAYING)
            pass();
        EXPECT_LT(Velmor::ticks() - pressed, 20u);
        EXPECT_FALSE(engine->quit);
        draw_frames(10); // held on, it starts nothing and quits nothing
        EXPECT_EQ(engine->gameState, Engine::MENU);
        EXPECT_FALSE(engine->quit);
        key(skip, false);
        draw_frames(2);
    }
}

TEST_F(PlayTest, LosingTheFocusInAGameGoesToTheMenu)
{
    auto lose_focus = [] {
        SDL_Event e;
        SDL_memset(&e, 0, sizeof e);
        e.type = SDL_ACTIVEEVENT;
        e.active.gain = 0;
        e.active.state = SDL_APPINPUTFOCUS;
        ASSERT_EQ(SDL_PushEvent(&e), 0);
    };
    select_and_draw_first_game_frame();
    key(SDLK_LEFT, true); // held as the focus goes: its release is never seen
    draw_frames(5);
    const int frame = engine->level1Frame;
    lose_focus();
    draw_frames(1);
    EXPECT_EQ(engine->gameState, Engine::MENU);
    EXPECT_FALSE(engine->quit);
    // On the menu it changes nothing; back in the game, LEFT is up.
    lose_focus();
    draw_frames(3);
    EXPECT_EQ(engine->gameState, Engine::MENU);
    EXPECT_FALSE(engine->quit);
    const int aim = engine->aimX;
    select_and_draw_first_game_frame();
    draw_frames(20);
    EXPECT_EQ(engine->aimX, aim);
    EXPECT_EQ(engine->level1Frame, frame + 21);
}

// A game played to its end: the tally under " Game   Over ", the best game
// kept, and after a restart the best still known and shown.
TEST_F(PlayTest, TheGameOverShowsTheTallyAndTheBestSurvivesARestart)
{
    // The board's rows, below the game-over text: how much white is there.
    auto board_ink = [&] {
        int white = 0;
        for (int y = TallyBoard::TOP; y < TallyBoard::TOP + TallyBoard::LINES * TallyBoard::LINE_STEP; ++y)
            for (int x = 0; x < 320; ++x)
            {
                Uint8 r, g, b;
                rgb_at(screen, x, y, r, g, b);
                white += r == 255 && g == 255 && b == 255;
            }
        return white;
    };
    // Until the first helicopter is in the sky, then four shells into it.
    select_and_draw_first_game_frame();
    while (engine->airEnemies.empty())
        draw_frames(1, 16);
    AirEnemy* first = engine->airEnemies[0];
    while (first->getRect().x < 40 || first->getRect().x > 240)
        draw_frames(1, 16);
    for (int i = 0; i < 4; ++i)
    {
        const SDL_Rect r = first->getRect();
        ASSERT_NE(r.w, 0);
        engine->bullets[i].setfBullet(r.x + r.w / 2, r.y + r.h / 2, 0.0f);
        engine->bullets[i].move();
        engine->detect_collusions();
    }
    EXPECT_EQ(engine->game_tally().helicopters(), 1);
    const int before = board_ink();

    for (int i = 0; i < 3; ++i)
        engine->tufek.hit();
    draw_frames(TallyBoard::LINES + 1, 16);
    EXPECT_GT(board_ink(), before + 200); // the tally is written out
    ASSERT_TRUE(engine->best_game().known());
    EXPECT_EQ(engine->best_game().best().helicopters(), 1);
    EXPECT_EQ(engine->best_game().best().level(), 1);
    std::ifstream kept(home.data() + "best");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "skarvo-best 1\nlevel 1\nmen " + std::to_string(engine->game_tally().men()) +
                        "\nhelicopters 1\nbombers 0\n");

    // A restart: the best is read back; a worse game leaves it be.
    engine.reset(new Engine(screen));
    ASSERT_TRUE(engine->best_game().known());
    EXPECT_EQ(engine->best_game().best().helicopters(), 1);
    select_and_draw_first_game_frame();
    for (int i = 0; i < 3; ++i)
        engine->tufek.hit();
    draw_frames(TallyBoard::LINES + 1, 16);
    EXPECT_EQ(engine->best_game().best().helicopters(), 1);
    EXPECT_EQ(engine->game_tally().helicopters(), 0);
    EXPECT_GT(board_ink(), 400); // this game's line and the best game's
}

TEST_F(PlayTest, AfterAStallTheFramesKeepTheirPace)
{
    // Frame by frame, each drawn the millisecond the cap lets it through.
    const auto times_of_frames = [&](int frames) {
        std::vector<Uint32> at;
        while (static_cast<int>(at.size()) < frames)
            if (pass())
                at.push_back(Velmor::ticks());
        return at;
    };
    const auto gaps = [](const std::vector<Uint32>& at) {
        std::vector<Uint32> out;
        for (size_t i = 1; i < at.size(); ++i)
            out.push_back(at[i] - at[i - 1]);
        return out;
    };
    // Stopped at every point of the cap's measuring window: 10 s, as a
    // SIGSTOP and SIGCONT or a sleeping laptop would.
    for (int before = 1; before <= 25; ++before)
    {
        SCOPED_TRACE(testing::Message() << before << " frames before the stop");
        times_of_frames(before);
        fixed_clock::advance(10000);
        const Uint32 resumed = Velmor::ticks();
        const std::vector<Uint32> after = times_of_frames(40);
        // The first frame comes on the first pass, overdue; the rest at 60
        // a second, with no burst to catch up.
        EXPECT_EQ(after[0], resumed + 1);
        for (Uint32 gap : gaps(after))
        {
            EXPECT_GE(gap, 16u);
            EXPECT_LE(gap, 17u);
        }
    }
}
