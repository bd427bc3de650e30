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
//                  [--taps MIN-MAX] [--tap-steps S] [--try LIST] [--real-time [--shot FILE]]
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
//   --real-time   plays the games on the real clock at the game's own pace,
//                 in a window on an X server of its own (Xvfb), one after
//                 the other (the cells default to the newcomer, 250/4), and
//                 prints each game with the frames drawn per second of it
//   --shot FILE   with --real-time: a picture of the X screen in the first
//                 game's wave, as its first bomb falls (ImageMagick's import)
//
// Each game starts from the menu with SELECT, as a player's does; a game
// lives through the wave when its gun still stands when level 2 begins.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bulletBomber.h"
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
// On the real clock, a gap between two drawn frames longer than this (ms)
// is a frame the game did not draw on time.
const double LATE_GAP_MS = 25;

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
    bool realTime = false;
    std::string shot;
};

// One game: how it went, and on the real clock how its frames came (from
// SELECT to the gun's end or level 2).
struct Game
{
    bool lived = false;
    int landed = 0, wave = 0;
    int drawn = 0;
    double seconds = 0;
    int late = 0;
    double worstGapMs = 0;
    // The person's taps, and those the game took for holds.
    int taps = 0, tapsAsHolds = 0;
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
        if (arg == "--real-time")
        {
            o.realTime = true;
            continue;
        }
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
        else if (arg == "--shot")
            o.shot = value;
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
        parse_cells(o.realTime ? "250/4" : "0/4,150/4,150/4p,250/4,250/4p,350/4,350/4p", o.cells);
    return o.shot.empty() || o.realTime;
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

// On the real clock: the game's own loop, resting between frames as it
// does on a desktop. The person lets a tap go between two passes: the pass
// after it reads the key, as it would read one let go during its rest.
bool next_frame_real(Engine& engine, Gunner& player)
{
    while (!engine.quit)
    {
        player.keep_time();
        if (engine.frame_pass())
            return true;
    }
    return false;
}

// A picture of the whole X screen into `file`, taken by another process
// while the game goes on.
pid_t start_shot(const std::string& file)
{
    const char* display = getenv("DISPLAY");
    const pid_t pid = fork();
    if (pid == 0)
    {
        execlp("import", "import", "-display", display != nullptr ? display : ":0", "-window", "root", file.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// A bomb of the wave is falling.
bool bomb_falling(Engine& engine)
{
    if (!engine.bombersSent)
        return false;
    for (size_t i = 0; i < engine.airEnemies.size(); ++i)
    {
        BulletBomber* bomb = engine.airEnemies[i]->getBomberBullet();
        if (bomb != nullptr && bomb->is_set())
            return true;
    }
    return false;
}

// One game of level 1 from the menu, to the gun's end or level 2; with
// `shoot`, the picture of it as the wave's first bomb falls.
Game play_one(const Options& o, const Cell& c, int seed, bool shoot)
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
    Game g;
    int landed = -1;
    pid_t shot = -1;
    typedef std::chrono::steady_clock Clock;
    Clock::time_point first, last;
    for (;;)
    {
        if (!(o.realTime ? next_frame_real(engine, player) : next_frame(engine, player)))
            break;
        if (engine.gameState != 1)
            continue;
        const Clock::time_point now = Clock::now();
        if (g.drawn == 0)
            first = now;
        else
        {
            const double gap = std::chrono::duration<double, std::milli>(now - last).count();
            g.worstGapMs = std::max(g.worstGapMs, gap);
            g.late += gap > LATE_GAP_MS ? 1 : 0;
        }
        last = now;
        ++g.drawn;
        if (landed < 0 && engine.level == 1 && engine.level1Frame > BOSS_STAGE_FRAME)
            landed = engine.groundParacCount;
        if (shoot && shot < 0 && engine.level == 1 && bomb_falling(engine))
            shot = start_shot(o.shot);
        if (engine.tufek.is_hit() || engine.level != 1)
            break;
        player.play_frame();
    }
    // A person lifts his fingers before the next game.
    if (o.realTime)
        player.let_go();
    g.seconds = g.drawn > 1 ? std::chrono::duration<double>(last - first).count() : 0;
    g.lived = !engine.tufek.is_hit();
    g.taps = player.taps();
    g.tapsAsHolds = player.taps_taken_as_holds();
    g.landed = landed;
    g.wave = engine.difficulty().wave_size(landed);
    if (shot > 0)
    {
        int status = 0;
        waitpid(shot, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fprintf(stderr, "skarvo_balance: no picture was taken into %s\n", o.shot.c_str());
    }
    return g;
}

void add_game(const Game& g, Result& r)
{
    ++r.games;
    r.survived += g.lived ? 1 : 0;
    r.landedSum += g.landed;
    r.waveSum += g.wave;
}

Result play_cell(const Options& o, const Cell& c)
{
    const auto start = std::chrono::steady_clock::now();
    Result r;
    for (int seed = o.firstSeed; seed < o.firstSeed + o.seeds; ++seed)
        add_game(play_one(o, c, seed, false), r);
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

// An X server of its own on a free display, as the window tests start one
// (tests/support/xvfb.py): the display's name once it takes clients.
pid_t start_xvfb(std::string& display)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0)
    {
        // The server goes with the tool, however the tool ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0)
        {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char ch = 0;
    while (pid > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n')
        number += ch;
    close(fds[0]);
    if (pid > 0 && number.empty())
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    display = ":" + number;
    return pid;
}

// The games one after the other on the real clock, in a window of the X
// server, each printed with how its frames came.
int play_real_time(const Options& o)
{
    std::string display;
    const pid_t xvfb = start_xvfb(display);
    if (xvfb < 0)
    {
        fprintf(stderr, "skarvo_balance: Xvfb did not start\n");
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int status = 1;
    {
        ScratchHome home;
        if (Velmor::init("Skarvo", 320, 240, 16, 60, 0))
        {
            status = 0;
            printf("setting %s (a bomber per %d men landed, %d lives, bombs %d px a frame), taps %d-%d ms, "
                   "real time on %s\n\n",
                   Difficulty::name_of(o.setting), o.numbers.men_per_bomber(), o.numbers.lives(),
                   o.numbers.bomb_step(), o.tapMin, o.tapMax, display.c_str());
            printf("| player | seed | first wave lived | wave | men landed | frames drawn | seconds | frames a "
                   "second | gaps over %.0f ms | longest gap (ms) | taps taken for holds |\n",
                   LATE_GAP_MS);
            printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
            fflush(stdout);
            bool shoot = !o.shot.empty();
            for (size_t i = 0; i < o.cells.size(); ++i)
            {
                Result r;
                int drawn = 0, late = 0, taps = 0, tapsAsHolds = 0;
                double seconds = 0;
                for (int seed = o.firstSeed; seed < o.firstSeed + o.seeds; ++seed)
                {
                    const Game g = play_one(o, o.cells[i], seed, shoot);
                    shoot = false;
                    add_game(g, r);
                    drawn += g.drawn;
                    late += g.late;
                    seconds += g.seconds;
                    taps += g.taps;
                    tapsAsHolds += g.tapsAsHolds;
                    printf("| %s | %d | %s | %d | %d | %d | %.1f | %.1f | %d | %.0f | %d of %d |\n",
                           name_of(o.cells[i]).c_str(), seed, g.lived ? "yes" : "no", g.wave, g.landed, g.drawn,
                           g.seconds, g.seconds > 0 ? (g.drawn - 1) / g.seconds : 0.0, g.late, g.worstGapMs,
                           g.tapsAsHolds, g.taps);
                    fflush(stdout);
                }
                printf("| %s | all | %d of %d | %.2f | %.2f | %d | %.1f | %.1f | %d | | %d of %d |\n",
                       name_of(o.cells[i]).c_str(), r.survived, r.games, r.waveSum / r.games, r.landedSum / r.games,
                       drawn, seconds, seconds > 0 ? (drawn - r.games) / seconds : 0.0, late, tapsAsHolds, taps);
            }
            Velmor::velmor_quit();
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return status;
}
}

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o))
    {
        fprintf(stderr, "usage: skarvo_balance [--seeds N] [--first-seed S] [--jobs J] [--cells 0/4,250/4p,...] "
                        "[--setting classic|gentle] [--taps MIN-MAX] [--tap-steps S]\n"
                        "       [--try men=M,lives=L,bomb=B] [--real-time [--shot FILE]]\n");
        return 2;
    }
    if (o.realTime)
        return play_real_time(o);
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
