// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef TUFEK_H
#define TUFEK_H

#include "SDL.h"
#include "SDL_mixer.h"
#include "bulletFlak.h"

// The player's anti-aircraft gun: a base with a barrel that turns about its
// foot towards the target cross, a pool of 20 flak shells, a heat gauge that
// locks the gun when it runs hot, and three lives shown as small guns.
class Tufek
{
public:
    Tufek();
    ~Tufek();

    // The row of the aim cross runs from AIM_MIN to AIM_MAX.
    static const int AIM_MIN = 0;
    static const int AIM_MAX = 314;
    // x held within that row.
    static int aim_within(int x);

    void tufekMove(int x, int y);
    void calculate_uc();
    void fire();
    void delay();
    void delay_continue();
    void hit();
    bool is_hit();
    SDL_Rect get_rect();
    void draw(SDL_Surface* screen);
    void draw_health(SDL_Surface* screen);
    void shiftX(int dx);
    BulletFlak* get_bullets();
    int getBulletCount();
    float getDegree();
    int getAimX();
    // A new gun in place of this one: three lives (or as many as given),
    // cool, upright, its shells idle and its cross in the middle.
    void rearm();
    void rearm(int lives);
    // What is seen only in a game is taken after construction, while the
    // menu plays, a piece a frame (or at its first need): the cross, the
    // gauge and the life icons;
    void load_marks();
    // the shells' own small surfaces and colours;
    void make_shells();
    // the gun's own explosion, seen only at its end;
    void load_explosion();
    // the shells' bursts.
    void load_bursts();
    // All of them at once.
    void load_late();
    // The lives a gun starts with.
    static const int LIVES = 3;

protected:
    enum { SHELL_COUNT = 20 };

    int health;
    SDL_Surface* barrel;
    SDL_Surface* base;
    SDL_Surface* cross;
    SDL_Surface* heat_bar;
    SDL_Surface* gauge;
    SDL_Surface* explosion;
    SDL_Surface* life_icon;
    SDL_Rect explosion_frame;
    SDL_Rect hit_box;
    Uint32 frame_time;
    Mix_Chunk* destroy_sound;
    // The gun's report, heard on every shot.
    Mix_Chunk* report_sound;
    // Heard when the gun runs too hot and locks, and when it is free again.
    Mix_Chunk* overheat_sound;
    Mix_Chunk* cooled_sound;
    BulletFlak shells[SHELL_COUNT];
    int barrel_x;
    int barrel_y;
    int pivot_x;
    int pivot_y;
    int uc_x;
    int uc_y;
    int aim_x;
    int aim_y;
    int heat;
    int base_x;
    int base_y;
    bool locked;
    bool visible;
    bool destroyed;
    int lock_ticks;
    float angle;
    Uint32 colour_key;
    Uint32 heat_colour;
    // When the gun locked: while locked the heat bar blinks from then on.
    Uint32 locked_at;

public:
    // The blinking heat bar of a locked gun: shown, then hidden, this long each.
    static const Uint32 BLINK_MS = 200;

private:
    void stand_ready(int lives);
    void draw_burst(SDL_Surface* screen);
    void cool_down();
    void draw_heat(SDL_Surface* screen);
    bool heat_bar_shown();

    // The slot the next shot takes. The rotation goes on across games: a
    // new gun takes up the pool where the last one left it.
    int next_shell;
    // The clock at the last cooling step; the cooling keeps its pace across
    // games too.
    int cooled_at;

    // The gun owns its surfaces and its shells; it is never copied.
    Tufek(const Tufek&);
    Tufek& operator=(const Tufek&);
};

#endif
