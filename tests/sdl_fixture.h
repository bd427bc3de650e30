// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Shared by the tests: SDL started headless, as the game starts it.
#ifndef SDL_FIXTURE_H
#define SDL_FIXTURE_H

#include <gtest/gtest.h>
#include <cstdlib>

#include "scratch_home.h"
#include "velmor.h"

// Every test case runs in its own process, so each one starts SDL afresh.
class SdlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(Velmor::init("Skarvo", 320, 240, 16, 60, 0));
        screen = Velmor::getScreen();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override { Velmor::velmor_quit(); }

public:
    // SDL 1.2 over SDL 2 (sdl12-compat, which numbers itself 1.2.50 and on)
    // rather than the classic library.
    static bool sdl12_over_sdl2() { return SDL_Linked_Version()->patch >= 50; }

    // The pixel at (x, y) as 8-bit red, green and blue.
    static void rgb_at(SDL_Surface* s, int x, int y, Uint8& r, Uint8& g, Uint8& b)
    {
        Velmor::lock_surface(s);
        Uint32 p = Velmor::getpixel(s, x, y);
        Velmor::unlock_surface(s);
        SDL_GetRGB(p, s->format, &r, &g, &b);
    }

protected:
    // The game's kept files go to a folder of the test's own.
    ScratchHome home;
    SDL_Surface* screen = nullptr;
};

#endif
