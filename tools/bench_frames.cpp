// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// What every frame of a whole round costs, counted by callgrind.
//
//   ./build/skarvo_bench                       prints the table
//   ./build/skarvo_bench docs/performance.md   prints it and writes it there
//   ./build/skarvo_bench play                  just plays the round
//
// "play" runs the real frame loop headless on a clock turned by hand, so
// every run plays the same game: the menu, level 1 with the soak's gunner
// (tests/support/gunner.h) at work, its boss stage with the fade, the pan and the
// bomber wave, level 2, level 3, then a second round in which no shot is
// fired until the wave's bombs destroy the gun, and the game-over screen. Each pass that
// draws a frame is counted on its own (callgrind's client requests), named
// by what the frame shows; passes the frame cap skips count nothing. Beside
// them, the bare frame: the screen filled and two full-screen pictures
// blitted on it, the least a game frame can do.
//
// Without "play" the program runs "play" twice: natively for its peak
// resident memory, and under valgrind --tool=callgrind for the counts.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine.h"
#include "fixed_clock.h"
#include "gunner.h"
#include "key_event.h"
#include "velmor.h"
#include "scratch_home.h"

namespace
{
// The frame kinds, in the order the table lists them.
const char* const KINDS[] = {
    "start-up", "bare frame", "first menu frame", "menu, loading", "menu", "title", "battle", "helicopter arrival", "fade", "pan", "warning",
    "bomber wave", "bombers in flight", "game over", "level 3",
};
const int KIND_COUNT = sizeof(KINDS) / sizeof(KINDS[0]);

// Where the engine stands, to tell afterwards what a frame did.
struct Mark
{
    int level, f1, f2, f3;
    size_t aircraft;
    bool sent, loading;

