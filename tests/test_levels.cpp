// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The level script and the boss stages, frame by frame through the real
// game frame.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine_fixture.h"
#include "pixel_compare.h"
#include "bomber.h"
#include "helicopter.h"

namespace
{
int white_pixels(SDL_Surface* s, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            Uint8 r, g, b;
            SdlTest::rgb_at(s, x, y, r, g, b);
            n += (r == 255 && g == 255 && b == 255) ? 1 : 0;
        }
    return n;
}
}

class LevelTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine->play_from(1, 0);
    }
    // Plays game frames until the level's own counter reaches `frame`.
    void play_until(int& counter, int frame)
    {
        while (counter < frame)
            game_frames(1);
    }
};

TEST_F(LevelTest, TitlesFadeInAndOut)
{
    struct Step
    {
        int frame;
        int alpha;
    } steps[] = { { 0, 2 }, { 124, 250 }, { 125, 252 }, { 126, 250 }, { 249, 4 }, { 251, 2 }, { 499, 6 } };
    for (auto& s : steps)
    {
        play_until(engine->level1Frame, s.frame);
        game_frames(1);
        EXPECT_EQ(engine->harmonicWidth, s.alpha) << "frame " << s.frame;
    }
}

TEST_F(LevelTest, TitlesShowAtTheirPlaces)
{
    game_frames(126); // "LEVEL 1" at its brightest, from x 120
    EXPECT_GT(white_pixels(screen, 120, 100, 200, 125), 0);
    EXPECT_EQ(white_pixels(screen, 0, 100, 119, 125), 0);
    play_until(engine->level1Frame, 250);
    game_frames(1); // frame 250: no title
    EXPECT_EQ(white_pixels(screen, 0, 100, 320, 125), 0);
}

