// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The time and the random numbers as the game reads them through Velmor:
// SDL's clock and the C library's generator by default, or a clock turned
// by hand and a seeded stream of the game's own for runs that repeat.
#include <cstdlib>
#include <vector>

#include "game_clock.h"
#include "helicopter.h"
#include "random_stream.h"
#include "sdl_fixture.h"

namespace
{
std::vector<int> draws(RandomStream& s, int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(s.next());
    return out;
}
}

// The soak's checksums were made with the C library's numbers; the stream
// must give the very same ones, whatever the seed (0 and seeds past 2^31,
// as a helicopter's reseeding gives, included).
TEST(RandomStreamTest, DrawsTheCLibrarysNumbersForTheSameSeed)
{
    for (unsigned seed : { 0u, 1u, 2u, 42u, 1800000000u, 1801234567u, 2147483647u, 2147483648u, 4000000000u })
    {
        srand(seed);
        std::vector<int> c;
        for (int i = 0; i < 2000; ++i)
            c.push_back(rand());
        RandomStream stream(seed);
        EXPECT_EQ(draws(stream, 2000), c) << "seed " << seed;
        stream.seed(seed);
        EXPECT_EQ(draws(stream, 2000), c) << "seed " << seed << " again";
    }
}

TEST(TimeAndChanceTest, WithoutAStreamTheNumbersAreTheCLibrarys)
{
    Velmor::seed_random(5);
    const int a = Velmor::random_number();
    const int b = Velmor::random_generator(40, 280);
    srand(5);
    EXPECT_EQ(a, rand());
    EXPECT_EQ(b, 40 + rand() % 280);
}

TEST(TimeAndChanceTest, TheGamesOwnStreamIsMovedByNoOtherDraw)
{
    Velmor::use_random_stream(7);
    RandomStream expected(7);
    for (int i = 0; i < 50; ++i)
    {
        (void)rand(); // as another thread's draws would
        EXPECT_EQ(Velmor::random_generator(5, 30), 5 + expected.next() % 30) << "draw " << i;
    }
    // Reseeding reseeds the game's own stream.
    Velmor::seed_random(99);
    RandomStream reseeded(99);
    EXPECT_EQ(Velmor::random_number(), reseeded.next());
}

TEST(TimeAndChanceTest, AClockTurnedByHandMovesOnlyWhenTurned)
{
    Velmor::set_clock(1234);
    EXPECT_EQ(Velmor::ticks(), 1234u);
    EXPECT_EQ(Velmor::wall_time(), GameClock::HAND_EPOCH + 1);
    EXPECT_EQ(Velmor::ticks(), 1234u);
    Velmor::turn_clock(2000);
    EXPECT_EQ(Velmor::ticks(), 3234u);
    EXPECT_EQ(Velmor::wall_time(), GameClock::HAND_EPOCH + 3);
    Velmor::set_clock(10);
    EXPECT_EQ(Velmor::ticks(), 10u);
}

TEST(TimeAndChanceTest, TurningSdlsClockTakesItByHandFromItsReading)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
    const Uint32 before = SDL_GetTicks();
    EXPECT_EQ(Velmor::ticks() - before < 1000u, true); // SDL's own, just started
    Velmor::turn_clock(100);
    const Uint32 after = SDL_GetTicks();
    const Uint32 now = Velmor::ticks();
    EXPECT_GE(now, before + 100);
    EXPECT_LE(now, after + 100);
    Velmor::turn_clock(5);
    EXPECT_EQ(Velmor::ticks(), now + 5);
    SDL_Quit();
}

class HelicopterSeedTest : public SdlTest
{
};

// Every helicopter reseeds the numbers as it is built, from the wall clock's
// seconds plus one draw.
TEST_F(HelicopterSeedTest, HelicopterReseedsFromTheWallClockAndOneDraw)
{
    Velmor::set_clock(5000);
    Velmor::use_random_stream(3);
    RandomStream before(3);
    const unsigned seed = static_cast<unsigned>(GameClock::HAND_EPOCH + 5 + before.next());
    RandomStream after(seed);
    {
        Helicopter h(100, 50, 2, 0); // no men: no more draws
        EXPECT_EQ(Velmor::random_number(), after.next());
    }
}
