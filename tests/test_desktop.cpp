// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The desktop's window: the game's screen enlarged pixel for pixel, its
// keys, fullscreen, and silent play without a sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop_window.h"
#include "scaler.h"
#include "velmor.h"
#include "scratch_home.h"

// The settings these tests change are kept in a folder of their own.
static const ScratchHome SCRATCH_HOME;

namespace
{
// A 16-bit surface whose every pixel differs from its neighbours.
SDL_Surface* patterned(int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Velmor::putpixel(s, x, y, static_cast<Uint32>((x * 7919 + y * 104729 + 12345) & 0xFFFF));
    return s;
}

// A pixel's colour as 0xRRGGBB.
Uint32 colour_of(SDL_Surface* s, Uint32 pixel)
{
    Uint8 r, g, b;
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
}

// Every pixel of target has the colour of the source pixel it enlarges, or
// `around` (a target pixel) outside the picture; the count of those that
// do not.
int wrong_pixels(SDL_Surface* source, SDL_Surface* target, int factor, int ox, int oy, Uint32 around)
{
    int wrong = 0;
    Velmor::lock_surface(target);
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x)
        {
            const int sx = x - ox, sy = y - oy;
            const bool inside = sx >= 0 && sy >= 0 && sx < source->w * factor && sy < source->h * factor;
            const Uint32 want = inside ? colour_of(source, Velmor::getpixel(source, sx / factor, sy / factor))
                                       : colour_of(target, around);
            wrong += colour_of(target, Velmor::getpixel(target, x, y)) != want;
        }
    Velmor::unlock_surface(target);
    return wrong;
}

SDL_Surface* target_surface(int w, int h, int bpp)
{
    if (bpp == 16)
        return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bpp, 0xFF0000, 0x00FF00, 0x0000FF, 0);
}

SDL_keysym keysym(SDLKey sym, SDLMod mod = KMOD_NONE)
{
    SDL_keysym k;
    SDL_memset(&k, 0, sizeof k);
    k.sym = sym;
    k.mod = mod;
    return k;
}
}

TEST(Scaler, EveryScreenPixelIsItsSourcePixel)
{
    struct Case
    {
        int factor, target_w, target_h, x, y, bpp;
    };
    // Windows at factors 1 to 4, and fullscreen on a 1920 × 1080 desktop
    // with the picture centred at 4 (and at 3 on 1280 × 1024); displays of
    // the game's own depth, of 32 bits (converted through the table) and of
    // 24 (pixel by pixel); and a picture partly outside its target, of
    // which only the whole blocks inside are drawn.
    const Case cases[] = {
        { 1, 320, 240, 0, 0, 16 },      { 2, 640, 480, 0, 0, 16 },      { 3, 960, 720, 0, 0, 16 },
        { 4, 1280, 960, 0, 0, 16 },     { 4, 1920, 1080, 320, 60, 16 }, { 3, 1280, 1024, 160, 152, 16 },
        { 1, 320, 240, 0, 0, 32 },      { 2, 640, 480, 0, 0, 32 },      { 3, 960, 720, 0, 0, 32 },
        { 4, 1280, 960, 0, 0, 32 },     { 4, 1920, 1080, 320, 60, 32 }, { 2, 700, 500, 30, 10, 24 },
        { 3, 900, 700, 1, 2, 32 },
    };
    SDL_Surface* game = patterned(320, 240);
    Scaler scaler;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.factor << "x into " << c.target_w << "x" << c.target_h << "x" << c.bpp);
        SDL_Surface* screen = target_surface(c.target_w, c.target_h, c.bpp);
        const Uint32 around = SDL_MapRGB(screen->format, 0x12, 0x34, 0x56);
        SDL_FillRect(screen, nullptr, around);
        scaler.enlarge(game, screen, c.factor, c.x, c.y);
        // Blocks that would cross the target's edge are left out whole.
        const int cols = std::min(320, (c.target_w - c.x) / c.factor);
        const int rows = std::min(240, (c.target_h - c.y) / c.factor);
        SDL_Surface* seen = SDL_CreateRGBSurface(SDL_SWSURFACE, cols, rows, 16, 0xF800, 0x07E0, 0x001F, 0);
        SDL_Rect part = { 0, 0, static_cast<Uint16>(cols), static_cast<Uint16>(rows) };
        SDL_BlitSurface(game, &part, seen, nullptr);
        EXPECT_EQ(wrong_pixels(seen, screen, c.factor, c.x, c.y, around), 0);
        SDL_FreeSurface(seen);
        SDL_FreeSurface(screen);
    }
    SDL_FreeSurface(game);
}

