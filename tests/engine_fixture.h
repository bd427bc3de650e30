// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// An engine built headless, as main builds it, with helpers to drive it.
#ifndef ENGINE_FIXTURE_H
#define ENGINE_FIXTURE_H

#include <memory>

#include "engine.h"
#include "key_event.h"
#include "sdl_fixture.h"

class EngineTest : public SdlTest
{
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        engine.reset(new Engine(screen));
    }
    void TearDown() override
    {
        engine.reset();
        SdlTest::TearDown();
    }

    static void key(SDLKey sym, bool down) { ASSERT_TRUE(push_key(sym, down)); }

    // Game frames as the loop draws them, screen cleared first.
    void game_frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            SDL_FillRect(screen, nullptr, 0);
            engine->game_main();
        }
    }

    std::unique_ptr<Engine> engine;
};

#endif
