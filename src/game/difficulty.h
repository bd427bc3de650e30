// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef DIFFICULTY_H
#define DIFFICULTY_H

// How hard the game plays: the numbers a setting changes, in one place,
// read by the engine, the gun and the bombs. CLASSIC is the game as it was
// first made; GENTLE gives a newcomer a chance against the first wave.
class Difficulty
{
public:
    // In the order LEFT and RIGHT step through them on the menu; the
    // number kept for a choice is its place here.
    enum Setting
    {
        GENTLE,
        CLASSIC,
        SETTING_COUNT
    };

    // A setting's own numbers.
    static Difficulty of(Setting setting);
    // Any numbers, for the developers' tools to try.
    Difficulty(Setting setting, int menPerBomber, int lives, int bombStep);

    Setting setting() const { return setting_; }
    // The bombers of the level-1 wave for the men landed: one, and one
    // more for every menPerBomber of them.
    int wave_size(int landed) const;
    // The hits the gun takes before it is gone.
    int lives() const { return lives_; }
    // Pixels a bomb flies a frame.
    int bomb_step() const { return bombStep_; }
    int men_per_bomber() const { return menPerBomber_; }

    // The word that names a setting for the developers' tools ("gentle",
    // "classic"), and the word the menu and the board show ("GENTLE").
    static const char* name_of(Setting setting);
    static const char* label_of(Setting setting);
    // The setting a name stands for; false for any other text.
    static bool from_name(const char* name, Setting& setting);
    // The file a setting's best game is kept in: the classic's in the
    // file the best game was always kept in.
    static const char* best_file_of(Setting setting);

    // The setting last chosen on the menu, kept beside the settings; GENTLE
    // on a first start (or when the kept one cannot be trusted).
    static Setting kept_choice();
    static void keep_choice(Setting setting);

private:
    Setting setting_;
    int menPerBomber_;
    int lives_;
    int bombStep_;
};

#endif