    explicit Mark(const Engine& e)
        : level(e.level), f1(e.level1Frame), f2(e.level2Frame), f3(e.level3Frame), aircraft(e.airEnemies.size()),
          sent(e.bombersSent), loading(!e.loaded())
    {
    }
    bool same_step(const Mark& o) const { return level == o.level && f1 == o.f1 && f2 == o.f2 && f3 == o.f3; }
};

const char* kind_of(Engine& e, const Mark& before, int viewXBefore)
{
    const Mark after(e);
    static bool firstMenu = true;
    if (before.same_step(after))
    {
        const bool first = firstMenu;
        firstMenu = false;
        if (first)
            return "first menu frame";
        return before.loading ? "menu, loading" : "menu";
    }
    if (before.level == 3)
        return "level 3";
    const int f = before.level == 1 ? before.f1 : before.f2;
    if (f < 500)
        return "title";
    if (f < 1900)
        return after.aircraft > before.aircraft ? "helicopter arrival" : "battle";
    if (after.aircraft > before.aircraft)
        return "bomber wave";
    if (e.tufek.is_hit())
        return "game over";
    if (e.back02Alpha < 255.0f)
        return "fade";
    if (e.panning || e.viewRect.x != viewXBefore)
        return "pan";
    if (!after.sent)
        return "warning";
    return "bombers in flight";
}

// One pass of the frame loop on the hand-turned clock; a drawn frame is
// counted under its kind, a skipped pass is forgotten. True when it drew.
bool pass(Engine& engine, std::map<std::string, int>& frames)
{
    const Mark before(engine);
    const int viewX = engine.viewRect.x;
    fixed_clock::advance(1);
    CALLGRIND_TOGGLE_COLLECT;
    const bool drew = engine.frame_pass();
    CALLGRIND_TOGGLE_COLLECT;
    if (!drew)
    {
        CALLGRIND_ZERO_STATS;
        return false;
    }
    const char* kind = kind_of(engine, before, viewX);
    CALLGRIND_DUMP_STATS_AT(kind);
    ++frames[kind];
    if (std::string(kind) == "bomber wave")
        printf("bombers sent at once: %d\n", static_cast<int>(engine.airEnemies.size() - before.aircraft));
    return true;
}

// The cap lets a frame through 16 or 17 ms after the last one: after a drawn
// frame the clock turns 15 ms at once, then a millisecond a pass, so that
// callgrind runs through two or three passes a frame rather than seventeen.
void draw_frames(Engine& engine, std::map<std::string, int>& frames, int n)
{
    for (int i = 0; i < n && !engine.quit;)
        if (pass(engine, frames))
        {
            fixed_clock::advance(15);
            ++i;
        }
}

void bare_frames(SDL_Surface* screen)
{
    SDL_Surface* a = SDL_CreateRGBSurface(0, screen->w, screen->h, 16, 0, 0, 0, 0);
    SDL_Surface* b = SDL_CreateRGBSurface(0, screen->w, screen->h, 16, 0, 0, 0, 0);
    SDL_FillRect(a, NULL, SDL_MapRGB(a->format, 40, 90, 160));
    SDL_FillRect(b, NULL, SDL_MapRGB(b->format, 200, 120, 30));
    for (int i = 0; i < 21; ++i)
    {
        CALLGRIND_TOGGLE_COLLECT;
        SDL_FillRect(screen, &screen->clip_rect, 0);
        Velmor::draw_surface(0, 0, a, screen);
        Velmor::draw_surface(0, 0, b, screen);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT("bare frame");
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

int play()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fixed_clock::start();
    if (!Velmor::init("Skarvo", 320, 240, 16, 60, 0))
        return 1;
    bare_frames(Velmor::getScreen());
    std::map<std::string, int> frames;
    {
        CALLGRIND_TOGGLE_COLLECT;
        Engine engine(Velmor::getScreen());
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT("start-up");

        // The menu, then SELECT.
        draw_frames(engine, frames, 120);
        push_key(SDLK_RETURN, true);
        draw_frames(engine, frames, 1);
        push_key(SDLK_RETURN, false);

        // The first round, with the gunner at work, until level 3 is over
        // and the round starts again.
        Gunner gunner(engine);
        for (int n = 0; !(engine.level == 1 && engine.level1Frame == 0 && n > 0) && !engine.quit; ++n)
        {
            gunner.play_frame();
            draw_frames(engine, frames, 1);
        }
        gunner.let_go();
        if (engine.tufek.is_hit())
            fprintf(stderr, "the gun was lost in the first round\n");

        // The second round: no shot fired, so every man lands, the wave is
        // as large as it gets and its bombs destroy the gun. The game-over
        // screen is played until the game leaves for the menu by itself.
        int overFrames = 0;
        while (!engine.quit && engine.level == 1 && overFrames < 600)
        {
            draw_frames(engine, frames, 1);
            if (!engine.tufek.is_hit())
                continue;
            ++overFrames;
            if (engine.gameState == Engine::MENU)
                break;
        }
        if (!engine.tufek.is_hit())
            fprintf(stderr, "the gun was not lost in the second round\n");
    }
    Velmor::velmor_quit();
    for (std::map<std::string, int>::iterator it = frames.begin(); it != frames.end(); ++it)
        printf("%-20s %6d frames\n", it->first.c_str(), it->second);
    return 0;
}

// Runs this program with `args` in front of it (valgrind, or nothing);
// returns its exit status and, in `maxrss_kib`, its peak resident memory.
int run_child(const std::vector<std::string>& args, long& maxrss_kib)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        std::vector<char*> argv;
        for (size_t i = 0; i < args.size(); ++i)
            argv.push_back(const_cast<char*>(args[i].c_str()));
        argv.push_back(NULL);
        if (freopen("/dev/null", "w", stdout) == NULL)
            _exit(127);
        execvp(argv[0], &argv[0]);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    std::memset(&usage, 0, sizeof usage);
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return -1;
    maxrss_kib = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Counted
{
    double instructions;
    int order;
    std::string kind;
    bool operator<(const Counted& o) const { return instructions > o.instructions; }
};

// Every dump of a combined callgrind file: its name and its instructions;
// in `all`, every dump in the order of the run.
std::map<std::string, std::vector<double> > read_counts(const std::string& path, std::vector<Counted>& all)
{
    std::map<std::string, std::vector<double> > counts;
    std::ifstream in(path.c_str());
    std::string line, name;
    const std::string trigger = "desc: Trigger: Client Request: ";
    while (std::getline(in, line))
    {
        if (line.compare(0, trigger.size(), trigger) == 0)
            name = line.substr(trigger.size());
        else if (line.compare(0, 8, "totals: ") == 0 && !name.empty())
        {
            counts[name].push_back(atof(line.c_str() + 8));
            Counted c = { atof(line.c_str() + 8), static_cast<int>(all.size()), name };
            all.push_back(c);
            name.clear();
        }
    }
    return counts;
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

std::string millions(double n)
{
    char text[32];
    snprintf(text, sizeof text, "%.2f M", n / 1e6);
    return text;
}

std::string times(double n, double bare)
{
    char text[32];
    snprintf(text, sizeof text, "%.2f ×", n / bare);
    return text;
}

const char* mark(bool met)
{
    return met ? "met" : "**missed**";
}

int report(const char* self, const char* out)
{
    long rss = 0, ignored = 0;
    if (run_child(std::vector<std::string>{ self, "play" }, rss) != 0)
    {
        fprintf(stderr, "the round did not play through\n");
        return 1;
    }
    char tmpl[] = "/tmp/skarvo_bench_XXXXXX";
    const int fd = mkstemp(tmpl);
    if (fd < 0)
        return 1;
    close(fd);
    const std::string counted = tmpl;
    const std::vector<std::string> grind = { "valgrind", "-q", "--tool=callgrind", "--collect-atstart=no",
                                             "--combine-dumps=yes", "--callgrind-out-file=" + counted, self,
                                             "play" };
    fprintf(stderr, "counting a whole round under callgrind (a few minutes) ...\n");
    if (run_child(grind, ignored) != 0)
    {
        fprintf(stderr, "valgrind --tool=callgrind failed\n");
        return 1;
    }
    std::vector<Counted> all;
    std::map<std::string, std::vector<double> > counts = read_counts(counted, all);
    remove(counted.c_str());
    if (counts["bare frame"].empty() || counts["start-up"].empty())
    {
        fprintf(stderr, "callgrind's counts are missing\n");
        return 1;
    }

    const double bare = quantile(counts["bare frame"], 0.5);
    std::vector<double> game;
    double worst = 0;
    std::string worstKind;
    std::ostringstream table;
    table << "| Frames | How many | Median | 95th percentile | Maximum | Median / bare | Maximum / bare |\n"
          << "|---|---:|---:|---:|---:|---:|---:|\n";
    for (int k = 0; k < KIND_COUNT; ++k)
    {
        const std::vector<double>& v = counts[KINDS[k]];
        if (v.empty())
            continue;
        const bool frame = k >= 2;
        if (frame && std::string(KINDS[k]).compare(0, 4, "menu") != 0 && std::string(KINDS[k]) != "first menu frame")
            game.insert(game.end(), v.begin(), v.end());
        if (frame && v.size() > 0 && quantile(v, 1.0) > worst)
        {
            worst = quantile(v, 1.0);
            worstKind = KINDS[k];
        }
        table << "| " << KINDS[k] << " | " << v.size() << " | " << millions(quantile(v, 0.5)) << " | "
              << millions(quantile(v, 0.95)) << " | " << millions(quantile(v, 1.0)) << " | "
              << times(quantile(v, 0.5), bare) << " | " << times(quantile(v, 1.0), bare) << " |\n";
    }
    const double startup = counts["start-up"][0];
    const double gameMedian = quantile(game, 0.5);
    const double rssMib = static_cast<double>(rss) / 1024.0;
    char line[256];
    std::ostringstream targets;
    targets << "| Target | Counted | |\n|---|---:|---|\n";
    snprintf(line, sizeof line, "| no frame above 2 × the bare frame (%s) | %s (%s, %s) | %s |\n",
             millions(2 * bare).c_str(), millions(worst).c_str(), worstKind.c_str(), times(worst, bare).c_str(),
             mark(worst <= 2 * bare));
    targets << line;
    snprintf(line, sizeof line, "| median game frame within 1.1 × the bare frame | %s (%s) | %s |\n",
             millions(gameMedian).c_str(), times(gameMedian, bare).c_str(), mark(gameMedian <= 1.1 * bare));
    targets << line;
    const double firstMenu = counts["first menu frame"].empty() ? 0 : counts["first menu frame"][0];
    snprintf(line, sizeof line, "| start-up to the first menu frame at most 15 M instructions | %s + %s | %s |\n",
             millions(startup).c_str(), millions(firstMenu).c_str(), mark(startup + firstMenu <= 15e6));
    targets << line;
    snprintf(line, sizeof line, "| peak resident memory of a round under 32 MiB | %.1f MiB | %s |\n", rssMib,
             mark(rssMib < 32.0));
    targets << line;

    std::ostringstream section;
    section << "Counted by `./build/skarvo_bench docs/performance.md` (callgrind, x86-64 instructions of a "
               "RelWithDebInfo build; "
            << game.size() << " game frames of a whole round, every frame on its own). Start-up is the "
               "engine's construction; *menu, loading* are the menu frames that load a slice of what the "
               "menu does not show.\n\n"
            << table.str() << "\n" << targets.str();
    printf("%s", section.str().c_str());
    // The costliest frames, by their place in the run, for a closer look.
    std::sort(all.begin(), all.end());
    printf("\nThe costliest frames (counted in this order: bare frames, start-up, frames):\n");
    for (size_t i = 0, shown = 0; i < all.size() && shown < 10; ++i)
        if (all[i].kind != "start-up" && all[i].kind != "bare frame")
        {
            printf("  #%d %s: %s\n", all[i].order, all[i].kind.c_str(), millions(all[i].instructions).c_str());
            ++shown;
        }

    if (out != NULL)
    {
        // The counted part of the file lies between two markers; the rest
        // of the file is left as it is.
        const std::string begin = "<!-- counted: begin -->\n", end = "<!-- counted: end -->\n";
        std::string doc;
        {
            std::ifstream in(out);
            std::stringstream all;
            all << in.rdbuf();
            doc = all.str();
        }
        const size_t b = doc.find(begin), e = doc.find(end);
        if (b == std::string::npos || e == std::string::npos || e < b)
            doc += "\n" + begin + section.str() + end;
        else
            doc = doc.substr(0, b + begin.size()) + section.str() + doc.substr(e);
        std::ofstream write(out);
        write << doc;
        if (!write)
        {
            fprintf(stderr, "cannot write %s\n", out);
            return 1;
        }
    }
    return 0;
}
}

int main(int argc, char** argv)
{
    // What the games played here leave behind is not the player's.
    ScratchHome home;
    if (argc > 1 && std::string(argv[1]) == "play")
        return play();
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 1;
    self[n] = '\0';
    return report(self, argc > 1 ? argv[1] : NULL);
}
