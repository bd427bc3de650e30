// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef BULLETFLAK_H
#define BULLETFLAK_H

#include "SDL.h"
#include "bullet.h"

// The gun's flak shell: a small body flying straight from the muzzle,
// yellow fading to red, with three fading after-images behind it, and a
// short burst when it strikes something.
class BulletFlak : public Bullet
{
public:
    BulletFlak();
    ~BulletFlak();

    void setfBullet(int x, int y, float angle);
    void move();
    void draw(SDL_Surface* screen);
    // Back in the pool, neither flying nor bursting.
    void stand_down();
    // The shell's small surfaces and colours, and its burst's picture, are
    // seen only in a game: they are made after construction, while the menu
    // plays (or at their first need).
    void make_surfaces();
    void load_burst();

protected:
    // The body's size: a short streak, two pixels by six.
    enum { BODY_W = 2, BODY_H = 6 };

    SDL_Surface* body;
    SDL_Surface* sprite;
    SDL_Surface* explosion;
    SDL_Rect explosion_frame;
    Uint32 frame_time;
    Uint32 colour_key;
    int trail_x[3];
    int trail_y[3];
    Uint32 colours[120];
    int colour_index;

private:
    // Each shell owns its surfaces; the gun keeps them in a fixed array.
    BulletFlak(const BulletFlak&);
    BulletFlak& operator=(const BulletFlak&);
};

#endif
