// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include <cmath>

#include "tufek.h"
#include "res_load.h"

#include "explosion_strip.h"
#include "turns.h"
#include "velmor.h"

const int Tufek::AIM_MIN;
const int Tufek::AIM_MAX;
const int Tufek::LIVES;
const Uint32 Tufek::BLINK_MS;

Tufek::Tufek()
    : health(LIVES), barrel(NULL), base(NULL), cross(NULL), heat_bar(NULL), gauge(NULL),
      explosion(NULL), life_icon(NULL), frame_time(0), destroy_sound(NULL), report_sound(NULL),
      overheat_sound(NULL), cooled_sound(NULL),
      barrel_x(0), barrel_y(0), pivot_x(0), pivot_y(0), uc_x(0), uc_y(0),
      aim_x(0), aim_y(0), heat(0), base_x(0), base_y(0), locked(false),
      visible(true), destroyed(false), lock_ticks(0), angle(0.0f),
      colour_key(0), heat_colour(0), locked_at(0), next_shell(0), cooled_at(500)
{
    // The barrel keeps its magenta; it is left out when the barrel is turned.
    barrel = ResLoad::picture(Res::SILAH);
    base = ResLoad::picture(Res::BASE);

    heat_bar = SDL_CreateRGBSurface(0, base ? base->w : 0, 6, Velmor::getScreen_BPP(), 0, 0, 0, 0);
    Velmor::set_alpha(heat_bar, 175);
    colour_key = SDL_MapRGB(heat_bar->format, 255, 0, 255);

    hit_box.x = 134;
    hit_box.y = 209;
    hit_box.w = 50;
    hit_box.h = 30;

    // The cross, the gauge, the life icons, the gun's own explosion and its
    // shells' surfaces are taken later (load_late).
    explosion_frame = ExplosionStrip::first_frame();

    destroy_sound = Velmor::load_soundfx(Res::SOUND_EXPLODE1);
    report_sound = Velmor::load_soundfx(Res::SOUND_FLAK);
    overheat_sound = Velmor::load_soundfx(Res::SOUND_OVERHEAT);
    cooled_sound = Velmor::load_soundfx(Res::SOUND_COOLED);

    stand_ready(LIVES);
}

void Tufek::load_marks()
{
    if (cross != NULL)
        return;
    cross = ResLoad::picture(Res::TARGET_CROSS);
    gauge = ResLoad::picture(Res::TEMPER);
    life_icon = ResLoad::picture(Res::MINI_SILAH);
}

void Tufek::make_shells()
{
    for (int i = 0; i < SHELL_COUNT; i++)
        shells[i].make_surfaces();
}

void Tufek::load_explosion()
{
    if (explosion == NULL)
        explosion = ResLoad::picture(Res::EXPLOSION2);
}

void Tufek::load_bursts()
{
    for (int i = 0; i < SHELL_COUNT; i++)
        shells[i].load_burst();
}

void Tufek::load_late()
{
    load_marks();
    make_shells();
    load_explosion();
    load_bursts();
}

// Where a gun stands before its first move, and how it is then: upright,
// cool, unlocked, with all its lives.
void Tufek::stand_ready(int lives)
{
    int w = Velmor::getScreen_WIDTH();
    int h = Velmor::getScreen_HEIGHT();
    int barrel_w = barrel ? barrel->w : 0;
    int barrel_h = barrel ? barrel->h : 0;
    barrel_x = w / 2 - barrel_w / 2;
    barrel_y = h * 190 / 240;
    pivot_x = barrel_x + barrel_w / 2 - 2;
    pivot_y = barrel_y + barrel_h;
    base_x = 128;
    base_y = 209;
    aim_x = w / 2;
    aim_y = h / 2;
    angle = 0.0f;
    // The muzzle of the upright barrel, so that a gun blown up before it
    // ever turned or fired bursts over its barrel, not in the screen's corner.
    calculate_uc();

    heat = 0;
    locked = false;
    lock_ticks = 0;
    visible = true;
    destroyed = false;
    explosion_frame.x = 0;
    frame_time = 0;
    health = lives > 0 ? lives : 1;
}

