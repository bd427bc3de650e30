// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef TALLY_H
#define TALLY_H

// How a game went: the men shot, the helicopters and bombers brought down,
// and the level reached, counted on through the rounds (the second round's
// first level is level 4).
class Tally
{
public:
    Tally();

    void clear();
    void man_shot();
    void helicopter_down();
    void bomber_down();
    void next_level();
    // A tally as kept; numbers below their start are taken as the start.
    void set(int level, int men, int helicopters, int bombers);

    int level() const;
    int men() const;
    int helicopters() const;
    int bombers() const;
    // Everything brought down: men, helicopters and bombers.
    int downed() const;

    // The better game of two: the one that reached the further level; at
    // the same level, the one that brought more down. A tie is no better.
    bool better_than(const Tally& other) const;

    // The most any count is kept at.
    static const int MOST = 999999;

private:
    int levelReached;
    int menShot;
    int helicoptersDown;
    int bombersDown;
};

#endif
