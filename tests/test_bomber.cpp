// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The bomber: its flight, the drop and the bomb's angle, two launches at an
// even speed, no drop once shot down, and the bomb flying on
// after its bomber is gone.
#include "sdl_fixture.h"
#include "enemy_probes.h"

namespace
{
struct Size
{
    int w;
    int h;
};

Size picture(const char* path, int r, int g, int b)
{
    SDL_Surface* s = Velmor::load_image(path, r, g, b);
    Size size = {s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

// Where a bomb launched from (x, y) reports itself after its first step,
// which leaves it on its launch point.
SDL_Rect bomb_box_at_launch(int x, int y)
{
    Size bomb = picture("res/gfx/bBullet.png", 255, 255, 255);
    return make_rect(x + bomb.h - 4, y + bomb.h - 2, bomb.w, bomb.w);
}

}

using BomberTest = SdlTest;

TEST_F(BomberTest, TheLevelTwoBomberFliesLeftAndBombsFromItsDropPoint)
{
    BomberProbe b(850, 60, 382, 475, -1, 100);
    BulletBomber* bomb = b.getBomberBullet();
    const int H = b.image->h;

    SDL_Surface* loaded = Velmor::load_image("res/gfx/bomber.png", 255, 0, 255);
    ASSERT_FALSE(is_mirror_of(loaded, loaded)) << "the bomber reads the same both ways";
    EXPECT_TRUE(is_mirror_of(b.image, loaded));
    SDL_FreeSurface(loaded);

    while (b.x > 100)
    {
        const int x = b.x;
        b.move();
        ASSERT_EQ(b.x, x - 1);
        ASSERT_FALSE(bomb->is_set()) << "dropped early, at " << x;
    }

    // The step that starts at x = 100 lets the bomb go.
    b.move();
    ASSERT_TRUE(bomb->is_set());
    EXPECT_EQ(b.x, 99);
    EXPECT_NEAR(b.bomb_angle, 2.5447, 5e-5);

    b.draw(screen);
    SDL_Rect start = bomb->getRect();
    EXPECT_EQ(start, bomb_box_at_launch(100, 60 + H));

    // It falls down and to the right, and is not launched again.
    SDL_Rect last = start;
    for (int i = 0; i < 20; ++i)
    {
        b.move();
        b.draw(screen);
        SDL_Rect r = bomb->getRect();
        EXPECT_GE(r.x, last.x);
        EXPECT_GT(r.y, last.y);
        last = r;
    }
    EXPECT_GT(last.x, start.x);
}

struct AimCase
{
    int x, y, target_x, target_y;
    float angle;
};

void PrintTo(const AimCase& c, std::ostream* os)
{
    *os << "(" << c.x << ", " << c.y << ") at (" << c.target_x << ", " << c.target_y << ")";
}

class BomberAim : public SdlTest, public ::testing::WithParamInterface<AimCase>
{
};

TEST_P(BomberAim, TheBombIsAimedFromTheBombersCornerAtTheTarget)
{
    const AimCase c = GetParam();
    BomberProbe b(c.x, c.y, c.target_x, c.target_y, 1, c.x);
    b.move();
    ASSERT_TRUE(b.getBomberBullet()->is_set());
    EXPECT_NEAR(b.bomb_angle, c.angle, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Targets, BomberAim,
                         ::testing::Values(AimCase{100, 60, 382, 475, 2.5446992f},   // level 2
                                           AimCase{0, 0, 100, 100, 2.3561482f},      // down right
                                           AimCase{200, 0, 100, 100, 3.9268517f},    // down left
                                           AimCase{-40, 30, 158, 209, 2.3057928f},   // level 1, from the left
                                           AimCase{300, 40, 158, 209, 3.8402522f})); // level 1, from the right

TEST_F(BomberTest, ABomberOverItsTargetBombsStraightDown)
{
    BomberProbe b(158, 40, 158, 209, 2, 158);
    b.bomb_angle = 0.5f;
    b.move();
    ASSERT_TRUE(b.getBomberBullet()->is_set());
    EXPECT_EQ(b.bomb_angle, 3.1415f);
}

TEST_F(BomberTest, ATargetNotBelowLeavesTheAngleAsItWas)
{
    BomberProbe b(100, 100, 300, 50, 1, 100);
    b.bomb_angle = 1.25f;
    b.move();
    ASSERT_TRUE(b.getBomberBullet()->is_set());
    EXPECT_EQ(b.bomb_angle, 1.25f);
}

struct DropCase
{
    int speed;
    int start;
    std::vector<int> launches;  // the bomber's x at each launch
};

void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << "speed " << c.speed << " from " << c.start;
}

class BomberDropWindow : public SdlTest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(BomberDropWindow, TheBombLeavesWhereverTheBomberMeetsTheWindow)
{
    const DropCase c = GetParam();
    BomberProbe b(c.start, 60, 100, 475, c.speed, 100);
    BulletBomber* bomb = b.getBomberBullet();
    const int H = b.image->h;

    // A bomb on its launch point has just been (re)launched: from its
    // second step on it is lower.
    std::vector<int> launches;
    for (int i = 0; i < 10; ++i)
    {
        const int x = b.x;
        b.move();
        b.draw(screen);
        if (bomb->is_set() && bomb->getRect() == bomb_box_at_launch(x, 60 + H))
            launches.push_back(x);
    }
    EXPECT_EQ(launches, c.launches);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BomberDropWindow,
                         ::testing::Values(DropCase{-2, 111, {101, 99}}, DropCase{2, 89, {99, 101}},
                                           DropCase{-2, 110, {100}}, DropCase{-1, 105, {100}},
                                           DropCase{1, 95, {100}}, DropCase{3, 90, {99}},
                                           DropCase{-3, 110, {101}}));

TEST_F(BomberTest, ShotDownBeforeItsDropPointItNeverBombs)
{
    BomberProbe b(200, 60, 158, 209, -1, 100);
    BulletBomber* bomb = b.getBomberBullet();
    for (int i = 0; i < 10; ++i)
        b.move();
    for (int i = 0; i < 3; ++i)
        b.hit();
    ASSERT_TRUE(b.exploding);
    burn_out(b, screen);
    ASSERT_FALSE(b.set);

    for (int i = 0; i < 200; ++i)
        b.move();
    EXPECT_EQ(b.x, 190);
    EXPECT_FALSE(bomb->is_set());
    EXPECT_EQ(bomb->getRect(), EMPTY);
    clear(screen);
    b.draw(screen);
    EXPECT_EQ(painted(screen, black(screen)), 0);
}

TEST_F(BomberTest, ABombInTheAirFliesOnAfterItsBomberIsGone)
{
    BomberProbe b(120, 40, 158, 209, -2, 120);
    BulletBomber* bomb = b.getBomberBullet();
    b.move();
    b.draw(screen);
    ASSERT_TRUE(bomb->is_set());

    for (int i = 0; i < 3; ++i)
        b.hit();
    burn_out(b, screen);
    ASSERT_FALSE(b.set);

    SDL_Rect last = bomb->getRect();
    for (int i = 0; i < 5; ++i)
    {
        clear(screen);
        b.move();
        b.draw(screen);
        SDL_Rect r = bomb->getRect();
        EXPECT_GT(r.y, last.y);
        EXPECT_GT(r.w, 0);
        last = r;
    }
    EXPECT_GT(painted(screen, black(screen)), 0);

    // It can still be shot, and bursts where it is.
    bomb->hit();
    EXPECT_EQ(bomb->getRect(), EMPTY);
    EXPECT_TRUE(bomb->is_set());
}

TEST_F(BomberTest, OffTheScreenItFliesOnInPlay)
{
    BomberProbe b(10, 60, 158, 209, -3, 500);
    Size pic = picture("res/gfx/bomber.png", 255, 0, 255);
    for (int i = 0; i < 100; ++i)
        b.move();
    EXPECT_TRUE(b.set);
    EXPECT_EQ(b.x, -290);
    EXPECT_EQ(b.getRect(), make_rect(-290, 60, pic.w, pic.h));
}
