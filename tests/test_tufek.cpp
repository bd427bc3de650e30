// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The gun: aiming, firing from the pool, heat and locking, the heat bar, the
// life icons, what is left once destroyed and shifting while the view pans.
#include <string>

#include "audio_device.h"
#include "pixel_compare.h"
#include "sdl_fixture.h"
#include "tufek.h"

// The clock reads 0 ms from the start and moves only when a test turns it.
static const bool handClock = (Velmor::set_clock(0), true);

namespace {

// A gun as a game has it: what the menu's loading takes after construction
// taken too.
struct Gun : Tufek
{
    Gun() { load_late(); }
    using Tufek::health;
    using Tufek::barrel;
    using Tufek::base;
    using Tufek::cross;
    using Tufek::gauge;
    using Tufek::heat_bar;
    using Tufek::life_icon;
    using Tufek::barrel_x;
    using Tufek::barrel_y;
    using Tufek::pivot_x;
    using Tufek::pivot_y;
    using Tufek::aim_x;
    using Tufek::aim_y;
    using Tufek::heat;
    using Tufek::base_x;
    using Tufek::base_y;
    using Tufek::locked;
    using Tufek::visible;
    using Tufek::lock_ticks;
    using Tufek::heat_colour;
    using Tufek::uc_x;
    using Tufek::uc_y;
};

class TufekTest : public SdlTest
{
protected:
    void clear() { SDL_FillRect(screen, NULL, 0); }

    static bool empty(SDL_Rect r) { return r.x == 0 && r.y == 0 && r.w == 0 && r.h == 0; }

    // Where shell `slot` stands after one flight step: its launch point.
    static SDL_Rect launched_from(Gun& gun, int slot)
    {
        BulletFlak& shell = gun.get_bullets()[slot];
        shell.move();
        return shell.getRect();
    }

    // The picture's opaque pixels at (x, y), its first `rows` rows at most.
    void expect_shown(SDL_Surface* pic, int x, int y, int rows = 1000)
    {
        const Shown n = shown(screen, pic, make_rect(0, 0, pic->w, rows < pic->h ? rows : pic->h), x, y);
        ASSERT_GT(n.opaque, 0);
        EXPECT_EQ(n.opaque, n.same) << "picture at " << x << "," << y;
    }

