// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "bullet.h"

Bullet::Bullet()
    : x(0), y(0), rect_x(0), rect_y(0), start_x(0), start_y(0), distance(0),
      set(false), exploding(false), angle(0.0f)
{
    rect.x = 0;
    rect.y = 0;
    rect.w = 0;
    rect.h = 0;
}

// Nothing to hit while idle or bursting; otherwise the box launched with,
// standing where the projectile is now.
SDL_Rect Bullet::getRect()
{
    if (!set || exploding)
    {
        rect.x = 0;
        rect.y = 0;
        rect.w = 0;
        rect.h = 0;
        return rect;
    }
    rect.x = (Sint16)rect_x;
    rect.y = (Sint16)rect_y;
    return rect;
}

bool Bullet::is_set()
{
    return set;
}

// Stops the projectile where it is; its draw turns into the burst.
void Bullet::hit()
{
    exploding = true;
}
