// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef BEST_GAME_H
#define BEST_GAME_H

#include "tally.h"

// The best game so far (Tally::better_than), kept between runs in the
// game's data folder. A game over is weighed against the best game as the
// file holds it then (another copy of the game may have kept a better one
// since this one started), and kept only when it is better.
class BestGame
{
public:
    BestGame();

    // The file it is kept in ("best" unless told); before load.
    void keep_in(const char* file);

    // The kept best game, if there is one to trust.
    void load();
    // A game over: true when it is the best so far, which is then kept;
    // otherwise best() is the better one kept.
    bool offer(const Tally& game);

    bool known() const;
    const Tally& best() const;

private:
    bool offer_in_memory(const Tally& game);

    Tally bestTally;
    bool any;
    // The file is there but cannot be read: left alone for the run, and
    // only this run's games are weighed.
    bool fileLeftAlone;
    const char* fileName;
};

#endif
