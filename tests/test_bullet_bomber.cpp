// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The bomber's bomb: its flight, its box, and a launch after a hit (its burst
// is played in the table of bursts, test_bursts.cpp).
#include "pixel_compare.h"
#include "sdl_fixture.h"
#include "bulletBomber.h"

// The clock reads 0 ms from the start and moves only when a test turns it.
static const bool handClock = (Velmor::set_clock(0), true);

namespace {

struct Bomb : BulletBomber
{
    using BulletBomber::x;
    using BulletBomber::y;
    using BulletBomber::image;
    using BulletBomber::sprite;
    using BulletBomber::explosion;
    using BulletBomber::explosion_frame;
    using BulletBomber::colour_key;
};

class BombTest : public SdlTest
{
protected:
    void clear() { SDL_FillRect(screen, NULL, 0); }

    bool empty(SDL_Rect r) { return r.x == 0 && r.y == 0 && r.w == 0 && r.h == 0; }
};

TEST_F(BombTest, NewBombIsIdle)
{
    Bomb b;
    EXPECT_FALSE(b.is_set());
    EXPECT_TRUE(empty(b.getRect()));
    ASSERT_NE(b.image, (SDL_Surface*)NULL);
    EXPECT_EQ(2 * b.image->h, b.sprite->w);
    EXPECT_EQ(2 * b.image->h, b.sprite->h);
}

TEST_F(BombTest, StraightDownLosesAPixelToTruncation)
{
    Bomb b;
    b.setbBullet(100, 50, 3.1415f);
    int want_y[] = { 50, 53, 57, 61 };
    for (int i = 0; i < 4; i++)
    {
        b.move();
        EXPECT_EQ(100, b.x) << "step " << i + 1;
        EXPECT_EQ(want_y[i], b.y) << "step " << i + 1;
    }
}

TEST_F(BombTest, BoxIsOffsetByThePictureAndAsWideAsIt)
{
    Bomb b;
    ASSERT_EQ(8, b.image->w);
    ASSERT_EQ(16, b.image->h);
    b.setbBullet(100, 50, 3.1415f);
    b.move();
    b.move();
    b.move();
    ASSERT_EQ(57, b.y);
    SDL_Rect r = b.getRect();
    EXPECT_EQ(112, r.x);
    EXPECT_EQ(71, r.y);
    EXPECT_EQ(8, r.w);
    EXPECT_EQ(8, r.h);
}

TEST_F(BombTest, AimedFlightFollowsItsAngle)
{
    Bomb b;
    // 135 degrees: down and to the right, about 2.83 pixels each way a step.
    b.setbBullet(40, 20, 2.356125f);
    for (int i = 0; i < 11; i++)
        b.move();
    EXPECT_EQ(68, b.x);
    EXPECT_EQ(48, b.y);
}

TEST_F(BombTest, FlyingBombShowsItsPictureTurned)
{
    Bomb b;
    b.setbBullet(60, 40, 0.0f);
    b.move();
    clear();
    b.draw(screen);
    // Upright, the picture's corner lies at (h + 2, h + 2) of the sprite,
    // whose edge cuts off its last two rows.
    int h = b.image->h;
    const Shown upright = shown(screen, b.image, make_rect(0, 0, b.image->w, h - 2), 60 + h + 2, 40 + h + 2);
    ASSERT_GT(upright.opaque, 0);
    EXPECT_EQ(upright.opaque, upright.same);

    // Straight down, the picture hangs up and left of that corner.
    b.setbBullet(60, 40, 3.1415f);
    Velmor::lock_surface(b.sprite);
    Uint32 below = Velmor::getpixel(b.sprite, h + 4, h + 6);
    Uint32 above = Velmor::getpixel(b.sprite, h - 2, h - 6);
    Velmor::unlock_surface(b.sprite);
    EXPECT_EQ(b.colour_key, below);
    EXPECT_NE(b.colour_key, above);

    // Whatever the angle, none of the picture's white surround shows.
    const Uint32 white = SDL_MapRGB(b.sprite->format, 255, 255, 255);
    for (float angle : { 0.0f, 0.7f, 2.5447f, 3.1415f })
    {
        b.setbBullet(60, 40, angle);
        Velmor::lock_surface(b.sprite);
        for (int j = 0; j < b.sprite->h; j++)
            for (int i = 0; i < b.sprite->w; i++)
                ASSERT_NE(Velmor::getpixel(b.sprite, i, j), white) << angle << " at " << i << "," << j;
        Velmor::unlock_surface(b.sprite);
    }
}

TEST_F(BombTest, HitStopsTheBombWhereItIs)
{
    Bomb b;
    b.setbBullet(100, 50, 3.1415f);
    b.move();
    b.move();
    b.hit();
    EXPECT_TRUE(empty(b.getRect()));
    EXPECT_TRUE(b.is_set());
    b.move();
    EXPECT_EQ(100, b.x);
    EXPECT_EQ(53, b.y);
}

TEST_F(BombTest, LaunchOnAHitBombMovesItsBurstButKeepsItHit)
{
    Bomb b;
    b.setbBullet(100, 50, 3.1415f);
    b.move();
    b.hit();
    Velmor::set_clock(3000);
    b.draw(screen);
    ASSERT_EQ(127, b.explosion_frame.x);

    b.setbBullet(30, 60, 3.1415f);
    EXPECT_TRUE(b.is_set());
    EXPECT_TRUE(empty(b.getRect()));
    b.move();
    EXPECT_EQ(30, b.x);
    EXPECT_EQ(60, b.y);

    // The burst goes on from where it stood, at the new point, stepping at
    // once because the launch reset its timer.
    clear();
    b.draw(screen);
    const Shown burst = shown(screen, b.explosion, make_rect(127, 0, 51, 46), 30, 60);
    ASSERT_GT(burst.opaque, 0);
    EXPECT_EQ(burst.opaque, burst.same);
    EXPECT_EQ(254, b.explosion_frame.x);
}

TEST_F(BombTest, MissedBombKeepsFlyingBelowTheScreen)
{
    Bomb b;
    b.setbBullet(150, 200, 3.1415f);
    for (int i = 0; i < 200; i++)
        b.move();
    EXPECT_TRUE(b.is_set());
    EXPECT_GT(b.y, 900);
    SDL_Rect r = b.getRect();
    EXPECT_EQ(8, r.w);
    EXPECT_EQ(b.y + b.image->h - 2, r.y);
}

} // namespace