void Tufek::rearm()
{
    rearm(LIVES);
}

void Tufek::rearm(int lives)
{
    stand_ready(lives);
    for (int i = 0; i < SHELL_COUNT; i++)
        shells[i].stand_down();
}

Tufek::~Tufek()
{
    SDL_FreeSurface(barrel);
    SDL_FreeSurface(cross);
    SDL_FreeSurface(gauge);
    SDL_FreeSurface(explosion);
    SDL_FreeSurface(life_icon);
    SDL_FreeSurface(base);
    SDL_FreeSurface(heat_bar);
    if (destroy_sound)
        Mix_FreeChunk(destroy_sound);
    if (report_sound)
        Mix_FreeChunk(report_sound);
    if (overheat_sound)
        Mix_FreeChunk(overheat_sound);
    if (cooled_sound)
        Mix_FreeChunk(cooled_sound);
}

int Tufek::aim_within(int x)
{
    if (x < AIM_MIN)
        return AIM_MIN;
    if (x > AIM_MAX)
        return AIM_MAX;
    return x;
}

// Aims at (x, y): the barrel swings towards the point, never more than 70
// degrees from upright. A point level with or below the foot leaves it be.
void Tufek::tufekMove(int x, int y)
{
    x = aim_within(x);

    calculate_uc();

    aim_x = x;
    aim_y = y;

    float dy = (float)(y - pivot_y);
    float dx = (float)(x - pivot_x);

    if (dx == 0)
    {
        angle = 0;
    }
    else if (x > pivot_x && y < pivot_y)
    {
        angle = turn_along(dy / dx, true);
    }
    else if (x < pivot_x && y < pivot_y)
    {
        angle = turn_along(dy / dx, false);
    }

    float p = angle * 180;
    int deg = (int)(p / HALF_TURN);
    if (deg >= 270 && deg <= 290)
        angle = 5.0613055f;
    else if (deg >= 70 && deg <= 90)
        angle = 1.2216945f;
}

// The muzzle: the barrel's length away from its foot, along the barrel.
void Tufek::calculate_uc()
{
    double length = barrel ? barrel->h : 0;
    uc_y = (int)(pivot_y - std::sin(QUARTER_TURN - angle) * length);
    uc_x = (int)(pivot_x + std::sin((double)angle) * length);
}

// The pool is used in rotation: each shot takes the next slot, whatever
// that shell is doing.
void Tufek::fire()
{
    if (locked)
        return;

    calculate_uc();
    shells[next_shell].setfBullet(uc_x, uc_y, angle);
    next_shell = (next_shell + 1) % SHELL_COUNT;
    heat++;
    // A gun that is gone makes no sound.
    if (!destroyed)
        Velmor::play_own_sound(report_sound);
}

void Tufek::delay()
{
    locked = true;
}

void Tufek::delay_continue()
{
    locked = false;
}

void Tufek::hit()
{
    health--;
    if (health > 0)
        return;
    if (destroy_sound)
        Mix_PlayChannel(-1, destroy_sound, 0);
    destroyed = true;
}

bool Tufek::is_hit()
{
    return destroyed;
}

SDL_Rect Tufek::get_rect()
{
    return hit_box;
}

// One cooling step every half second; overheating locks the gun until
// seven steps have passed. The gun says so, on its own channel (it cannot
// fire meanwhile): a hiss and falling blips as it locks, a clack and a
// rising chirp when it is free again.
void Tufek::cool_down()
{
    int now = (int)Velmor::ticks();
    if (now - cooled_at > 500)
    {
        if (locked)
            lock_ticks++;
        if (heat > 0)
            heat--;
        cooled_at = now;
    }

    if (heat > 24 && !locked)
    {
        delay();
        locked_at = (Uint32)now;
        Velmor::play_own_sound(overheat_sound);
    }

    if (locked && lock_ticks > 6)
    {
        delay_continue();
        lock_ticks = 0;
        Velmor::play_own_sound(cooled_sound);
    }
}

