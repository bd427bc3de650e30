// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// A player made of code who presses the real keys, for the tools that play
// the game by themselves (the soak, the frame benchmark): he aims at what
// comes (bombers before they drop, bombs, men, helicopters), leading each
// by its speed, and fires when the aim is on a mark.
//
// Told to play as a person (play_as), he sees the sky as it was some
// milliseconds ago, misjudges where to aim by a few pixels, and moves the
// cross with taps and holds of a finger's timing; by default he sees the
// sky as it is, aims true and holds an arrow for as long as the cross is off.
#ifndef GUNNER_H
#define GUNNER_H

#include <deque>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "engine.h"
#include "key_event.h"

class Gunner
{
public:
    explicit Gunner(Engine& engine);

    // A person at the keys.
    struct Person
    {
        // He acts on the sky as it was this many milliseconds ago.
        int delayMs = 0;
        // The spread (standard deviation, pixels) of where he puts the
        // cross against where it should go; drawn anew for each new mark.
        double aimError = 0;
        // He moves what he saw on by its speed over his delay.
        bool predicts = false;
        // A tap is held this long (milliseconds, evenly spread).
        int tapMinMs = 70, tapMaxMs = 145;
        // The least time between letting an arrow go and pressing again.
        int gapMinMs = 60, gapMaxMs = 110;
        // Steps away at most for which he taps rather than holds.
        int tapSteps = 2;
        // For his misjudgements and timings.
        unsigned seed = 1;
    };
    void play_as(const Person& person);
    // Between frames: a person lets a tap go on its millisecond.
    void keep_time();
    // When he will next let a tap go; false when no tap is down.
    bool tap_ends(Uint32& at) const;
    // His taps so far, and those of them that moved the cross more than
    // one step (the game took them for holds), counted as he presses again.
    int taps() const { return taps_; }
    int taps_taken_as_holds() const { return tapsAsHolds_; }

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
        const void* key;
        double x, y;   // its middle now
        double vx, vy; // pixels a frame, from the last frame
    };

    static double aim_for(const Target& t);
    // Of the most urgent kind, the one lowest in the sky that the barrel can
    // reach, and where to aim for it; none (NULL) where nothing is in reach.
    static void pick(const std::vector<Target>& seen, const Target*& best, double& aim);
    void add(std::vector<Target>& out, const void* key, int rank, const SDL_Rect& r);
    void look(std::vector<Target>& out);
    // As play_frame, for a person.
    void play_frame_as_person();
    // The mark he would aim at among `seen` and where on the row, with his
    // error; false if none is in reach.
    bool choose(const std::vector<Target>& seen, const Target*& best, double& aim);
    void press(int direction, Uint32 now, Uint32 tapMs);
    void let_arrow_go(Uint32 now);

    Engine& engine_;
    HeldKey left_, right_, fire_, select_, start_;
    bool defending_;
    std::map<const void*, std::pair<double, double> > last_, seen_;

    // The person's way, when he plays as one.
    struct Sight
    {
        Uint32 at;
        std::vector<Target> targets;
    };
    bool person_ = false;
    Person how_;
    std::mt19937 chance_;
    std::deque<Sight> sights_;
    const void* mark_ = nullptr;
    double markError_ = 0;
    int pressing_ = 0;       // the arrow held: -1, +1 or 0
    bool tapping_ = false;   // and whether as a tap
    Uint32 releaseAt_ = 0;   // a tap's end
    Uint32 pressAgainAt_ = 0;
    // The cross where his last tap began, while it is still to be judged.
    bool tapToJudge_ = false;
    int tapFromX_ = 0;
    int taps_ = 0, tapsAsHolds_ = 0;
};

#endif
