// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The helicopter: flight both ways with mirrored pictures, leaving the
// screen, the drop points and their windows, the rotor,
// and parachuters that outlive their helicopter.
#include <memory>

#include "sdl_fixture.h"
#include "enemy_probes.h"

namespace
{
// The order matters: each test compares entry f with the helicopter's frames[f].
const char* const ROTOR[3] = {"res/gfx/helicopter0.png", "res/gfx/helicopter1.png", "res/gfx/helicopter2.png"};

// Every call loads a new surface, independent of the helicopter's own frames, and the caller has
// to free it.
SDL_Surface* fresh(const char* path)
{
    return Velmor::load_image(path, 255, 0, 255);
}

bool in_band(int x)
{
    // Both ends belong to the band, so 96 and 208 are the nearest points where a man may still
    // jump.
    return x >= 97 && x <= 207;
}

}

using HelicopterTest = SdlTest;

TEST_F(HelicopterTest, FromTheRightItFliesLeftMirroredAndDropsEveryMan)
{
    hold_audio();
    HelicopterProbe h(820, 5, -2, 5);

    // Nothing but the constructor has run so far, so the one sound found here was started by
    // building the helicopter.
    std::vector<Mix_Chunk*> started = sounds_started();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], h.rotor_sound);

    for (int f = 0; f < 3; ++f)
    {
        SDL_Surface* loaded = fresh(ROTOR[f]);
        // A symmetrical picture would equal its own mirror image, and the next check would then
        // pass without any mirroring.
        ASSERT_FALSE(is_mirror_of(loaded, loaded)) << "picture " << f << " reads the same both ways";
        EXPECT_TRUE(is_mirror_of(h.frames[f], loaded)) << "frame " << f;
        SDL_FreeSurface(loaded);
    }

    const int w = h.frames[0]->w;
    int steps = 0;
    // The step limit ends the loop even if the helicopter never leaves; the checks after it then
    // fail instead of the test hanging.
    while (h.set && steps < 1000)
    {
        h.move();
        ++steps;
        EXPECT_EQ(h.x, 820 - 2 * steps);
        if (steps == 250 || steps == 265)
        {
            // Still beyond the right edge at x = 320; in sight at 290, where
            // nobody has jumped yet.
            const int shown = h.rotor_step % 3;
            clear(screen);
            // Drawing can advance rotor_step, so the index of the expected picture had to be read
            // before this call.
            h.draw(screen);
            if (steps == 250)
                EXPECT_EQ(painted(screen, black(screen)), 0);
            else
            {
                EXPECT_GT(painted(screen, black(screen)), 0);
                EXPECT_EQ(mismatches(screen, h.frames[shown], 290, 5, black(screen)), 0);
            }
        }
    }
    // Finished on the step that takes it past minus its width.
    EXPECT_LT(h.x, -w);
    // Adding 2 undoes the last step: one step earlier it had not yet passed minus its width, so it
    // left on the first step that could end the flight.
    EXPECT_GE(h.x + 2, -w);
    EXPECT_EQ(h.getRect(), EMPTY);

    ASSERT_EQ(h.getParachuterCount(), 5);
    Parachuter* men = h.getParachuters();
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_TRUE(men[i].is_set()) << "man " << i;
        SDL_Rect r = men[i].get_man_rect();
        // Coming from 820 in steps of 2 it meets even positions only, so a man with an odd point
        // such as 61 is let go one pixel off, at 62 or 60.
        EXPECT_LE(std::abs(r.x - h.wheretojump[i]), 1) << "man " << i;
        // Since the jumps only h.move() has run, which sets men off but does not make them fall,
        // so they are still at the helicopter's height.
        EXPECT_EQ(r.y, 5);
    }
}

TEST_F(HelicopterTest, FromTheLeftItFliesRightAsLoadedAndLeavesPast320)
{
    HelicopterProbe h(-140, 60, 2, 3);
    for (int f = 0; f < 3; ++f)
    {
        SDL_Surface* loaded = fresh(ROTOR[f]);
        EXPECT_TRUE(same_pixels(h.frames[f], loaded)) << "frame " << f;
        SDL_FreeSurface(loaded);
    }

    int last_x_in_play = 0;
    while (h.set && h.x < 1000)
    {
        // Taken before the move, so after the loop it holds the last position from which the
        // helicopter was still flying.
        last_x_in_play = h.x;
        h.move();
        EXPECT_EQ(h.rect_x, h.x);
    }
    // Reaching 320 exactly does not end the flight: 230 steps lead from -140 to 320, and the next
    // one, to 322, finishes it.
    EXPECT_EQ(last_x_in_play, 320);
    EXPECT_EQ(h.x, 322);
    EXPECT_EQ(h.getRect(), EMPTY);

    // Once gone it stays where it left.
    h.move();
    EXPECT_EQ(h.x, 322);
}

