// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Plays the real engine for a long time, headless and as fast as it goes,
// the same way on every run: a fixed clock turned by hand, a fixed seed,
// and a player made of code who presses the real keys (tests/support/gunner.h).
//
//   skarvo_soak [ROUNDS]                play until ROUNDS whole rounds are
//                                       done (3 if not given)
//   skarvo_soak --until helicopter      play one game until the first
//   skarvo_soak --until bomber          helicopter, or the first bomber,
//                                       has been in the sky for 300 frames
//
// The player aims at what comes (bombers before they drop, bombs, men,
// helicopters) and fires; now and then it leaves for the menu and comes
// back. In game G it defends for G - 1 whole rounds at most and then lets
// the bombers through, so games are lost and new ones started.
//
// It prints a line for every game lost and every round done, and at the end
// a checksum of every frame drawn: two runs with the same arguments print
// the same lines. Lines that start with "resident memory" give the
// process's resident memory at the end of each round.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <unistd.h>

#include "engine.h"
#include "fixed_clock.h"
#include "gunner.h"
#include "velmor.h"
#include "scratch_home.h"

namespace
{
// Drawn frames after which the player gives up on a run that goes nowhere.
const long FRAME_LIMIT = 2000000;

// Resident memory once the heap has handed its free pages back, so that
// what is counted is what the game holds, not what malloc keeps at hand.
long resident_kb()
{
    malloc_trim(0);
    FILE* f = fopen("/proc/self/statm", "r");
    if (f == NULL)
        return -1;
    long pages = 0, resident = 0;
    const int got = fscanf(f, "%ld %ld", &pages, &resident);
    fclose(f);
    return got == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// A checksum of what the frames showed: every eighth row of each.
class FrameSum
{
public:
    FrameSum() : sum_(1469598103934665603ULL) {}
    void add(SDL_Surface* s)
    {
        Velmor::lock_surface(s);
        for (int y = 0; y < s->h; y += 8)
        {
            const Uint16* row = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                sum_ = (sum_ ^ row[x]) * 1099511628211ULL;
        }
        Velmor::unlock_surface(s);
    }
    unsigned long long value() const { return sum_; }

private:
    unsigned long long sum_;
};

struct Options
{
    int rounds;
    // 0: a soak; 1: up to the first helicopter; 2: up to the first bomber.
    int until;
};

bool parse(int argc, char** argv, Options& o)
{
    o.rounds = 3;
    o.until = 0;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--until" && i + 1 < argc)
        {
            const std::string what = argv[++i];
            if (what == "helicopter")
                o.until = 1;
            else if (what == "bomber")
                o.until = 2;
            else
                return false;
        }
        else if (atoi(arg.c_str()) > 0)
            o.rounds = atoi(arg.c_str());
        else
            return false;
    }
    return true;
}

// Whether an aircraft of the kind asked for (1 helicopter, 2 bomber) flies.
bool in_sky(Engine& engine, int kind)
{
    for (size_t a = 0; a < engine.airEnemies.size(); ++a)
        if ((engine.airEnemies[a]->getBomberBullet() != NULL) == (kind == 2))
            return true;
    return false;
}

// The whole soak: games one after another until enough rounds are done.
int soak(Engine& engine, const Options& o)
{
    Gunner player(engine);
    FrameSum frames;
    long drawn = 0;
    long gameFrames = 0; // of the game now played, menu trips left out
    int game = 1;
    int roundsDone = 0;
    int roundsThisGame = 0;
    int lastLevel = engine.level;
    long seenAt = -1;
    int lastState = engine.gameState;
    int trips = 0;
    bool over = false;

    player.select();
    while (drawn < FRAME_LIMIT)
    {
        if (!fixed_clock::next_frame(engine))
        {
            fprintf(stderr, "skarvo_soak: the game quit by itself at frame %ld\n", drawn);
            return 1;
        }
        frames.add(engine.screen);
        ++drawn;

        // A game left for the menu, not lost: one trip.
        if (lastState == 1 && engine.gameState == Engine::MENU && !engine.tufek.is_hit())
            ++trips;
        lastState = engine.gameState;

        if (engine.gameState == Engine::MENU)
        {
            player.let_go();
            // A game left for a while, or a lost one: SELECT brings the game.
            if (drawn % 40 == 0)
                player.select();
            continue;
        }
        ++gameFrames;
        if (o.until != 0)
        {
            if (seenAt < 0 && in_sky(engine, o.until))
                seenAt = gameFrames;
            if (seenAt >= 0 && gameFrames >= seenAt + 300)
            {
                printf("played to the first %s and 300 frames on: %ld frames, checksum %016llx\n",
                       o.until == 1 ? "helicopter" : "bomber", drawn, frames.value());
                return 0;
            }
        }

        if (engine.tufek.is_hit() && !over)
        {
            over = true;
            printf("game %d lost in round %d, level %d, at frame %ld\n", game, roundsDone + 1, engine.level, drawn);
        }
        if (over)
        {
            // The menu comes by itself; SELECT there starts the next game.
            if (engine.tufek.is_hit())
                continue;
            over = false;
            ++game;
            roundsThisGame = 0;
            gameFrames = 1;
            lastLevel = engine.level;
        }

        if (lastLevel == 3 && engine.level == 1)
        {
            ++roundsDone;
            ++roundsThisGame;
            const long kb = resident_kb();
            printf("round %d done in game %d at frame %ld\n", roundsDone, game, drawn);
            printf("resident memory after round %d: %ld kB\n", roundsDone, kb);
            if (roundsDone >= o.rounds)
            {
                printf("soak: %d rounds in %d games, %d trips to the menu, %ld frames, checksum %016llx\n",
                       roundsDone, game, trips, drawn, frames.value());
                return 0;
            }
        }
        lastLevel = engine.level;

        // Now and then a look at the menu, and back into the game.
        if (gameFrames % 2600 == 1300)
        {
            player.let_go();
            player.start();
            continue;
        }
        player.defend(o.until != 0 || roundsThisGame < game - 1);
        player.play_frame();
    }
    fprintf(stderr, "skarvo_soak: no end after %ld frames\n", drawn);
    return 1;
}
}

int main(int argc, char** argv)
{
    // What the games played here leave behind is not the player's.
    ScratchHome home;
    Options o;
    if (!parse(argc, argv, o))
    {
        fprintf(stderr, "usage: skarvo_soak [ROUNDS] | --until helicopter|bomber\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The same numbers on every run: a fixed seed, and the helicopters
    // reseed from the fixed clock's day.
    fixed_clock::start(1);
    if (!Velmor::init("Skarvo", 320, 240, 16, 60, 0))
        return 1;
    int status;
    {
        Engine engine(Velmor::getScreen());
        Mix_PlayMusic(engine.menuMusic, -1); // as the frame loop starts it
        status = soak(engine, o);
    }
    Velmor::velmor_quit();
    return status;
}
