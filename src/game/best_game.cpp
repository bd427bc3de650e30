#include "best_game.h"

#include "velmor.h"

namespace
{
const char* const FILE_NAME = "best";
const char* const KIND = "best";
const int VERSION = 1;
enum
{
    LEVEL,
    MEN,
    HELICOPTERS,
    BOMBERS,
    COUNT
};

void fill(KeptNumber* numbers, const Tally& t)
{
    const KeptNumber all[COUNT] = {
        { "level", 1, Tally::MOST, t.level() },
        { "men", 0, Tally::MOST, t.men() },
        { "helicopters", 0, Tally::MOST, t.helicopters() },
        { "bombers", 0, Tally::MOST, t.bombers() },
    };
    for (int i = 0; i < COUNT; ++i)
        numbers[i] = all[i];
}
}

BestGame::BestGame() : bestTally(), any(false), fileName(FILE_NAME)
{
}

void BestGame::keep_in(const char* file)
{
    fileName = file;
}

void BestGame::load()
{
    KeptNumber numbers[COUNT];
    fill(numbers, Tally());
    if (!Velmor::load_kept(KeptFolder::DATA, fileName, KIND, VERSION, numbers, COUNT))
        return;
    bestTally.set(numbers[LEVEL].value, numbers[MEN].value, numbers[HELICOPTERS].value, numbers[BOMBERS].value);
    any = true;
}

bool BestGame::offer(const Tally& game)
{
    if (any && !game.better_than(bestTally))
        return false;
    bestTally = game;
    any = true;
    KeptNumber numbers[COUNT];
    fill(numbers, bestTally);
    Velmor::save_kept(KeptFolder::DATA, fileName, KIND, VERSION, numbers, COUNT);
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