TEST(Scaler, DisplaysOfEightAndThirtyBitsGetTheirOwnPixels)
{
    // A display of 8 bits takes palette indices, SDL's nearest colours; one
    // of 30 bits takes 10 bits a channel, which SDL itself maps to black.
    SDL_Surface* game = patterned(320, 240);
    SDL_Surface* eight = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 8, 0, 0, 0, 0);
    SDL_Surface* thirty = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0);
    ASSERT_NE(eight->format->palette, nullptr);
    const auto ten_bits = [](Uint8 c) { return static_cast<Uint32>((c * 1023 + 127) / 255); };
    const auto count_wrong = [&](SDL_Surface* target) {
        int wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
            {
                Uint8 r, g, b;
                SDL_GetRGB(Velmor::getpixel(game, x / 2, y / 2), game->format, &r, &g, &b);
                const Uint32 want = target == thirty ? (ten_bits(r) << 20) | (ten_bits(g) << 10) | ten_bits(b)
                                                     : SDL_MapRGB(target->format, r, g, b);
                wrong += Velmor::getpixel(target, x, y) != want;
            }
        return wrong;
    };
    // SDL 1.2 over SDL 2 makes no surface of 10 bits a channel (its displays
    // of 30 bits reach the game as 8 bits a channel): there only 8 bits.
    const bool has_thirty = thirty->format->Rmask == 0x3FF00000u;
    EXPECT_TRUE(has_thirty || SDL_Linked_Version()->patch >= 50) << "the classic SDL 1.2 makes them";
    std::vector<SDL_Surface*> targets = { eight, eight };
    if (has_thirty)
        targets.insert(targets.begin() + 1, thirty);
    Scaler scaler;
    for (SDL_Surface* target : targets)
    {
        SCOPED_TRACE(testing::Message() << "into " << (target == eight ? 8 : 30) << " bits");
        scaler.enlarge(game, target, 2, 0, 0);
        EXPECT_EQ(count_wrong(target), 0);
    }
    // White and a pure red on 30 bits: whole channels, nothing lost.
    SDL_Surface* two = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 1, 16, 0xF800, 0x07E0, 0x001F, 0);
    Velmor::putpixel(two, 0, 0, 0xFFFF);
    Velmor::putpixel(two, 1, 0, 0xF800);
    if (has_thirty)
    {
        scaler.enlarge(two, thirty, 1, 0, 0);
        EXPECT_EQ(Velmor::getpixel(thirty, 0, 0), 0x3FFFFFFFu);
        EXPECT_EQ(Velmor::getpixel(thirty, 1, 0), 0x3FF00000u);
    }
    // A new palette on the same display: the table follows it.
    std::vector<SDL_Color> reversed(eight->format->palette->colors, eight->format->palette->colors + 256);
    std::reverse(reversed.begin(), reversed.end());
    // (SDL 1.2 over SDL 2 sets the colours of a display's surface only.)
    if (SDL_SetColors(eight, reversed.data(), 0, 256) == 1)
    {
        scaler.enlarge(game, eight, 2, 0, 0);
        EXPECT_EQ(count_wrong(eight), 0);
    }
    else
        EXPECT_GE(SDL_Linked_Version()->patch, 50) << "the classic SDL 1.2 sets them";
    SDL_FreeSurface(two);
    SDL_FreeSurface(thirty);
    SDL_FreeSurface(eight);
    SDL_FreeSurface(game);
}