TEST_F(HelicopterTest, ASpeedOfZeroNeverLeaves)
{
    // With no speed the position reaches neither edge, so neither way of leaving can apply.
    HelicopterProbe h(10, 60, 0, 0);
    for (int i = 0; i < 100; ++i)
        h.move();
    EXPECT_TRUE(h.set);
    EXPECT_EQ(h.x, 10);
}

TEST_F(HelicopterTest, DropPointsKeepOutOfTheBandOverTheGun)
{
    HelicopterProbe h(0, 60, 2, 0);
    bool left = false, right = false;
    for (unsigned seed = 1; seed <= 50; ++seed)
    {
        // A draw inside the band is thrown away and drawn again for the
        // same man, so the points are the raw draws with the band left out.
        Velmor::seed_random(seed);
        std::vector<int> expected;
        while (expected.size() < 40)
        {
            // The remainder gives 0 to 279, which is why 279 is the highest point allowed below.
            int r = Velmor::random_number() % 280;
            if (!in_band(r))
                expected.push_back(r);
        }
        // Seeding again rewinds the generator, so the helicopter gets the very draws used for the
        // expected list. One extra draw in between would shift every later point.
        Velmor::seed_random(seed);
        h.randomize_wheretojump(40);
        for (int i = 0; i < 40; ++i)
        {
            const int p = h.wheretojump[i];
            ASSERT_FALSE(in_band(p)) << p;
            ASSERT_GE(p, 0);
            ASSERT_LE(p, 279);
            ASSERT_EQ(p, expected[i]) << "seed " << seed << " man " << i;
            // Collected over all seeds, these two flags show that points fall on both sides of the
            // band and not just on one.
            left = left || p <= 96;
            right = right || p >= 208;
        }
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

struct WindowCase
{
    int speed;
    int start;  // relative to the drop point
    std::vector<int> jumps;  // where he is set off, relative to the point
};

// GoogleTest finds this overload by the parameter's type and uses it to describe the case in its
// messages.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << "speed " << c.speed << " from " << c.start << " off the point";
}

class HelicopterDropWindow : public SdlTest, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(HelicopterDropWindow, TheManJumpsWhereverTheHelicopterMeetsTheWindow)
{
    const int point = 60;
    const WindowCase c = GetParam();
    HelicopterProbe h(point + c.start, 40, c.speed, 1);
    // Replaces the random point drawn at construction, so that the start offset is measured from a
    // known place.
    h.wheretojump[0] = point;
    Parachuter& man = h.getParachuters()[0];

    std::vector<int> jumps;
    for (int i = 0; i < 12; ++i)
    {
        h.move();
        SDL_Rect r = man.get_man_rect();
        // A man keeps his x after jumping, so an unchanged x is the same jump seen again. A new x
        // means he was set off a second time, which is recorded too.
        if (man.is_set() && (jumps.empty() || jumps.back() != r.x - point))
        {
            EXPECT_EQ(r.x, h.x);
            EXPECT_EQ(r.y, 40);
            jumps.push_back(r.x - point);
        }
    }
    EXPECT_EQ(jumps, c.jumps);
}

// The cases fit a window reaching half the speed, rounded down, to either side of the point. Speed
// 3 from -10 passes -4, -1 and 2, and only -1 lies within 1. Speed 4 from -14 meets both -2 and 2,
// so the man is set off twice.
INSTANTIATE_TEST_SUITE_P(Speeds, HelicopterDropWindow,
                         ::testing::Values(WindowCase{2, -11, {-1, 1}}, WindowCase{-2, 11, {1, -1}},
                                           WindowCase{2, -10, {0}}, WindowCase{3, -10, {-1}},
                                           WindowCase{3, -9, {0}}, WindowCase{-3, 10, {1}},
                                           WindowCase{1, -5, {0}}, WindowCase{4, -12, {0}},
                                           WindowCase{4, -14, {-2, 2}}, WindowCase{-4, 14, {2, -2}}));

TEST_F(HelicopterTest, AJumpingManFallsFastThenOpensBelowHisHeight)
{
    ParachuterProbe reference;
    for (unsigned seed = 1; seed <= 10; ++seed)
    {
        // A man set off twice keeps his flags, so each seed gets its own.
        HelicopterProbe h(30, 20, 2, 1);
        Parachuter& man = h.getParachuters()[0];
        Velmor::seed_random(seed);
        // Looks ahead at the draw that jump() will make: after the same seed is set again, the
        // first number decides the opening height, from 0 to 143.
        const int open_height = Velmor::random_number() % 144;
        Velmor::seed_random(seed);
        h.jump(0);
        ASSERT_EQ(man.get_man_rect(), make_rect(30, 20, reference.closed_image->w, reference.closed_image->h));
        int y = 20;
        for (int i = 0; i < 200 && !man.is_open(); ++i)
        {
            man.move();
            // Opening shifts the man's rectangle down by 10 more, which is taken off here to leave
            // the fall itself.
            const int step = man.get_man_rect().y - (man.is_open() ? 10 : 0) - y;
            // The height before the move decides. With an opening height of 50 he falls by 2 from
            // 20 to 50, again to 52 because 50 is not below it, then by 1 and opens.
            EXPECT_EQ(step, y > open_height ? 1 : 2) << "seed " << seed << " y " << y;
            EXPECT_EQ(man.is_open(), y > open_height);
            y += step;
        }
        ASSERT_TRUE(man.is_open());
    }
}

TEST_F(HelicopterTest, TheRotorTurnsThroughItsThreePictures)
{
    HelicopterProbe h(100, 50, 2, 0);
    // Neighbouring pictures must differ, or the comparison below could not tell whether the rotor
    // had turned.
    for (int f = 0; f < 3; ++f)
        ASSERT_FALSE(same_pixels(h.frames[f], h.frames[(f + 1) % 3])) << "frames " << f << " and " << f + 1 << " are alike";

    // 25 ms is more than the 20 ms a picture lasts, so each draw advances the rotor by one step.
    Velmor::turn_clock(25);
    for (int k = 0; k < 5; ++k)
    {
        clear(screen);
        h.draw(screen);
        EXPECT_EQ(mismatches(screen, h.frames[k % 3], 100, 50, black(screen)), 0) << "draw " << k;
        // The draw shows the picture of the current step and then counts on, so draw 3 shows
        // picture 0 again and leaves the step at 4.
        EXPECT_EQ(h.rotor_step, k + 1);
        Velmor::turn_clock(25);
    }

    // Within 20 ms of a step the picture stays.
    h.rotor_time = Velmor::ticks();
    const int step = h.rotor_step;
    h.draw(screen);
    EXPECT_EQ(h.rotor_step, step);
}

struct EndCase
{
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool shot_down;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class HelicopterGone : public SdlTest, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(HelicopterGone, ItsMenFallOnAndCanStillBeShot)
{
    // Flying right from 250, it drops its first man at 254 and would drop the
    // second at 290, unless it is shot down before.
    HelicopterProbe h(250, 20, 2, 2);
    h.wheretojump[0] = 254;
    h.wheretojump[1] = 290;
    // This pointer is used again after the helicopter is gone, so the men must stay at the same
    // place in memory.
    Parachuter* men = h.getParachuters();
    // Four moves lead to 258: past the first point at 254, well short of the second at 290.
    for (int i = 0; i < 4; ++i)
    {
        h.move();
        h.draw(screen);
    }
    ASSERT_TRUE(men[0].is_set());
    ASSERT_FALSE(men[1].is_set());

    if (GetParam().shot_down)
    {
        // The fourth hit brings it down; after three it still flies, as the test of the hits
        // relies on.
        for (int i = 0; i < 4; ++i)
            h.hit();
        burn_out(h, screen);
    }
    else
    {
        for (int i = 0; i < 200 && h.set; ++i)
        {
            h.move();
            h.draw(screen);
        }
    }
    ASSERT_FALSE(h.set);
    EXPECT_EQ(h.getRect(), EMPTY);
    EXPECT_EQ(h.getParachuterCount(), 2);
    // Flying off takes it over 290, so the second man jumps; shot down at 258, it never gets
    // there.
    EXPECT_EQ(men[1].is_set(), !GetParam().shot_down);

    // The first man goes on falling and drawing, and is still a target.
    const int y = men[0].get_man_rect().y;
    // Wiping the screen makes sure that what is found in the man's rectangle comes from the coming
    // draw.
    clear(screen);
    h.move();
    h.draw(screen);
    SDL_Rect man = men[0].get_man_rect();
    EXPECT_GT(man.y, y);
    EXPECT_GT(painted(screen, man, black(screen)), 0);
    EXPECT_GT(man.w, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, HelicopterGone, ::testing::Values(EndCase{"ShotDown", true}, EndCase{"FlownOff", false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(HelicopterTest, MenNotYetDroppedWhenItIsShotDownNeverJump)
{
    HelicopterProbe h(100, 20, 2, 3);
    h.wheretojump[0] = 104;
    h.wheretojump[1] = 150;
    // This point already lies behind a helicopter flying right from 100, while 150 is still ahead
    // when it is hit at 106.
    h.wheretojump[2] = 60;
    Parachuter* men = h.getParachuters();
    for (int i = 0; i < 3; ++i)
        h.move();
    ASSERT_TRUE(men[0].is_set());
    for (int i = 0; i < 4; ++i)
        h.hit();
    // At its old speed, 100 more moves would carry it to 306, far beyond the point at 150.
    for (int i = 0; i < 100; ++i)
    {
        h.move();
        h.draw(screen);
    }
    EXPECT_EQ(h.getParachuterCount(), 3);
    for (int i = 1; i < 3; ++i)
    {
        EXPECT_FALSE(men[i].is_set());
        EXPECT_EQ(men[i].get_man_rect(), EMPTY);
        EXPECT_EQ(men[i].get_parachute_rect(), EMPTY);
    }
}

// Each hit shows: the body flashes for a moment, and from the second hit on
// the helicopter flies scorched and smoking, facing its way either way.
class HelicopterHitsShow : public SdlTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(HelicopterHitsShow, EveryHitFlashesAndTheSecondLeavesItScorched)
{
    const int speed = GetParam();
    HelicopterProbe h(100, 50, speed, 0);
    const char* const DAMAGED[3] = { "res/gfx/helicopterHit0.png", "res/gfx/helicopterHit1.png",
                                     "res/gfx/helicopterHit2.png" };
    for (int f = 0; f < 3; ++f)
    {
        ASSERT_FALSE(same_pixels(h.frames[f], h.damaged_frames[f])) << "frame " << f;
        SDL_Surface* loaded = fresh(DAMAGED[f]);
        if (speed < 0)
            EXPECT_TRUE(is_mirror_of(h.damaged_frames[f], loaded)) << "frame " << f;
        else
            EXPECT_TRUE(same_pixels(h.damaged_frames[f], loaded)) << "frame " << f;
        SDL_FreeSurface(loaded);
    }

    // Draws one frame; true when it is `pictures`' frame for the rotor.
    auto shows = [&](SDL_Surface* const* pictures) {
        // Read before drawing, since the draw may advance the step.
        const int shown = h.rotor_step % 3;
        clear(screen);
        h.draw(screen);
        return mismatches(screen, pictures[shown], 100, 50, black(screen)) == 0;
    };
    auto flash_shown = [&]() {
        // Looks at the screen as the last shows() left it, so that has to run first. Requiring
        // some opaque pixels keeps an empty flash picture from passing.
        const Shown n = shown(screen, h.flash, whole(h.flash), 100, 50);
        return n.opaque > 0 && n.opaque == n.same;
    };

    Velmor::turn_clock(25);
    EXPECT_TRUE(shows(h.frames));
    EXPECT_FALSE(flash_shown());

    for (int hit = 1; hit <= 3; ++hit)
    {
        SCOPED_TRACE(hit);
        h.hit();
        Velmor::turn_clock(10);
        // Called for its drawing alone: the flash covers the body now, so the result says nothing.
        shows(h.frames);
        EXPECT_TRUE(flash_shown());
        // Added to the 10 ms already gone, this takes the clock past the end of the flash.
        Velmor::turn_clock(Helicopter::FLASH_MS);
        SDL_Surface* const* expected = hit >= 2 ? h.damaged_frames : h.frames;
        EXPECT_TRUE(shows(expected));
        EXPECT_FALSE(flash_shown());
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, HelicopterHitsShow, ::testing::Values(2, -2),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param > 0 ? "Right" : "Left"; });
