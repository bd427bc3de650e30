// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "helicopter.h"
#include "res_load.h"

#include "explosion_strip.h"

Helicopter::Helicopter(int px, int py, int sp, int count)
    : AirEnemy(), explosion(NULL), frame_time(0), rotor_step(0), rotor_time(0),
      speed(0), parachuters(NULL), parachuter_count(0), wheretojump(NULL),
      rotor_sound(NULL), flash(NULL), health_seen(0), flash_time(0), flashing(false)
{
    frames[0] = ResLoad::picture(Res::HELICOPTER0);
    frames[1] = ResLoad::picture(Res::HELICOPTER1);
    frames[2] = ResLoad::picture(Res::HELICOPTER2);
    damaged_frames[0] = ResLoad::picture(Res::HELICOPTER_HIT0);
    damaged_frames[1] = ResLoad::picture(Res::HELICOPTER_HIT1);
    damaged_frames[2] = ResLoad::picture(Res::HELICOPTER_HIT2);
    flash = ResLoad::picture(Res::HELICOPTER_FLASH);
    explosion = ResLoad::picture(Res::EXPLOSION2);
    rotor_sound = Velmor::load_soundfx(Res::SOUND_HELICOPTER);

    health = 4;
    health_seen = health;
    rotor_step = 0;
    rotor_time = 0;

    Velmor::seed_random(static_cast<unsigned int>(Velmor::wall_time() + Velmor::random_number()));

    setHelicopter(px, py, sp, count);

    explosion_frame = ExplosionStrip::first_frame();
    frame_time = 0;
}

Helicopter::~Helicopter()
{
    for (int i = 0; i < 3; ++i)
    {
        SDL_FreeSurface(frames[i]);
        SDL_FreeSurface(damaged_frames[i]);
    }
    SDL_FreeSurface(flash);
    SDL_FreeSurface(explosion);
    Mix_FreeChunk(rotor_sound);

    delete[] parachuters;
    delete[] wheretojump;
}

void Helicopter::setHelicopter(int px, int py, int sp, int count)
{
    x = px;
    rect_y = py;
    y = py;
    rect_x = px;

    rect.w = static_cast<Uint16>(frames[0]->w);
    rect.h = static_cast<Uint16>(frames[0]->h);

    // The pictures face right as drawn; a helicopter flying left turns them.
    speed = sp;
    if (sp < 0)
        x_simetri();

    // Placing it again hands out a fresh load of men.
    delete[] parachuters;
    parachuter_count = count;
    parachuters = new Parachuter[count];

    randomize_wheretojump(count);

    set = true;

    Mix_PlayChannel(-1, rotor_sound, 2);
}

void Helicopter::randomize_wheretojump(int count)
{
    delete[] wheretojump;
    wheretojump = new int[count];

    // Nobody jumps over the gun: a point in the middle band is drawn again.
    for (int i = 0; i < count; ++i)
    {
        int r;
        do
        {
            r = Velmor::random_generator(0, Velmor::getScreen_WIDTH() - 40);
        } while (r >= 97 && r <= 207);
        wheretojump[i] = r;
    }
}

void Helicopter::move()
{
    if (!set || exploding)
        return;

    x += speed;
    rect_x = x;

    if (speed > 0 && x > Velmor::getScreen_WIDTH())
        set = false;
    if (speed < 0 && x < -frames[0]->w)
        set = false;

    // The window around a drop point is at least one step wide, so no point
    // is ever flown over without its man jumping.
    int h = std::abs(speed) / 2;
    for (int i = 0; i < parachuter_count; ++i)
    {
        if (wheretojump[i] - h <= x && x <= wheretojump[i] + h)
            jump(i);
    }
}

void Helicopter::jump(int index)
{
    parachuters[index].setParachuter(x, y, 2, 1, Velmor::random_generator(0, 144));
}

void Helicopter::draw(SDL_Surface* screen)
{
    if (set && !exploding)
    {
        // A hit since the last frame starts a flash.
        if (health < health_seen)
        {
            flashing = true;
            flash_time = Velmor::ticks();
        }
        health_seen = health;
        SDL_Surface* const* shown = health <= DAMAGED_HEALTH ? damaged_frames : frames;
        Velmor::draw_surface(x, y, shown[rotor_step % 3], screen);
        if (flashing && Velmor::ticks() - flash_time < FLASH_MS)
            Velmor::draw_surface(x, y, flash, screen);
        else
            flashing = false;
        if (Velmor::ticks() - rotor_time > 20)
        {
            rotor_step += 1;
            rotor_time = Velmor::ticks();
        }
    }
    else if (set && exploding)
    {
        Velmor::draw_surface(x - 8, y - 16, explosion, screen, &explosion_frame);
        if (ExplosionStrip::step(explosion_frame, frame_time))
            set = false;
    }

    // The men fall on whatever became of their helicopter.
    for (int i = 0; i < parachuter_count; ++i)
    {
        parachuters[i].move();
        parachuters[i].draw(screen);
    }
}

// The rotor pictures are one size; each is mirrored in place, the damaged
// ones and the flash with them.
void Helicopter::x_simetri()
{
    for (int f = 0; f < 3; ++f)
    {
        Velmor::x_simetri(frames[f]);
        Velmor::x_simetri(damaged_frames[f]);
    }
    Velmor::x_simetri(flash);
}

Parachuter* Helicopter::getParachuters()
{
    return parachuters;
}

int Helicopter::getParachuterCount()
{
    return parachuter_count;
}
