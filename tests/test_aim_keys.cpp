// LEFT and RIGHT as the aim takes them, whichever held button they come
// from (a key, the console's buttons, a pad's D-pad or stick): one step per
// press, a sweep only when held past the delay.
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
}

TEST(AimKeys, StepsForHowLongAButtonIsHeld)
{
    struct Case
    {
        int held;
        Uint32 release_at;
        int steps;
    };
    const Case cases[] = {
        { 1, 1, 1 },    { 1, 10, 1 },   { 1, 50, 1 },   { 1, 120, 1 },  { 1, 149, 1 }, { -1, 1, -1 },
        { -1, 95, -1 }, { 0, 500, 0 },  { 1, 1000, 1 + 51 }, { -1, 1000, -(1 + 51) },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.release_at);
        const int steps = steps_for(c.held, c.release_at, 1200);
        if (c.release_at >= 1000)
            EXPECT_NEAR(steps, c.steps, 1);
        else
            EXPECT_EQ(steps, c.steps);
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
    EXPECT_EQ(keys.step(369), 1);  // 150 ms: the sweep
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
