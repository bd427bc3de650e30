// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Animation strips: the window that steps along a strip once more than its
// interval has passed, and the bursts of the bomb, the gun and the flak
// shell played through it, eight frames and gone.
#include <functional>
#include <memory>
#include <string>

#include "bulletBomber.h"
#include "bulletFlak.h"
#include "pixel_compare.h"
#include "sdl_fixture.h"
#include "tufek.h"

// The clock reads 0 ms from the start and moves only when a test turns it.
static const bool handClock = (Velmor::set_clock(0), true);

namespace {

struct StripStep
{
    Uint32 now;
    int x;          // the window's x afterwards
    bool ended;     // what step_strip answered
    Uint32 last;    // its last step afterwards
};

TEST(StepStrip, StepsOnlyOnceMoreThanItsIntervalHasPassedAndSaysWhenTheStripEnds)
{
    // Frames 10 wide, 50 ms apart, the strip over at 30.
    SDL_Rect window = make_rect(0, 0, 10, 4);
    Uint32 last = 1000;
    const StripStep steps[] = {
        { 1049, 0, false, 1000 },  { 1050, 0, false, 1000 }, // the interval itself is not enough
        { 1051, 10, false, 1051 }, { 1101, 10, false, 1051 }, // timed from the last step
        { 1500, 20, false, 1500 },                            // one step however long it was
        { 1551, 30, true, 1551 },                             // reaching the end
        { 1602, 40, true, 1602 },                             // and past it
    };
    for (const StripStep& s : steps)
    {
        Velmor::set_clock(s.now);
        EXPECT_EQ(Velmor::step_strip(window, last, 50, 10, 30), s.ended) << "at " << s.now;
        EXPECT_EQ(window.x, s.x) << "at " << s.now;
        EXPECT_EQ(last, s.last) << "at " << s.now;
        EXPECT_EQ(window.y, 0);
        EXPECT_EQ(window.w, 10);
        EXPECT_EQ(window.h, 4);
    }

    // The tick counter wrapping round is still a time passed.
    last = 0xFFFFFFF0u;
    Velmor::set_clock(0x30);
    EXPECT_TRUE(Velmor::step_strip(window, last, 50, 10, 30));
    EXPECT_EQ(window.x, 50);
    EXPECT_EQ(last, 0x30u);
}

struct Bomb : BulletBomber
{
    using BulletBomber::explosion;
    using BulletBomber::explosion_frame;
};

struct Shell : BulletFlak
{
    using BulletFlak::explosion;
    using BulletFlak::explosion_frame;
};

struct Gun : Tufek
{
    using Tufek::base_x;
    using Tufek::base_y;
    using Tufek::explosion;
    using Tufek::explosion_frame;
    using Tufek::visible;
};

// Something hit and bursting, as the table drives it.
struct Bursting
{
    virtual ~Bursting() = default;
    virtual void draw(SDL_Surface* screen) = 0;
    virtual SDL_Surface* strip() = 0;
    virtual const SDL_Rect& window() = 0;
    virtual bool showing() = 0;
    virtual SDL_Rect box() = 0;
    // Where the frames are drawn.
    virtual int x() = 0;
    virtual int y() = 0;
};

// A bomb or a shell launched so that its first step leaves it at (100, 50),
// hit there: its burst's corner on that point.
template <class Shot>
struct ShotBurst : Bursting
{
    template <class Launch>
    explicit ShotBurst(Launch launch)
    {
        launch(shot);
        shot.move();
        shot.hit();
    }
    void draw(SDL_Surface* screen) override { shot.draw(screen); }
    SDL_Surface* strip() override { return shot.explosion; }
    const SDL_Rect& window() override { return shot.explosion_frame; }
    bool showing() override { return shot.is_set(); }
    SDL_Rect box() override { return shot.getRect(); }
    int x() override { return 100; }
    int y() override { return 50; }
    Shot shot;
};

// The gun after a shot and its third hit: five bursts over it, all on the
// same frame; the one 14 left of and 8 above its base is drawn last.
struct GunBurst : Bursting
{
    GunBurst()
    {
        // Its explosion taken as the engine's loading takes it, before a game.
        g.load_explosion();
        Velmor::set_clock(10);
        g.fire();
        g.draw(Velmor::getScreen());
        g.hit();
        g.hit();
        g.hit();
    }
    void draw(SDL_Surface* screen) override { g.draw(screen); }
    SDL_Surface* strip() override { return g.explosion; }
    const SDL_Rect& window() override { return g.explosion_frame; }
    bool showing() override { return g.visible; }
    SDL_Rect box() override { return g.get_rect(); }
    int x() override { return g.base_x - 14; }
    int y() override { return g.base_y - 8; }
    Gun g;
};

struct BurstCase
{
    const char* name;
    std::function<Bursting*()> make;
    int step;          // how far the window moves along the strip a frame
    int width, height; // the window
    Uint32 interval;   // ms
    bool box_empties;  // the thing's hit box is gone with its burst
};

void PrintTo(const BurstCase& c, std::ostream* os)
{
    *os << c.name;
}

const BurstCase BURSTS[] = {
    // falling straight down
    { "Bomb", [] { return static_cast<Bursting*>(new ShotBurst<Bomb>([](Bomb& b) { b.setbBullet(100, 50, 3.1415f); })); },
      127, 51, 46, 75, true },
    { "Gun", [] { return static_cast<Bursting*>(new GunBurst); }, 51, 51, 46, 75, false },
    // flying straight up, its first step on its launch point
    { "FlakShell",
      [] {
          return static_cast<Bursting*>(new ShotBurst<Shell>([](Shell& s) {
              s.setfBullet(100, 54, 0.0f);
              s.move();
          }));
      },
      8, 8, 8, 50, true },
};

class BurstTest : public SdlTest, public ::testing::WithParamInterface<BurstCase>
{
};

// Each draw shows the frame under the window and then steps it, once more
// than the interval has passed; the eighth frame is the last.
TEST_P(BurstTest, PlaysEightFramesOneAStepWhereItWasHitThenEnds)
{
    const BurstCase& c = GetParam();
    std::unique_ptr<Bursting> b(c.make());
    EXPECT_EQ(b->window().w, c.width);
    EXPECT_EQ(b->window().h, c.height);

    Velmor::set_clock(2000);
    for (int k = 0; k < 8; ++k)
    {
        ASSERT_TRUE(b->showing()) << "frame " << k;
        SDL_FillRect(screen, NULL, 0);
        b->draw(screen);
        // A shell takes its burst's picture at its first burst, if the
        // gun has not had it taken before.
        ASSERT_NE(b->strip(), nullptr) << "frame " << k;
        const Shown n = shown(screen, b->strip(), make_rect(c.step * k, 0, c.width, c.height), b->x(), b->y());
        ASSERT_GT(n.opaque, 0) << "frame " << k;
        EXPECT_EQ(n.opaque, n.same) << "frame " << k;
        EXPECT_EQ(b->window().x, c.step * (k + 1)) << "frame " << k;
        EXPECT_EQ(b->showing(), k < 7) << "frame " << k;
        if (k == 0)
        {
            // The interval itself is not enough for a step.
            Velmor::turn_clock(c.interval);
            b->draw(screen);
            EXPECT_EQ(b->window().x, c.step);
        }
        Velmor::turn_clock(c.interval + 1);
    }
    EXPECT_FALSE(b->showing());
    const SDL_Rect box = b->box();
    if (c.box_empties)
        EXPECT_TRUE(box.x == 0 && box.y == 0 && box.w == 0 && box.h == 0);
}

INSTANTIATE_TEST_SUITE_P(Bursts, BurstTest, ::testing::ValuesIn(BURSTS),
                         [](const ::testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.name); });

} // namespace
