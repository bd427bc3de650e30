// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The game's sounds as they are mixed, heard through SDL's disk audio
// driver. These tests time the mix against the audio thread: they run one
// at a time (RUN_SERIAL), never beside other tests that would take the
// processor from it.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "audio_device.h"
#include "engine_fixture.h"
#include "key_event.h"

// The menu's tune, heard through SDL's disk audio driver.
class HeardEngineTest : public EngineTest
{
protected:
    void SetUp() override
    {
        path = std::string("/tmp/skarvo-mix-") + std::to_string(getpid()) + ".raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", disk_delay(), 1);
        EngineTest::SetUp();
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        remove(path.c_str());
    }
    // Loudness of the 16-bit samples written so far, past the first `skip` bytes.
    double loudness(long skip)
    {
        FILE* f = fopen(path.c_str(), "rb");
        if (!f)
            return -1;
        fseek(f, skip, SEEK_SET);
        short s[4096];
        double sum = 0;
        long n = 0;
        size_t got;
        while ((got = fread(s, sizeof(short), 4096, f)) > 0)
            for (size_t i = 0; i < got; ++i, ++n)
                sum += double(s[i]) * s[i];
        fclose(f);
        return n ? std::sqrt(sum / n) : 0;
    }
    // Milliseconds the disk driver waits between mixer buffers.
    virtual const char* disk_delay() const { return "1"; }
    std::string path;
};

TEST_F(HeardEngineTest, MenuTunePlaysAndFadesWhenTheGameStarts)
{
    Mix_PlayMusic(engine->menuMusic, -1);
    SDL_Delay(1500);
    EXPECT_GT(loudness(0), 300.0); // the tune, not silence
    EXPECT_TRUE(Mix_PlayingMusic());
    key(SDLK_RETURN, true);
    engine->handle_events();
    EXPECT_EQ(engine->gameState, Engine::PLAYING);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
}

// Every shot of the gun is heard once: a report, then quiet until the next.
TEST_F(HeardEngineTest, EveryShotIsHeardOnce)
{
    SDL_Delay(100);
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    fseek(f, 0, SEEK_END);
    const long start = ftell(f);
    fclose(f);

    engine->gameState = Engine::PLAYING;
    key(SDLK_SPACE, true);
    int shots = 0;
    for (Uint32 t0 = SDL_GetTicks(); SDL_GetTicks() - t0 < 1100; SDL_Delay(1))
    {
        const Uint32 before = engine->lastShotTime;
        engine->handle_events();
        shots += engine->lastShotTime != before;
    }
    key(SDLK_SPACE, false);
    engine->handle_events();
    SDL_Delay(300);
    ASSERT_GE(shots, 5);

    // Reports in the mix: loud stretches apart by more than 30 ms of quiet.
    f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    fseek(f, start, SEEK_SET);
    int reports = 0;
    long quiet = 1 << 30;
    short s[4096];
    size_t got;
    while ((got = fread(s, sizeof(short), 4096, f)) > 0)
        for (size_t i = 0; i < got; i += 2)
        {
            if (std::abs(int(s[i])) > 400)
            {
                reports += quiet > 22050 * 30 / 1000;
                quiet = 0;
            }
            else
                ++quiet;
        }
    fclose(f);
    EXPECT_EQ(reports, shots);
}

// With every channel of the effects taken, the gun is still heard.
TEST_F(HeardEngineTest, TheGunHasAChannelOfItsOwn)
{
    Mix_Chunk* rotor = Velmor::load_soundfx("res/sfx/helicopter.wav");
    while (Mix_PlayChannel(-1, rotor, -1) != -1)
    {
    }
    EXPECT_EQ(Mix_Playing(-1), AudioDevice::EFFECT_CHANNELS);
    SDL_Delay(250); // the gun's first shot may come
    engine->gameState = Engine::PLAYING;
    key(SDLK_SPACE, true);
    engine->handle_events();
    EXPECT_EQ(Mix_Playing(AudioDevice::OWN_CHANNEL), 1);
    EXPECT_EQ(Mix_Playing(-1), AudioDevice::EFFECT_CHANNELS + 1);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(rotor);
}

