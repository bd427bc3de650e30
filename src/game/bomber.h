// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef BOMBER_H
#define BOMBER_H

#include "air_enemy.h"
#include "bulletBomber.h"

// The boss stages' aircraft: flies straight across and, as it passes its
// drop point, lets go its one bomb towards a target. Three hits bring it
// down. It moves and draws its bomb itself, so a bomb in the air falls on
// after the bomber is gone.
class Bomber : public AirEnemy
{
public:
    Bomber(int x, int y, int target_x, int target_y, int speed, int drop_x);
    ~Bomber();

    void setBomber(int x, int y, int target_x, int target_y, int speed, int drop_x);
    void move();
    void draw(SDL_Surface* screen);
    void x_simetri();
    void fire();
    BulletBomber* getBomberBullet();

protected:
    SDL_Surface* image;
    SDL_Surface* explosion;
    SDL_Rect explosion_frame;
    Uint32 frame_time;
    int speed;
    int target_x;
    int target_y;
    int drop_x;
    float bomb_angle;
    BulletBomber bomb;

private:
    Bomber(const Bomber&);
    Bomber& operator=(const Bomber&);
};

#endif
