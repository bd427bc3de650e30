// Plays the real engine for a long time, headless and as fast as it goes,
// the same way on every run: a fixed clock turned by hand, a fixed seed,
// and a player made of code who presses the real keys.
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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "bulletBomber.h"
#include "engine.h"
#include "fixed_clock.h"
#include "key_event.h"
#include "parachuter.h"
#include "velmor.h"
#include "scratch_home.h"

namespace
{
// Where the barrel turns, and the row the aim cross runs along.
const double PIVOT_X = 158;
const double PIVOT_Y = 220;
const double AIM_ROW = 93;
const double SHELL_SPEED = 4;
const double BARREL = 30;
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

bool empty(const SDL_Rect& r)
{
    return r.w == 0 && r.h == 0;
}


// A key the player holds or lets go; events only when that changes.
class Key
{
public:
    explicit Key(SDLKey sym) : sym_(sym), down_(false) {}
    void hold(bool down)
    {
        if (down != down_)
            push_key(sym_, down);
        down_ = down;
    }
    void tap()
    {
        hold(false);
        push_key(sym_, true);
        push_key(sym_, false);
    }

private:
    SDLKey sym_;
    bool down_;
};

// Something to shoot at, and how much it matters: lower goes first (a
// bomber with its bomb, a bomb, a man, a helicopter, a bomber that has let
// its bomb go).
struct Target
{
    int rank;
    double x, y;   // its middle now
    double vx, vy; // pixels a frame, from the last frame
};

class Player
{
public:
    explicit Player(Engine& engine)
        : engine_(engine), left_(SDLK_LEFT), right_(SDLK_RIGHT), fire_(SDLK_SPACE), select_(SDLK_RETURN),
          start_(SDLK_ESCAPE), defending_(true)
    {
    }

    // Whether the player still shoots at what comes.
    void defend(bool yes) { defending_ = yes; }

    void let_go()
    {
        left_.hold(false);
        right_.hold(false);
        fire_.hold(false);
    }

    void select() { select_.tap(); }
    void start() { start_.tap(); }

    // One look at the sky after a drawn game frame, and the keys to match.
    void play_frame()
    {
        std::vector<Target> targets;
        look(targets);
        if (!defending_ || targets.empty())
        {
            let_go();
            return;
        }
        // Of the most urgent kind, the one lowest in the sky, before it gets
        // out of the barrel's reach; what it cannot reach is left alone.
        const int aimX = engine_.aimX;
        const Target* best = NULL;
        double bestAim = 0;
        for (size_t i = 0; i < targets.size(); ++i)
        {
            const Target& t = targets[i];
            const double aim = aim_for(t);
            if (aim < Tufek::AIM_MIN || aim > Tufek::AIM_MAX)
                continue;
            bool better = best == NULL || t.rank < best->rank;
            if (best != NULL && t.rank == best->rank)
                better = t.y > best->y;
            if (better)
            {
                best = &t;
                bestAim = aim;
            }
        }
        if (best == NULL)
        {
            let_go();
            return;
        }
        const double aim = bestAim;
        left_.hold(aim < aimX - 3);
        right_.hold(aim > aimX + 3);
        // Fire when the aim is on the chosen mark, or on any other.
        bool onMark = std::fabs(aim - aimX) <= 8;
        for (size_t i = 0; i < targets.size() && !onMark; ++i)
            onMark = std::fabs(aim_for(targets[i]) - aimX) <= 4;
        fire_.hold(onMark);
    }

private:
    // The aim point on the cross's row that sends a shell to meet the target:
    // the shell leaves the muzzle, BARREL pixels out from the pivot, and flies
    // SHELL_SPEED a frame; the target keeps its speed. The first time t at
    // which |D + V t| = BARREL + SHELL_SPEED t gives the meeting point.
    static double aim_for(const Target& t)
    {
        const double dx = t.x - PIVOT_X, dy = t.y - PIVOT_Y;
        const double a = t.vx * t.vx + t.vy * t.vy - SHELL_SPEED * SHELL_SPEED;
        const double b = 2 * (dx * t.vx + dy * t.vy - SHELL_SPEED * BARREL);
        const double c = dx * dx + dy * dy - BARREL * BARREL;
        double when = 0;
        if (std::fabs(a) < 1e-9)
            when = b < 0 ? -c / b : 0;
        else
        {
            const double disc = b * b - 4 * a * c;
            if (disc >= 0)
            {
                const double r1 = (-b - std::sqrt(disc)) / (2 * a), r2 = (-b + std::sqrt(disc)) / (2 * a);
                when = r1 > 0 && (r1 < r2 || r2 <= 0) ? r1 : (r2 > 0 ? r2 : 0);
            }
        }
        const double x = t.x + t.vx * when;
        double y = t.y + t.vy * when;
        if (y > PIVOT_Y - 20)
            y = PIVOT_Y - 20;
        return PIVOT_X + (x - PIVOT_X) * (PIVOT_Y - AIM_ROW) / (PIVOT_Y - y);
    }

    void add(std::vector<Target>& out, const void* key, int rank, const SDL_Rect& r)
    {
        if (empty(r))
            return;
        Target t;
        t.rank = rank;
        t.x = r.x + r.w / 2.0;
        t.y = r.y + r.h / 2.0;
        t.vx = t.vy = 0;
        std::map<const void*, std::pair<double, double> >::const_iterator last = last_.find(key);
        if (last != last_.end())
        {
            t.vx = t.x - last->second.first;
            t.vy = t.y - last->second.second;
        }
        seen_[key] = std::make_pair(t.x, t.y);
        if (t.y < PIVOT_Y - 10 && t.x >= 0 && t.x < 320)
            out.push_back(t);
    }

    void look(std::vector<Target>& out)
    {
        seen_.clear();
        for (size_t a = 0; a < engine_.airEnemies.size(); ++a)
        {
            AirEnemy* aircraft = engine_.airEnemies[a];
            BulletBomber* bomb = aircraft->getBomberBullet();
            if (bomb != NULL)
            {
                // A bomber is best shot before it lets its bomb go.
                if (bomb->is_set())
                    add(out, bomb, 1, bomb->getRect());
                add(out, aircraft, bomb->is_set() ? 4 : 0, aircraft->getRect());
            }
            else
            {
                add(out, aircraft, 3, aircraft->getRect());
            }
            for (int j = 0; j < aircraft->getParachuterCount(); ++j)
            {
                Parachuter& man = aircraft->getParachuters()[j];
                if (man.is_set() && !man.is_ground())
                {
                    // The canopy is the bigger mark, and as deadly.
                    const SDL_Rect canopy = man.get_parachute_rect();
                    add(out, &man, 2, empty(canopy) ? man.get_man_rect() : canopy);
                }
            }
        }
        last_.swap(seen_);
    }

    Engine& engine_;
    Key left_, right_, fire_, select_, start_;
    bool defending_;
    std::map<const void*, std::pair<double, double> > last_, seen_;
};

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
    Player player(engine);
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
        if (lastState == 1 && engine.gameState == 0 && !engine.tufek.is_hit())
            ++trips;
        lastState = engine.gameState;

        if (engine.gameState == 0)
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
