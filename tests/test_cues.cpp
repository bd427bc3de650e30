// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
//
// What the game tells the player on screen: the keys line on the menu, the
// question before a paused game is lost by leaving, the caption the first
// time men land, and the size of the wave under the boss stage's warning.
#include <cstdio>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "helicopter.h"
#include "parachuter.h"

namespace
{
// Where `text`, rendered in `font`, shows in white on `s` with its box
// inside `area`: its top-left corner, or (-1, -1) when it shows nowhere.
SDL_Rect find_text(SDL_Surface* s, TTF_Font* font, const char* text, SDL_Rect area)
{
    SDL_Rect at = { -1, -1, 0, 0 };
    const SDL_Color white = { 255, 255, 255, 0 };
    SDL_Surface* t = TTF_RenderText_Solid(font, text, white);
    if (t == nullptr)
        return at;
    std::vector<std::pair<int, int>> ink;
    SDL_LockSurface(t);
    for (int y = 0; y < t->h; ++y)
        for (int x = 0; x < t->w; ++x)
            if (static_cast<Uint8*>(t->pixels)[y * t->pitch + x] != 0)
                ink.push_back({ x, y });
    SDL_UnlockSurface(t);
    const int w = t->w, h = t->h;
    SDL_FreeSurface(t);
    if (ink.empty())
        return at;
    std::vector<bool> lit(s->w * s->h);
    Velmor::lock_surface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
        {
            Uint8 r, g, b;
            SDL_GetRGB(Velmor::getpixel(s, x, y), s->format, &r, &g, &b);
            lit[y * s->w + x] = r == 255 && g == 255 && b == 255;
        }
    Velmor::unlock_surface(s);
    for (int y0 = area.y; y0 + h <= area.y + area.h && y0 + h <= s->h; ++y0)
        for (int x0 = area.x; x0 + w <= area.x + area.w && x0 + w <= s->w; ++x0)
        {
            bool all = true;
            for (size_t i = 0; i < ink.size() && all; ++i)
                all = lit[(y0 + ink[i].second) * s->w + x0 + ink[i].first];
            if (all)
            {
                at.x = static_cast<Sint16>(x0);
                at.y = static_cast<Sint16>(y0);
                at.w = static_cast<Uint16>(w);
                at.h = static_cast<Uint16>(h);
                return at;
            }
        }
    return at;
}

SDL_Rect rect(int x, int y, int w, int h)
{
    SDL_Rect r = { static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h) };
    return r;
}

bool found(const SDL_Rect& r)
{
    return r.x >= 0;
}
}

// The keys in the platform's own words, along the bottom edge of the menu,
// also once the credits have scrolled away, and under the prompt.
TEST_F(EngineTest, MenuShowsTheKeysAtItsBottomEdge)
{
    const std::string line = Velmor::keys_line();
#ifndef SKARVO_CONSOLE
    for (const char* key : { "ENTER", "ARROWS", "SPACE", "ESC" })
        EXPECT_NE(line.find(key), std::string::npos) << key;
#endif
    for (int scroll : { 0, 5000 })
    {
        SCOPED_TRACE(scroll);
        engine->scrollX = scroll;
        engine->game_menu();
        const SDL_Rect at = find_text(screen, engine->smallFont, line.c_str(), rect(0, 200, 320, 40));
        ASSERT_TRUE(found(at)) << line;
        EXPECT_GE(at.y, 225);
        EXPECT_LE(at.y + at.h, 240);
        EXPECT_NEAR(at.x + at.w / 2, 160, 2);
    }
}

// With a game paused on the menu, START asks first and quits on a second
// press; any other key takes the question back. With no game paused, and
// after a game over, one START quits.
struct QuitCase
{
    const char* name;
    bool paused;
    bool gameOver;
    std::vector<SDLKey> presses;
    bool quits;
};

void PrintTo(const QuitCase& c, std::ostream* os)
{
    *os << c.name;
}

class QuitTest : public EngineTest, public ::testing::WithParamInterface<QuitCase>
{
};

TEST_P(QuitTest, StartOnTheMenu)
{
    const QuitCase& c = GetParam();
    if (c.paused)
    {
        engine->play_from(1, 700);
        if (c.gameOver)
        {
            // The gun is gone: the game over runs its course to the menu.
            for (int i = 0; i < 3; ++i)
                engine->tufek.hit();
            game_frames(Engine::GAME_OVER_FRAMES);
        }
        else
        {
            key(SDLK_ESCAPE, true);
            key(SDLK_ESCAPE, false);
            engine->handle_events();
            engine->handle_events();
        }
        ASSERT_EQ(engine->gameState, 0);
    }
    // Each key tapped within a pass, then a pass with nothing held.
    for (SDLKey k : c.presses)
    {
        key(k, true);
        key(k, false);
        engine->handle_events();
        engine->handle_events();
    }
    EXPECT_EQ(engine->quit, c.quits);
}