// Three pixels of bar per heat unit, green-yellow turning red, never wider
// than the bar's surface.
void Tufek::draw_heat(SDL_Surface* screen)
{
    int r = ((3 * heat - 81) % 256 + 256) % 256;
    int g = ((200 - 6 * heat) % 256 + 256) % 256;
    heat_colour = SDL_MapRGB(heat_bar->format, (Uint8)r, (Uint8)g, 0);

    int width = 3 * heat;
    if (width > heat_bar->w)
        width = heat_bar->w;
    if (width <= 0 || !heat_bar_shown())
        return;

    SDL_Rect bar;
    bar.x = 0;
    bar.y = 0;
    bar.w = (Uint16)width;
    bar.h = 6;
    SDL_FillRect(heat_bar, &bar, heat_colour);
    Velmor::draw_surface(122, base_y + 24, heat_bar, screen, &bar);
}

// A locked gun's bar blinks, shown from the moment it locked.
bool Tufek::heat_bar_shown()
{
    return !locked || ((Velmor::ticks() - locked_at) / BLINK_MS) % 2 == 0;
}

// Five bursts over the gun, all on the same frame of the strip.
void Tufek::draw_burst(SDL_Surface* screen)
{
    load_explosion();
    Velmor::draw_surface(base_x, base_y, explosion, screen, &explosion_frame);
    Velmor::draw_surface(base_x + 8, base_y - 16, explosion, screen, &explosion_frame);
    Velmor::draw_surface(base_x + 32, base_y - 8, explosion, screen, &explosion_frame);
    Velmor::draw_surface(uc_x - 20, uc_y - 20, explosion, screen, &explosion_frame);
    Velmor::draw_surface(base_x - 14, base_y - 8, explosion, screen, &explosion_frame);

    if (ExplosionStrip::step(explosion_frame, frame_time))
        visible = false;
}

void Tufek::draw(SDL_Surface* screen)
{
    if (!visible)
    {
        draw_health(screen);
        return;
    }

    if (destroyed)
    {
        draw_burst(screen);
        draw_health(screen);
        return;
    }

    cool_down();
    load_marks();

    for (int i = 0; i < SHELL_COUNT; i++)
    {
        shells[i].move();
        shells[i].draw(screen);
    }

    // The barrel turns about its foot, straight onto the screen.
    if (barrel)
        Velmor::rotate(barrel_x, barrel_y, pivot_x - barrel_x, pivot_y - barrel_y,
                       angle, barrel, screen, colour_key);

    Velmor::draw_surface(base_x, base_y, base, screen);
    if (cross)
        Velmor::draw_surface(aim_x - cross->w / 2, aim_y - cross->h / 2, cross, screen);
    Velmor::draw_surface(122, base_y + 24, gauge, screen);
    draw_heat(screen);
    draw_health(screen);
}

// One small gun per life, from the top right corner leftwards.
void Tufek::draw_health(SDL_Surface* screen)
{
    load_marks();
    if (!life_icon)
        return;
    int w = Velmor::getScreen_WIDTH();
    for (int k = 1; k <= health; k++)
        Velmor::draw_surface(w - k * life_icon->w, 5, life_icon, screen);
}

// While the battlefield pans, the barrel and the base go with it; the hit
// box, the cross, the gauge and the icons stay.
void Tufek::shiftX(int dx)
{
    base_x += dx;
    barrel_x += dx;
    pivot_x += dx;
}

BulletFlak* Tufek::get_bullets()
{
    return &shells[0];
}

int Tufek::getBulletCount()
{
    return SHELL_COUNT;
}

float Tufek::getDegree()
{
    return angle;
}

int Tufek::getAimX()
{
    return aim_x;
}
