// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
//
// The player made of code tells which of his taps the game took for holds:
// a press let go before the hold's 150 ms moves the cross one step, one
// held past it catches up a step for every frame it was held.
#include <string>

#include "engine_fixture.h"
#include "fixed_clock.h"
#include "gunner.h"

namespace
{
struct TapCase
{
    int tapMs;
    bool takenForHolds;
};

class GunnerTapsTest : public EngineTest, public ::testing::WithParamInterface<TapCase>
{
protected:
    void SetUp() override
    {
        fixed_clock::start();
        EngineTest::SetUp();
    }
};

// Twenty seconds of level 1 from the menu, a millisecond a pass, with a
// gunner who taps for every move, each tap held the case's time.
TEST_P(GunnerTapsTest, TapsTakenForHoldsAreCounted)
{
    Gunner player(*engine);
    Gunner::Person person;
    person.tapMinMs = person.tapMaxMs = GetParam().tapMs;
    person.tapSteps = 1000;
    player.play_as(person);
    player.select();
    for (int drawn = 0; drawn < 1200;)
    {
        fixed_clock::advance(1);
        player.keep_time();
        if (!engine->frame_pass())
            continue;
        ++drawn;
        if (engine->gameState == Engine::PLAYING)
            player.play_frame();
    }
    SCOPED_TRACE(std::to_string(player.taps_taken_as_holds()) + " of " + std::to_string(player.taps()) +
                 " taps taken for holds");
    ASSERT_GT(player.taps(), 5);
    if (GetParam().takenForHolds)
        EXPECT_GT(player.taps_taken_as_holds(), player.taps() / 2);
    else
        EXPECT_EQ(player.taps_taken_as_holds(), 0);
}

INSTANTIATE_TEST_SUITE_P(TapLengths, GunnerTapsTest,
                         ::testing::Values(TapCase{70, false}, TapCase{145, false}, TapCase{155, true},
                                           TapCase{250, true}),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             return "Held" + std::to_string(info.param.tapMs) + "ms";
                         });
}
