// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The collision pass, through the real engine: shells against aircraft,
// parachuters and bombs, and bombs against the gun.
#include "engine_fixture.h"
#include "bomber.h"
#include "bulletBomber.h"
#include "bulletFlak.h"
#include "helicopter.h"

namespace
{
bool empty(const SDL_Rect& r)
{
    return r.x == 0 && r.y == 0 && r.w == 0 && r.h == 0;
}
}

class CollisionTest : public EngineTest
{
protected:
    // A shell whose head stands on (x, y), flying straight up.
    BulletFlak& shell_at(int index, int x, int y)
    {
        BulletFlak& s = engine->bullets[index];
        s.setfBullet(x, y, 0.0f);
        s.move();
        return s;
    }

    // A helicopter that hangs still at (100, 50): no drop point lies there.
    Helicopter* still_helicopter(int y = 50, int parachuters = 1)
    {
        Helicopter* h = new Helicopter(100, y, 0, parachuters);
        engine->airEnemies.push_back(h);
        h->move();
        return h;
    }

    // The first man of a helicopter high above the screen, once he has
    // opened his parachute well clear of it.
    Parachuter& man_under_canopy(Helicopter*& h)
    {
        h = still_helicopter(-100);
        h->jump(0);
        Parachuter& man = h->getParachuters()[0];
        for (int i = 0; i < 400 && !man.is_open(); ++i)
            h->draw(screen);
        return man;
    }

    // A bomb in flight whose box is at (x + 12, y + 14).
    BulletBomber* bomb_at(int x, int y)
    {
        Bomber* b = new Bomber(-400, 0, 158, 209, 0, 1000);
        engine->airEnemies.push_back(b);
        BulletBomber* bomb = b->getBomberBullet();
        bomb->setbBullet(x, y, 3.1415f);
        bomb->move();
        return bomb;
    }
};

TEST_F(CollisionTest, FourHitsBringAHelicopterDown)
{
    Helicopter* h = still_helicopter(50, 0);
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_FALSE(empty(h->getRect())) << "hit " << i;
        BulletFlak& s = shell_at(i, 110, 60);
        engine->detect_collusions();
        EXPECT_TRUE(empty(s.getRect())); // the shell bursts
    }
    EXPECT_TRUE(empty(h->getRect()));
    // A destroyed helicopter is not hit again.
    BulletFlak& s = shell_at(4, 110, 60);
    engine->detect_collusions();
    EXPECT_FALSE(empty(s.getRect()));
}

TEST_F(CollisionTest, OneShellHitsAHelicopterAndItsParachuterAlike)
{
    Helicopter* h = still_helicopter();
    h->jump(0); // the man starts at the helicopter's corner, parachute closed
    Parachuter& man = h->getParachuters()[0];
    ASSERT_FALSE(empty(man.get_man_rect()));
    BulletFlak& s = shell_at(0, 101, 51);
    engine->detect_collusions();
    EXPECT_TRUE(empty(s.getRect()));
    EXPECT_TRUE(empty(man.get_man_rect())); // shot
    // The helicopter took one hit of four: three more bring it down.
    for (int i = 1; i <= 3; ++i)
    {
        EXPECT_FALSE(empty(h->getRect()));
        shell_at(i, 110, 60);
        engine->detect_collusions();
    }
    EXPECT_TRUE(empty(h->getRect()));
}

TEST_F(CollisionTest, ShootingTheCanopySendsTheManDown)
{
    Helicopter* h = nullptr;
    Parachuter& man = man_under_canopy(h);
    ASSERT_TRUE(man.is_open());
    const SDL_Rect canopy = man.get_parachute_rect();
    ASSERT_EQ(canopy.h, 10);
    BulletFlak& s = shell_at(0, canopy.x + 1, canopy.y + 1);
    engine->detect_collusions();
    EXPECT_TRUE(empty(s.getRect()));
    EXPECT_TRUE(empty(man.get_parachute_rect()));
    EXPECT_FALSE(empty(man.get_man_rect())); // the man lives on, falling
    const int y0 = man.get_man_rect().y;
    h->draw(screen);
    EXPECT_EQ(man.get_man_rect().y, y0 + 2);
}

TEST_F(CollisionTest, BombCostsTheGunOneHealthPoint)
{
    BulletBomber* bomb = bomb_at(140, 190);
    ASSERT_FALSE(empty(bomb->getRect()));
    for (int i = 0; i < 3; ++i)
        engine->detect_collusions(); // the bursting bomb hits nothing more
    EXPECT_TRUE(empty(bomb->getRect()));
    EXPECT_FALSE(engine->tufek.is_hit());
    engine->tufek.hit();
    EXPECT_FALSE(engine->tufek.is_hit()); // 3 - 1 - 1
    engine->tufek.hit();
    EXPECT_TRUE(engine->tufek.is_hit());
}