const QuitCase QUIT_CASES[] = {
    { "NoGameOneStartQuits", false, false, { SDLK_ESCAPE }, true },
    { "PausedOneStartAsks", true, false, { SDLK_ESCAPE }, false },
    { "PausedTwoStartsQuit", true, false, { SDLK_ESCAPE, SDLK_ESCAPE }, true },
    { "PausedAnotherKeyCancels", true, false, { SDLK_ESCAPE, SDLK_a, SDLK_ESCAPE }, false },
    { "PausedAnArrowCancels", true, false, { SDLK_ESCAPE, SDLK_LEFT, SDLK_ESCAPE }, false },
    { "PausedAskedAgainAfterCancel", true, false, { SDLK_ESCAPE, SDLK_a, SDLK_ESCAPE, SDLK_ESCAPE }, true },
    { "GameOverOneStartQuits", true, true, { SDLK_ESCAPE }, true },
};

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest, ::testing::ValuesIn(QUIT_CASES),
                         [](const ::testing::TestParamInfo<QuitCase>& i) { return std::string(i.param.name); });

// The question shows on the menu's line in place of the prompt, and goes
// when it is taken back.
TEST_F(EngineTest, TheQuestionShowsInPlaceOfThePrompt)
{
    const SDL_Rect promptRow = rect(0, 190, 320, 40);
    const char* prompt = "PRESS SELECT TO START GAME!";
    engine->play_from(1, 700);
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, false);
    engine->handle_events();
    engine->handle_events();
    engine->game_menu();
    EXPECT_TRUE(found(find_text(screen, engine->textFont, prompt, promptRow)));

    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, false);
    engine->handle_events();
    engine->handle_events();
    ASSERT_TRUE(engine->quit_asked());
    engine->game_menu();
    EXPECT_TRUE(found(find_text(screen, engine->textFont, Velmor::quit_again_line(), promptRow)));
    EXPECT_FALSE(found(find_text(screen, engine->textFont, prompt, promptRow)));

    key(SDLK_SPACE, true);
    key(SDLK_SPACE, false);
    engine->handle_events();
    EXPECT_FALSE(engine->quit_asked());
    engine->game_menu();
    EXPECT_TRUE(found(find_text(screen, engine->textFont, prompt, promptRow)));
}

// The first men to land in a game bring a caption beside the count: how
// many landed men bring one more bomber. It shows for a while, once a game.
TEST_F(EngineTest, TheFirstLandingOfAGameExplainsTheCount)
{
    char caption[64];
    snprintf(caption, sizeof caption, "EVERY %d LANDED = 1 MORE BOMBER", engine->landed_per_bomber());
    const SDL_Rect top = rect(0, 0, 320, 32);
    engine->play_from(1, 1400); // past the helicopters, before the boss stage

    Helicopter* h = new Helicopter(100, 60, 0, 2);
    engine->airEnemies.push_back(h);
    h->jump(0);
    Parachuter& first = h->getParachuters()[0];
    for (int i = 0; i < 600 && !first.is_ground(); ++i)
    {
        EXPECT_FALSE(found(find_text(screen, engine->smallFont, caption, top))) << "frame " << i;
        game_frames(1);
    }
    // From the frame he lands in, for CAPTION_FRAMES frames.
    ASSERT_TRUE(first.is_ground());
    EXPECT_TRUE(found(find_text(screen, engine->smallFont, caption, top)));
    game_frames(Engine::CAPTION_FRAMES - 1);
    EXPECT_TRUE(found(find_text(screen, engine->smallFont, caption, top)));
    game_frames(1);
    EXPECT_FALSE(found(find_text(screen, engine->smallFont, caption, top)));

    // The next landing in the same game, even in a round begun afresh,
    // brings none.
    engine->play_from(1, 1400);
    h->jump(1);
    Parachuter& second = h->getParachuters()[1];
    for (int i = 0; i < 600 && !second.is_ground(); ++i)
    {
        game_frames(1);
        EXPECT_FALSE(found(find_text(screen, engine->smallFont, caption, top))) << "frame " << i;
    }
    EXPECT_TRUE(second.is_ground());
}

// Under the warning, the number of bombers the wave brings; the wave then
// has exactly as many.
class WarningCountTest : public EngineTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(WarningCountTest, TheWarningTellsTheWavesSize)
{
    const int landed = GetParam();
    engine->play_from(1, 1899);
    Helicopter* h = new Helicopter(100, -200, 0, landed);
    engine->airEnemies.push_back(h);
    for (int i = 0; i < landed; ++i)
    {
        h->jump(i);
        Parachuter& man = h->getParachuters()[i];
        for (int k = 0; k < 600 && !man.is_ground(); ++k)
            man.move();
        ASSERT_TRUE(man.is_ground());
    }
    game_frames(2); // the stage starts and counts them
    ASSERT_EQ(engine->groundParacCount, landed);
    const int wave = landed / engine->landed_per_bomber() + 1;

    engine->back02Alpha = 254.8f;
    engine->warningAlpha = 255;
    game_frames(1);
    char count[32];
    snprintf(count, sizeof count, wave == 1 ? "%d BOMBER" : "%d BOMBERS", wave);
    // On the screen, where the warning's overlay stands at (5, 100): the
    // count on its last rows, under the warning's own line.
    const SDL_Rect at = find_text(screen, engine->textFont, count, rect(5, 116, 315, 24));
    EXPECT_TRUE(found(at)) << count;
    EXPECT_TRUE(found(find_text(screen, engine->textFont, " Be Careful ...   They are Coming ! ", rect(5, 100, 315, 21))));

    engine->boss1Frame = 1100;
    game_frames(1);
    ASSERT_TRUE(engine->bombersSent);
    EXPECT_EQ(static_cast<int>(engine->airEnemies.size()), wave);
}

INSTANTIATE_TEST_SUITE_P(Landed, WarningCountTest, ::testing::Values(0, 1, 5, 9));