TEST(Scaler, LargestFactorThatFits)
{
    struct Case
    {
        int room_w, room_h, factor;
    };
    const Case cases[] = {
        { 1920 - 32, 1080 - 64, 4 }, { 1280 - 32, 1024 - 64, 3 }, { 1280 - 32, 800 - 64, 3 },
        { 1366 - 32, 768 - 64, 2 },  { 3840 - 32, 2160 - 64, 8 }, { 300, 200, 1 },
        { 0, 0, 1 },                 { -5, 100, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scaler::fit_factor(c.room_w, c.room_h, 320, 240), c.factor) << c.room_w << "x" << c.room_h;
}

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    }
    void TearDown() override
    {
        window.close();
        SDL_Quit();
    }

    // The display shows the game's surface at this factor and place.
    void expect_shown(SDL_Surface* game, int w, int h, int factor, int x, int y)
    {
        window.show();
        SDL_Surface* video = SDL_GetVideoSurface();
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->w, w);
        EXPECT_EQ(video->h, h);
        EXPECT_EQ(window.factor(), factor);
        EXPECT_EQ(wrong_pixels(game, video, factor, x, y, SDL_MapRGB(video->format, 0, 0, 0)), 0);
    }

    DesktopWindow window;
};

TEST_F(WindowTest, OpensAtTheLargestFactorAndChangesWithItsKeys)
{
    SDL_Surface* game = window.open(320, 240, 16, 0, 1920, 1080);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->w, 320);
    EXPECT_EQ(game->h, 240);
    EXPECT_EQ(game->format->BitsPerPixel, 16);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            Velmor::putpixel(game, x, y, static_cast<Uint32>((x * 31 + y * 977) & 0xFFFF));
    expect_shown(game, 1280, 960, 4, 0, 0);

    struct Step
    {
        SDLKey key;
        SDLMod mod;
        int w, h, factor, x, y;
        bool full;
    };
    const Step steps[] = {
        { SDLK_F11, KMOD_NONE, 1920, 1080, 4, 320, 60, true },   // fullscreen: centred, black around
        { SDLK_MINUS, KMOD_NONE, 1920, 1080, 4, 320, 60, true }, // the factor stays at its largest
        { SDLK_F11, KMOD_NONE, 1280, 960, 4, 0, 0, false },      // back to the window
        { SDLK_MINUS, KMOD_NONE, 960, 720, 3, 0, 0, false },
        { SDLK_KP_MINUS, KMOD_NONE, 640, 480, 2, 0, 0, false },
        { SDLK_MINUS, KMOD_NONE, 320, 240, 1, 0, 0, false },
        { SDLK_MINUS, KMOD_NONE, 320, 240, 1, 0, 0, false },     // never below 1
        { SDLK_EQUALS, KMOD_NONE, 640, 480, 2, 0, 0, false },
        { SDLK_RETURN, KMOD_LALT, 1920, 1080, 4, 320, 60, true }, // Alt+Enter
        { SDLK_RETURN, KMOD_RALT, 640, 480, 2, 0, 0, false },     // the window keeps its factor
        { SDLK_KP_PLUS, KMOD_NONE, 960, 720, 3, 0, 0, false },
        { SDLK_EQUALS, KMOD_NONE, 1280, 960, 4, 0, 0, false },
        { SDLK_EQUALS, KMOD_NONE, 1280, 960, 4, 0, 0, false },    // never past what fits
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(testing::Message() << SDL_GetKeyName(s.key) << " to " << s.w << "x" << s.h);
        EXPECT_TRUE(window.handle_key(keysym(s.key, s.mod)));
        EXPECT_EQ(window.fullscreen(), s.full);
        EXPECT_EQ((SDL_GetVideoSurface()->flags & SDL_FULLSCREEN) != 0, s.full);
        expect_shown(game, s.w, s.h, s.factor, s.x, s.y);
    }
    // Enter alone, and the game's other keys, are the game's.
    EXPECT_FALSE(window.handle_key(keysym(SDLK_RETURN)));
    EXPECT_FALSE(window.handle_key(keysym(SDLK_SPACE)));
    EXPECT_EQ(SDL_GetVideoSurface()->w, 1280);
}