TEST_F(LevelTest, SixHelicoptersComeFromOffScreenAndLevelTwoSendsTheSame)
{
    struct Arrival
    {
        int frame, x, y, w, speed, parachuters;
        bool operator==(const Arrival& o) const
        {
            return frame == o.frame && x == o.x && y == o.y && w == o.w && speed == o.speed &&
                   parachuters == o.parachuters;
        }
    };
    // Every helicopter that comes before the boss stage: the frame that
    // brought it, where it was after that frame, how far it flew in the
    // next, and how many men it carries.
    auto watch = [&](int& counter) {
        std::vector<Arrival> seen;
        while (counter < 1900)
        {
            const int frame = counter;
            const size_t before = engine->airEnemies.size();
            game_frames(1);
            for (size_t i = 0; i < seen.size(); ++i)
                if (seen[i].frame == frame - 1)
                    seen[i].speed = engine->airEnemies[i]->getRect().x - seen[i].x;
            for (size_t i = before; i < engine->airEnemies.size(); ++i)
            {
                AirEnemy* a = engine->airEnemies[i];
                EXPECT_NE(dynamic_cast<Helicopter*>(a), nullptr) << "frame " << frame;
                const SDL_Rect r = a->getRect();
                seen.push_back(Arrival{ frame, r.x, r.y, r.w, 0, a->getParachuterCount() });
            }
        }
        return seen;
    };
    const int W = Velmor::getScreen_WIDTH();
    const std::vector<Arrival> level1 = watch(engine->level1Frame);
    ASSERT_EQ(level1.size(), 6u);
    int men = 0;
    for (size_t i = 0; i < level1.size(); ++i)
    {
        const Arrival& a = level1[i];
        SCOPED_TRACE(testing::Message() << "helicopter " << i << " of frame " << a.frame);
        // After the titles, one at a time, well before the boss stage.
        EXPECT_GE(a.frame, 500);
        if (i > 0)
            EXPECT_GT(a.frame, level1[i - 1].frame);
        // From beyond an edge, flying towards the screen, in the sky.
        EXPECT_NE(a.speed, 0);
        if (a.speed < 0)
            EXPECT_GE(a.x, W);
        else
            EXPECT_LE(a.x + a.w, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LT(a.y, 100);
        // Over the middle of the screen before the boss stage clears the sky.
        EXPECT_LT(a.frame + std::abs(a.x - W / 2) / std::abs(a.speed), 1900);
        EXPECT_GT(a.parachuters, 0);
        men += a.parachuters;
    }
    EXPECT_EQ(men, 26);
    // Both sides send helicopters.
    EXPECT_TRUE(std::any_of(level1.begin(), level1.end(), [](const Arrival& a) { return a.speed < 0; }));
    EXPECT_TRUE(std::any_of(level1.begin(), level1.end(), [](const Arrival& a) { return a.speed > 0; }));

    // Level 2 starts with the very same helicopters.
    engine->kill_all_objects();
    engine->play_from(2, 0);
    EXPECT_TRUE(watch(engine->level2Frame) == level1);
}

TEST_F(LevelTest, BossStageCountsTheLandedThenClearsTheField)
{
    play_until(engine->level1Frame, 1900);
    const int landed = engine->count_ground_parac();
    game_frames(1);
    EXPECT_EQ(engine->groundParacCount, landed);
    EXPECT_TRUE(engine->airEnemies.empty());
    EXPECT_EQ(engine->panSpeed, 3);
    EXPECT_FLOAT_EQ(engine->back02Alpha, 0.4f);
}

TEST_F(LevelTest, SecondBackgroundThenPanThenBomberWave)
{
    play_until(engine->level1Frame, 2537);
    EXPECT_LT(engine->back02Alpha, 255.0f);
    EXPECT_FALSE(engine->panning);

    // The pan: 429 frames, right, left and back to the middle; the gun is
    // moved against it and is back in its place at the end.
    std::vector<int> views;
    int panningFrames = 0;
    do
    {
        game_frames(1);
        views.push_back(engine->viewRect.x);
        panningFrames += engine->panning ? 1 : 0;
    } while (engine->panning);
    EXPECT_EQ(engine->level1Frame, 2537 + 429);
    EXPECT_EQ(engine->back02Alpha, 255.0f);
    EXPECT_EQ(panningFrames, 428);
    EXPECT_EQ(views.front(), 323);
    EXPECT_EQ(*std::max_element(views.begin(), views.end()), 641);
    EXPECT_EQ(*std::min_element(views.begin(), views.end()), -1);
    EXPECT_EQ(views.back(), 320);
    EXPECT_EQ(engine->panSpeed, 0);
    EXPECT_EQ(engine->sCount, 0);

    // The warning shows until the wave is sent on frame 3637.
    play_until(engine->level1Frame, 3637);
    EXPECT_FALSE(engine->bombersSent);
    EXPECT_TRUE(engine->airEnemies.empty());
    game_frames(1);
    EXPECT_TRUE(engine->bombersSent);
    EXPECT_FALSE(engine->panning);
    const size_t wave = engine->groundParacCount / 2 + 1;
    ASSERT_EQ(engine->airEnemies.size(), wave);
    for (AirEnemy* a : engine->airEnemies)
    {
        ASSERT_NE(dynamic_cast<Bomber*>(a), nullptr);
        const SDL_Rect r = a->getRect(); // moved once already
        const bool fromRight = r.x >= 448 - 3 && r.x <= 647 - 1;
        const bool fromLeft = r.x >= -327 + 1 && r.x <= -128 + 3;
        EXPECT_TRUE(fromRight || fromLeft) << r.x;
        EXPECT_GE(r.y, 5);
        EXPECT_LE(r.y, 34);
    }
}

TEST_F(LevelTest, GunKeepsItsPlaceOnThePanningBattlefield)
{
    SDL_Surface* base = Velmor::load_image("res/gfx/base.png", 255, 0, 255);
    // Where the base shows on screen: its solid pixels of rows 0..23.
    auto base_found_at = [&](int bx) {
        const Shown n = shown(screen, base, make_rect(0, 0, base->w, std::min(24, base->h)), bx, 209);
        return n.opaque == n.same;
    };
    play_until(engine->level1Frame, 2537);
    game_frames(10); // the base is still on screen, shifted left with the view
    ASSERT_TRUE(engine->panning);
    ASSERT_EQ(engine->viewRect.x, 350);
    EXPECT_TRUE(base_found_at(128 - (engine->viewRect.x - 320)));
    while (engine->panning)
        game_frames(1);
    game_frames(1);
    EXPECT_TRUE(base_found_at(128));
    SDL_FreeSurface(base);
}

TEST_F(LevelTest, LevelTwoThenLevelThreeThenANewRound)
{
    play_until(engine->level1Frame, 4501);
    EXPECT_EQ(engine->level, 1);
    game_frames(1); // frame 4501 is level 1's last
    EXPECT_EQ(engine->level, 2);
    EXPECT_EQ(engine->back02Alpha, 0.0f);

    play_until(engine->level2Frame, 1910);
    const size_t before = engine->airEnemies.size();
    EXPECT_EQ(before, 0u);
    game_frames(1);
    ASSERT_EQ(engine->airEnemies.size(), 1u);
    Bomber* big = dynamic_cast<Bomber*>(engine->airEnemies[0]);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->getRect().x, 849);
    EXPECT_EQ(big->getRect().y, 60);

    play_until(engine->level2Frame, 2502);
    EXPECT_EQ(engine->level, 3);
    EXPECT_LT(engine->back02Alpha, 1.0f);
    game_frames(1);
    EXPECT_GT(white_pixels(screen, 100, 100, 320, 120), 0); // "SORRY, THIS IS PARTY VERSION"
    EXPECT_GT(white_pixels(screen, 60, 120, 320, 145), 0);  // "FULL VERSION COMING SOON"
    EXPECT_EQ(engine->airEnemies.size(), 1u); // level 2's bomber flies on

    play_until(engine->level3Frame, 5001);
    EXPECT_EQ(engine->level, 3);
    game_frames(1);
    // The next round starts from the beginning.
    EXPECT_EQ(engine->level, 1);
    EXPECT_TRUE(engine->airEnemies.empty());
    EXPECT_EQ(engine->level1Frame, 0);
    EXPECT_EQ(engine->level2Frame, 0);
    EXPECT_EQ(engine->level3Frame, 0);
    EXPECT_EQ(engine->boss1Frame, 0);
    EXPECT_EQ(engine->boss2Frame, 0);
    EXPECT_FALSE(engine->bombersSent);
    EXPECT_EQ(engine->viewRect.x, 320);
    game_frames(1);
    EXPECT_EQ(engine->level, 1);
    EXPECT_EQ(engine->harmonicWidth, 2);
    play_until(engine->level1Frame, 531);
    EXPECT_EQ(engine->airEnemies.size(), 1u);
}

