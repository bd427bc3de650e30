// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef BULLETBOMBER_H
#define BULLETBOMBER_H

#include "SDL.h"
#include "bullet.h"

// The bomber's bomb: flies straight along its launch angle, 4 pixels a
// frame (or as set), and bursts where it is hit.
class BulletBomber : public Bullet
{
public:
    BulletBomber();
    ~BulletBomber();

    void setbBullet(int x, int y, float angle);
    void rotate_bomb(float angle);
    void move();
    // Pixels the bomb flies a frame.
    void set_step(int pixels);
    static const int STEP = 4;
    void draw(SDL_Surface* screen);

protected:
    SDL_Surface* image;
    SDL_Surface* sprite;
    SDL_Surface* explosion;
    Uint32 frame_time;
    SDL_Rect explosion_frame;
    Uint32 colour_key;
    int step;

private:
    // Each bomb owns its surfaces; it is never copied.
    BulletBomber(const BulletBomber&);
    BulletBomber& operator=(const BulletBomber&);
};

#endif
