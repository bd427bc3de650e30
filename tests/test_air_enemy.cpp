// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// What every aircraft shares, checked on both kinds: the hit box, hits with
// their sounds, the explosion when shot down, the empty box of an aircraft
// out of play, the operations a kind leaves to the base, and deletion
// through the base.
#include <memory>

#include "sdl_fixture.h"
#include "enemy_probes.h"

namespace
{
struct Kind
{
    const char* name;
    const char* picture;
    int health;
    int extra_sounds;  // started by the kind when it is placed
};

void PrintTo(const Kind& k, std::ostream* os)
{
    *os << k.name;
}

const Kind KINDS[] = {
    {"Helicopter", "res/gfx/helicopter0.png", 4, 1},
    {"Bomber", "res/gfx/bomber.png", 3, 0},
};

// Both kinds fly right from (100, 50) at 2 pixels a step; the bomber's drop
// point is far behind it, so it keeps its bomb.
std::unique_ptr<AirEnemy> make(const Kind& kind)
{
    if (std::string(kind.name) == "Helicopter")
        return std::unique_ptr<AirEnemy>(new Probe<Helicopter>(100, 50, 2, 0));
    return std::unique_ptr<AirEnemy>(new Probe<Bomber>(100, 50, 158, 209, 2, -500));
}

// The base's state of either kind.
struct View
{
    explicit View(AirEnemy* a) : heli(dynamic_cast<Probe<Helicopter>*>(a)), bomber(dynamic_cast<Probe<Bomber>*>(a)) {}
    SDL_Rect& rect() { return heli ? heli->rect : bomber->rect; }
    bool& exploding() { return heli ? heli->exploding : bomber->exploding; }
    bool& set() { return heli ? heli->set : bomber->set; }
    int& x() { return heli ? heli->x : bomber->x; }
    SDL_Surface* explosion() { return heli ? heli->explosion : bomber->explosion; }
    int& health() { return heli ? heli->health : bomber->health; }
    Mix_Chunk* hit_sound() { return heli ? heli->hit_sound : bomber->hit_sound; }
    Mix_Chunk* explode_sound() { return heli ? heli->explode_sound : bomber->explode_sound; }
    Probe<Helicopter>* heli;
    Probe<Bomber>* bomber;
};

void picture_size(const char* path, int& w, int& h)
{
    SDL_Surface* s = Velmor::load_image(path, 255, 0, 255);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
}
}

class AirEnemyTest : public SdlTest, public ::testing::WithParamInterface<Kind>
{
};

TEST_P(AirEnemyTest, FlyingBoxIsThePictureWhereTheAircraftIs)
{
    int w, h;
    picture_size(GetParam().picture, w, h);
    std::unique_ptr<AirEnemy> a = make(GetParam());
    EXPECT_TRUE(a->is_set());

    a->move();
    EXPECT_EQ(a->getRect(), make_rect(102, 50, w, h));
    a->move();
    EXPECT_EQ(a->getRect(), make_rect(104, 50, w, h));
}

TEST_P(AirEnemyTest, EveryHitSoundsAndTheLastBlowsItUp)
{
    hold_audio();
    std::unique_ptr<AirEnemy> a = make(GetParam());
    View v(a.get());
    a->move();
    EXPECT_EQ(v.health(), GetParam().health);

    for (int i = 1; i < GetParam().health; ++i)
    {
        a->hit();
        EXPECT_FALSE(v.exploding());
        EXPECT_NE(a->getRect().w, 0);
    }
    a->hit();
    EXPECT_TRUE(v.exploding());

    std::vector<Mix_Chunk*> want(GetParam().extra_sounds, nullptr);
    want.insert(want.end(), GetParam().health, v.hit_sound());
    want.push_back(v.explode_sound());
    std::vector<Mix_Chunk*> got = sounds_started();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = GetParam().extra_sounds; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "sound " << i;

    EXPECT_EQ(a->getRect(), EMPTY);
    EXPECT_EQ(v.rect(), EMPTY);
    a->move();
    EXPECT_EQ(a->getRect(), EMPTY);
}