    bool black(int x0, int y0, int w, int h) { return painted(screen, make_rect(x0, y0, w, h), 0) == 0; }
};

TEST_F(TufekTest, StartsUprightOnItsBaseAimedAtTheCentre)
{
    Gun gun;
    EXPECT_EQ(3, gun.health);
    EXPECT_EQ(0.0f, gun.getDegree());
    EXPECT_EQ(160, gun.aim_x);
    EXPECT_EQ(120, gun.aim_y);
    EXPECT_EQ(158, gun.pivot_x);
    EXPECT_EQ(190, gun.barrel_y);
    EXPECT_EQ(190 + gun.barrel->h, gun.pivot_y);
    EXPECT_EQ(158, gun.uc_x); // the muzzle of the upright barrel
    EXPECT_EQ(190, gun.uc_y);
    EXPECT_EQ(gun.base->w, gun.heat_bar->w);
    EXPECT_EQ(6, gun.heat_bar->h);
    EXPECT_FALSE(gun.is_hit());
    SDL_Rect box = gun.get_rect();
    EXPECT_EQ(134, box.x);
    EXPECT_EQ(209, box.y);
    EXPECT_EQ(50, box.w);
    EXPECT_EQ(30, box.h);
    ASSERT_EQ(20, gun.getBulletCount());
    for (int i = 0; i < 20; i++)
        EXPECT_FALSE(gun.get_bullets()[i].is_set());
}

struct Aim { int x, y; float angle; float tol; int aim_x; int tip_x, tip_y; };

void PrintTo(const Aim& a, std::ostream* os) { *os << "(" << a.x << ", " << a.y << ")"; }

class TufekAimTest : public TufekTest, public ::testing::WithParamInterface<Aim> {};

TEST_P(TufekAimTest, BarrelAngleAndTheTipTheNextShellLeavesFrom)
{
    Aim a = GetParam();
    Gun gun;
    ASSERT_EQ(158, gun.pivot_x);
    ASSERT_EQ(220, gun.pivot_y);
    ASSERT_EQ(30, gun.barrel->h);

    gun.tufekMove(a.x, a.y);
    if (a.tol == 0)
        EXPECT_EQ(a.angle, gun.getDegree());
    else
        EXPECT_NEAR(a.angle, gun.getDegree(), a.tol);
    EXPECT_EQ(a.aim_x, gun.aim_x);
    EXPECT_EQ(a.y, gun.aim_y);

    gun.fire();
    SDL_Rect r = launched_from(gun, 0);
    EXPECT_EQ(a.tip_x, r.x);
    EXPECT_EQ(a.tip_y, r.y);
}

INSTANTIATE_TEST_SUITE_P(Table, TufekAimTest, ::testing::Values(
    Aim{158, 93, 0.0f, 0, 158, 158, 190},
    Aim{0, 93, 5.3893f, 1e-4f, 0, 134, 201},
    Aim{314, 93, 0.88747f, 1e-4f, 314, 181, 201},
    Aim{315, 93, 0.88747f, 1e-4f, 314, 181, 201},
    Aim{400, 93, 0.88747f, 1e-4f, 314, 181, 201},
    Aim{-5, 93, 5.3893f, 1e-4f, 0, 134, 201},
    Aim{168, 219, 1.2216945f, 0, 168, 186, 209},
    Aim{148, 219, 5.0613055f, 0, 148, 129, 209},
    Aim{258, 120, 0.78535f, 1e-4f, 258, 179, 198},
    Aim{158, 400, 0.0f, 0, 158, 158, 190}),
    [](const ::testing::TestParamInfo<Aim>& i) {
        return (i.param.x < 0 ? "at_minus" + std::to_string(-i.param.x) : "at_" + std::to_string(i.param.x)) + "_" + std::to_string(i.param.y);
    });

TEST_F(TufekTest, AimBelowThePivotMovesOnlyTheCross)
{
    Gun gun;
    gun.tufekMove(258, 120);
    float before = gun.getDegree();
    gun.tufekMove(200, 230);
    EXPECT_EQ(before, gun.getDegree());
    EXPECT_EQ(200, gun.aim_x);
    EXPECT_EQ(230, gun.aim_y);

    clear();
    gun.draw(screen);
    expect_shown(gun.cross, 200 - gun.cross->w / 2, 230 - gun.cross->h / 2);
}

TEST_F(TufekTest, PoolIsUsedInRotation)
{
    Gun gun;
    for (int shot = 0; shot < 20; shot++)
    {
        EXPECT_FALSE(gun.get_bullets()[shot].is_set());
        gun.fire();
        EXPECT_TRUE(gun.get_bullets()[shot].is_set());
    }
    // The first shell has flown on; the 21st shot restarts it at the tip.
    for (int i = 0; i < 5; i++)
        gun.get_bullets()[0].move();
    SDL_Rect second = launched_from(gun, 1);
    gun.tufekMove(314, 93);
    gun.fire();
    SDL_Rect first = launched_from(gun, 0);
    EXPECT_EQ(181, first.x);
    EXPECT_EQ(201, first.y);
    SDL_Rect still = gun.get_bullets()[1].getRect();
    EXPECT_EQ(second.x, still.x);
    EXPECT_EQ(second.y, still.y);
}

TEST_F(TufekTest, OverheatLocksAfter25ShotsAndCoolsForSevenSteps)
{
    Gun gun;
    Velmor::set_clock(100);
    for (int i = 0; i < 24; i++)
        gun.fire();
    gun.draw(screen);
    EXPECT_FALSE(gun.locked);
    gun.fire();
    EXPECT_EQ(25, gun.heat);
    gun.draw(screen);
    ASSERT_TRUE(gun.locked);

    // Locked: shots neither launch nor heat.
    gun.get_bullets()[5].hit();
    gun.fire();
    EXPECT_EQ(25, gun.heat);
    EXPECT_TRUE(gun.get_bullets()[5].getRect().w == 0);

    // No cooling step before the clock has passed 1000 ms.
    Velmor::set_clock(1000);
    gun.draw(screen);
    EXPECT_EQ(25, gun.heat);

    // Steps come more than 500 ms apart; the seventh unlocks at 18.
    Velmor::set_clock(1001);
    for (int step = 1; step <= 7; step++)
    {
        gun.draw(screen);
        EXPECT_EQ(25 - step, gun.heat) << "step " << step;
        EXPECT_EQ(step < 7, gun.locked) << "step " << step;
        Velmor::turn_clock(500);
        gun.draw(screen);
        EXPECT_EQ(25 - step, gun.heat) << "not a step at +500";
        Velmor::turn_clock(1);
    }
    EXPECT_EQ(0, gun.lock_ticks);
    gun.fire();
    EXPECT_EQ(19, gun.heat);
}

// Whether the gun's own channel plays the sound in `file` (known by its length).
bool own_channel_plays(const char* file)
{
    Mix_Chunk* sound = Velmor::load_soundfx(file);
    const bool playing = Mix_Playing(AudioDevice::OWN_CHANNEL) != 0 &&
                         Mix_GetChunk(AudioDevice::OWN_CHANNEL)->alen == sound->alen;
    Mix_FreeChunk(sound);
    return playing;
}

TEST_F(TufekTest, OverheatIsHeardAndBlinksUntilTheGunIsFreeAgain)
{
    SDL_PauseAudio(1); // what starts stays playing for the test to see
    Gun gun;
    // The heat bar shows over the gauge, or the gauge is bare.
    auto bar_shown = [&]() {
        clear();
        gun.draw(screen);
        return mismatches(screen, gun.gauge, 122, gun.base_y + 24, 0) > 0;
    };
    Velmor::set_clock(100);
    for (int i = 0; i < 25; i++)
        gun.fire();
    EXPECT_FALSE(own_channel_plays("res/sfx/overheat.wav"));
    EXPECT_TRUE(bar_shown());
    ASSERT_TRUE(gun.locked);
    EXPECT_TRUE(own_channel_plays("res/sfx/overheat.wav"));

    // Locked, the bar blinks.
    Velmor::set_clock(100 + Tufek::BLINK_MS);
    EXPECT_FALSE(bar_shown());
    Velmor::set_clock(100 + 2 * Tufek::BLINK_MS + 10);
    EXPECT_TRUE(bar_shown());
    Velmor::set_clock(100 + 3 * Tufek::BLINK_MS + 10);
    EXPECT_FALSE(bar_shown());
    EXPECT_TRUE(gun.locked);
    EXPECT_FALSE(own_channel_plays("res/sfx/cooled.wav"));

    // Free again: heard, and the bar stays.
    for (int i = 0; i < 40 && gun.locked; i++)
    {
        Velmor::turn_clock(501);
        gun.draw(screen);
    }
    ASSERT_FALSE(gun.locked);
    EXPECT_TRUE(own_channel_plays("res/sfx/cooled.wav"));
    for (Uint32 t = 0; t < 4; t++)
    {
        Velmor::turn_clock(Tufek::BLINK_MS);
        EXPECT_TRUE(bar_shown()) << t;
    }
}

struct Bar { int heat; int r, g; int width; };

void PrintTo(const Bar& b, std::ostream* os) { *os << b.heat << " units"; }

class TufekBarTest : public TufekTest, public ::testing::WithParamInterface<Bar> {};

TEST_P(TufekBarTest, HeatBarWidthAndColour)
{
    Bar b = GetParam();
    Gun gun;
    Velmor::set_clock(0);
    int width = b.width < gun.heat_bar->w ? b.width : gun.heat_bar->w;

    clear();
    gun.draw(screen);
    SDL_Surface* cold = SDL_ConvertSurface(screen, screen->format, 0);

    gun.heat = b.heat;
    clear();
    gun.draw(screen);
    EXPECT_EQ(SDL_MapRGB(gun.heat_bar->format, b.r, b.g, 0), gun.heat_colour);

    // Over the gauge at (122, 233): the bar, blended with alpha 175.
    for (int y = 232; y < 240; y++)
        for (int x = 120; x < 122 + gun.heat_bar->w + 2; x++)
        {
            Uint8 cr, cg, cb, hr, hg, hb;
            rgb_at(cold, x, y, cr, cg, cb);
            rgb_at(screen, x, y, hr, hg, hb);
            bool in_bar = x >= 122 && x < 122 + width && y >= 233 && y < 239;
            if (!in_bar)
            {
                ASSERT_TRUE(cr == hr && cg == hg && cb == hb) << "changed at " << x << "," << y;
                continue;
            }
            EXPECT_NEAR(cr + (b.r - cr) * 175 / 255, hr, 12) << x << "," << y;
            EXPECT_NEAR(cg + (b.g - cg) * 175 / 255, hg, 12) << x << "," << y;
            EXPECT_NEAR(cb - cb * 175 / 255, hb, 12) << x << "," << y;
        }
    SDL_FreeSurface(cold);
}

INSTANTIATE_TEST_SUITE_P(Table, TufekBarTest, ::testing::Values(
    Bar{0, 175, 200, 0},
    Bar{1, 178, 194, 3},
    Bar{25, 250, 50, 75},
    Bar{40, 39, 216, 120}),
    [](const ::testing::TestParamInfo<Bar>& i) { return "heat_" + std::to_string(i.param.heat); });

TEST_F(TufekTest, LifeIconsThenTheThirdHitDestroysWithASound)
{
    Gun gun;
    int w = gun.life_icon->w;
    int h = gun.life_icon->h;
    for (int lives = 3; lives >= 0; lives--)
    {
        SCOPED_TRACE(lives);
        EXPECT_EQ(lives == 0, gun.is_hit());
        EXPECT_EQ(lives == 0, Mix_Playing(-1) > 0);
        clear();
        gun.draw_health(screen);
        for (int k = 1; k <= lives; k++)
            expect_shown(gun.life_icon, 320 - k * w, 5);
        EXPECT_TRUE(black(0, 0, 320 - lives * w, 5 + h + 2));
        if (lives > 0)
            gun.hit();
    }
}

// Its burst is played in the table of bursts (test_bursts.cpp).
TEST_F(TufekTest, DestroyedGunLeavesNothingAndItsShellStops)
{
    Gun gun;
    Velmor::set_clock(10);
    gun.fire();
    gun.draw(screen);
    SDL_Rect shell = gun.get_bullets()[0].getRect();
    ASSERT_FALSE(empty(shell));
    int heat = gun.heat;

    gun.hit();
    gun.hit();
    gun.hit();
    ASSERT_TRUE(gun.is_hit());

    Velmor::set_clock(2000);
    for (int k = 0; k < 20 && gun.visible; k++)
    {
        gun.draw(screen);
        Velmor::turn_clock(76);
    }
    EXPECT_FALSE(gun.visible);

    // Nothing of the gun is left; the shell stopped but keeps its box; no
    // cooling took place.
    clear();
    Velmor::turn_clock(1000);
    gun.draw(screen);
    EXPECT_TRUE(black(0, 0, 320, 240));
    SDL_Rect after = gun.get_bullets()[0].getRect();
    EXPECT_EQ(shell.x, after.x);
    EXPECT_EQ(shell.y, after.y);
    EXPECT_EQ(heat, gun.heat);
}

TEST_F(TufekTest, NormalFrameShowsBarrelBaseCrossAndGauge)
{
    Gun gun;
    clear();
    gun.draw(screen);
    expect_shown(gun.base, 128, 209, 233 - 209); // the gauge lies over its foot
    expect_shown(gun.cross, 160 - gun.cross->w / 2, 120 - gun.cross->h / 2);
    expect_shown(gun.gauge, 122, 233);

    // The barrel above the base, its magenta left out.
    Uint32 magenta = SDL_MapRGB(gun.barrel->format, 255, 0, 255);
    const Shown barrel = shown(screen, gun.barrel, make_rect(0, 0, gun.barrel->w, 209 - 190), gun.barrel_x, 190, &magenta);
    ASSERT_GT(barrel.opaque, 0);
    EXPECT_EQ(barrel.opaque, barrel.same);
    int visible_magenta = 0;
    Velmor::lock_surface(screen);
    for (int y = 190; y < 209; y++)
        for (int x = 140; x < 180; x++)
            if (Velmor::getpixel(screen, x, y) == magenta)
                visible_magenta++;
    Velmor::unlock_surface(screen);
    EXPECT_EQ(0, visible_magenta);
}

TEST_F(TufekTest, BarrelSwingsTowardsTheCross)
{
    int aims[2] = { 314, 0 };
    int counts[2][2];
    for (int a = 0; a < 2; a++)
    {
        Gun gun;
        gun.tufekMove(aims[a], 93);
        clear();
        gun.draw(screen);
        counts[a][0] = counts[a][1] = 0;
        Velmor::lock_surface(screen);
        for (int y = 185; y < 209; y++)
            for (int x = 120; x < 200; x++)
                if (Velmor::getpixel(screen, x, y) != 0)
                    counts[a][x > 158]++;
        Velmor::unlock_surface(screen);
    }
    EXPECT_GT(counts[0][1], 3 * counts[0][0] + 10);
    EXPECT_GT(counts[1][0], 3 * counts[1][1] + 10);
}

TEST_F(TufekTest, ShiftXMovesBarrelPivotAndBaseOnly)
{
    Gun gun;
    int barrel_x = gun.barrel_x;
    gun.shiftX(-3);
    EXPECT_EQ(125, gun.base_x);
    EXPECT_EQ(barrel_x - 3, gun.barrel_x);
    EXPECT_EQ(155, gun.pivot_x);
    SDL_Rect box = gun.get_rect();
    EXPECT_EQ(134, box.x);
    EXPECT_EQ(209, box.y);
    EXPECT_EQ(160, gun.aim_x);

    clear();
    gun.draw(screen);
    expect_shown(gun.base, 125, 209, 233 - 209);
    expect_shown(gun.gauge, 122, 233);

    gun.fire();
    SDL_Rect tip = launched_from(gun, 0);
    EXPECT_EQ(155, tip.x);
    EXPECT_EQ(190, tip.y);
}

} // namespace
