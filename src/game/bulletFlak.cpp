// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include <cmath>

#include "bulletFlak.h"
#include "res_load.h"

#include "turns.h"
#include "velmor.h"

BulletFlak::BulletFlak()
    : Bullet(), body(NULL), sprite(NULL), explosion(NULL), frame_time(0),
      colour_key(0), colour_index(0)
{
    explosion_frame.x = 0;
    explosion_frame.y = 0;
    explosion_frame.w = 8;
    explosion_frame.h = 8;
    frame_time = 0;

    for (int i = 0; i < 120; i++)
        colours[i] = 0;
    for (int k = 0; k < 3; k++)
    {
        trail_x[k] = 0;
        trail_y[k] = 0;
    }

    exploding = false;
    set = false;
}

void BulletFlak::make_surfaces()
{
    if (body != NULL)
        return;
    body = SDL_CreateRGBSurface(0, BODY_W, BODY_H, Velmor::getScreen_BPP(), 0, 0, 0, 0);
    sprite = SDL_CreateRGBSurface(0, BODY_H * 3, BODY_H * 3, Velmor::getScreen_BPP(), 0, 0, 0, 0);

    colour_key = SDL_MapRGB(sprite->format, 255, 0, 255);
    SDL_SetColorKey(sprite, SDL_SRCCOLORKEY | SDL_RLEACCEL, colour_key);

    // Yellow to dark red over 120 draws; green falls four times as fast.
    for (int i = 0; i < 120; i++)
        colours[i] = SDL_MapRGB(body->format, (Uint8)(240 - i / 2), (Uint8)(240 - 2 * i), 0);
}

void BulletFlak::load_burst()
{
    if (explosion == NULL)
        explosion = ResLoad::picture(Res::EXPLOSION);
}

BulletFlak::~BulletFlak()
{
    SDL_FreeSurface(body);
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(explosion);
}

// Launches (or restarts) the shell from (x, y) along the given angle.
void BulletFlak::setfBullet(int x, int y, float angle)
{
    make_surfaces();
    SDL_FillRect(sprite, NULL, colour_key);

    start_x = x;
    start_y = y;
    this->x = x;
    this->y = y;
    distance = 0;
    colour_index = 0;
    frame_time = 0;
    explosion_frame.x = 0;

    set = true;
    exploding = false;
    this->angle = angle;

    rect.w = (Uint16)BODY_W;
    rect.h = (Uint16)BODY_W;
}

void BulletFlak::stand_down()
{
    set = false;
    exploding = false;
}

// Positions come from the launch point and the distance, never from
// increments, so the line of flight does not drift.
void BulletFlak::move()
{
    if (!set || exploding)
        return;

    double a = angle;
    double c = std::sin(QUARTER_TURN - a);
    double s = std::sin(a);
    double d = distance;

    y = (int)(start_y - c * d);
    x = (int)(start_x + s * d);
    rect_y = y;
    rect_x = x;

    for (int k = 1; k <= 3; k++)
    {
        trail_x[k - 1] = (int)(start_x + s * (distance - 3 * k));
        trail_y[k - 1] = (int)(start_y - c * (distance - 3 * k));
    }

    distance += 4;

    // Fired upwards only, so the bottom edge needs no test.
    if (x < -BODY_W || x > Velmor::getScreen_WIDTH() || y < -BODY_H)
        set = false;
}

void BulletFlak::draw(SDL_Surface* screen)
{
    if (!set)
        return;

    if (!exploding)
    {
        SDL_FillRect(body, NULL, colours[colour_index]);
        if (colour_index <= 118)
            colour_index++;

        // The body's top-left pixel is the head; it lands on (9, 10) of the
        // sprite and the body trails behind it along the line of flight.
        Velmor::rotate(sprite->w / 2, 10, 0, 0, angle, body, sprite);

        Velmor::set_alpha(sprite, 255);
        Velmor::draw_surface(x - 9, y - 10, sprite, screen);

        static const int trail_alpha[3] = { 80, 50, 30 };
        for (int k = 0; k < 3; k++)
        {
            Velmor::set_alpha(sprite, trail_alpha[k]);
            Velmor::draw_surface(trail_x[k] - 9, trail_y[k] - 10, sprite, screen);
        }
        return;
    }

    load_burst();
    Velmor::draw_surface(x, y, explosion, screen, &explosion_frame);
    if (Velmor::step_strip(explosion_frame, frame_time, 50, 8, 64))
        set = false;
}