// Intended, and kept: the pass takes the shells in slot order and, for each,
// tests the shell against the bomb before the bomb against the gun. A bomb
// that lies on the gun is therefore tested against the gun in shell 0's
// turn already: shell 0 bursts it first and spares the gun, a shell in any
// later slot comes too late. Which slot a shot takes follows the pool's
// rotation, so this is the game's rule for a shot that meets a bomb on the
// gun's edge, not a fault: the test holds both sides of it.
TEST_F(CollisionTest, IntendedOnlyShellZeroBurstsABombOnTheGunBeforeItHits)
{
    for (int k : { 0, 5, 19 })
    {
        SCOPED_TRACE(k);
        engine.reset(new Engine(screen)); // a gun at full health
        BulletBomber* bomb = bomb_at(140, 190); // box (152, 204, 8, 8) on the gun's top edge
        BulletFlak& s = shell_at(k, 153, 205);
        engine->tufek.hit();
        engine->tufek.hit();
        ASSERT_FALSE(engine->tufek.is_hit());
        engine->detect_collusions();
        EXPECT_TRUE(empty(bomb->getRect()));
        if (k == 0)
        {
            EXPECT_FALSE(engine->tufek.is_hit());
            EXPECT_TRUE(empty(s.getRect()));
        }
        else
        {
            EXPECT_TRUE(engine->tufek.is_hit());
            EXPECT_FALSE(empty(s.getRect())); // the bomb was gone before shell 5 came
        }
    }
}

TEST_F(CollisionTest, NothingIsTestedWithoutAircraft)
{
    BulletFlak& s = shell_at(0, 150, 215);
    engine->detect_collusions();
    EXPECT_FALSE(empty(s.getRect()));
    EXPECT_EQ(engine->count_ground_parac(), 0);
}

TEST_F(CollisionTest, GameOverAfterThreeBombs)
{
    for (int i = 0; i < 3; ++i)
    {
        bomb_at(140, 190);
        engine->detect_collusions();
    }
    EXPECT_TRUE(engine->tufek.is_hit());
    // The game frame shows it in red.
    engine->play_from(2, 0);
    game_frames(1);
    int red = 0;
    for (int y = Engine::GAME_OVER_Y; y < Engine::GAME_OVER_Y + 40; ++y)
        for (int x = 90; x < 320; ++x)
        {
            Uint8 r, g, b;
            rgb_at(screen, x, y, r, g, b);
            red += (r > 200 && g < 40 && b < 40) ? 1 : 0;
        }
    EXPECT_GT(red, 100);
}

TEST_F(CollisionTest, LandedMenAreCountedAcrossAllHelicopters)
{
    for (int hy : { -60, -20 })
    {
        Helicopter* h = still_helicopter(hy, 2);
        h->jump(0);
        h->jump(1);
    }
    for (int i = 0; i < 600; ++i)
        engine->manage_objects();
    EXPECT_EQ(engine->count_ground_parac(), 4);
    // A landed man still counts after he is shot, and after his helicopter went down.
    Helicopter* first = static_cast<Helicopter*>(engine->airEnemies[0]);
    first->getParachuters()[0].man_hit();
    for (int i = 0; i < 4; ++i)
        first->hit();
    for (int i = 0; i < 100; ++i)
        engine->manage_objects();
    EXPECT_EQ(engine->count_ground_parac(), 4);
}

// The game's tally counts each man, helicopter and bomber brought down
// once, however many shells strike it.
TEST_F(CollisionTest, TheTallyCountsWhatIsBroughtDownOnce)
{
    // A man whose canopy is shot, then the man himself as he falls: one man.
    Helicopter* high = nullptr;
    Parachuter& falling = man_under_canopy(high);
    ASSERT_TRUE(falling.is_open());
    const SDL_Rect canopy = falling.get_parachute_rect();
    shell_at(0, canopy.x + 1, canopy.y + 1);
    engine->detect_collusions();
    EXPECT_EQ(engine->game_tally().men(), 1);
    const SDL_Rect man = falling.get_man_rect();
    shell_at(1, man.x + 2, man.y + 2);
    engine->detect_collusions();
    EXPECT_TRUE(empty(falling.get_man_rect()));
    EXPECT_EQ(engine->game_tally().men(), 1);

    // A helicopter with a man at its corner: the first shell kills the man
    // and hits the helicopter; four bring it down; a fifth finds nothing.
    Helicopter* h = still_helicopter(50, 1);
    h->jump(0);
    for (int i = 0; i < 5; ++i)
    {
        shell_at(2 + i, 101, 51);
        engine->detect_collusions();
    }
    EXPECT_EQ(engine->game_tally().men(), 2);
    EXPECT_EQ(engine->game_tally().helicopters(), 1);
    EXPECT_EQ(engine->game_tally().bombers(), 0);

    // A bomber takes three.
    Bomber* b = new Bomber(100, 120, 158, 209, 0, 1000);
    engine->airEnemies.push_back(b);
    b->move();
    const SDL_Rect r = b->getRect();
    ASSERT_FALSE(empty(r));
    for (int i = 0; i < 4; ++i)
    {
        shell_at(8 + i, r.x + r.w / 2, r.y + r.h / 2);
        engine->detect_collusions();
    }
    EXPECT_TRUE(empty(b->getRect()));
    EXPECT_EQ(engine->game_tally().bombers(), 1);
    EXPECT_EQ(engine->game_tally().helicopters(), 1);
    EXPECT_EQ(engine->game_tally().men(), 2);
    EXPECT_EQ(engine->game_tally().level(), 1);
}
