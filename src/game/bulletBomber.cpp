// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include <cmath>

#include "bulletBomber.h"
#include "res_load.h"

#include "explosion_strip.h"
#include "turns.h"
#include "velmor.h"

const int BulletBomber::STEP;

BulletBomber::BulletBomber()
    : Bullet(), image(NULL), sprite(NULL), explosion(NULL), frame_time(0), colour_key(0), step(STEP)
{
    image = ResLoad::picture(Res::B_BULLET);
    int h = image->h;
    sprite = SDL_CreateRGBSurface(0, 2 * h, 2 * h, Velmor::getScreen_BPP(), 0, 0, 0, 0);
    explosion = ResLoad::picture(Res::EXPLOSION2);

    colour_key = SDL_MapRGB(sprite->format, 255, 0, 255);
    SDL_SetColorKey(sprite, SDL_SRCCOLORKEY | SDL_RLEACCEL, colour_key);
    SDL_FillRect(sprite, NULL, colour_key);

    explosion_frame = ExplosionStrip::first_frame();
    frame_time = 0;
    set = false;
}

BulletBomber::~BulletBomber()
{
    SDL_FreeSurface(image);
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(explosion);
}

// The bomb turns about its top-left corner, which sits 2 pixels right of
// and below the sprite's centre. The picture's white surround is left out,
// so that only the bomb itself reaches the sprite.
void BulletBomber::rotate_bomb(float angle)
{
    SDL_FillRect(sprite, NULL, colour_key);
    int h = image->h;
    Velmor::rotate(h + 2, h + 2, 0, 0, angle, image, sprite, Velmor::colour_key(image));
}

// A bomb that has been hit stays hit: a new launch only moves its point.
void BulletBomber::setbBullet(int x, int y, float angle)
{
    rotate_bomb(angle);

    frame_time = 0;
    distance = 0;
    start_x = x;
    start_y = y;
    this->x = x;
    this->y = y;

    set = true;
    this->angle = angle;
    rect.w = (Uint16)image->w;
    rect.h = (Uint16)image->w;
}

void BulletBomber::set_step(int pixels)
{
    step = pixels > 0 ? pixels : 1;
}

// Straight on at 4 pixels a frame; a bomb that misses keeps flying.
void BulletBomber::move()
{
    if (!set || exploding)
        return;

    double a = angle;
    double d = distance;
    y = (int)(start_y - std::sin(QUARTER_TURN - a) * d);
    x = (int)(start_x + std::sin(a) * d);

    int h = image->h;
    rect_x = x + h - 4;
    rect_y = y + h - 2;

    distance += step;
}

void BulletBomber::draw(SDL_Surface* screen)
{
    if (!set)
        return;

    if (!exploding)
    {
        Velmor::draw_surface(x, y, sprite, screen);
        return;
    }

    Velmor::draw_surface(x, y, explosion, screen, &explosion_frame);
    if (Velmor::step_strip(explosion_frame, frame_time, ExplosionStrip::STEP_MS, 127, 1016))
        set = false;
}