// " Game   Over " stays from the gun's end to the menu, in red on its row,
// also when the level ends under it: the last seconds of level 1 (a boss
// stage that gives way to level 2), of level 2 (to level 3's closing
// messages), and the middle of a level's battle, before any boss stage.
TEST_F(LevelTest, GameOverTextStaysUntilTheMenuWhateverTheLevel)
{
    struct Case
    {
        int level, frame;
        bool stageOpened;
        int levelAtMenu;
    } cases[] = { { 1, 4400, true, 2 }, { 2, 2400, false, 3 }, { 1, 1000, false, 1 } };
    auto red_text = [&] {
        int red = 0;
        for (int y = Engine::GAME_OVER_Y; y < Engine::GAME_OVER_Y + 40; ++y)
            for (int x = 90; x < 320; ++x)
            {
                Uint8 r, g, b;
                rgb_at(screen, x, y, r, g, b);
                red += (r > 200 && g < 40 && b < 40) ? 1 : 0;
            }
        return red;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " frame " << c.frame);
        engine.reset(new Engine(screen));
        engine->play_from(c.level, c.frame, c.stageOpened);
        game_frames(1);
        EXPECT_EQ(red_text(), 0); // no text while the gun stands
        for (int i = 0; i < 3; ++i)
            engine->tufek.hit();
        ASSERT_TRUE(engine->tufek.is_hit());
        int frames = 0;
        while (engine->gameState == Engine::PLAYING)
        {
            game_frames(1);
            ++frames;
            ASSERT_GT(red_text(), 500) << "game-over frame " << frames << ", level " << engine->level;
            ASSERT_LE(frames, Engine::GAME_OVER_FRAMES);
        }
        EXPECT_EQ(frames, Engine::GAME_OVER_FRAMES);
        EXPECT_EQ(engine->level, c.levelAtMenu);
    }
}
