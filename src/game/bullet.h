// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef BULLET_H
#define BULLET_H

#include "SDL.h"

// What both projectiles share: where they are, where and at what angle they
// left, how far they have come, whether they are in use or bursting, and the
// box the collision pass tests.
class Bullet
{
public:
    Bullet();

    SDL_Rect getRect();
    bool is_set();
    void hit();

protected:
    int x;
    int y;
    int rect_x;
    int rect_y;
    int start_x;
    int start_y;
    int distance;
    bool set;
    bool exploding;
    float angle;
    SDL_Rect rect;
};

#endif
