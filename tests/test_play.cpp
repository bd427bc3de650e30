// The game as a player meets it, through the real frame loop on a clock the
// test turns: the aim moves by the drawn frame, a game ends and a new one
// starts, a game left for the menu resumes.
#include <vector>

#include "engine_fixture.h"
#include "fixed_clock.h"

namespace
{
const int MIDDLE = 160;

std::vector<Uint16> pixels_of(SDL_Surface* s)
{
    Velmor::lock_surface(s);
    std::vector<Uint16> out;
    for (int y = 0; y < s->h; ++y)
    {
        const Uint16* row = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    Velmor::unlock_surface(s);
    return out;
}
}

class PlayTest : public EngineTest
{
protected:
    void SetUp() override
    {
        fixed_clock::start();
        EngineTest::SetUp();
    }
    // One pass of the loop, `ms` milliseconds after the last; true if it drew.
    bool pass(Uint32 ms = 1)
    {
        fixed_clock::advance(ms);
        return engine->frame_pass();
    }
    // Passes until `frames` frames are drawn; gives the passes skipped.
    int draw_frames(int frames, Uint32 ms = 1)
    {
        int skipped = 0;
        for (int drawn = 0; drawn < frames;)
            if (pass(ms))
                ++drawn;
            else
                ++skipped;
        return skipped;
    }
    void tap(SDLKey k)
    {
        key(k, true);
        key(k, false);
    }
    // SELECT on the menu, then the game's first frame.
    void select_and_draw_first_game_frame()
    {
        ASSERT_EQ(engine->gameState, 0);
        tap(SDLK_RETURN);
        while (engine->gameState == 0)
            pass();
        if (engine->frame_pass()) // the press fell on a drawn pass
            return;
        draw_frames(1);
    }
};

TEST_F(PlayTest, HeldKeysMoveTheAimFivePixelsPerDrawnFrameWithinTheRow)
{
    EXPECT_EQ(engine->aimX, MIDDLE);
    EXPECT_EQ(engine->tufek.getAimX(), MIDDLE);

    key(SDLK_RIGHT, true);
    const int skipped = draw_frames(10);
    EXPECT_GT(skipped, 100); // the cap skipped many passes, which moved nothing
    EXPECT_EQ(engine->aimX, MIDDLE + 50);
    EXPECT_EQ(engine->tufek.getAimX(), MIDDLE + 50);

    // Held on, it stops at the row's end and stays there.
    for (int i = 0; i < 60; ++i)
    {
        draw_frames(1);
        ASSERT_LE(engine->aimX, Tufek::AIM_MAX);
    }
    EXPECT_EQ(engine->aimX, Tufek::AIM_MAX);

    // The opposite key acts on the next frame, however long the first was held.
    key(SDLK_RIGHT, false);
    key(SDLK_LEFT, true);
    draw_frames(1);
    EXPECT_EQ(engine->aimX, Tufek::AIM_MAX - 5);
    for (int i = 0; i < 80; ++i)
    {
        draw_frames(1);
        ASSERT_GE(engine->aimX, Tufek::AIM_MIN);
    }
    EXPECT_EQ(engine->aimX, Tufek::AIM_MIN);
    key(SDLK_LEFT, false);
    key(SDLK_RIGHT, true);
    draw_frames(1);
    EXPECT_EQ(engine->aimX, Tufek::AIM_MIN + 5);
}

TEST_F(PlayTest, ATapBetweenFramesMovesTheAimOnce)
{
    draw_frames(1);
    tap(SDLK_LEFT);
    ASSERT_FALSE(pass()); // seen on a pass the cap skips
    EXPECT_EQ(engine->aimX, MIDDLE);
    draw_frames(1);
    EXPECT_EQ(engine->aimX, MIDDLE - 5);
    draw_frames(5);
    EXPECT_EQ(engine->aimX, MIDDLE - 5);
}

TEST_F(PlayTest, SweepingTheRowTurnsTheBarrelThroughEveryAngleBetween)
{
    key(SDLK_LEFT, true);
    draw_frames(40);
    key(SDLK_LEFT, false);
    key(SDLK_RIGHT, true);
    std::vector<float> angles;
    while (engine->aimX < Tufek::AIM_MAX)
    {
        draw_frames(1);
        // Measured from upright, negative to the left.
        float a = engine->tufek.getDegree();
        if (a > 3.1415f)
            a -= 2 * 3.1415f;
        angles.push_back(a);
    }
    ASSERT_EQ(angles.size(), static_cast<size_t>((Tufek::AIM_MAX - Tufek::AIM_MIN + 4) / 5));
    int turns = 0;
    for (size_t i = 1; i < angles.size(); ++i)
    {
        ASSERT_GE(angles[i], angles[i - 1]);
        turns += angles[i] > angles[i - 1];
    }
    EXPECT_GT(turns, 40); // not just upright and the two stops
    EXPECT_LT(angles.front(), -0.8f); // far over to the left, then the right
    EXPECT_GT(angles.back(), 0.8f);
}

TEST_F(PlayTest, FireButtonShootsAtOnceThenWhenMoreThan200msHavePassed)
{
    fixed_clock::advance(300);
    key(SDLK_SPACE, true);
    std::vector<Uint32> shots;
    for (int ms = 0; ms < 700; ++ms)
    {
        const Uint32 before = engine->lastShotTime;
        pass();
        if (engine->lastShotTime != before)
            shots.push_back(engine->lastShotTime);
    }
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0], 301u);
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_EQ(shots[i] - shots[i - 1], 201u);
    int flying = 0;
    for (int i = 0; i < engine->bulletCount; ++i)
        flying += engine->bullets[i].is_set();
    EXPECT_EQ(flying, 4); // each shot launched a shell

    key(SDLK_SPACE, false);
    const Uint32 last = engine->lastShotTime;
    for (int ms = 0; ms < 500; ++ms)
        pass();
    EXPECT_EQ(engine->lastShotTime, last);
}

