// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef ENGINE_H
#define ENGINE_H

#include <map>
#include <string>
#include <vector>

#include "velmor.h"
#include "tufek.h"
#include "air_enemy.h"
#include "aim_keys.h"
#include "best_game.h"
#include "difficulty.h"
#include "tally.h"
#include "frame_cap.h"
#include "res_files.h"

class BulletFlak;
class Crossfade;
class LandedCount;
class TallyBoard;

// The game's one central object: the frame loop, the buttons, the menu, the
// game frame, the level script with its boss stages, and everything in play.
// Its work lies in rooms by job: engine.cpp (what it holds, made and freed),
// engine_loop.cpp (the frame loop, the buttons, the menu and the game frame),
// engine_levels.cpp (the level script), engine_boss.cpp (the boss stages),
// engine_backdrop.cpp (the backgrounds and their fade) and
// engine_collisions.cpp (collisions and the upkeep of what is in play).
class Engine
{
public:
    // What the loop shows: the menu, or the game.
    enum GameState
    {
        MENU = 0,
        PLAYING = 1
    };

    explicit Engine(SDL_Surface* screen);
    ~Engine();

    void run();
    // One pass of the frame loop; true when it drew a frame.
    bool frame_pass();
    void handle_events();
    void game_menu();
    void game_main();
    void manage_levels();
    void manage_bosslevels(int waveSize);
    void manage_objects();
    void detect_collusions();
    int count_ground_parac();
    void kill_all_objects();
    // The way for tests and tools to a moment of the game: the game screen
    // at `frame` of `level`'s script (0: no script), all else as a round
    // starts. With `stageOpened` a boss stage's opening is over: the second
    // background shown whole, no warning, no pan.
    void play_from(int level, int frame, bool stageOpened = false);

    // Start-up loads only what the menu shows; the rest is loaded while the
    // menu plays, a slice a menu frame. SELECT on the menu before the end
    // finishes it at once, before the game's first frame; so does any game
    // frame asked for directly (tests and tools).
    bool loaded() const;
    // The next slice, if any is left; true when it did one.
    bool load_slice();
    void finish_loading();

    SDL_Surface* screen;
    SDL_Surface* warningSurface;
    // How many bombers are coming, on a small overlay of its own that stands
    // under the warning's last words, drawn with the warning's alpha. Its
    // pixels never meet the warning's text, so the two show what one
    // overlay holding both would; the warning's own overlay is drawn on and
    // encoded while the menu loads, and only this one is made in a game,
    // when the number changes.
    SDL_Surface* warningCountSurface;
    SDL_Rect warningCountAt;
    // Where the warning's overlay stands on the screen.
    static const int WARNING_X = 5;
    static const int WARNING_Y = 100;
    // The game-over overlay (500 x 100), kept as horizontal strips drawn one
    // under the other: each strip's runs are encoded in a loading slice of
    // its own, where the whole overlay's would overrun a frame.
    static const int GAME_OVER_STRIPS = 4;
    static const int GAME_OVER_W = 500;
    static const int GAME_OVER_H = 100;
    SDL_Surface* gameOverStrips[GAME_OVER_STRIPS];
    bool quit;
    TTF_Font* smallFont;
    TTF_Font* textFont;
    TTF_Font* bigFont;
    SDL_Color textColor;
    SDL_Color gameOverColor;
    int level;
    SDL_Rect viewRect;
    int panSpeed;
    int warningAlpha;
    bool panning;
    bool bombersSent;
    float back02Alpha;
    Uint32 warningKey;
    Uint32 gameOverKey;
    SDL_Surface* back01;
    SDL_Surface* back02;
    SDL_Surface* wideBack01;
    SDL_Surface* wideBack02;
    SDL_Surface* menu;
    Tufek tufek;
    std::vector<AirEnemy*> airEnemies;
    BulletFlak* bullets;
    int bulletCount;
    int groundParacCount;
    Mix_Music* sirenMusic;
    Mix_Music* menuMusic;
    GameState gameState;
    int scrollX;
    int aimX;
    int aimY;
    SDL_Joystick* joystick;
    Uint32 lastShotTime;

