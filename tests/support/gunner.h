// A player made of code who presses the real keys, for the tools that play
// the game by themselves (the soak, the frame benchmark): he aims at what
// comes (bombers before they drop, bombs, men, helicopters), leading each
// by its speed, and fires when the aim is on a mark.
#ifndef GUNNER_H
#define GUNNER_H

#include <map>
#include <utility>
#include <vector>

#include "engine.h"
#include "key_event.h"

class Gunner
{
public:
    explicit Gunner(Engine& engine);

    // Whether he still shoots at what comes.
    void defend(bool yes) { defending_ = yes; }
    // Lets go of the arrows and the fire key.
    void let_go();
    void select() { select_.tap(); }
    void start() { start_.tap(); }
    // One look at the sky after a drawn game frame, and the keys to match.
    void play_frame();

private:
    // Something to shoot at, and how much it matters: lower goes first (a
    // bomber with its bomb, a bomb, a man, a helicopter, a bomber that has
    // let its bomb go).
    struct Target
    {
        int rank;
        double x, y;   // its middle now
        double vx, vy; // pixels a frame, from the last frame
    };

    static double aim_for(const Target& t);
    void add(std::vector<Target>& out, const void* key, int rank, const SDL_Rect& r);
    void look(std::vector<Target>& out);

    Engine& engine_;
    HeldKey left_, right_, fire_, select_, start_;
    bool defending_;
    std::map<const void*, std::pair<double, double> > last_, seen_;
};

#endif
