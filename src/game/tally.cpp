// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "tally.h"

// Keeps four counts and ranks one game against another. Changes go through kept_within, so the
// level stays from 1 to MOST and the others from 0 to MOST, and readers need no checks.
const int Tally::MOST;

namespace
{
int kept_within(int value, int least)
{
    // A level of 0 becomes 1; a count at 999999 that goes up by one comes back to 999999.
    if (value < least)
        return least;
    return value > Tally::MOST ? Tally::MOST : value;
}
}

Tally::Tally() : levelReached(1), menShot(0), helicoptersDown(0), bombersDown(0)
{
}

void Tally::clear()
{
    set(1, 0, 0, 0);
}

void Tally::man_shot()
{
    menShot = kept_within(menShot + 1, 0);
}

void Tally::helicopter_down()
{
    helicoptersDown = kept_within(helicoptersDown + 1, 0);
}

void Tally::bomber_down()
{
    bombersDown = kept_within(bombersDown + 1, 0);
}

void Tally::next_level()
{
    levelReached = kept_within(levelReached + 1, 1);
}

void Tally::set(int level_, int men_, int helicopters_, int bombers_)
{
    levelReached = kept_within(level_, 1);
    menShot = kept_within(men_, 0);
    helicoptersDown = kept_within(helicopters_, 0);
    bombersDown = kept_within(bombers_, 0);
}

int Tally::level() const
{
    return levelReached;
}

int Tally::men() const
{
    return menShot;
}

int Tally::helicopters() const
{
    return helicoptersDown;
}

int Tally::bombers() const
{
    return bombersDown;
}

int Tally::downed() const
{
    // At most three times MOST, 2999997, which fits an int.
    return menShot + helicoptersDown + bombersDown;
}

bool Tally::better_than(const Tally& other) const
{
    // Level 3 with nothing downed beats level 2 with 500.
    if (levelReached != other.levelReached)
        return levelReached > other.levelReached;
    return downed() > other.downed();
}
