// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "air_enemy.h"
#include "res_files.h"

AirEnemy::AirEnemy()
    : explode_sound(NULL), hit_sound(NULL), x(0), y(0), rect_x(0), rect_y(0),
      set(false), exploding(false), health(0)
{
    explode_sound = Velmor::load_soundfx(Res::SOUND_EXPLODE1);
    hit_sound = Velmor::load_soundfx(Res::SOUND_PUVV);
    rect.x = 0;
    rect.y = 0;
    rect.w = 0;
    rect.h = 0;
}

AirEnemy::~AirEnemy()
{
    Mix_FreeChunk(explode_sound);
    Mix_FreeChunk(hit_sound);
}

int AirEnemy::getParachuterCount()
{
    return 0;
}

Parachuter* AirEnemy::getParachuters()
{
    return NULL;
}

BulletBomber* AirEnemy::getBomberBullet()
{
    return NULL;
}

// Nothing to hit while out of play or blowing up; the stored box is cleared
// then, and stays so until the aircraft is placed again.
SDL_Rect AirEnemy::getRect()
{
    if (!set || exploding)
    {
        rect.x = 0;
        rect.y = 0;
        rect.w = 0;
        rect.h = 0;
        return rect;
    }
    rect.x = static_cast<Sint16>(rect_x);
    rect.y = static_cast<Sint16>(rect_y);
    return rect;
}

void AirEnemy::hit()
{
    Mix_PlayChannel(-1, hit_sound, 0);
    health -= 1;
    if (health <= 0)
    {
        Mix_PlayChannel(-1, explode_sound, 0);
        exploding = true;
    }
}

bool AirEnemy::is_set()
{
    return set;
}
