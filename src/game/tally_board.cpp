#include "tally_board.h"

#include <cstdio>

#include "tally.h"

const int TallyBoard::TOP;
const int TallyBoard::LINE_STEP;

namespace
{
// "LEVEL 2   MEN 14   HELICOPTERS 3   BOMBERS 1", after its heading.
void describe(char* text, size_t size, const char* heading, const Tally& t)
{
    snprintf(text, size, "%sLEVEL %d   MEN %d   HELICOPTERS %d   BOMBERS %d", heading, t.level(), t.men(),
             t.helicopters(), t.bombers());
}
}

TallyBoard::TallyBoard(TTF_Font* font_, SDL_Color colour_) : font(font_), colour(colour_)
{
    for (int i = 0; i < LINES; ++i)
        lines[i] = NULL;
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

void TallyBoard::show(const Tally& game, const Tally& best, bool newBest)
{
    clear();
    char text[LINES][128];
    snprintf(text[0], sizeof text[0], "THIS GAME");
    describe(text[1], sizeof text[1], "", game);
    if (newBest)
    {
        snprintf(text[2], sizeof text[2], "YOUR BEST GAME SO FAR!");
        text[3][0] = '\0';
    }
    else
    {
        snprintf(text[2], sizeof text[2], "BEST GAME");
        describe(text[3], sizeof text[3], "", best);
    }
    for (int i = 0; i < LINES; ++i)
        if (text[i][0] != '\0')
            lines[i] = TTF_RenderText_Solid(font, text[i], colour);
}

void TallyBoard::draw(SDL_Surface* screen)
{
    for (int i = 0; i < LINES; ++i)
        if (lines[i] != NULL)
            Velmor::draw_surface((screen->w - lines[i]->w) / 2, TOP + i * LINE_STEP, lines[i], screen);
}
