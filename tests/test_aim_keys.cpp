// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// LEFT and RIGHT as the aim takes them, whichever held button they come
// from (a key, the console's buttons, a pad's D-pad or stick): one step per
// press, and held past the delay as far as a sweep from the first frame.
#include <gtest/gtest.h>

#include "aim_keys.h"

namespace
{
// Steps taken over `ms` milliseconds of passes 1 ms apart, a frame drawn
// every 16 or 17 ms, while `held` is read on each pass up to `release_at`.
int steps_for(int held, Uint32 release_at, Uint32 ms, Uint32 start = 1000)
{
    AimKeys keys;
    int total = 0;
    Uint32 to_frame = 16;
    for (Uint32 since = 0; since < ms; ++since)
    {
        const Uint32 t = start + since;
        keys.see(since < release_at ? held : 0, t);
        if (since >= to_frame)
        {
            total += keys.step(t);
            to_frame += (to_frame / 16) % 3 == 0 ? 17 : 16;
        }
    }
    return total;
}

// The old rule, the bar a hold must reach: a sweep from the first frame,
// one step for every frame drawn while the button was held (and one step
// for a press let go before any frame).
int swept_from_first_frame(Uint32 release_at, Uint32 ms)
{
    int frames = 0;
    Uint32 to_frame = 16;
    for (Uint32 since = 0; since < ms; ++since)
    {
        if (since >= to_frame)
        {
            frames += since < release_at ? 1 : 0;
            to_frame += (to_frame / 16) % 3 == 0 ? 17 : 16;
        }
    }
    return frames > 0 ? frames : 1;
}
}

// A tap, however long a finger keeps it down up to 145 ms, is one step.
TEST(AimKeys, ATapIsOneStep)
{
    const Uint32 taps[] = { 1, 10, 50, 70, 95, 120, 145, 149 };
    for (Uint32 ms : taps)
    {
        SCOPED_TRACE(ms);
        EXPECT_EQ(steps_for(1, ms, 1200), 1);
        EXPECT_EQ(steps_for(-1, ms, 1200), -1);
    }
    EXPECT_EQ(steps_for(0, 500, 1200), 0);
}

// Held past the delay the aim goes where a sweep from the first frame would
// have taken it, never less: a 160 ms press is a hold, not two steps.
TEST(AimKeys, AHoldGoesAsFarAsASweepFromTheFirstFrame)
{
    const Uint32 holds[] = { 150, 160, 200, 300, 500, 1000 };
    for (Uint32 ms : holds)
    {
        SCOPED_TRACE(ms);
        const int sweep = swept_from_first_frame(ms, 1200);
        EXPECT_GE(steps_for(1, ms, 1200), sweep);
        EXPECT_LE(steps_for(1, ms, 1200), sweep + 1);
        EXPECT_EQ(steps_for(-1, ms, 1200), -steps_for(1, ms, 1200));
    }
    // A frame each 16.7 ms: 0.3, 0.5 and 1 s of holding.
    EXPECT_NEAR(steps_for(1, 300, 1200), 18, 1);
    EXPECT_NEAR(steps_for(1, 500, 1200), 30, 1);
    EXPECT_NEAR(steps_for(1, 1000, 1200), 60, 1);
    EXPECT_GT(steps_for(1, 160, 1200), 2);
}

// While it is held, the aim is never behind such a sweep for more than the
// delay, and from the delay on it is never behind at all.
TEST(AimKeys, AHoldCatchesUpAtTheDelayThenSweeps)
{
    AimKeys keys;
    keys.see(1, 1000);
    int total = 0, frames = 0;
    for (Uint32 t = 1008; t < 1400; t += 17)
    {
        total += keys.step(t);
        ++frames;
        if (t - 1000 < AimKeys::SWEEP_DELAY)
            EXPECT_EQ(total, 1) << t;
        else
            EXPECT_EQ(total, frames) << t;
    }
}

TEST(AimKeys, ThePressItselfStepsOnTheNextFrameOnce)
{
    AimKeys keys;
    keys.see(1, 100);
    keys.see(0, 101); // let go before any frame was drawn
    EXPECT_EQ(keys.step(110), 1);
    EXPECT_EQ(keys.step(127), 0);

    // The other way while the first is held is a press of its own.
    keys.see(-1, 200);
    EXPECT_EQ(keys.step(201), -1);
    EXPECT_EQ(keys.step(218), 0);
    keys.see(1, 219);
    EXPECT_EQ(keys.step(220), 1);
    keys.see(1, 300);
    EXPECT_EQ(keys.step(368), 0);  // 149 ms after its press
    EXPECT_EQ(keys.step(369), 2);  // 150 ms: the hold catches up its frames
    EXPECT_EQ(keys.step(386), 1);

    // Forgotten (the menu): still held, it counts as a new press.
    keys.release();
    EXPECT_EQ(keys.step(400), 0);
    keys.see(1, 401);
    EXPECT_EQ(keys.step(402), 1);
    EXPECT_EQ(keys.step(420), 0);
}

// The tick counter wraps after 49 days; a press across the wrap still waits.
TEST(AimKeys, AcrossTheTickCountersWrap)
{
    EXPECT_EQ(steps_for(1, 100, 300, 0xFFFFFFFFu - 50), 1);
}