    // START acts when it goes down, not for as long as it is held.
    bool startHeld;

    // The level script's and the boss stage's counters. They live here, not
    // in the functions, so that a new round can start them over.
    int level1Frame;
    int level2Frame;
    int level3Frame;
    int harmonicAlpha;
    int harmonicWidth;
    int boss1Frame;
    int boss2Frame;
    int sCount;

    // The row at which the game-over text is shown.
    static const int GAME_OVER_Y = 100;
    // Game frames from the gun's end to the menu: time to watch it burn and
    // read the message (5 s at 60 frames a second).
    static const int GAME_OVER_FRAMES = 300;
    // Frames the loop may fall behind its measuring window before the frame
    // cap gives up catching up and starts a new window.
    static const int STALL_FRAMES = 5;
    // The first second of a game over: SELECT and START wait it out, so
    // that the tally is seen.
    static const int GAME_OVER_SKIP_FRAMES = 60;

    // How this game has gone so far, and the best game kept.
    const Tally& game_tally() const;
    const BestGame& best_game() const;
    // The men landed in this level, as the top-left corner shows them:
    // counted live until the boss stage, then the count that sized the wave.
    int landed_in_level();
    // Landed men that bring one more bomber into the level-1 wave, and the
    // wave they bring: one bomber, one more for each such share of the men
    // counted as the boss stage began.
    int landed_per_bomber() const;
    int wave_size() const;
    // On the menu, START has asked whether to leave a paused game behind.
    bool quit_asked() const;
    // Game frames the caption by the landed count stays.
    static const int CAPTION_FRAMES = 300;

    // The setting played: its numbers, for the next new game on. LEFT and
    // RIGHT on the menu choose a setting and keep the choice; at start the
    // program takes the kept one (take_kept_setting); tools and tests may
    // set any numbers (use_difficulty), kept nowhere. An engine starts at
    // the classic setting.
    const Difficulty& difficulty() const;
    void use_difficulty(const Difficulty& numbers);
    void take_kept_setting();
    // The row of the menu's setting line, under the prompt.
    static const int SETTING_LINE_Y = 216;

private:
    Engine(const Engine&);
    Engine& operator=(const Engine&);

    void title_fade_step(const char* message, int x, int y);
    void draw_text(TTF_Font* font, const char* text, SDL_Color colour, int x, int y, SDL_Surface* target);
    void draw_kept_text(SDL_Surface* rendered, int x, int y, SDL_Surface* target);
    void start_boss_stage();
    void level_step(int& frame, int lastFrame, const char* title1, int title1X, const char* title2, int nextLevel);
    void send_level1_wave(int waveSize);
    void restart_levels();
    void aim_step();
    void back_to_menu();
    void new_game();
    void game_over();
    bool game_over_skippable();
    void count_down(AirEnemy* aircraft);
    void start_pressed_on_menu();
    void explain_first_landing();
    void draw_warning_count(int waveSize);
    // The level script's frame counter of level `which` (1 to 3); null for
    // any other.
    int* level_frame(int which);
    // The frame of the level in play if it has a boss stage (1 or 2), else 0.
    int stage_frame();
    void draw_game_over();
    // The second background's fade: 0.4 more each boss frame, up to 255.
    static float faded_further(float alpha);
    // The level frame on which a boss stage begins.
    static const int BOSS_STAGE_FRAME = 1900;

