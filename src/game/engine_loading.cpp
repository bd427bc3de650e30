// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// What the engine loads while the menu plays: everything the menu itself
// does not show, a slice a menu frame, so that the menu comes up at once
// and no frame waits long. Each slice is a piece of work small enough to
// leave its frame well within the frame's time (tools/bench_frames.cpp
// counts them as frames of their own).
#include "engine.h"
#include "res_load.h"

#include <map>

#include "crossfade.h"
#include "landed_count.h"
#include "tally_board.h"

namespace
{
// What the aircraft, their men and their bombs load when they come into
// play, decoded ahead so that no game frame waits for a file.
const ResPicture* const PLAY_PICTURES[] = {
    &Res::EXPLOSION2,      &Res::HELICOPTER0,     &Res::HELICOPTER1, &Res::HELICOPTER2, &Res::HELICOPTER_HIT0,
    &Res::HELICOPTER_HIT1, &Res::HELICOPTER_HIT2, &Res::HELICOPTER_FLASH, &Res::BOMBER,
    &Res::B_BULLET,        &Res::P_OPEN,      &Res::P_CLOSE,     &Res::P_GROUND,   &Res::BLOOD,
};
const char* const PLAY_SOUNDS[] = {
    Res::SOUND_EXPLODE1, Res::SOUND_PUVV,   Res::SOUND_HELICOPTER,
    Res::SOUND_DEATH1,   Res::SOUND_DEATH2, Res::SOUND_DEATH3,
};

// Rows of a background decoded a slice: one band of the decoder's blocks.
const int BAND_ROWS = 16;
// Rows of a sprite decoded a slice: a share of the explosion strip, the
// widest of them, that leaves its frame room.
const int SPRITE_ROWS = 12;
// Characters of a text whose glyphs are rendered a slice.
const int GLYPHS_A_SLICE = 4;
}

const char* const Engine::START_MSG = "PRESS SELECT TO START GAME!";
const char* const Engine::SCROLL_STR =
    "SKARVO - THE LAST FLAK GUN ON THE HILL   -   CODE, PICTURES, SOUNDS AND TUNE: THE SKARVO TEAM   -   "
    "GREETINGS TO EVERY HANDHELD HACKER, TRACKER MUSICIAN AND PIXEL PUSHER OUT THERE   -   "
    "HOLD THE LINE, GUNNER: MIND THE HEAT GAUGE, SHOOT THE CANOPIES, NEVER LET THE BOMBERS THROUGH ...   -   "
    "GOOD LUCK :)";
const char* const Engine::WARNING_TEXT = " Be Careful ...   They are Coming ! ";
const char* const Engine::GAME_OVER_TEXT = " Game   Over ";

