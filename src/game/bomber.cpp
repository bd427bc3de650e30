// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "bomber.h"
#include "res_load.h"

#include "explosion_strip.h"
#include "turns.h"

#include <cmath>
#include <cstdlib>

Bomber::Bomber(int px, int py, int tx, int ty, int sp, int drop)
    : AirEnemy(), image(NULL), explosion(NULL), frame_time(0), speed(0),
      target_x(0), target_y(0), drop_x(0), bomb_angle(static_cast<float>(HALF_TURN)), bomb()
{
    image = ResLoad::picture(Res::BOMBER);
    explosion = ResLoad::picture(Res::EXPLOSION2);

    health = 3;

    setBomber(px, py, tx, ty, sp, drop);

    explosion_frame = ExplosionStrip::first_frame();
    frame_time = 0;
}

Bomber::~Bomber()
{
    SDL_FreeSurface(image);
    SDL_FreeSurface(explosion);
}

void Bomber::setBomber(int px, int py, int tx, int ty, int sp, int drop)
{
    x = px;
    rect_y = py;
    y = py;
    rect_x = px;
    target_x = tx;
    target_y = ty;
    drop_x = drop;

    rect.w = static_cast<Uint16>(image->w);
    rect.h = static_cast<Uint16>(image->h);
    set = true;

    // The picture faces right as drawn; a bomber flying left turns it.
    if (sp < 0)
        x_simetri();
    speed = sp;
}

void Bomber::move()
{
    if (!set || exploding)
        return;

    // The window around the drop point is at least one step wide; with an
    // even speed the bomber may sit in it twice and lets go again.
    int h = std::abs(speed) / 2;
    if (drop_x - h <= x && x <= drop_x + h)
        fire();

    x += speed;
    rect_x = x;
}

void Bomber::fire()
{
    if (!set)
        return;

    float dx = static_cast<float>(target_x - x);
    float dy = static_cast<float>(target_y - y);

    // Straight down when the target is right below.
    if (target_x == x)
        bomb_angle = static_cast<float>(HALF_TURN);
    else if (target_x > x && target_y > y)
        bomb_angle = turn_along(dy / dx, true);
    else if (target_x < x && target_y > y)
        bomb_angle = turn_along(dy / dx, false);

    // The bomb leaves from the bomber's bottom-left corner.
    bomb.setbBullet(x, y + image->h, bomb_angle);
}

void Bomber::draw(SDL_Surface* screen)
{
    if (set && !exploding)
    {
        Velmor::draw_surface(x, y, image, screen);
    }
    else if (set && exploding)
    {
        Velmor::draw_surface(x - 8, y - 16, explosion, screen, &explosion_frame);
        if (ExplosionStrip::step(explosion_frame, frame_time))
            set = false;
    }

    // The bomb flies on whatever became of its bomber.
    bomb.move();
    bomb.draw(screen);
}

void Bomber::x_simetri()
{
    Velmor::x_simetri(image);
}

BulletBomber* Bomber::getBomberBullet()
{
    return &bomb;
}
