// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "best_game.h"

#include "velmor.h"

namespace
{
const char* const FILE_NAME = "best";
const char* const KIND = "best";
const int VERSION = 1;
enum
{
    // The order here is the order of the rows in fill, as tally_of picks its numbers by these
    // indexes; a new number needs its place in both.
    LEVEL,
    MEN,
    HELICOPTERS,
    BOMBERS,
    COUNT
};

void fill(KeptNumber* numbers, const Tally& t)
{
    // Names and ranges go in with the values, so even an array that is about to be read into is
    // filled first, from an empty Tally.
    const KeptNumber all[COUNT] = {
        { "level", 1, Tally::MOST, t.level() },
        { "men", 0, Tally::MOST, t.men() },
        { "helicopters", 0, Tally::MOST, t.helicopters() },
        { "bombers", 0, Tally::MOST, t.bombers() },
    };
    for (int i = 0; i < COUNT; ++i)
        numbers[i] = all[i];
}

Tally tally_of(const KeptNumber* numbers)
{
    Tally t;
    t.set(numbers[LEVEL].value, numbers[MEN].value, numbers[HELICOPTERS].value, numbers[BOMBERS].value);
    return t;
}

class BetterGame : public KeptRival
{
public:
    bool better(const KeptNumber* offered, const KeptNumber* kept) const
    {
        return tally_of(offered).better_than(tally_of(kept));
    }
};
}

BestGame::BestGame() : bestTally(), any(false), fileLeftAlone(false), fileName(FILE_NAME)
{
}

void BestGame::keep_in(const char* file)
{
    // Only the pointer is kept, so the string must outlive this object.
    fileName = file;
}

void BestGame::load()
{
    KeptNumber numbers[COUNT];
    fill(numbers, Tally());
    const KeptRecord::Found found = Velmor::load_kept(KeptFolder::DATA, fileName, KIND, VERSION, numbers, COUNT);
    fileLeftAlone = found == KeptRecord::UNREADABLE;
    // Without a record, bestTally and any stay as they were.
    if (found != KeptRecord::FOUND)
        return;
    bestTally = tally_of(numbers);
    any = true;
}

bool BestGame::offer(const Tally& game)
{
    if (fileLeftAlone)
        return offer_in_memory(game);
    KeptNumber offered[COUNT];
    KeptNumber kept[COUNT];
    fill(offered, game);
    fill(kept, Tally());
    const BetterGame rival;
    switch (Velmor::offer_kept(KeptFolder::DATA, fileName, KIND, VERSION, offered, kept, COUNT, rival))
    {
    case KeptRecord::OFFERED_KEPT:
        bestTally = game;
        any = true;
        return true;
    case KeptRecord::KEPT_STANDS:
        // The kept game may come from another copy of the game, so it replaces what this run knew.
        bestTally = tally_of(kept);
        any = true;
        return false;
    case KeptRecord::OFFER_UNREADABLE:
        // From here on offer goes straight to memory and leaves the file alone. NOT_WEIGHED sets
        // no such flag, so the next game over tries the file again.
        fileLeftAlone = true;
        break;
    case KeptRecord::NOT_WEIGHED:
        break;
    }
    return offer_in_memory(game);
}

// Nothing kept to weigh the game against: the best of what this run knows.
bool BestGame::offer_in_memory(const Tally& game)
{
    // The first game is taken whatever its numbers; after that a game that is merely as good
    // changes nothing.
    if (any && !game.better_than(bestTally))
        return false;
    bestTally = game;
    any = true;
    return true;
}

bool BestGame::known() const
{
    return any;
}

const Tally& BestGame::best() const
{
    return bestTally;
}
