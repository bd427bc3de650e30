// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include <cstring>

#include "difficulty.h"

#include "velmor.h"

namespace
{
const char* const CHOICE_FILE = "difficulty";
const char* const CHOICE_KIND = "difficulty";
const int CHOICE_VERSION = 1;
}

// The gentle setting sends a bomber for every four men landed, not two, and
// its gun stands five bombs, not three; the rest is as the classic game.
Difficulty Difficulty::of(Setting setting)
{
    if (setting == GENTLE)
        return Difficulty(GENTLE, 4, 5, 4);
    return Difficulty(CLASSIC, 2, 3, 4);
}

// Each number is raised to at least 1; wave_size divides by menPerBomber_, which must not be zero.
Difficulty::Difficulty(Setting setting, int menPerBomber, int lives, int bombStep)
    : setting_(setting), menPerBomber_(menPerBomber > 0 ? menPerBomber : 1), lives_(lives > 0 ? lives : 1),
      bombStep_(bombStep > 0 ? bombStep : 1)
{
}

int Difficulty::wave_size(int landed) const
{
    // One bomber comes even with nobody landed. With 5 men landed, classic sends 5 / 2 + 1 = 3 and
    // gentle 5 / 4 + 1 = 2.
    return (landed > 0 ? landed : 0) / menPerBomber_ + 1;
}

const char* Difficulty::name_of(Setting setting)
{
    return setting == GENTLE ? "gentle" : "classic";
}

const char* Difficulty::label_of(Setting setting)
{
    return setting == GENTLE ? "GENTLE" : "CLASSIC";
}

bool Difficulty::from_name(const char* name, Setting& setting)
{
    if (name == NULL)
        return false;
    // Matches the lower-case names of name_of exactly, so a label such as "GENTLE" is refused. On
    // failure the caller's setting is left untouched.
    for (int s = 0; s < SETTING_COUNT; ++s)
    {
        if (std::strcmp(name, name_of(static_cast<Setting>(s))) == 0)
        {
            setting = static_cast<Setting>(s);
            return true;
        }
    }
    return false;
}

const char* Difficulty::best_file_of(Setting setting)
{
    // Each setting has its own file, so gentle games are never weighed against classic ones.
    // "best" is also the file BestGame uses by default.
    return setting == GENTLE ? "best-gentle" : "best";
}

Difficulty::Setting Difficulty::kept_choice()
{
    // GENTLE is the choice until one is kept, and whenever the record can't be had.
    KeptNumber choice = { "setting", 0, SETTING_COUNT - 1, GENTLE };
    if (Velmor::load_kept(KeptFolder::CONFIG, CHOICE_FILE, CHOICE_KIND, CHOICE_VERSION, &choice, 1) != KeptRecord::FOUND)
        return GENTLE;
    return static_cast<Setting>(choice.value);
}

void Difficulty::keep_choice(Setting setting)
{
    // The setting is kept as its enum number, so reordering the enum would change what existing
    // files mean. Name and range must agree with kept_choice.
    const KeptNumber choice = { "setting", 0, SETTING_COUNT - 1, setting };
    Velmor::save_kept(KeptFolder::CONFIG, CHOICE_FILE, CHOICE_KIND, CHOICE_VERSION, &choice, 1);
}
