// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
//
// The gentle and the classic setting: chosen with LEFT and RIGHT on the
// menu and shown there, kept over a restart, played with their own numbers,
// named on the game-over board, each with a best game of its own.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bomber.h"
#include "bulletBomber.h"
#include "difficulty.h"
#include "engine_fixture.h"
#include "fixed_clock.h"
#include "tally_board.h"

namespace
{
// The gentle setting's numbers.
const int GENTLE_MEN_PER_BOMBER = 4;
const int GENTLE_LIVES = 5;
const int GENTLE_BOMB_STEP = 4;

std::string read_all(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_all(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

// The screen's pixels in rows [top, bottom).
std::vector<Uint16> rows_of(SDL_Surface* s, int top, int bottom)
{
    Velmor::lock_surface(s);
    std::vector<Uint16> out;
    for (int y = top; y < bottom; ++y)
    {
        const Uint16* row = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    Velmor::unlock_surface(s);
    return out;
}
}

class SettingTest : public EngineTest
{
protected:
    void SetUp() override
    {
        fixed_clock::start();
        EngineTest::SetUp();
    }
    bool pass(Uint32 ms = 1)
    {
        fixed_clock::advance(ms);
        return engine->frame_pass();
    }
    void draw_frames(int frames, Uint32 ms = 1)
    {
        for (int drawn = 0; drawn < frames;)
            drawn += pass(ms) ? 1 : 0;
    }
    // A key pressed for 80 ms, as a finger taps it, then a frame.
    void tap(SDLKey k)
    {
        key(k, true);
        for (int i = 0; i < 80; ++i)
            pass();
        key(k, false);
        draw_frames(1);
    }
    void select_and_draw_first_game_frame()
    {
        ASSERT_EQ(engine->gameState, 0);
        tap(SDLK_RETURN);
        while (engine->gameState == 0)
            pass();
        draw_frames(1);
    }
    Difficulty::Setting setting() const { return engine->difficulty().setting(); }
    // The menu's rows under its prompt, where the setting is shown (clear
    // of the keys line along the bottom edge).
    std::vector<Uint16> setting_line()
    {
        draw_frames(1);
        return rows_of(screen, Engine::SETTING_LINE_Y, Engine::SETTING_LINE_Y + 12);
    }
};

// The fixture's engine plays the classic numbers, as every other test does.
TEST_F(SettingTest, TheNumbersOfEachSetting)
{
    const Difficulty classic = Difficulty::of(Difficulty::CLASSIC);
    EXPECT_EQ(setting(), Difficulty::CLASSIC);
    EXPECT_EQ(classic.wave_size(0), 1);
    EXPECT_EQ(classic.wave_size(26), 14);
    EXPECT_EQ(classic.lives(), 3);
    EXPECT_EQ(classic.bomb_step(), 4);

    const Difficulty gentle = Difficulty::of(Difficulty::GENTLE);
    EXPECT_EQ(gentle.wave_size(0), 1);
    EXPECT_EQ(gentle.wave_size(26), 26 / GENTLE_MEN_PER_BOMBER + 1);
    EXPECT_EQ(gentle.lives(), GENTLE_LIVES);
    EXPECT_EQ(gentle.bomb_step(), GENTLE_BOMB_STEP);
}

// LEFT and RIGHT on the menu step between the settings, once a press, and
// the line under the prompt shows the one chosen; the choice is kept, and
// a restart takes it up again.
TEST_F(SettingTest, ChosenWithLeftAndRightOnTheMenuAndKeptOverARestart)
{
    const std::vector<Uint16> classicLine = setting_line();
    tap(SDLK_LEFT);
    EXPECT_EQ(setting(), Difficulty::GENTLE);
    const std::vector<Uint16> gentleLine = setting_line();
    EXPECT_NE(gentleLine, classicLine);
    EXPECT_EQ(read_all(home.config() + "difficulty"), "skarvo-difficulty 1\nsetting 0\n");
    tap(SDLK_LEFT); // already the first
    EXPECT_EQ(setting(), Difficulty::GENTLE);
    tap(SDLK_RIGHT);
    EXPECT_EQ(setting(), Difficulty::CLASSIC);
    EXPECT_EQ(setting_line(), classicLine);
    EXPECT_EQ(read_all(home.config() + "difficulty"), "skarvo-difficulty 1\nsetting 1\n");

    // Held, an arrow chooses once.
    key(SDLK_LEFT, true);
    draw_frames(60);
    EXPECT_EQ(setting(), Difficulty::GENTLE);
    key(SDLK_LEFT, false);
    draw_frames(1);

    // A restart, as the program starts: the kept choice.
    engine.reset(new Engine(screen));
    EXPECT_EQ(setting(), Difficulty::CLASSIC);
    engine->take_kept_setting();
    EXPECT_EQ(setting(), Difficulty::GENTLE);
    EXPECT_EQ(setting_line(), gentleLine);

    // The game started is played at it: the gentle gun's lives.
    select_and_draw_first_game_frame();
    for (int i = 1; i < GENTLE_LIVES; ++i)
        engine->tufek.hit();
    EXPECT_FALSE(engine->tufek.is_hit());
    engine->tufek.hit();
    EXPECT_TRUE(engine->tufek.is_hit());
}

// A first start, or a kept choice that cannot be trusted: gentle.
TEST_F(SettingTest, AFirstStartIsGentle)
{
    engine->take_kept_setting();
    EXPECT_EQ(setting(), Difficulty::GENTLE);
    write_all(home.config() + "difficulty", "skarvo-difficulty 1\nsetting 7\n");
    engine->take_kept_setting();
    EXPECT_EQ(setting(), Difficulty::GENTLE);
    write_all(home.config() + "difficulty", "skarvo-difficulty 1\nsetting 1\n");
    engine->take_kept_setting();
    EXPECT_EQ(setting(), Difficulty::CLASSIC);
}

// A game left for the menu goes on at the setting it was started with.
TEST_F(SettingTest, APausedGameKeepsItsSetting)
{
    select_and_draw_first_game_frame();
    tap(SDLK_ESCAPE);
    ASSERT_EQ(engine->gameState, 0);
    tap(SDLK_LEFT);
    EXPECT_EQ(setting(), Difficulty::CLASSIC);
    EXPECT_NE(read_all(home.config() + "difficulty"), "skarvo-difficulty 1\nsetting 0\n");
}

// The wave and its bombs at the gentle numbers.
TEST_F(SettingTest, TheGentleWaveAndItsBombs)
{
    engine->use_difficulty(Difficulty::of(Difficulty::GENTLE));
    engine->play_from(1, 3630);
    engine->back02Alpha = 255.0f;
    engine->boss1Frame = 1094;
    engine->panSpeed = 0;
    engine->groundParacCount = 26;
    game_frames(10);
    ASSERT_EQ(engine->airEnemies.size(), static_cast<size_t>(26 / GENTLE_MEN_PER_BOMBER + 1));
    BulletBomber* bomb = engine->airEnemies[0]->getBomberBullet();
    ASSERT_NE(bomb, nullptr);
    bomb->setbBullet(100, 150, 0.0f); // straight up
    bomb->move();
    const int y0 = bomb->getRect().y;
    bomb->move();
    EXPECT_EQ(y0 - bomb->getRect().y, GENTLE_BOMB_STEP);
}

// The board names the setting; each setting keeps its own best game, the
// classic one in the file the best game has always been kept in.
TEST_F(SettingTest, TheBoardNamesTheSettingAndEachKeepsItsBest)
{
    const int boardTop = TallyBoard::TOP, boardBottom = TallyBoard::TOP + TallyBoard::LINE_STEP;
    write_all(home.data() + "best", "skarvo-best 1\nlevel 2\nmen 9\nhelicopters 5\nbombers 1\n");
    engine.reset(new Engine(screen));
    ASSERT_TRUE(engine->best_game().known());
    EXPECT_EQ(engine->best_game().best().helicopters(), 5);

    tap(SDLK_LEFT);
    ASSERT_EQ(setting(), Difficulty::GENTLE);
    EXPECT_FALSE(engine->best_game().known());
    select_and_draw_first_game_frame();
    for (int i = 0; i < GENTLE_LIVES; ++i)
        engine->tufek.hit();
    draw_frames(TallyBoard::LINES + 2, 16);
    const std::vector<Uint16> gentleBoard = rows_of(screen, boardTop, boardBottom);
    EXPECT_TRUE(engine->best_game().known());
    EXPECT_EQ(read_all(home.data() + "best-gentle"),
              "skarvo-best 1\nlevel 1\nmen 0\nhelicopters 0\nbombers 0\n");
    EXPECT_EQ(read_all(home.data() + "best"), "skarvo-best 1\nlevel 2\nmen 9\nhelicopters 5\nbombers 1\n");

    // The same game at the classic setting: its own best, its own name.
    while (engine->gameState != 0)
        draw_frames(1, 16);
    tap(SDLK_RIGHT);
    ASSERT_EQ(setting(), Difficulty::CLASSIC);
    EXPECT_EQ(engine->best_game().best().helicopters(), 5);
    select_and_draw_first_game_frame();
    for (int i = 0; i < 3; ++i)
        engine->tufek.hit();
    draw_frames(TallyBoard::LINES + 2, 16);
    EXPECT_NE(rows_of(screen, boardTop, boardBottom), gentleBoard);
    EXPECT_EQ(read_all(home.data() + "best"), "skarvo-best 1\nlevel 2\nmen 9\nhelicopters 5\nbombers 1\n");
}
