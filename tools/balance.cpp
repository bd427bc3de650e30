// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
//
// How hard level 1 is for a person: plays many games of level 1 headless on
// a clock turned by hand, with the shared player made of code
// (tests/support/gunner.h) playing as a person who sees the sky late, aims
// a little off and presses the real keys with a finger's timing, and prints
// for each kind of player how many games live through the first bomber
// wave, how large that wave was and how many men had landed.
//
//   skarvo_balance [--seeds N] [--first-seed S] [--jobs J] [--cells LIST] [--setting NAME]
//                  [--taps MIN-MAX] [--tap-steps S]
//
//   --seeds N     games per cell, seeds 1 to N (80 if not given)
//   --first-seed S   seeds S to S + N - 1 instead
//   --jobs J      cells played at once, each in a process of its own (2)
//   --cells LIST  the players, comma-separated, each DELAY/ERROR with a
//                 "p" after it for one who predicts: 250/4p sees 250 ms
//                 late, misaims by 4 px (standard deviation) and moves what
//                 he saw on by its speed over those 250 ms.
//                 (0/4,150/4,150/4p,250/4,250/4p,350/4,350/4p if not given)
//   --setting     the game's setting played: classic or gentle (classic)
//   --taps        how long a tap is held, in ms (70-145)
//   --tap-steps   steps away at most for which he taps, not holds (2)
//   --try LIST    the setting's numbers changed, for trying candidates:
//                 men=M (men landed per bomber of the wave), lives=L,
//                 bomb=B (pixels a bomb flies a frame), e.g. men=3,lives=4
//
// Each game starts from the menu with SELECT, as a player's does; a game
// lives through the wave when its gun still stands when level 2 begins.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "difficulty.h"
#include "engine.h"
#include "fixed_clock.h"
#include "gunner.h"
#include "scratch_home.h"
#include "velmor.h"

namespace
{
// The level-1 frame on which the boss stage counts the men landed.
const int BOSS_STAGE_FRAME = 1900;

struct Cell
{
    int delayMs;
    double aimError;
    bool predicts;
};

struct Options
{
    int seeds = 80;
    int firstSeed = 1;
    int jobs = 2;
    std::vector<Cell> cells;
    Difficulty::Setting setting = Difficulty::CLASSIC;
    std::string tries;
    Difficulty numbers = Difficulty::of(Difficulty::CLASSIC);
    int tapMin = 70, tapMax = 145, tapSteps = 2;
};

struct Result
{
    int games = 0, survived = 0;
    double waveSum = 0, landedSum = 0;
    double seconds = 0;
};

bool parse_cells(const std::string& list, std::vector<Cell>& cells)
{
    size_t at = 0;
    while (at <= list.size())
    {
        size_t end = list.find(',', at);
        if (end == std::string::npos)
            end = list.size();
        const std::string one = list.substr(at, end - at);
        Cell c;
        char p = 0;
        const int got = sscanf(one.c_str(), "%d/%lf%c", &c.delayMs, &c.aimError, &p);
        if (got < 2 || c.delayMs < 0 || c.aimError < 0 || (got == 3 && p != 'p'))
            return false;
        c.predicts = got == 3;
        cells.push_back(c);
        at = end + 1;
    }
    return !cells.empty();
}

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (value == nullptr)
            return false;
        ++i;
        if (arg == "--seeds" && atoi(value) > 0)
            o.seeds = atoi(value);
        else if (arg == "--first-seed" && atoi(value) > 0)
            o.firstSeed = atoi(value);
        else if (arg == "--jobs" && atoi(value) > 0)
            o.jobs = atoi(value);
        else if (arg == "--cells")
        {
            if (!parse_cells(value, o.cells))
                return false;
        }
        else if (arg == "--setting")
        {
            if (!Difficulty::from_name(value, o.setting))
                return false;
        }
        else if (arg == "--taps")
        {
            if (sscanf(value, "%d-%d", &o.tapMin, &o.tapMax) != 2 || o.tapMin < 1 || o.tapMax < o.tapMin)
                return false;
        }
        else if (arg == "--try")
            o.tries = value;
        else if (arg == "--tap-steps" && atoi(value) >= 0)
            o.tapSteps = atoi(value);
        else
            return false;
    }
    const Difficulty base = Difficulty::of(o.setting);
    int men = base.men_per_bomber(), lives = base.lives(), bomb = base.bomb_step();
    for (size_t at = 0; at < o.tries.size();)
    {
        size_t end = o.tries.find(',', at);
        if (end == std::string::npos)
            end = o.tries.size();
        const std::string one = o.tries.substr(at, end - at);
        int value = 0;
        if (sscanf(one.c_str(), "men=%d", &value) == 1 && value > 0)
            men = value;
        else if (sscanf(one.c_str(), "lives=%d", &value) == 1 && value > 0)
            lives = value;
        else if (sscanf(one.c_str(), "bomb=%d", &value) == 1 && value > 0)
            bomb = value;
        else
            return false;
        at = end + 1;
    }
    o.numbers = Difficulty(o.setting, men, lives, bomb);
    if (o.cells.empty())
        parse_cells("0/4,150/4,150/4p,250/4,250/4p,350/4,350/4p", o.cells);
    return true;
}

