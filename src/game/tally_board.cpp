// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "tally_board.h"

#include <cstdio>

#include "tally.h"

const int TallyBoard::TOP;
const int TallyBoard::LINE_STEP;

namespace
{
// "LEVEL 2   MEN 14   HELICOPTERS 3   BOMBERS 1".
void describe(char* text, size_t size, const Tally& t)
{
    snprintf(text, size, "LEVEL %d   MEN %d   HELICOPTERS %d   BOMBERS %d", t.level(), t.men(), t.helicopters(),
             t.bombers());
}
}

TallyBoard::TallyBoard(TTF_Font* font_, SDL_Color colour_) : font(font_), colour(colour_), rendered(LINES)
{
    for (int i = 0; i < LINES; ++i)
    {
        lines[i] = NULL;
        texts[i][0] = '\0';
    }
    // The font keeps each glyph it has drawn: every one the board uses is
    // drawn once now, so that a game over's frames only put them together.
    SDL_Surface* glyphs = TTF_RenderText_Solid(font, "THIS GAME LEVEL MEN HELICOPTERS BOMBERS YOUR BEST SO FAR! 0123456789 (GENTLE CLASSIC)",
                                               colour);
    if (glyphs != NULL)
        SDL_FreeSurface(glyphs);
}

TallyBoard::~TallyBoard()
{
    clear();
}

void TallyBoard::clear()
{
    for (int i = 0; i < LINES; ++i)
    {
        if (lines[i] != NULL)
            SDL_FreeSurface(lines[i]);
        lines[i] = NULL;
    }
}

void TallyBoard::show(const Tally& game, const Tally& best, bool newBest, const char* setting)
{
    clear();
    if (setting != NULL)
        snprintf(texts[0], sizeof texts[0], "THIS GAME   (%s)", setting);
    else
        snprintf(texts[0], sizeof texts[0], "THIS GAME");
    describe(texts[1], sizeof texts[1], game);
    if (newBest)
    {
        snprintf(texts[2], sizeof texts[2], "YOUR BEST GAME SO FAR!");
        texts[3][0] = '\0';
    }
    else
    {
        snprintf(texts[2], sizeof texts[2], "BEST GAME");
        describe(texts[3], sizeof texts[3], best);
    }
    // From the frame after next: the next one shows the game-over text for
    // the first time, which costs a frame's share of its own.
    rendered = -1;
}

void TallyBoard::draw(SDL_Surface* screen)
{
    // One line rendered a frame, so that no frame of the game over does it all.
    if (rendered < 0)
        ++rendered;
    else if (rendered < LINES)
    {
        if (texts[rendered][0] != '\0')
            lines[rendered] = TTF_RenderText_Solid(font, texts[rendered], colour);
        ++rendered;
    }
    for (int i = 0; i < LINES; ++i)
        if (lines[i] != NULL)
            Velmor::draw_surface((screen->w - lines[i]->w) / 2, TOP + i * LINE_STEP, lines[i], screen);
}
