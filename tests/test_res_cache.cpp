// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Pictures and sounds decoded once: every caller still gets a copy of its
// own, with the pixels and samples that decoding the file gives.
#include <cstring>
#include <string>
#include <vector>

#include "pixel_compare.h"
#include "res_cache.h"
#include "SDL_image.h"
#include "sdl_fixture.h"
#include "scratch_home.h"

// The settings these tests change are kept in a folder of their own.
static const ScratchHome SCRATCH_HOME;

namespace
{
struct Picture
{
    const char* path;
    bool keyed;
    Uint8 r, g, b;
};

const Picture kPictures[] = {
    { "res/gfx/back01.jpg", false, 0, 0, 0 },          { "res/gfx/back02.jpg", false, 0, 0, 0 },
    { "res/gfx/menu.jpg", false, 0, 0, 0 },            { "res/gfx/helicopter0.png", true, 255, 0, 255 },
    { "res/gfx/helicopter1.png", true, 255, 0, 255 },  { "res/gfx/helicopter2.png", true, 255, 0, 255 },
    { "res/gfx/bomber.png", true, 255, 0, 255 },       { "res/gfx/pOpen.png", true, 255, 0, 255 },
    { "res/gfx/pClose.png", true, 255, 0, 255 },       { "res/gfx/pGround.png", true, 255, 0, 255 },
    { "res/gfx/blood.png", true, 0, 255, 255 },        { "res/gfx/silah.png", false, 0, 0, 0 },
    { "res/gfx/base.png", true, 255, 0, 255 },         { "res/gfx/targetCross.png", true, 255, 0, 255 },
    { "res/gfx/temper.png", false, 0, 0, 0 },          { "res/gfx/miniSilah.png", true, 255, 0, 255 },
    { "res/gfx/explosion.png", true, 255, 0, 255 },    { "res/gfx/explosion2.png", true, 255, 0, 255 },
    { "res/gfx/bBullet.png", true, 255, 255, 255 },
};

SDL_Surface* load(const Picture& p)
{
    return p.keyed ? Velmor::load_image(p.path, p.r, p.g, p.b) : Velmor::load_image(p.path);
}

// The picture as the loader made it before anything was kept: decoded and
// converted by SDL itself to the format of the surface the game draws on.
SDL_Surface* decoded_by_sdl(const char* path)
{
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded == NULL)
        return NULL;
    SDL_Surface* converted = SDL_ConvertSurface(loaded, Velmor::getScreen()->format,
                                                loaded->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCELOK));
    SDL_FreeSurface(loaded);
    return converted;
}

}

TEST_F(SdlTest, EveryPictureHasTheFilesPixelsInEveryCopy)
{
    for (const Picture& p : kPictures)
    {
        SDL_Surface* want = decoded_by_sdl(p.path);
        ASSERT_NE(want, nullptr) << p.path;
        SDL_Surface* first = load(p);
        SDL_Surface* second = load(p);
        ASSERT_NE(first, nullptr) << p.path;
        ASSERT_NE(second, nullptr) << p.path;
        EXPECT_NE(first, second) << p.path;
        EXPECT_NE(first->pixels, second->pixels) << p.path;
        for (SDL_Surface* got : { first, second })
        {
            ASSERT_EQ(got->w, want->w) << p.path;
            ASSERT_EQ(got->h, want->h) << p.path;
            EXPECT_EQ(got->format->BitsPerPixel, want->format->BitsPerPixel) << p.path;
            EXPECT_EQ(got->format->Rmask, want->format->Rmask) << p.path;
            EXPECT_EQ(got->format->Gmask, want->format->Gmask) << p.path;
            EXPECT_EQ(got->format->Bmask, want->format->Bmask) << p.path;
            EXPECT_EQ(differing(got, want), 0) << p.path;
            EXPECT_EQ((got->flags & SDL_SRCCOLORKEY) != 0, p.keyed) << p.path;
            if (p.keyed)
                EXPECT_EQ(got->format->colorkey, SDL_MapRGB(got->format, p.r, p.g, p.b)) << p.path;
            // Keyed pictures are run-length encoded for their blits, but
            // for the strip wider than the screen. SDL 2 keeps its own
            // encoding out of the 1.2 surface's flags.
            if (!sdl12_over_sdl2())
                EXPECT_EQ((got->flags & (SDL_RLEACCELOK | SDL_RLEACCEL)) != 0, p.keyed && got->w <= 320) << p.path;
        }

        // A copy is the caller's own: mirroring it, drawing on it and
        // freeing it leave the next copy as the file has it.
        Velmor::x_simetri(first);
        SDL_FillRect(first, NULL, 0);
        SDL_FreeSurface(first);
        SDL_Surface* third = load(p);
        EXPECT_EQ(differing(third, want), 0) << p.path;
        EXPECT_EQ(differing(second, want), 0) << p.path;
        SDL_FreeSurface(second);
        SDL_FreeSurface(third);
        SDL_FreeSurface(want);
    }
}

