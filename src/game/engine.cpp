// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "engine.h"
#include "res_load.h"

#include <cstdio>

#include "crossfade.h"
#include "landed_count.h"
#include "tally_board.h"

namespace
{

SDL_Surface* create_surface(int w, int h)
{
    return SDL_CreateRGBSurface(0, w, h, Velmor::getScreen_BPP(), 0, 0, 0, 0);
}

SDL_Color colour(Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Color c;
    c.r = r;
    c.g = g;
    c.b = b;
    c.unused = 0;
    return c;
}
}

const int Engine::GAME_OVER_FRAMES;
const int Engine::GAME_OVER_SKIP_FRAMES;
const int Engine::CAPTION_FRAMES;
const int Engine::BOSS_STAGE_FRAME;
const int Engine::SETTING_LINE_Y;

Engine::Engine(SDL_Surface* screen_)
    : tufek(), aimKeys(), difficulty_(Difficulty::of(Difficulty::CLASSIC)), tally(), landedCount(NULL),
      tallyBoard(NULL), selectHeld(false), gameUnderWay(false), menuArrow(0),
      loadSteps(), loadStep(0), crossfade(NULL), creditsText(NULL),
      creditsStart(NULL), promptText(NULL), warningText(NULL), gameOverText(NULL),
      keysText(NULL), quitAgainText(NULL), quitAsked(false), landingExplained(false),
      warningCount(-1), frameCap(STALL_FRAMES),
      blackRGB(SDL_MapRGB(screen_->format, 0, 0, 0))
{
    const int W = Velmor::getScreen_WIDTH();
    const int H = Velmor::getScreen_HEIGHT();

    screen = screen_;
    viewRect.w = static_cast<Uint16>(W);
    viewRect.h = static_cast<Uint16>(H);
    viewRect.y = 0;
    quit = false;

    smallFont = Velmor::load_font(Res::FONT_FONT1, 10);
    textFont = Velmor::load_font(Res::FONT_FONT2, 20);
    bigFont = Velmor::load_font(Res::FONT_FONT2, 30);

    // The wide backgrounds are composed while the menu plays.
    wideBack01 = NULL;
    wideBack02 = NULL;

    // What the menu shows: its picture and its texts. The rest comes while
    // the menu plays (engine_loading.cpp).
    textColor = colour(255, 255, 255);
    gameOverColor = colour(255, 0, 0);
    // Each glyph rendered once, whole, before the texts are: the texts
    // then only put them together.
    const std::string credits(SCROLL_STR);
    Velmor::warm_glyphs(textFont, START_MSG + credits.substr(0, credits.find(' ')));
    std::string smallGlyphs = std::string(Velmor::keys_line()) + "SETTING (LEFT/RIGHT)";
    for (int i = 0; i < Difficulty::SETTING_COUNT; ++i)
        smallGlyphs += Difficulty::label_of(static_cast<Difficulty::Setting>(i));
    Velmor::warm_glyphs(smallFont, smallGlyphs);
    // A font's first glyph costs it the measuring of its letters' shapes,
    // more than a frame of the menu can spare: the large font, which the
    // menu does not use, has it done here.
    Velmor::warm_glyphs(bigFont, "G");
    promptText = TTF_RenderText_Solid(textFont, START_MSG, textColor);
    // The credits line enters from the right edge a few pixels a frame: its
    // first word stands in for it until the whole line is rendered.
    creditsStart = TTF_RenderText_Solid(textFont, credits.substr(0, credits.find(' ')).c_str(), textColor);
    keysText = TTF_RenderText_Solid(smallFont, Velmor::keys_line(), textColor);
    menu = ResLoad::picture(Res::MENU);
    back01 = NULL;
    back02 = NULL;
    warningSurface = NULL;
    warningCountSurface = NULL;
    warningCountAt.x = 0;
    warningCountAt.y = 0;
    warningCountAt.w = 0;
    warningCountAt.h = 0;
    for (int i = 0; i < GAME_OVER_STRIPS; ++i)
        gameOverStrips[i] = NULL;
    warningKey = 0;
    gameOverKey = 0;
    sirenMusic = NULL;

    // The level script and the boss stage start as every round starts.
    restart_levels();
    gameState = MENU;
    scrollX = 0;

    bullets = tufek.get_bullets();
    bulletCount = tufek.getBulletCount();

    // The cross stands on its row from the first frame.
    aimX = tufek.getAimX();
    aimY = 93;
    tufek.tufekMove(aimX, aimY);
    gameOverFrame = 0;

    for (int i = 0; i < Difficulty::SETTING_COUNT; ++i)
    {
        const Difficulty::Setting setting = static_cast<Difficulty::Setting>(i);
        bestGames[i].keep_in(Difficulty::best_file_of(setting));
        bestGames[i].load();
        char line[64];
        snprintf(line, sizeof line, "SETTING  %s  (LEFT/RIGHT)", Difficulty::label_of(setting));
        settingTexts[i][0] = TTF_RenderText_Solid(smallFont, line, textColor);
        settingTexts[i][1] = NULL;
    }

    menuMusic = Velmor::load_music(Res::SOUND_RAIDEN);
    plan_loading(smallGlyphs);

    // A pad that cannot be opened leaves every button of it unpressed.
    joystick = Velmor::open_pad();
    lastShotTime = 0;
    startHeld = false;
}