// The slices in the order they run: first what a game's first frames show
// (the backgrounds), then what comes later in a game.
void Engine::plan_loading(const std::string& smallGlyphs)
{
    loadSteps.clear();
    // The glyphs each font has, or will have when their steps are done.
    std::map<TTF_Font*, std::string> planned;
    const std::string credits(SCROLL_STR);
    planned[textFont] = START_MSG + credits.substr(0, credits.find(' '));
    planned[smallFont] = smallGlyphs;
    planned[bigFont] = "G";
    // The credits line enters from the right edge after the first frame,
    // a few pixels a frame: it is ready long before its first letter is.
    add_glyph_steps(planned, textFont, SCROLL_STR);
    add_step(LOAD_CREDITS);
    add_step(LOAD_BANDS, Res::BACK01.path, BAND_ROWS);
    add_wide_steps(LOAD_WIDE_BACK01);
    add_step(LOAD_BANDS, Res::BACK02.path, BAND_ROWS);
    add_wide_steps(LOAD_WIDE_BACK02);
    add_step(LOAD_CROSSFADE);
    for (size_t i = 0; i < sizeof(PLAY_PICTURES) / sizeof(PLAY_PICTURES[0]); ++i)
    {
        // The explosion strip is the one sprite large enough to need bands.
        if (PLAY_PICTURES[i] == &Res::EXPLOSION2)
            add_step(LOAD_BANDS, PLAY_PICTURES[i]->path, SPRITE_ROWS);
        else
            add_step(LOAD_PICTURE, PLAY_PICTURES[i]->path);
    }
    for (size_t i = 0; i < sizeof(PLAY_SOUNDS) / sizeof(PLAY_SOUNDS[0]); ++i)
        add_step(LOAD_SOUND, PLAY_SOUNDS[i]);
    add_step(LOAD_GUN_MARKS);
    add_step(LOAD_GUN_SHELLS);
    add_step(LOAD_GUN_EXPLOSION);
    add_step(LOAD_GUN_BURSTS);
    add_glyph_steps(planned, textFont, "0123456789");
    add_step(LOAD_LANDED_COUNT);
    add_glyph_steps(planned, smallFont, "THIS GAME LEVEL MEN HELICOPTERS BOMBERS YOUR BEST SO FAR! 0123456789 (GENTLE "
                               "CLASSIC) EVERY LANDED = 1 MORE");
    add_step(LOAD_TALLY_BOARD);
    add_step(LOAD_SIREN);
    add_step(LOAD_OVERLAYS);
    add_glyph_steps(planned, textFont, WARNING_TEXT);
    add_glyph_steps(planned, textFont, "BOMBERS");
    add_step(LOAD_WARNING_TEXT);
    add_step(LOAD_WARNING_BLITS);
    add_glyph_steps(planned, bigFont, GAME_OVER_TEXT);
    add_step(LOAD_GAME_OVER_TEXT);
    // The overlay's runs, a strip a slice.
    for (int i = 0; i < GAME_OVER_STRIPS; ++i)
        add_step(LOAD_GAME_OVER_BLITS, NULL, i);
    add_glyph_steps(planned, textFont, Velmor::quit_again_line());
    add_step(LOAD_PAUSED_TEXTS);
    loadStep = 0;
}

void Engine::add_step(LoadKind kind, const char* name, int part)
{
    LoadStep step;
    step.kind = kind;
    step.name = name;
    step.font = NULL;
    step.part = part;
    loadSteps.push_back(step);
}

// A wide background is composed in four steps: made with its picture in
// the middle, the picture mirrored, the left copy, the right copy.
void Engine::add_wide_steps(LoadKind kind)
{
    for (int part = 0; part < 4; ++part)
        add_step(kind, NULL, part);
}

// Steps for the glyphs of `text` that the font has not had yet, a few a
// step: a glyph rendered afresh is what costs.
void Engine::add_glyph_steps(std::map<TTF_Font*, std::string>& planned, TTF_Font* font, const char* text)
{
    std::string& had = planned[font];
    std::string fresh;
    for (const char* c = text; *c != '\0'; ++c)
        if (had.find(*c) == std::string::npos && fresh.find(*c) == std::string::npos)
            fresh += *c;
    had += fresh;
    for (size_t from = 0; from < fresh.size(); from += GLYPHS_A_SLICE)
    {
        LoadStep step;
        step.kind = LOAD_GLYPHS;
        step.name = NULL;
        step.font = font;
        step.part = 0;
        step.glyphs = fresh.substr(from, GLYPHS_A_SLICE);
        loadSteps.push_back(step);
    }
}

void Engine::compose_step(SDL_Surface*& wide, SDL_Surface*& picture, const ResPicture& file, int part)
{
    const int W = Velmor::getScreen_WIDTH();
    switch (part)
    {
    case 0:
        wide = SDL_CreateRGBSurface(0, 3 * W, Velmor::getScreen_HEIGHT(), Velmor::getScreen_BPP(), 0, 0, 0, 0);
        picture = ResLoad::picture(file);
        Velmor::draw_surface(W, 0, picture, wide);
        break;
    case 1:
        Velmor::x_simetri(picture);
        break;
    case 2:
        Velmor::draw_surface(0, 0, picture, wide);
        break;
    default:
        Velmor::draw_surface(2 * W, 0, picture, wide);
        break;
    }
}

