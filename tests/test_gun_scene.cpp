// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Stills of the gun for the eye, saved in out/: the gun upright at rest, the
// barrel swung right and left with shells in flight and the heat bar, shells
// bursting, and the gun's own destruction. A few spots are checked in each.
#include <filesystem>
#include <string>

#include "pixel_compare.h"
#include "sdl_fixture.h"
#include "tufek.h"

// The clock reads 0 ms from the start and moves only when a test turns it.
static const bool handClock = (Velmor::set_clock(0), true);

namespace {

struct Gun : Tufek
{
    using Tufek::heat;
    using Tufek::locked;
    using Tufek::pivot_x;
    using Tufek::pivot_y;
};

class GunScene : public SdlTest
{
protected:
    Uint32 sky() { return SDL_MapRGB(screen->format, 96, 144, 200); }

    void frame(Gun& gun)
    {
        SDL_FillRect(screen, NULL, sky());
        gun.draw(screen);
    }

    void save(const std::string& name)
    {
        std::filesystem::create_directories("out");
        ASSERT_EQ(0, SDL_SaveBMP(screen, ("out/" + name + ".bmp").c_str()));
    }

    // Pixels of the box that are not sky.
    int painted(int x0, int y0, int w, int h) { return ::painted(screen, make_rect(x0, y0, w, h), sky()); }

    // The shell's head pixel, as red and green.
    void head(BulletFlak& shell, Uint8& r, Uint8& g)
    {
        SDL_Rect at = shell.getRect();
        Uint8 b;
        rgb_at(screen, at.x, at.y, r, g, b);
    }
};

TEST_F(GunScene, AtRest)
{
    Gun gun;
    frame(gun);
    save("gun_rest");
    // Barrel above the base, the cross at the centre, the gauge, three lives.
    EXPECT_GT(painted(gun.pivot_x - 3, 190, 7, 19), 20);
    EXPECT_GT(painted(155, 115, 11, 11), 0);
    EXPECT_GT(painted(122, 233, 40, 6), 100);
    EXPECT_GT(painted(280, 5, 40, 10), 0);
    EXPECT_EQ(0, painted(0, 0, 150, 100));
}

// Shots every few frames while the barrel swings; the older shells have
// run further along the colour ramp than the younger ones.
struct Swing { const char* name; int aim_x; };

void PrintTo(const Swing& s, std::ostream* os) { *os << s.name; }

class GunSwing : public GunScene, public ::testing::WithParamInterface<Swing> {};

TEST_P(GunSwing, ShellsInFlight)
{
    Swing s = GetParam();
    Gun gun;
    Velmor::set_clock(100);
    for (int f = 0; f < 60; f++)
    {
        gun.tufekMove(160 + (s.aim_x - 160) * f / 40, 93);
        if (f % 4 == 0)
            gun.fire();
        frame(gun);
    }
    save(s.name);

    EXPECT_EQ(15, gun.heat);
    BulletFlak* shells = gun.get_bullets();
    int flying = 0;
    for (int i = 0; i < 15; i++)
        flying += shells[i].is_set();
    EXPECT_GT(flying, 5);

    // The newest shell is still yellow, an older one has gone orange.
    Uint8 nr, ng, orr, og;
    head(shells[14], nr, ng);
    head(shells[8], orr, og);
    EXPECT_GT(ng, 200);
    EXPECT_LT(og, ng - 20);
    EXPECT_GT(orr, 200);

    // The barrel leans towards the cross, and the heat bar shows.
    bool right = s.aim_x > 160;
    int left_side = painted(110, 190, 45, 19);
    int right_side = painted(162, 190, 45, 19);
    EXPECT_GT(right ? right_side : left_side, 2 * (right ? left_side : right_side));
    EXPECT_GT(painted(122, 233, 45, 6), 200);
}

INSTANTIATE_TEST_SUITE_P(Stills, GunSwing, ::testing::Values(
    Swing{"gun_swing_right", 300}, Swing{"gun_swing_left", 10}),
    [](const ::testing::TestParamInfo<Swing>& i) { return std::string(i.param.name); });

TEST_F(GunScene, OverheatedWithShellsBursting)
{
    Gun gun;
    Velmor::set_clock(100);
    gun.tufekMove(200, 93);
    for (int i = 0; i < 25; i++)
    {
        gun.fire();
        frame(gun);
    }
    ASSERT_TRUE(gun.locked);
    BulletFlak* shells = gun.get_bullets();
    shells[0].hit();
    shells[3].hit();
    shells[6].hit();
    Velmor::set_clock(200);
    frame(gun);
    // The locked gun's bar blinks: shown again two blinks after it locked.
    Velmor::set_clock(100 + 2 * Tufek::BLINK_MS);
    frame(gun);
    save("gun_overheated");
    // A full bar (75 pixels, red) over the gauge.
    Uint8 r, g, b;
    rgb_at(screen, 122 + 70, 235, r, g, b);
    EXPECT_GT(r, g + 60);
    EXPECT_TRUE(shells[0].is_set());
}

TEST_F(GunScene, Destroyed)
{
    Gun gun;
    gun.hit();
    gun.hit();
    gun.hit();
    Velmor::set_clock(1000);
    for (int f = 0; f < 4; f++)
    {
        frame(gun);
        Velmor::turn_clock(80);
    }
    save("gun_destroyed");
    EXPECT_GT(painted(110, 190, 100, 50), 200);
    EXPECT_EQ(0, painted(280, 0, 40, 20));
}

} // namespace