TEST_P(AirEnemyTest, AHitOnADestroyedAircraftSoundsBothAgain)
{
    hold_audio();
    std::unique_ptr<AirEnemy> a = make(GetParam());
    View v(a.get());
    v.health() = 0;
    size_t before = sounds_started().size();

    a->hit();

    std::vector<Mix_Chunk*> got = sounds_started();
    ASSERT_EQ(got.size(), before + 2);
    EXPECT_EQ(got[before], v.hit_sound());
    EXPECT_EQ(got[before + 1], v.explode_sound());
    EXPECT_TRUE(v.exploding());
    EXPECT_EQ(v.health(), -1);
}

TEST_P(AirEnemyTest, ShotDownItStopsAndPlaysEightExplosionFrames)
{
    std::unique_ptr<AirEnemy> a = make(GetParam());
    View v(a.get());
    a->move();
    for (int i = 0; i < GetParam().health; ++i)
        a->hit();
    ASSERT_TRUE(v.exploding());

    // The strip's frames, 51 x 46, drawn 8 left of and 16 above the aircraft.
    SDL_Surface* strip = v.explosion();
    wait_animation_step();
    for (int k = 0; k < 8; ++k)
    {
        a->move();
        EXPECT_EQ(v.x(), 102);
        clear(screen);
        a->draw(screen);
        EXPECT_EQ(mismatches(screen, strip, make_rect(51 * k, 0, 51, 46), 94, 34, black(screen)), 0) << "frame " << k;
        EXPECT_EQ(painted(screen, make_rect(94, 34, 51, 46), black(screen)), painted(screen, black(screen)));
        EXPECT_EQ(v.set(), k < 7);
        wait_animation_step();
    }
    clear(screen);
    a->draw(screen);
    EXPECT_EQ(painted(screen, black(screen)), 0);
    EXPECT_EQ(a->getRect(), EMPTY);
}

TEST_P(AirEnemyTest, OutOfPlayTheBoxIsEmptyAndStaysEmpty)
{
    std::unique_ptr<AirEnemy> a = make(GetParam());
    View v(a.get());
    a->move();
    v.set() = false;
    EXPECT_EQ(a->getRect(), EMPTY);
    EXPECT_EQ(v.rect(), EMPTY);

    // Nothing brings the size back but placing the aircraft again.
    v.set() = true;
    SDL_Rect r = a->getRect();
    EXPECT_EQ(r.w, 0);
    EXPECT_EQ(r.h, 0);
}

TEST_P(AirEnemyTest, DeletingThroughTheBaseReleasesTheSoundsItStarted)
{
    hold_audio();
    AirEnemy* a = make(GetParam()).release();
    a->move();
    a->hit();
    ASSERT_GT(Mix_Playing(-1), 0);

    // Freeing a sound stops it on every channel it plays on, so nothing
    // plays once the kind's and the base's destructors have both run.
    delete a;
    EXPECT_EQ(Mix_Playing(-1), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AirEnemyTest, ::testing::ValuesIn(KINDS),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

using AirEnemySlots = SdlTest;

TEST_F(AirEnemySlots, EachKindAnswersForWhatItCarries)
{
    std::unique_ptr<AirEnemy> heli(new Helicopter(100, 50, 2, 3));
    std::unique_ptr<AirEnemy> bomber(new Bomber(100, 50, 158, 209, 2, 30));

    EXPECT_EQ(heli->getParachuterCount(), 3);
    EXPECT_NE(heli->getParachuters(), nullptr);
    EXPECT_EQ(heli->getBomberBullet(), nullptr);

    EXPECT_EQ(bomber->getParachuterCount(), 0);
    EXPECT_EQ(bomber->getParachuters(), nullptr);
    ASSERT_NE(bomber->getBomberBullet(), nullptr);
    EXPECT_EQ(bomber->getBomberBullet(), bomber->getBomberBullet());
}
