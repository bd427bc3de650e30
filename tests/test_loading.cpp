// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Start-up loads what the menu shows; the rest loads while the menu plays.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SDL_image.h"

#include "engine.h"
#include "fixed_clock.h"
#include "key_event.h"
#include "res_load.h"
#include "sdl_fixture.h"

namespace fs = std::filesystem;

namespace
{
// Every pixel of the screen, folded into one number.
uint64_t checksum(SDL_Surface* s)
{
    uint64_t sum = 1469598103934665603ULL;
    Velmor::lock_surface(s);
    for (int y = 0; y < s->h; ++y)
    {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w * s->format->BytesPerPixel; ++x)
            sum = (sum ^ row[x]) * 1099511628211ULL;
    }
    Velmor::unlock_surface(s);
    return sum;
}
}

class LoadingTest : public SdlTest
{
protected:
    // A fresh engine on a fresh clock with nothing decoded yet; SELECT held
    // from the first pass, the loading first let run to its end through
    // the menu's slices when `loadFirst`. Gives each frame's checksum.
    std::vector<uint64_t> play(bool loadFirst, int frames)
    {
        fixed_clock::start();
        Velmor::forget_loaded();
        Engine engine(screen);
        EXPECT_FALSE(engine.loaded());
        if (loadFirst)
        {
            int slices = 0;
            while (engine.load_slice())
                ++slices;
            EXPECT_GT(slices, 1);
        }
        EXPECT_TRUE(push_key(SDLK_RETURN, true));
        std::vector<uint64_t> sums;
        for (int i = 0; i < frames; ++i)
        {
            if (!fixed_clock::next_frame(engine))
                break;
            if (i == 0)
            {
                // SELECT has finished the loading before the game's first frame.
                EXPECT_TRUE(engine.loaded());
                EXPECT_EQ(engine.gameState, Engine::PLAYING);
                EXPECT_TRUE(push_key(SDLK_RETURN, false));
            }
            sums.push_back(checksum(screen));
        }
        EXPECT_GT(engine.airEnemies.size() + engine.level1Frame, 500u);
        return sums;
    }
};

// A game started on the menu's first frame, while the rest is still to be
// loaded, plays exactly as one started once the loading has ended: to the
// first helicopters and their men.
TEST_F(LoadingTest, GameStartedBeforeTheLoadingEndsPlaysTheSameFrames)
{
    const std::vector<uint64_t> early = play(false, 900);
    const std::vector<uint64_t> late = play(true, 900);
    ASSERT_EQ(early.size(), 900u);
    ASSERT_EQ(late.size(), early.size());
    for (size_t i = 0; i < early.size(); ++i)
        ASSERT_EQ(early[i], late[i]) << "game frame " << i;
}

// The menu loads the rest by itself, a slice a frame after its first, in a
// few seconds; after that the battlefield is there to be shown.
TEST_F(LoadingTest, MenuLoadsTheRestWithinAFewSeconds)
{
    fixed_clock::start();
    Engine engine(screen);
    EXPECT_FALSE(engine.loaded());
    EXPECT_EQ(engine.wideBack01, nullptr);
    ASSERT_TRUE(fixed_clock::next_frame(engine));
    int frames = 1;
    while (!engine.loaded() && frames < 5 * 60)
    {
        ASSERT_TRUE(fixed_clock::next_frame(engine));
        ++frames;
    }
    EXPECT_TRUE(engine.loaded());
    EXPECT_EQ(engine.gameState, Engine::MENU);
    EXPECT_NE(engine.wideBack01, nullptr);
    EXPECT_NE(engine.wideBack02, nullptr);
    EXPECT_NE(engine.sirenMusic, nullptr);
    EXPECT_FALSE(engine.load_slice());
}

// A picture decoded a band of rows at a time is, to the last pixel, the
// picture decoded whole and converted by SDL.
TEST_F(LoadingTest, PictureInBandsIsThePictureDecodedWhole)
{
    for (const ResPicture* p : { &Res::BACK01, &Res::BACK02, &Res::MENU, &Res::EXPLOSION2, &Res::HELICOPTER0,
                                 &Res::BOMBER, &Res::B_BULLET, &Res::BLOOD })
        for (int rows : { 1, 7, 16, 1000 })
        {
            Velmor::forget_loaded();
            int shares = 0;
            while (!Velmor::preload_image_part(p->path, rows))
                ++shares;
            EXPECT_GT(shares, 0) << "the file is read in a share of its own";
            SDL_Surface* banded = Velmor::load_image(p->path);
            ASSERT_NE(banded, nullptr);

            SDL_Surface* decoded = IMG_Load(p->path);
            ASSERT_NE(decoded, nullptr);
            SDL_Surface* whole = SDL_ConvertSurface(decoded, screen->format, 0);
            SDL_FreeSurface(decoded);
            ASSERT_EQ(banded->w, whole->w);
            ASSERT_EQ(banded->h, whole->h);
            ASSERT_EQ(banded->format->BitsPerPixel, whole->format->BitsPerPixel);
            for (int y = 0; y < whole->h; ++y)
                ASSERT_EQ(memcmp(static_cast<Uint8*>(banded->pixels) + y * banded->pitch,
                                 static_cast<Uint8*>(whole->pixels) + y * whole->pitch, whole->w * 2),
                          0)
                    << p->path << " in bands of " << rows << ", row " << y;
            SDL_FreeSurface(banded);
            SDL_FreeSurface(whole);
        }
}

