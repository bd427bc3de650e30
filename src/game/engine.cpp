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

// What the aircraft, their men and their bombs load when they come into
// play, decoded at start-up so that no game frame waits for a file.
const ResPicture* const PLAY_PICTURES[] = {
    &Res::HELICOPTER0, &Res::HELICOPTER1, &Res::HELICOPTER2, &Res::EXPLOSION2, &Res::HELICOPTER_HIT0,
    &Res::HELICOPTER_HIT1, &Res::HELICOPTER_HIT2, &Res::HELICOPTER_FLASH, &Res::BOMBER,
    &Res::B_BULLET,    &Res::P_OPEN,      &Res::P_CLOSE,     &Res::P_GROUND,   &Res::BLOOD,
};
const char* const PLAY_SOUNDS[] = {
    Res::SOUND_EXPLODE1, Res::SOUND_PUVV,   Res::SOUND_HELICOPTER,
    Res::SOUND_DEATH1,   Res::SOUND_DEATH2, Res::SOUND_DEATH3,
};

// Texts that never change; each is rendered once, when the engine starts.
const char* const START_MSG = "PRESS SELECT TO START GAME!";
const char* const SCROLL_STR =
    "SKARVO - THE LAST FLAK GUN ON THE HILL   -   CODE, PICTURES, SOUNDS AND TUNE: THE SKARVO TEAM   -   "
    "GREETINGS TO EVERY HANDHELD HACKER, TRACKER MUSICIAN AND PIXEL PUSHER OUT THERE   -   "
    "HOLD THE LINE, GUNNER: MIND THE HEAT GAUGE, SHOOT THE CANOPIES, NEVER LET THE BOMBERS THROUGH ...   -   "
    "GOOD LUCK :)";
const char* const WARNING_TEXT = " Be Careful ...   They are Coming ! ";
const char* const GAME_OVER_TEXT = " Game   Over ";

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
      crossfade(NULL), warningTextDrawn(false), gameOverTextDrawn(false), creditsText(NULL),
      promptText(NULL), warningText(NULL), gameOverText(NULL),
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

    wideBack01 = create_surface(3 * W, H);
    wideBack02 = create_surface(3 * W, H);

    textColor = colour(255, 255, 255);
    gameOverColor = colour(255, 0, 0);
    creditsText = TTF_RenderText_Solid(textFont, SCROLL_STR, textColor);
    promptText = TTF_RenderText_Solid(textFont, START_MSG, textColor);
    warningText = TTF_RenderText_Solid(textFont, WARNING_TEXT, textColor);
    gameOverText = TTF_RenderText_Solid(bigFont, GAME_OVER_TEXT, gameOverColor);
    keysText = TTF_RenderText_Solid(smallFont, Velmor::keys_line(), textColor);
    quitAgainText = TTF_RenderText_Solid(textFont, Velmor::quit_again_line(), textColor);

    back01 = ResLoad::picture(Res::BACK01);
    menu = ResLoad::picture(Res::MENU);
    back02 = ResLoad::picture(Res::BACK02);

    compose_wide_back(wideBack01, back01);
    compose_wide_back(wideBack02, back02);
    crossfade = new Crossfade(wideBack01, wideBack02);

    // Overlays for the warning and the game-over text: black and keyed on
    // black, so only the text drawn on them shows.
    warningSurface = create_surface(500, 40);
    gameOverSurface = create_surface(500, 100);
    warningKey = SDL_MapRGB(warningSurface->format, 0, 0, 0);
    SDL_FillRect(warningSurface, NULL, warningKey);
    gameOverKey = SDL_MapRGB(gameOverSurface->format, 0, 0, 0);
    SDL_FillRect(gameOverSurface, NULL, gameOverKey);
    SDL_SetColorKey(warningSurface, SDL_SRCCOLORKEY | SDL_RLEACCEL, warningKey);
    SDL_SetColorKey(gameOverSurface, SDL_SRCCOLORKEY | SDL_RLEACCEL, gameOverKey);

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

    landedCount = new LandedCount(textFont, textColor);
    tallyBoard = new TallyBoard(smallFont, textColor);
    for (int i = 0; i < Difficulty::SETTING_COUNT; ++i)
    {
        const Difficulty::Setting setting = static_cast<Difficulty::Setting>(i);
        bestGames[i].keep_in(Difficulty::best_file_of(setting));
        bestGames[i].load();
        char line[64];
        snprintf(line, sizeof line, "SETTING  %s  (LEFT/RIGHT)", Difficulty::label_of(setting));
        settingTexts[i][0] = TTF_RenderText_Solid(smallFont, line, textColor);
        snprintf(line, sizeof line, "SETTING  %s", Difficulty::label_of(setting));
        settingTexts[i][1] = TTF_RenderText_Solid(smallFont, line, textColor);
    }

    sirenMusic = Velmor::load_music(Res::SOUND_SIREN);
    menuMusic = Velmor::load_music(Res::SOUND_RAIDEN);

    for (size_t i = 0; i < sizeof(PLAY_PICTURES) / sizeof(PLAY_PICTURES[0]); ++i)
        Velmor::preload_image(PLAY_PICTURES[i]->path);
    for (size_t i = 0; i < sizeof(PLAY_SOUNDS) / sizeof(PLAY_SOUNDS[0]); ++i)
        Velmor::preload_soundfx(PLAY_SOUNDS[i]);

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
    SDL_Surface* texts[] = { creditsText, promptText, warningText, gameOverText, keysText, quitAgainText };
    for (int i = 0; i < 6; ++i)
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
    SDL_FreeSurface(gameOverSurface);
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

// Three copies side by side, the outer two mirrored, so that at each seam a
// picture column meets itself.
void Engine::compose_wide_back(SDL_Surface* wide, SDL_Surface* picture)
{
    const int W = Velmor::getScreen_WIDTH();
    Velmor::draw_surface(W, 0, picture, wide);
    Velmor::x_simetri(picture);
    Velmor::draw_surface(0, 0, picture, wide);
    Velmor::draw_surface(2 * W, 0, picture, wide);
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
