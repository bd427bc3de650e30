// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The flak shell: its flight, its after-images, its colour ramp and a relaunch
// (its burst is played in the table of bursts, test_bursts.cpp).
#include <string>

#include "pixel_compare.h"
#include "sdl_fixture.h"
#include "bulletFlak.h"

// The clock reads 0 ms from the start and moves only when a test turns it.
static const bool handClock = (Velmor::set_clock(0), true);

namespace {

struct Shell : BulletFlak
{
    using BulletFlak::x;
    using BulletFlak::y;
    using BulletFlak::trail_x;
    using BulletFlak::trail_y;
    using BulletFlak::sprite;
    using BulletFlak::explosion;
    using BulletFlak::explosion_frame;
    using BulletFlak::colour_key;
};

class FlakTest : public SdlTest
{
protected:
    void clear() { SDL_FillRect(screen, NULL, 0); }

    bool screen_is_black() { return painted(screen, 0) == 0; }

    // The colour as the 16-bit screen shows it.
    void expect_pixel(int px, int py, int r, int g, int b, int tol = 0)
    {
        Uint32 want = SDL_MapRGB(screen->format, r, g, b);
        Uint8 wr, wg, wb, gr, gg, gb;
        SDL_GetRGB(want, screen->format, &wr, &wg, &wb);
        rgb_at(screen, px, py, gr, gg, gb);
        EXPECT_NEAR(gr, wr, tol) << "at " << px << "," << py;
        EXPECT_NEAR(gg, wg, tol) << "at " << px << "," << py;
        EXPECT_NEAR(gb, wb, tol) << "at " << px << "," << py;
    }
};

TEST_F(FlakTest, NewShellIsIdleAndDrawsNothing)
{
    Shell s;
    EXPECT_FALSE(s.is_set());
    SDL_Rect r = s.getRect();
    EXPECT_EQ(0, r.x + r.y + r.w + r.h);
    clear();
    s.move();
    s.draw(screen);
    EXPECT_TRUE(screen_is_black());
}

TEST_F(FlakTest, StraightUpFlightWithAfterImages)
{
    Shell s;
    s.setfBullet(158, 190, 0.0f);
    s.move();
    EXPECT_EQ(158, s.x);
    EXPECT_EQ(190, s.y);
    EXPECT_EQ(192, s.trail_y[0]);
    EXPECT_EQ(195, s.trail_y[1]);
    EXPECT_EQ(198, s.trail_y[2]);
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(158, s.trail_x[k]);

    s.move();
    EXPECT_EQ(158, s.x);
    EXPECT_EQ(186, s.y);
    EXPECT_EQ(189, s.trail_y[0]);
    EXPECT_EQ(191, s.trail_y[1]);
    EXPECT_EQ(194, s.trail_y[2]);

    SDL_Rect r = s.getRect();
    EXPECT_EQ(158, r.x);
    EXPECT_EQ(186, r.y);
    EXPECT_EQ(2, r.w);
    EXPECT_EQ(2, r.h);
}

TEST_F(FlakTest, SeventyDegreesRightUntilItLeavesTheScreen)
{
    Shell s;
    s.setfBullet(158, 190, 1.2216945f);
    s.move();
    EXPECT_EQ(158, s.x);
    EXPECT_EQ(190, s.y);
    s.move();
    EXPECT_EQ(161, s.x);
    EXPECT_EQ(188, s.y);
    s.move();
    EXPECT_EQ(165, s.x);
    EXPECT_EQ(187, s.y);

    int steps = 3;
    while (s.is_set() && steps < 200)
    {
        s.move();
        steps++;
        if (s.x <= 320)
            ASSERT_TRUE(s.is_set()) << "retired at x " << s.x;
        else
            ASSERT_FALSE(s.is_set()) << "still flying at x " << s.x;
    }
    ASSERT_FALSE(s.is_set());
    clear();
    s.draw(screen);
    EXPECT_TRUE(screen_is_black());
}

// The head is left on the launch point by the first step, so a launch at a
// point is a shell standing there.
struct Edge { int x, y; bool flying; };

void PrintTo(const Edge& e, std::ostream* os) { *os << "(" << e.x << ", " << e.y << ")"; }

class FlakEdgeTest : public FlakTest, public ::testing::WithParamInterface<Edge> {};

TEST_P(FlakEdgeTest, RetiredBeyondTheLeftRightAndTopLimits)
{
    Edge e = GetParam();
    Shell s;
    s.setfBullet(e.x, e.y, 0.0f);
    s.move();
    ASSERT_EQ(e.x, s.x);
    ASSERT_EQ(e.y, s.y);
    EXPECT_EQ(e.flying, s.is_set());
}

INSTANTIATE_TEST_SUITE_P(Limits, FlakEdgeTest, ::testing::Values(
    Edge{-2, 100, true}, Edge{-3, 100, false},
    Edge{320, 100, true}, Edge{321, 100, false},
    Edge{100, -6, true}, Edge{100, -7, false},
    Edge{100, 400, true}),
    [](const ::testing::TestParamInfo<Edge>& i) {
        std::string n = "x" + std::to_string(i.param.x) + "_y" + std::to_string(i.param.y);
        for (std::string::size_type k = 0; k < n.size(); k++)
            if (n[k] == '-')
                n[k] = 'm';
        return n;
    });

TEST_F(FlakTest, ColourRampRunsYellowToRedAndRestartsOnRelaunch)
{
    Shell s;
    s.setfBullet(100, 100, 0.0f);
    s.move();
    int expected_r[] = { 240, 240, 239, 190, 181, 181 };
    int expected_g[] = { 240, 238, 236, 40, 2, 2 };
    int draw_no[] = { 1, 2, 3, 101, 120, 121 };
    int d = 0;
    for (int i = 0; i < 6; i++)
    {
        while (d < draw_no[i])
        {
            clear();
            s.draw(screen);
            d++;
        }
        SCOPED_TRACE(d);
        expect_pixel(100, 100, expected_r[i], expected_g[i], 0);
        expect_pixel(101, 105, expected_r[i], expected_g[i], 0);
    }

    s.setfBullet(100, 100, 0.0f);
    s.move();
    clear();
    s.draw(screen);
    expect_pixel(100, 100, 240, 240, 0);
}

TEST_F(FlakTest, HeadIsOpaqueAndAfterImagesFadeBehindIt)
{
    Shell s;
    s.setfBullet(158, 190, 0.0f);
    s.move();
    clear();
    s.draw(screen);
    // Head and body: rows 190..195, columns 158..159, full colour.
    expect_pixel(158, 190, 240, 240, 0);
    expect_pixel(159, 191, 240, 240, 0);
    // Nothing ahead of the head or beside the body.
    expect_pixel(158, 189, 0, 0, 0);
    expect_pixel(160, 192, 0, 0, 0);
    // Rows 201..203 are covered by the last after-image alone (alpha 30).
    expect_pixel(158, 202, 240 * 30 / 255, 240 * 30 / 255, 0, 8);
    // Nothing behind the last after-image.
    expect_pixel(158, 204, 0, 0, 0);
}

TEST_F(FlakTest, BodyTurnsAlongTheLineOfFlight)
{
    Shell s;
    // Straight down: the head is the lowest pixel, the body above it.
    s.setfBullet(100, 100, 3.1415f);
    s.move();
    clear();
    s.draw(screen);
    Uint8 r, g, b;
    rgb_at(screen, 100, 100, r, g, b);
    EXPECT_GT(r, 200);
    rgb_at(screen, 99, 97, r, g, b);
    EXPECT_GT(r, 200);
    rgb_at(screen, 100, 103, r, g, b);
    EXPECT_EQ(0, r + g + b);
}

TEST_F(FlakTest, HitStopsTheShellAndEmptiesItsBox)
{
    Shell s;
    s.setfBullet(100, 54, 0.0f);
    s.move();
    s.move();
    SDL_Rect r = s.getRect();
    EXPECT_EQ(100, r.x);
    EXPECT_EQ(50, r.y);
    EXPECT_EQ(2, r.w);
    EXPECT_EQ(2, r.h);

    s.hit();
    r = s.getRect();
    EXPECT_EQ(0, r.x + r.y + r.w + r.h);
    s.move();
    s.move();
    EXPECT_EQ(100, s.x);
    EXPECT_EQ(50, s.y);
    EXPECT_TRUE(s.is_set());
}

TEST_F(FlakTest, RelaunchRestartsFlightColourSpriteAndBurst)
{
    Shell s;
    s.setfBullet(100, 100, 1.0f);
    s.move();
    for (int i = 0; i < 10; i++)
        s.draw(screen);
    s.hit();
    Velmor::set_clock(5000);
    for (int i = 0; i < 3; i++)
    {
        s.draw(screen);
        Velmor::turn_clock(60);
    }
    ASSERT_EQ(24, s.explosion_frame.x);

    s.setfBullet(200, 150, 0.0f);
    EXPECT_TRUE(s.is_set());
    EXPECT_EQ(0, s.explosion_frame.x);
    // The sprite holds nothing of the previous flight's turned body.
    Velmor::lock_surface(s.sprite);
    for (int py = 0; py < s.sprite->h; py++)
        for (int px = 0; px < s.sprite->w; px++)
            ASSERT_EQ(s.colour_key, Velmor::getpixel(s.sprite, px, py)) << px << "," << py;
    Velmor::unlock_surface(s.sprite);

    s.move();
    SDL_Rect r = s.getRect();
    EXPECT_EQ(200, r.x);
    EXPECT_EQ(150, r.y);
    EXPECT_EQ(2, r.w);
    clear();
    s.draw(screen);
    expect_pixel(200, 150, 240, 240, 0);

    // Hit again, it plays its burst from the first frame.
    s.hit();
    s.draw(screen);
    EXPECT_EQ(8, s.explosion_frame.x);
}

} // namespace