// The loudest moments of a round, mixed as the game mixes them: every
// effect on its own channel at full volume, started on the mixer buffers
// given (46 ms each).
struct Cue
{
    int buffer;
    const char* file;
    int loops;
};

class LoudMomentTest : public HeardEngineTest
{
protected:
    const char* disk_delay() const override { return "5"; }

    static void count_mixed(void* bytes, Uint8*, int len) { *static_cast<long*>(bytes) += len; }

    // The peak sample of the cues' mix. Each cue's sound is put behind its
    // buffers of silence (and played through its loops), and all of them
    // start on the same mixer buffer: they keep their distances however the
    // test's own thread is scheduled.
    int peak_of(const std::vector<Cue>& cues)
    {
        FILE* f = fopen(path.c_str(), "rb");
        if (f == nullptr)
            return -1;
        fseek(f, 0, SEEK_END); // what came before is not this moment's
        const long buffer_bytes = 1024 * 4;
        std::vector<Mix_Chunk*> loaded;
        std::vector<std::vector<Uint8>> samples;
        long longest = 0;
        for (const Cue& cue : cues)
        {
            Mix_Chunk* c = Velmor::load_soundfx(cue.file);
            loaded.push_back(c);
            std::vector<Uint8> s(cue.buffer * buffer_bytes, 0);
            for (int k = 0; k <= cue.loops; ++k)
                s.insert(s.end(), c->abuf, c->abuf + c->alen);
            longest = std::max(longest, static_cast<long>(s.size()));
            samples.push_back(std::move(s));
        }
        std::vector<Mix_Chunk*> played;
        for (std::vector<Uint8>& s : samples)
            played.push_back(Mix_QuickLoad_RAW(s.data(), static_cast<Uint32>(s.size())));

        long mixed = 0;
        Mix_SetPostMix(count_mixed, &mixed);
        SDL_LockAudio();
        for (Mix_Chunk* c : played)
            EXPECT_NE(Mix_PlayChannel(-1, c, 0), -1);
        SDL_UnlockAudio();
        // Two buffers past the longest: everything mixed is in the file.
        for (bool done = false; !done; SDL_Delay(1))
        {
            SDL_LockAudio();
            done = mixed >= longest + 2 * buffer_bytes;
            SDL_UnlockAudio();
        }
        Mix_SetPostMix(NULL, NULL);
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : played)
            Mix_FreeChunk(c);
        for (Mix_Chunk* c : loaded)
            Mix_FreeChunk(c);

        int peak = 0;
        short s[4096];
        size_t got;
        while ((got = fread(s, sizeof(short), 4096, f)) > 0)
            for (size_t i = 0; i < got; ++i)
                peak = std::max(peak, std::abs(int(s[i])));
        fclose(f);
        return peak;
    }
};

TEST_F(LoudMomentTest, TheGunGoesUpAsABomberIsShotDown)
{
    for (int late : { 0, 1, 4 })
    {
        SCOPED_TRACE(late);
        const int peak = peak_of({ { 0, "res/sfx/explode1.wav", 0 },
                                   { late, "res/sfx/puvv.wav", 0 },
                                   { late, "res/sfx/explode1.wav", 0 } });
        EXPECT_LT(peak, 32767); // no sample at full scale
        EXPECT_GT(peak, 16000); // and still a bang
    }
}

TEST_F(LoudMomentTest, RapidFireOverExplosions)
{
    // A shot every 200 ms (4.3 buffers) while a bomber and a helicopter go
    // up and a shell strikes.
    for (int late : { 0, 1, 3 })
    {
        SCOPED_TRACE(late);
        const int peak = peak_of({ { 0, "res/sfx/flak.wav", 0 },
                                   { 4, "res/sfx/flak.wav", 0 },
                                   { 9, "res/sfx/flak.wav", 0 },
                                   { 13, "res/sfx/flak.wav", 0 },
                                   { 17, "res/sfx/flak.wav", 0 },
                                   { late, "res/sfx/explode1.wav", 0 },
                                   { late + 4, "res/sfx/explode1.wav", 0 },
                                   { late + 4, "res/sfx/puvv.wav", 0 } });
        EXPECT_LT(peak, 32767);
        EXPECT_GT(peak, 16000);
    }
}