Engine::~Engine()
{
    Velmor::close_pad(joystick);
    delete crossfade;
    delete landedCount;
    delete tallyBoard;
    SDL_Surface* texts[] = { creditsText, creditsStart, promptText, warningText, gameOverText, keysText, quitAgainText };
    for (int i = 0; i < 7; ++i)
        if (texts[i] != NULL)
            SDL_FreeSurface(texts[i]);
    for (int i = 0; i < Difficulty::SETTING_COUNT; ++i)
        for (int j = 0; j < 2; ++j)
            if (settingTexts[i][j] != NULL)
                SDL_FreeSurface(settingTexts[i][j]);
    SDL_FreeSurface(back01);
    SDL_FreeSurface(back02);
    SDL_FreeSurface(wideBack01);
    SDL_FreeSurface(wideBack02);
    SDL_FreeSurface(menu);
    SDL_FreeSurface(warningSurface);
    SDL_FreeSurface(warningCountSurface);
    for (int i = 0; i < GAME_OVER_STRIPS; ++i)
        SDL_FreeSurface(gameOverStrips[i]);
    // The mixer would hold Mix_FreeMusic until a fade-out in progress ends:
    // the tune stops first, so that quitting is never held up by it.
    Mix_HaltMusic();
    Mix_FreeMusic(sirenMusic);
    Mix_FreeMusic(menuMusic);
    TTF_CloseFont(smallFont);
    TTF_CloseFont(textFont);
    TTF_CloseFont(bigFont);
    kill_all_objects();
}

// The overlays for the warning and the game-over text: black and keyed on
// black, so only the text drawn on them shows.
void Engine::make_overlays()
{
    warningSurface = make_overlay(500, 40, warningKey);
    for (int i = 0; i < GAME_OVER_STRIPS; ++i)
        gameOverStrips[i] = make_overlay(GAME_OVER_W, GAME_OVER_H / GAME_OVER_STRIPS, gameOverKey);
}

// An overlay of its own: black, with black as its colour key (`key`).
SDL_Surface* Engine::make_overlay(int w, int h, Uint32& key)
{
    SDL_Surface* overlay = create_surface(w, h);
    if (overlay == NULL)
        return NULL;
    key = SDL_MapRGB(overlay->format, 0, 0, 0);
    SDL_FillRect(overlay, NULL, key);
    SDL_SetColorKey(overlay, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
    return overlay;
}

// Each strip takes the rows of the text that fall on it.
void Engine::draw_game_over_text()
{
    const int stripH = GAME_OVER_H / GAME_OVER_STRIPS;
    for (int i = 0; i < GAME_OVER_STRIPS; ++i)
        draw_kept_text(gameOverText, 0, -i * stripH, gameOverStrips[i]);
}

// The menu's lines while a game is paused: the setting it was started at,
// and the question before it is left behind.
void Engine::render_paused_texts()
{
    for (int i = 0; i < Difficulty::SETTING_COUNT; ++i)
    {
        char line[64];
        snprintf(line, sizeof line, "SETTING  %s", Difficulty::label_of(static_cast<Difficulty::Setting>(i)));
        settingTexts[i][1] = TTF_RenderText_Solid(smallFont, line, textColor);
    }
    quitAgainText = TTF_RenderText_Solid(textFont, Velmor::quit_again_line(), textColor);
}

void Engine::kill_all_objects()
{
    for (size_t i = 0; i < airEnemies.size(); ++i)
        delete airEnemies[i];
    airEnemies.clear();
}

const Tally& Engine::game_tally() const
{
    return tally;
}

const BestGame& Engine::best_game() const
{
    return bestGames[difficulty_.setting()];
}

BestGame& Engine::best_of_setting()
{
    return bestGames[difficulty_.setting()];
}

const Difficulty& Engine::difficulty() const
{
    return difficulty_;
}

void Engine::use_difficulty(const Difficulty& numbers)
{
    difficulty_ = numbers;
}

void Engine::take_kept_setting()
{
    use_difficulty(Difficulty::of(Difficulty::kept_choice()));
}

void Engine::draw_text(TTF_Font* font, const char* text, SDL_Color colour_, int x, int y, SDL_Surface* target)
{
    SDL_Surface* rendered = TTF_RenderText_Solid(font, text, colour_);
    if (rendered != NULL)
        Velmor::draw_surface_once(x, y, rendered, target);
}

void Engine::draw_kept_text(SDL_Surface* rendered, int x, int y, SDL_Surface* target)
{
    if (rendered != NULL)
        Velmor::draw_surface(x, y, rendered, target);
}