TEST_F(SdlTest, EverySoundHasTheFilesSamplesInChunksOfItsOwn)
{
    const char* const sounds[] = {
        "res/sfx/explode1.wav", "res/sfx/puvv.wav",   "res/sfx/helicopter.wav",
        "res/sfx/death1.wav",   "res/sfx/death2.wav", "res/sfx/death3.wav",
    };
    for (const char* path : sounds)
    {
        Mix_Chunk* want = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
        ASSERT_NE(want, nullptr) << path;
        Mix_Chunk* first = Velmor::load_soundfx(path);
        Mix_Chunk* second = Velmor::load_soundfx(path);
        ASSERT_NE(first, nullptr) << path;
        ASSERT_NE(second, nullptr) << path;
        EXPECT_NE(first, second) << path;
        for (Mix_Chunk* got : { first, second })
        {
            ASSERT_EQ(got->alen, want->alen) << path;
            EXPECT_EQ(std::memcmp(got->abuf, want->abuf, want->alen), 0) << path;
            EXPECT_EQ(got->volume, want->volume) << path;
        }
        // Changing or freeing one, even while it plays, leaves the other
        // holding the whole sound, ready to play.
        Mix_VolumeChunk(first, 10);
        EXPECT_EQ(second->volume, want->volume) << path;
        Mix_PlayChannel(-1, first, -1);
        Mix_FreeChunk(first);
        EXPECT_EQ(std::memcmp(second->abuf, want->abuf, want->alen), 0) << path;
        EXPECT_GE(Mix_PlayChannel(-1, second, 0), 0) << path;
        Mix_HaltChannel(-1);
        Mix_FreeChunk(second);
        Mix_FreeChunk(want);
    }
}

// What is kept goes with SDL: after a new start the files are read again,
// and a file that has gone since is reported as missing.
TEST(ResCacheLife, KeptFilesGoAtShutDown)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string path = ::testing::TempDir() + "kept_picture.png";
    {
        SDL_Surface* s = SDL_CreateRGBSurface(0, 4, 4, 24, 0xFF, 0xFF00, 0xFF0000, 0);
        SDL_FillRect(s, NULL, 0x00FF00);
        ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0); // SDL_image reads BMP as well
        SDL_FreeSurface(s);
    }
    ASSERT_TRUE(Velmor::init("Skarvo", 320, 240, 16, 60, 0));
    SDL_FreeSurface(Velmor::load_image(path));
    Velmor::velmor_quit();
    ASSERT_EQ(std::remove(path.c_str()), 0);
    ASSERT_TRUE(Velmor::init("Skarvo", 320, 240, 16, 60, 0));
    // A line of its own, whatever a sanitizer's runtime adds around it.
    EXPECT_EXIT(Velmor::load_image(path), ::testing::ExitedWithCode(1),
                "(^|\n)Image load error!  File: " + path + "\n");
    Velmor::velmor_quit();
}
