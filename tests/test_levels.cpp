// The level script and the boss stages, frame by frame through the real
// game frame.
#include <algorithm>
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

TEST_F(LevelTest, SixHelicoptersComeOnTheirFrames)
{
    struct Cue
    {
        int frame, x, y, speed, parachuters;
    } cues[] = { { 530, 820, 5, -2, 5 },  { 545, -140, 60, 2, 3 },  { 955, -140, 5, 2, 4 },
                 { 975, 820, 60, -3, 3 }, { 1255, -140, 5, 4, 6 }, { 1290, 820, 60, -2, 5 } };
    size_t count = 0;
    for (auto& c : cues)
    {
        play_until(engine->level1Frame, c.frame);
        ASSERT_EQ(engine->airEnemies.size(), count) << "before frame " << c.frame;
        game_frames(1);
        ASSERT_EQ(engine->airEnemies.size(), ++count) << "frame " << c.frame;
        AirEnemy* a = engine->airEnemies.back();
        ASSERT_NE(dynamic_cast<Helicopter*>(a), nullptr);
        EXPECT_EQ(a->getParachuterCount(), c.parachuters);
        // Created, then moved once in the same frame.
        EXPECT_EQ(a->getRect().x, c.x + c.speed);
        EXPECT_EQ(a->getRect().y, c.y);
        game_frames(1);
        EXPECT_EQ(a->getRect().x, c.x + 2 * c.speed);
    }
    play_until(engine->level1Frame, 1899);
    EXPECT_EQ(engine->airEnemies.size(), 6u);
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