TEST_F(PlayTest, GameOverReturnsToTheMenuAndSelectStartsAFreshGame)
{
    // A game that has gone on: shells in the air, aircraft, the boss stage's
    // dark sky and the pan under way, the aim off to the left.
    select_and_draw_first_game_frame();
    key(SDLK_LEFT, true);
    key(SDLK_SPACE, true);
    draw_frames(30, 16);
    key(SDLK_LEFT, false);
    draw_frames(2700, 16);
    key(SDLK_SPACE, false);
    ASSERT_GT(engine->back02Alpha, 0.0f);
    ASSERT_TRUE(engine->panning);

    for (int i = 0; i < 3; ++i)
        engine->tufek.hit();
    ASSERT_TRUE(engine->tufek.is_hit());
    int frames = 0;
    while (engine->gameState == 1)
    {
        ASSERT_LT(frames, 10 * Engine::GAME_OVER_FRAMES);
        if (pass())
            ++frames;
    }
    EXPECT_EQ(frames, Engine::GAME_OVER_FRAMES);
    EXPECT_TRUE(Mix_PlayingMusic()); // the menu tune again
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    draw_frames(20);
    EXPECT_EQ(engine->gameState, 0); // and the menu stays

    select_and_draw_first_game_frame();
    const std::vector<Uint16> renewed = pixels_of(screen);
    EXPECT_EQ(engine->level, 1);
    EXPECT_EQ(engine->level1Frame, 1);
    EXPECT_TRUE(engine->airEnemies.empty());
    EXPECT_EQ(engine->viewRect.x, 320);
    EXPECT_FALSE(engine->panning);
    EXPECT_EQ(engine->back02Alpha, 0.0f);
    EXPECT_FALSE(engine->tufek.is_hit());
    EXPECT_EQ(engine->aimX, MIDDLE);
    EXPECT_EQ(engine->tufek.getDegree(), 0.0f);
    for (int i = 0; i < engine->bulletCount; ++i)
        EXPECT_FALSE(engine->bullets[i].is_set()) << i;

    // The very picture a new engine shows on its first game frame.
    engine.reset(new Engine(screen));
    select_and_draw_first_game_frame();
    EXPECT_EQ(engine->level1Frame, 1);
    const std::vector<Uint16> fresh = pixels_of(screen);
    ASSERT_EQ(renewed.size(), fresh.size());
    size_t differ = 0;
    for (size_t i = 0; i < fresh.size(); ++i)
        differ += renewed[i] != fresh[i];
    EXPECT_EQ(differ, 0u);

    // A new gun stands three bombs again.
    engine->tufek.hit();
    engine->tufek.hit();
    EXPECT_FALSE(engine->tufek.is_hit());
}

TEST_F(PlayTest, AGameLeftWhileTheGunStandsResumesWhereItStood)
{
    select_and_draw_first_game_frame();
    key(SDLK_RIGHT, true);
    draw_frames(700, 16);
    key(SDLK_RIGHT, false);
    ASSERT_FALSE(engine->airEnemies.empty());
    engine->tufek.hit(); // one bomb: hurt, not gone

    tap(SDLK_ESCAPE);
    draw_frames(2);
    ASSERT_EQ(engine->gameState, 0);
    const int frame = engine->level1Frame;
    const std::vector<AirEnemy*> aircraft = engine->airEnemies;
    const int aim = engine->aimX;
    draw_frames(400); // longer on the menu than a game over takes
    EXPECT_EQ(engine->gameState, 0);

    select_and_draw_first_game_frame();
    EXPECT_EQ(engine->level1Frame, frame + 1);
    EXPECT_EQ(engine->airEnemies, aircraft);
    EXPECT_EQ(engine->aimX, aim);
    engine->tufek.hit();
    engine->tufek.hit(); // the earlier bomb still counts
    EXPECT_TRUE(engine->tufek.is_hit());
}