bool Engine::loaded() const
{
    return loadStep >= loadSteps.size();
}

bool Engine::load_slice()
{
    if (loaded())
        return false;
    const LoadStep& step = loadSteps[loadStep];
    // A picture decoded in bands (`part` rows a slice) stays the step until
    // its last band.
    if (step.kind == LOAD_BANDS)
    {
        if (Velmor::preload_image_part(step.name, step.part))
            ++loadStep;
        return true;
    }
    do_step(step);
    ++loadStep;
    return true;
}

void Engine::finish_loading()
{
    while (!loaded())
    {
        const LoadStep& step = loadSteps[loadStep];
        // A picture in bands is finished at once, whole.
        if (step.kind == LOAD_BANDS)
            Velmor::preload_image(step.name);
        else
            do_step(step);
        ++loadStep;
    }
}

void Engine::do_step(const LoadStep& step)
{
    switch (step.kind)
    {
    case LOAD_BANDS:
        break;
    case LOAD_CREDITS:
        creditsText = TTF_RenderText_Solid(textFont, SCROLL_STR, textColor);
        if (creditsText != NULL && creditsStart != NULL)
        {
            SDL_FreeSurface(creditsStart);
            creditsStart = NULL;
        }
        break;
    case LOAD_GUN_MARKS:
        tufek.load_marks();
        break;
    case LOAD_GUN_SHELLS:
        tufek.make_shells();
        break;
    case LOAD_GUN_EXPLOSION:
        tufek.load_explosion();
        break;
    case LOAD_GUN_BURSTS:
        tufek.load_bursts();
        break;
    case LOAD_WIDE_BACK01:
        compose_step(wideBack01, back01, Res::BACK01, step.part);
        break;
    case LOAD_WIDE_BACK02:
        compose_step(wideBack02, back02, Res::BACK02, step.part);
        break;
    case LOAD_CROSSFADE:
        crossfade = new Crossfade(wideBack01, wideBack02);
        break;
    case LOAD_PICTURE:
        Velmor::preload_image(step.name);
        break;
    case LOAD_SOUND:
        Velmor::preload_soundfx(step.name);
        break;
    case LOAD_GLYPHS:
        Velmor::warm_glyphs(step.font, step.glyphs);
        break;
    case LOAD_LANDED_COUNT:
        landedCount = new LandedCount(textFont, textColor);
        break;
    case LOAD_TALLY_BOARD:
        tallyBoard = new TallyBoard(smallFont, textColor);
        break;
    case LOAD_SIREN:
        sirenMusic = Velmor::load_music(Res::SOUND_SIREN);
        break;
    case LOAD_OVERLAYS:
        make_overlays();
        break;
    case LOAD_WARNING_TEXT:
        warningText = TTF_RenderText_Solid(textFont, WARNING_TEXT, textColor);
        // The warning never changes either: it goes on its overlay now.
        draw_kept_text(warningText, 0, 0, warningSurface);
        break;
    case LOAD_WARNING_BLITS:
        // With the alpha of its first frame in a game: SDL encodes the runs
        // again when a surface first takes an alpha.
        Velmor::set_alpha(warningSurface, 0);
        Velmor::prepare_blits(warningSurface);
        break;
    case LOAD_GAME_OVER_TEXT:
        gameOverText = TTF_RenderText_Solid(bigFont, GAME_OVER_TEXT, gameOverColor);
        // The text never changes: it goes on its overlay now.
        draw_game_over_text();
        break;
    case LOAD_GAME_OVER_BLITS:
        Velmor::prepare_blits(gameOverStrips[step.part]);
        break;
    case LOAD_PAUSED_TEXTS:
        render_paused_texts();
        break;
    }
}
