// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "parachuter.h"
#include "res_load.h"

#include <cstdlib>

namespace
{
// Runs one man from his drop to his landing or death. After setParachuter, move changes his
// position and state and draw picks the picture for that state; the hit methods only raise flags,
// which the next move and draw act on. Drawing also advances the blood strip and, at its end,
// clears set, so a shot man leaves play only if he goes on being drawn. While set is false, move
// and draw do nothing and both hit rectangles are empty.
SDL_Rect make_rect(int x, int y, int w, int h)
{
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

// Rows at the top of the open picture that belong to the canopy.
const int CANOPY_ROWS = 10;
}

Parachuter::Parachuter()
    : open_image(NULL), closed_image(NULL), ground_image(NULL), blood_image(NULL),
      death1(NULL), death2(NULL), death3(NULL), open_speed(0), fall_speed(0),
      open_height(0), frame_time(0), open(false), ground(false), dead(false),
      parachute_lost(false), ground_offset(0), x(0), y(0), set(false)
{
    open_image = ResLoad::picture(Res::P_OPEN);
    closed_image = ResLoad::picture(Res::P_CLOSE);
    ground_image = ResLoad::picture(Res::P_GROUND);
    blood_image = ResLoad::picture(Res::BLOOD);
    death1 = Velmor::load_soundfx(Res::SOUND_DEATH1);
    death2 = Velmor::load_soundfx(Res::SOUND_DEATH2);
    death3 = Velmor::load_soundfx(Res::SOUND_DEATH3);

    blood_frame = make_rect(0, 0, 23, 24);
    open_speed = 0;
    fall_speed = 0;
    frame_time = 0;

    ground_offset = Velmor::random_generator(0, 18);

    parachute_lost = false;
    open = false;
    ground = false;
    set = false;
    dead = false;
}

Parachuter::~Parachuter()
{
    SDL_FreeSurface(open_image);
    SDL_FreeSurface(closed_image);
    SDL_FreeSurface(ground_image);
    SDL_FreeSurface(blood_image);
    // Mix_FreeChunk halts a channel still playing the chunk, so destroying the man cuts his cry
    // short.
    Mix_FreeChunk(death1);
    Mix_FreeChunk(death2);
    Mix_FreeChunk(death3);
}

void Parachuter::setParachuter(int px, int py, int fall, int opening, int height)
{
    x = px;
    y = py;
    fall_speed = fall;
    open_speed = opening;
    open_height = height;
    set = true;
}

void Parachuter::move()
{
    if (!set)
        return;

    // A shot man stays where he is, unless his canopy was gone too.
    if (dead)
    {
        if (parachute_lost)
            y += fall_speed;
        return;
    }

    // Without a canopy he drops all the way; draw finds him at the bottom.
    if (parachute_lost)
    {
        y += fall_speed;
        return;
    }

    // Rows grow downwards, so he opens once he is past open_height: with 100 and a fall of 3, he
    // goes from 99 to 102 and opens on the next move.
    if (y > open_height)
    {
        y += open_speed;
        open = true;
    }
    else
    {
        y += fall_speed;
    }

    // The landing line sits a little higher for some men than for others.
    int landing = Velmor::getScreen()->h - closed_image->h - ground_offset - 5;
    // Has to follow the step above, which sets open again on every move, even for a man already
    // standing. Clearing open here keeps him on the ground picture, and the zeroed open_speed
    // keeps him in place.
    if (y >= landing)
    {
        ground = true;
        open = false;
        open_speed = 0;
    }
}

void Parachuter::draw(SDL_Surface* screen)
{
    if (!set)
        return;

    if (!dead && !parachute_lost)
    {
        if (open)
            Velmor::draw_surface(x, y, open_image, screen);
        else if (ground)
            Velmor::draw_surface(x, y, ground_image, screen);
        else
            Velmor::draw_surface(x, y, closed_image, screen);
    }
    else if (dead)
    {
        bleed(screen, y + 4);
    }
    else if (y + closed_image->h < Velmor::getScreen_HEIGHT())
    {
        Velmor::draw_surface(x, y, closed_image, screen);
    }
    else
    {
        bleed(screen, y - 4);
    }
}

void Parachuter::bleed(SDL_Surface* screen, int at_y)
{
    Velmor::draw_surface(x, at_y, blood_image, screen, &blood_frame);
    if (Velmor::step_strip(blood_frame, frame_time, 75, 23, 161))
        set = false;
}

SDL_Rect Parachuter::get_man_rect()
{
    if (!set || dead)
        return make_rect(0, 0, 0, 0);
    // The canopy's rows are left to get_parachute_rect, so the two never overlap: at y 50 the
    // canopy takes rows 50 to 59 and the man starts at 60.
    if (open)
        return make_rect(x, y + CANOPY_ROWS, open_image->w, open_image->h - CANOPY_ROWS);
    return make_rect(x, y, closed_image->w, closed_image->h);
}

SDL_Rect Parachuter::get_parachute_rect()
{
    if (!set || dead || parachute_lost)
        return make_rect(0, 0, 0, 0);
    if (open)
        return make_rect(x, y, open_image->w, CANOPY_ROWS);
    return make_rect(x, y, 0, 0);
}

void Parachuter::man_hit()
{
    if (Velmor::random_generator(0, 2) == 0)
        Mix_PlayChannel(-1, death1, 0);
    else
        Mix_PlayChannel(-1, death3, 0);
    // set stays true, so that draw can still play the blood strip.
    dead = true;
}

void Parachuter::parac_hit()
{
    Mix_PlayChannel(-1, death2, 0);
    parachute_lost = true;
}

// Takes him out at once, without the cry or blood of a hit.
void Parachuter::kill()
{
    set = false;
}

bool Parachuter::is_open()
{
    return open;
}

bool Parachuter::is_ground()
{
    return ground;
}

bool Parachuter::is_set()
{
    return set;
}

// Stays true after he has left play, as bleed and kill clear only set.
bool Parachuter::is_lost()
{
    return dead || parachute_lost;
}