// Turns the clock until the loop draws a frame, as a millisecond a pass
// would: a pass on each millisecond at which something can happen (the
// pass after the last frame, which sees the keys pressed since; a tap let
// go; the next shot due; the next frame, never sooner than 16 ms after the
// last), and the passes between, which would change nothing, left out.
bool next_frame(Engine& engine, Gunner& player)
{
    const Uint32 frameAt = Velmor::ticks();
    bool first = true;
    while (!engine.quit)
    {
        const Uint32 now = Velmor::ticks();
        Uint32 to = frameAt + 15;
        Uint32 tapEnd = 0;
        if (player.tap_ends(tapEnd) && static_cast<Sint32>(tapEnd - now) > 0 && static_cast<Sint32>(tapEnd - to) < 0)
            to = tapEnd;
        const Uint32 shot = engine.lastShotTime + 201;
        if (static_cast<Sint32>(shot - now) > 0 && static_cast<Sint32>(shot - to) < 0)
            to = shot;
        const Uint32 step = first || static_cast<Sint32>(to - now) <= 1 ? 1 : to - now;
        first = false;
        fixed_clock::advance(step);
        player.keep_time();
        if (engine.frame_pass())
            return true;
    }
    return false;
}

// One game of level 1 from the menu, to the gun's end or level 2.
void play_one(const Options& o, const Cell& c, int seed, Result& r)
{
    Velmor::use_random_stream(static_cast<unsigned>(seed));
    Engine engine(Velmor::getScreen());
    engine.use_difficulty(o.numbers);
    Gunner player(engine);
    Gunner::Person person;
    person.delayMs = c.delayMs;
    person.aimError = c.aimError;
    person.predicts = c.predicts;
    person.tapMinMs = o.tapMin;
    person.tapMaxMs = o.tapMax;
    person.tapSteps = o.tapSteps;
    person.seed = static_cast<unsigned>(seed * 7919 + c.delayMs);
    player.play_as(person);
    player.select();
    int landed = -1;
    for (;;)
    {
        if (!next_frame(engine, player))
            break;
        if (engine.gameState != 1)
            continue;
        if (landed < 0 && engine.level == 1 && engine.level1Frame > BOSS_STAGE_FRAME)
            landed = engine.groundParacCount;
        if (engine.tufek.is_hit() || engine.level != 1)
            break;
        player.play_frame();
    }
    ++r.games;
    r.survived += engine.tufek.is_hit() ? 0 : 1;
    r.landedSum += landed;
    r.waveSum += engine.difficulty().wave_size(landed);
}

Result play_cell(const Options& o, const Cell& c)
{
    const auto start = std::chrono::steady_clock::now();
    Result r;
    for (int seed = o.firstSeed; seed < o.firstSeed + o.seeds; ++seed)
        play_one(o, c, seed, r);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

// A cell in a process of its own: the game's state that lives for a whole
// process (the frame loop's pace, the shells' rotation) starts fresh.
pid_t start_cell(const Options& o, const Cell& c, int& readEnd)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid != 0)
    {
        close(fds[1]);
        readEnd = fds[0];
        return pid;
    }
    close(fds[0]);
    int status = 1;
    {
        ScratchHome home;
        fixed_clock::start(1);
        if (Velmor::init("Skarvo", 320, 240, 16, 60, 0))
        {
            const Result r = play_cell(o, c);
            status = write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r) ? 0 : 1;
            Velmor::velmor_quit();
        }
    }
    _exit(status);
}

std::string name_of(const Cell& c)
{
    char text[64];
    snprintf(text, sizeof text, "R%d E%g%s", c.delayMs, c.aimError, c.predicts ? " predicting" : "");
    return text;
}
}

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o))
    {
        fprintf(stderr, "usage: skarvo_balance [--seeds N] [--first-seed S] [--jobs J] [--cells 0/4,250/4p,...] "
                        "[--setting classic|gentle] [--taps MIN-MAX] [--tap-steps S]\n"
                        "       [--try men=M,lives=L,bomb=B]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::vector<Result> results(o.cells.size());
    std::vector<pid_t> pids(o.cells.size(), -1);
    std::vector<int> pipes(o.cells.size(), -1);
    size_t next = 0, done = 0;
    int running = 0, failed = 0;
    while (done < o.cells.size())
    {
        while (running < o.jobs && next < o.cells.size())
        {
            pids[next] = start_cell(o, o.cells[next], pipes[next]);
            if (pids[next] < 0)
                return 1;
            ++running;
            ++next;
        }
        int status = 0;
        const pid_t ended = wait(&status);
        for (size_t i = 0; i < pids.size(); ++i)
        {
            if (pids[i] != ended)
                continue;
            if (read(pipes[i], &results[i], sizeof results[i]) != static_cast<ssize_t>(sizeof results[i]) ||
                !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            {
                fprintf(stderr, "skarvo_balance: the cell %s failed\n", name_of(o.cells[i]).c_str());
                ++failed;
            }
            close(pipes[i]);
            --running;
            ++done;
        }
    }

    printf("setting %s (a bomber per %d men landed, %d lives, bombs %d px a frame), taps %d-%d ms, seeds %d to %d\n\n",
           Difficulty::name_of(o.setting), o.numbers.men_per_bomber(), o.numbers.lives(), o.numbers.bomb_step(),
           o.tapMin, o.tapMax, o.firstSeed, o.firstSeed + o.seeds - 1);
    printf("| player | first wave lived | mean wave | mean men landed | seconds |\n");
    printf("|---|---|---|---|---|\n");
    for (size_t i = 0; i < o.cells.size(); ++i)
    {
        const Result& r = results[i];
        if (r.games == 0)
            continue;
        printf("| %s | %.1f%% (%d/%d) | %.2f | %.2f | %.0f |\n", name_of(o.cells[i]).c_str(),
               100.0 * r.survived / r.games, r.survived, r.games, r.waveSum / r.games, r.landedSum / r.games,
               r.seconds);
    }
    return failed == 0 ? 0 : 1;
}