TEST_F(WindowTest, SmallOrUnknownDesktopGetsTheGamesOwnSize)
{
    // 800 × 480 leaves no room for 2 × 240 and a frame; an unknown desktop
    // (SDL's dummy driver tells none) gets 1 too.
    const int sizes[][2] = { { 800, 480 }, { 0, 0 } };
    for (const auto& size : sizes)
    {
        SDL_Surface* game = window.open(320, 240, 16, 0, size[0], size[1]);
        ASSERT_NE(game, nullptr);
        expect_shown(game, 320, 240, 1, 0, 0);
        window.close();
    }
}

TEST_F(WindowTest, ScreensSmallerThanThePictureShowItsMiddleAtOne)
{
    // A portrait handheld's screen and two low ones: the window no larger
    // than the screen and fullscreen at the screen's size, both at 1x with
    // the picture centred and cut at the edges.
    struct Case
    {
        int desktop_w, desktop_h, window_w, window_h;
    };
    const Case cases[] = { { 240, 320, 240, 240 }, { 300, 200, 300, 200 }, { 320, 200, 320, 200 } };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.desktop_w << "x" << c.desktop_h);
        SDL_Surface* game = window.open(320, 240, 16, 0, c.desktop_w, c.desktop_h);
        ASSERT_NE(game, nullptr);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                Velmor::putpixel(game, x, y, static_cast<Uint32>((x * 31 + y * 977) & 0xFFFF));
        expect_shown(game, c.window_w, c.window_h, 1, (c.window_w - 320) / 2, (c.window_h - 240) / 2);
        EXPECT_TRUE(window.handle_key(keysym(SDLK_F11)));
        expect_shown(game, c.desktop_w, c.desktop_h, 1, (c.desktop_w - 320) / 2, (c.desktop_h - 240) / 2);
        EXPECT_TRUE(window.handle_key(keysym(SDLK_F11)));
        expect_shown(game, c.window_w, c.window_h, 1, (c.window_w - 320) / 2, (c.window_h - 240) / 2);
        window.close();
    }
}

TEST(Desktop, AltEnterAndWindowKeysAreNoButtons)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Velmor::init("Skarvo", 320, 240, 16, 60, 0));
    SDL_Event e;
    SDL_memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym = keysym(SDLK_RETURN, KMOD_LALT);
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    Velmor::pump_buttons();
    EXPECT_FALSE(Velmor::button_held(nullptr, 9)); // SELECT stays up
    EXPECT_NE(SDL_GetVideoSurface()->flags & SDL_FULLSCREEN, 0u);
    // The game's screen is its own 320 × 240 and stays so.
    EXPECT_EQ(Velmor::getScreen()->w, 320);
    EXPECT_NE(Velmor::getScreen(), SDL_GetVideoSurface());

    e.key.keysym = keysym(SDLK_RETURN);
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    Velmor::pump_buttons();
    EXPECT_TRUE(Velmor::button_held(nullptr, 9));
    Velmor::velmor_quit();
}

TEST(Desktop, WithoutAnAudioDriverTheGamePlaysSilently)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    const bool ready = Velmor::init("Skarvo", 320, 240, 16, 60, 0);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ready);
    EXPECT_NE(said.find("plays silently"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
    EXPECT_EQ(frequency, 22050);
    EXPECT_EQ(channels, 2);
    // The game's sounds and tunes load and play into the silence.
    Mix_Chunk* boom = Velmor::load_soundfx("res/sfx/explode1.wav");
    EXPECT_NE(Mix_PlayChannel(-1, boom, 0), -1);
    Mix_Music* tune = Velmor::load_music("res/sfx/raiden.xm");
    EXPECT_EQ(Mix_PlayMusic(tune, -1), 0);
    Mix_HaltMusic();
    Mix_FreeMusic(tune);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(boom);
    Velmor::velmor_quit();
}
