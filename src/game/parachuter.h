// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef PARACHUTER_H
#define PARACHUTER_H

#include "velmor.h"

// A soldier dropped by a helicopter: falls, opens his parachute below his
// opening height, glides down and stands where he lands. Shooting the man
// kills him on the spot; shooting the canopy sends him down to his death.
class Parachuter
{
public:
    Parachuter();
    ~Parachuter();

    void setParachuter(int x, int y, int fall_speed, int open_speed, int open_height);
    void move();
    void draw(SDL_Surface* screen);

    SDL_Rect get_man_rect();
    SDL_Rect get_parachute_rect();
    void man_hit();
    void parac_hit();
    void kill();

    bool is_open();
    bool is_ground();
    bool is_set();
    // Shot: dead, or his canopy gone and on his way down.
    bool is_lost();

protected:
    // Shows the current blood frame and steps the strip; the last step takes
    // the man out of play.
    void bleed(SDL_Surface* screen, int at_y);

    SDL_Surface* open_image;
    SDL_Surface* closed_image;
    SDL_Surface* ground_image;
    SDL_Surface* blood_image;
    SDL_Rect blood_frame;
    Mix_Chunk* death1;
    Mix_Chunk* death2;
    Mix_Chunk* death3;
    int open_speed;
    int fall_speed;
    int open_height;
    Uint32 frame_time;
    bool open;
    bool ground;
    bool dead;
    bool parachute_lost;
    int ground_offset;
    int x;
    int y;
    bool set;

private:
    // Every parachuter owns its pictures and sounds; it is never copied.
    Parachuter(const Parachuter&);
    Parachuter& operator=(const Parachuter&);
};

#endif
