// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef HELICOPTER_H
#define HELICOPTER_H

#include "air_enemy.h"
#include "parachuter.h"

// Flies straight across with its rotor turning and drops its parachuters at
// points away from the band over the gun. Four hits bring it down. It moves
// and draws its own parachuters, so they live on after it is gone.
class Helicopter : public AirEnemy
{
public:
    Helicopter(int x, int y, int speed, int parachuter_count);
    ~Helicopter();

    void setHelicopter(int x, int y, int speed, int parachuter_count);
    void move();
    void draw(SDL_Surface* screen);
    void x_simetri();
    void randomize_wheretojump(int count);
    void jump(int index);
    Parachuter* getParachuters();
    int getParachuterCount();

protected:
    SDL_Surface* frames[3];
    SDL_Surface* explosion;
    SDL_Rect explosion_frame;
    Uint32 frame_time;
    int rotor_step;
    Uint32 rotor_time;
    int speed;
    Parachuter* parachuters;
    int parachuter_count;
    int* wheretojump;
    Mix_Chunk* rotor_sound;

    // After its second hit it flies on scorched and smoking, and for a
    // moment after every hit its body flashes.
    SDL_Surface* damaged_frames[3];
    SDL_Surface* flash;
    int health_seen;
    Uint32 flash_time;
    bool flashing;

public:
    // Hit points left at which the damaged pictures take over.
    static const int DAMAGED_HEALTH = 2;
    // How long a hit's flash shows, in ms.
    static const Uint32 FLASH_MS = 80;

private:
    Helicopter(const Helicopter&);
    Helicopter& operator=(const Helicopter&);
};

#endif
