// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef TALLY_BOARD_H
#define TALLY_BOARD_H

#include "velmor.h"

class Tally;

// How the game went, shown under " Game   Over ": this game's tally with
// the setting it was played at, then the best game so far at that setting
// (or word that this was it). Each line is rendered
// once per game over, one a frame from the game over's third frame, and
// drawn every frame after.
class TallyBoard
{
public:
    TallyBoard(TTF_Font* font, SDL_Color colour);
    ~TallyBoard();

    // `setting` names the setting played (none when NULL).
    void show(const Tally& game, const Tally& best, bool newBest, const char* setting = NULL);
    void draw(SDL_Surface* screen);

    // The first line's row; each line LINE_STEP below the last.
    static const int TOP = 140;
    static const int LINE_STEP = 16;
    enum { LINES = 4 };

private:
    TallyBoard(const TallyBoard&);
    TallyBoard& operator=(const TallyBoard&);

    void clear();

    TTF_Font* font;
    SDL_Color colour;
    char texts[LINES][96];
    SDL_Surface* lines[LINES];
    // Lines rendered so far (below 0: frames still to wait).
    int rendered;
};

#endif