    AimKeys aimKeys;
    Difficulty difficulty_;
    Tally tally;
    // The best game of each setting.
    BestGame bestGames[Difficulty::SETTING_COUNT];
    LandedCount* landedCount;
    TallyBoard* tallyBoard;
    // SELECT has acted (or been pressed in a game) and is not yet let go.
    bool selectHeld;
    // A game has been started and not yet lost: it is paused on the menu,
    // and the setting stays as it was started.
    bool gameUnderWay;
    // The arrow held on the menu (-1, +1 or 0): it chooses once a press.
    int menuArrow;
    void choose_on_menu(int direction);
    BestGame& best_of_setting();

    // Game frames drawn since the gun was destroyed.
    int gameOverFrame;

    int draw_backgrounds();
    void prepare_fade(int shownOpacity);
    void stock_pictures();

    // The loading done while the menu plays (engine_loading.cpp).
    enum LoadKind
    {
        LOAD_BANDS,
        LOAD_CREDITS,
        LOAD_GUN_MARKS,
        LOAD_GUN_SHELLS,
        LOAD_GUN_EXPLOSION,
        LOAD_GUN_BURSTS,
        LOAD_WIDE_BACK01,
        LOAD_WIDE_BACK02,
        LOAD_PICTURE,
        LOAD_CROSSFADE,
        LOAD_SOUND,
        LOAD_GLYPHS,
        LOAD_LANDED_COUNT,
        LOAD_TALLY_BOARD,
        LOAD_SIREN,
        LOAD_OVERLAYS,
        LOAD_WARNING_TEXT,
        LOAD_WARNING_BLITS,
        LOAD_GAME_OVER_TEXT,
        LOAD_GAME_OVER_BLITS,
        LOAD_PAUSED_TEXTS
    };
    struct LoadStep
    {
        LoadKind kind;
        // The file, for pictures and sounds.
        const char* name;
        // The font and characters whose glyphs are rendered.
        TTF_Font* font;
        std::string glyphs;
        // Which share of a piece of work done in several.
        int part;
    };
    std::vector<LoadStep> loadSteps;
    // The next step to do; all are done when it reaches the end.
    size_t loadStep;
    // The glyphs of the small font are those start-up has rendered.
    void plan_loading(const std::string& smallGlyphs);
    void add_step(LoadKind kind, const char* name = NULL, int part = 0);
    void add_wide_steps(LoadKind kind);
    void compose_step(SDL_Surface*& wide, SDL_Surface*& picture, const ResPicture& file, int part);
    void add_glyph_steps(std::map<TTF_Font*, std::string>& planned, TTF_Font* font, const char* text);
    void do_step(const LoadStep& step);
    void make_overlays();
    static SDL_Surface* make_overlay(int w, int h, Uint32& key);
    // The game-over text drawn on the overlay's strips, each its share of it.
    void draw_game_over_text();
    void render_paused_texts();
    static const char* const START_MSG;
    static const char* const SCROLL_STR;
    static const char* const WARNING_TEXT;
    static const char* const GAME_OVER_TEXT;

    // The fade of the second background, kept between frames.
    Crossfade* crossfade;
    // The texts that never change, rendered once.
    SDL_Surface* creditsText;
    // The credits line's first word, shown in its place until it is ready.
    SDL_Surface* creditsStart;
    SDL_Surface* promptText;
    SDL_Surface* warningText;
    SDL_Surface* gameOverText;
    // The menu's setting line for each setting: to choose, and while a
    // game is paused.
    SDL_Surface* settingTexts[Difficulty::SETTING_COUNT][2];
    // The keys line at the menu's bottom edge, and the question that takes
    // the prompt's place before a paused game is left behind.
    SDL_Surface* keysText;
    SDL_Surface* quitAgainText;
    bool quitAsked;
    // This game's first landing has been explained.
    bool landingExplained;
    // The wave whose size the warning shows (-1: none drawn yet).
    int warningCount;

    // Holds the loop to the frame rate's cap; the loop's, not the game's.
    FrameCap frameCap;
    // Black in the screen's format, to clear it with on every pass.
    Uint32 blackRGB;
};

#endif