TEST_F(LoudMomentTest, AHelicopterIsBlownUpOverTwoRotorsWhileItsMenDie)
{
    const int peak = peak_of({ { 0, "res/sfx/helicopter.wav", 2 },
                               { 3, "res/sfx/helicopter.wav", 2 },
                               { 6, "res/sfx/puvv.wav", 0 },
                               { 6, "res/sfx/explode1.wav", 0 },
                               { 6, "res/sfx/death1.wav", 0 },
                               { 8, "res/sfx/death2.wav", 0 },
                               { 9, "res/sfx/death3.wav", 0 } });
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 16000);
}

// The disk driver at its own pace, a mixer buffer every 150 ms: a five
// second fade-out then takes over ten seconds to run down.
class SlowHeardEngineTest : public HeardEngineTest
{
protected:
    const char* disk_delay() const override { return "150"; }
};

TEST_F(SlowHeardEngineTest, SirenCutsAFadingMenuTuneInsteadOfWaiting)
{
    // The game resumed from the menu on the boss stage's first frame.
    Mix_PlayMusic(engine->menuMusic, -1);
    engine->play_from(1, 1900);
    engine->gameState = Engine::MENU; // left for the menu
    key(SDLK_RETURN, true);
    engine->handle_events();
    ASSERT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);

    Uint32 before = SDL_GetTicks();
    engine->manage_levels();
    Uint32 took = SDL_GetTicks() - before;
    EXPECT_EQ(engine->panSpeed, 3);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    EXPECT_LT(took, 2000u); // held for the whole fade, it would be over 10 s
}

namespace
{
// Ways out of the game, each tried in a process of its own (the window's
// close request stays with the process once it is made).
struct QuitWay
{
    const char* name;
    void (*ask)(Engine&);
};


const QuitWay QUIT_WAYS[] = {
    { "WindowClosed", [](Engine&) { ASSERT_TRUE(push_quit()); } },
    { "Sigterm", [](Engine&) { raise(SIGTERM); } },
    // With the game paused on the menu, the first START there only asks.
    { "StartToTheMenuThenStartTwice",
      [](Engine& e) {
          push_key(SDLK_ESCAPE, true);
          e.frame_pass();
          push_key(SDLK_ESCAPE, false);
          e.frame_pass();
          ASSERT_EQ(e.gameState, Engine::MENU);
          push_key(SDLK_ESCAPE, true);
          e.frame_pass();
          push_key(SDLK_ESCAPE, false);
          e.frame_pass();
          ASSERT_TRUE(e.quit_asked());
          ASSERT_FALSE(e.quit);
          push_key(SDLK_ESCAPE, true);
      } },
};

void PrintTo(const QuitWay& way, std::ostream* os)
{
    *os << way.name;
}
}

class QuitDuringFadeTest : public SlowHeardEngineTest, public ::testing::WithParamInterface<QuitWay>
{
};

TEST_P(QuitDuringFadeTest, EngineIsGoneBeforeTheMenuTunesFadeWouldEnd)
{
    // A second into a game the tune has most of its five second fade ahead.
    Mix_PlayMusic(engine->menuMusic, -1); // as the frame loop starts it
    key(SDLK_RETURN, true);
    engine->frame_pass();
    key(SDLK_RETURN, false);
    ASSERT_EQ(engine->gameState, Engine::PLAYING);
    ASSERT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    const Uint32 fadeEnds = SDL_GetTicks() + 5000;

    while (SDL_GetTicks() + 4000 < fadeEnds)
        engine->frame_pass();
    ASSERT_FALSE(engine->quit);
    GetParam().ask(*engine);
    while (!engine->quit)
        engine->frame_pass();
    engine.reset();
    EXPECT_LT(SDL_GetTicks(), fadeEnds);
    EXPECT_FALSE(Mix_PlayingMusic());
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitDuringFadeTest, ::testing::ValuesIn(QUIT_WAYS),
                         [](const ::testing::TestParamInfo<QuitWay>& info) { return std::string(info.param.name); });