namespace
{
enum Damage
{
    MISSING,
    EMPTY,
    CUT_IN_HALF
};

struct DamageCase
{
    const char* file;
    Damage damage;
    // The loader's message for the file, when the damage ends the program.
    const char* message;
};

struct Outcome
{
    int status;
    std::string err;
};

// What a program wrote, less the lines a sanitizer's runtime writes of its
// own ("==pid==..."): a forked child of a process with threads gets a
// leak checker's notes about them at exit, whichever way it ends.
std::string without_sanitizer_lines(const std::string& err)
{
    std::istringstream lines(err);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
    {
        const size_t close = line.size() > 2 && line.compare(0, 2, "==") == 0 ? line.find("==", 2) : std::string::npos;
        const bool ownNote = close != std::string::npos && close > 2 &&
                             line.find_first_not_of("0123456789", 2) == close;
        if (!ownNote)
            kept += line + "\n";
    }
    return kept;
}

// Runs `work` in a child process; its exit status (-1 if it did not exit)
// and what it wrote on standard error.
Outcome in_child(const std::function<void()>& work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return Outcome{ -2, "" };
    const pid_t child = fork();
    if (child == 0)
    {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], 2);
        work();
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string err;
    char block[512];
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], block, sizeof block)) > 0)
        err.append(block, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return Outcome{ WIFEXITED(status) ? WEXITSTATUS(status) : -1, without_sanitizer_lines(err) };
}
}

class DamagedWhileLoadingTest : public SdlTest, public ::testing::WithParamInterface<DamageCase>
{
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        char pattern[] = "/tmp/skarvo-loading-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        source = fs::current_path();
        fs::copy("res", dir / "res", fs::copy_options::recursive);
        fs::current_path(dir);
    }
    void TearDown() override
    {
        fs::current_path(source);
        fs::remove_all(dir);
        SdlTest::TearDown();
    }

    fs::path dir, source;
};

// A damaged file found by the loading on the menu ends the program with
// the one line and the status it ends it with when the file is loaded at
// once: both are the loader's.
TEST_P(DamagedWhileLoadingTest, EndsAsAWholeLoadEnds)
{
    const DamageCase& c = GetParam();
    const fs::path file = fs::path("res") / c.file;
    if (c.damage == MISSING)
        fs::remove(file);
    else
        fs::resize_file(file, c.damage == EMPTY ? 0 : fs::file_size(file) / 2);
    const std::string path = file.string();

    const Outcome onMenu = in_child([this] {
        Engine engine(screen);
        while (!engine.loaded())
            ASSERT_TRUE(fixed_clock::next_frame(engine));
    });
    const Outcome atOnce = in_child([&path] {
        if (path.find("/gfx/") != std::string::npos)
            SDL_FreeSurface(Velmor::load_image(path));
        else if (path.find(".wav") != std::string::npos)
            Mix_FreeChunk(Velmor::load_soundfx(path));
        else
            Mix_FreeMusic(Velmor::load_music(path));
    });
    EXPECT_EQ(onMenu.status, atOnce.status);
    EXPECT_EQ(onMenu.err, atOnce.err);
    if (c.message != nullptr)
    {
        EXPECT_EQ(onMenu.status, 1);
        EXPECT_EQ(onMenu.err, std::string(c.message) + path + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    LateFiles, DamagedWhileLoadingTest,
    ::testing::Values(DamageCase{ "gfx/back01.jpg", MISSING, "Image load error!  File: " },
                      DamageCase{ "gfx/back02.jpg", EMPTY, "Image load error!  File: " },
                      DamageCase{ "gfx/back02.jpg", CUT_IN_HALF, nullptr },
                      DamageCase{ "gfx/bomber.png", MISSING, "Image load error!  File: " },
                      DamageCase{ "gfx/explosion2.png", CUT_IN_HALF, nullptr },
                      DamageCase{ "sfx/death2.wav", EMPTY, "Soundfx load error! File: " },
                      DamageCase{ "sfx/siren.mp3", MISSING, "Music load error! File: " }),
    [](const ::testing::TestParamInfo<DamageCase>& info) {
        std::string name = std::string(info.param.file) + "_" +
                           (info.param.damage == MISSING ? "Missing" : info.param.damage == EMPTY ? "Empty" : "CutInHalf");
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
