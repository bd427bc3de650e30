// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef AIR_ENEMY_H
#define AIR_ENEMY_H

#include "velmor.h"

class Parachuter;
class BulletBomber;

// What every aircraft shares: where it is, its hit box, whether it is in
// play or blowing up, its hit points and the two sounds of being hit. The
// engine drives helicopters and bombers alike through this class.
class AirEnemy
{
public:
    AirEnemy();

    virtual void draw(SDL_Surface* screen) = 0;
    virtual void move() = 0;
    virtual int getParachuterCount();
    virtual Parachuter* getParachuters();
    virtual BulletBomber* getBomberBullet();

    virtual ~AirEnemy();

    SDL_Rect getRect();
    void hit();
    bool is_set();

protected:
    Mix_Chunk* explode_sound;
    Mix_Chunk* hit_sound;
    int x;
    int y;
    int rect_x;
    int rect_y;
    bool set;
    bool exploding;
    int health;
    SDL_Rect rect;

private:
    // Every aircraft owns its sounds; it is never copied.
    AirEnemy(const AirEnemy&);
    AirEnemy& operator=(const AirEnemy&);
};

#endif
