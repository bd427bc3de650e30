// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Shared by the enemies' tests: views into the aircraft and parachuters,
// the sounds they have started, and the end of a burst.
#ifndef ENEMY_PROBES_H
#define ENEMY_PROBES_H

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "audio_device.h"
#include "pixel_compare.h"
#include "velmor.h"
#include "air_enemy.h"
#include "helicopter.h"
#include "parachuter.h"
#include "bomber.h"

// Opens up the protected state of a kind for the tests to read and set.
template <class K>
struct Probe : K
{
    using K::K;
    using K::explode_sound;
    using K::hit_sound;
    using K::x;
    using K::y;
    using K::rect_x;
    using K::rect_y;
    using K::set;
    using K::exploding;
    using K::health;
    using K::rect;
    using K::explosion;
    using K::explosion_frame;
    using K::frame_time;
    using K::speed;
};

struct HelicopterProbe : Probe<Helicopter>
{
    using Probe<Helicopter>::Probe;
    using Helicopter::frames;
    using Helicopter::rotor_step;
    using Helicopter::rotor_time;
    using Helicopter::parachuters;
    using Helicopter::parachuter_count;
    using Helicopter::wheretojump;
    using Helicopter::rotor_sound;
    using Helicopter::damaged_frames;
    using Helicopter::flash;
};

struct BomberProbe : Probe<Bomber>
{
    using Probe<Bomber>::Probe;
    using Bomber::image;
    using Bomber::target_x;
    using Bomber::target_y;
    using Bomber::drop_x;
    using Bomber::bomb_angle;
};

struct ParachuterProbe : Parachuter
{
    using Parachuter::open_image;
    using Parachuter::closed_image;
    using Parachuter::ground_image;
    using Parachuter::blood_image;
    using Parachuter::blood_frame;
    using Parachuter::death1;
    using Parachuter::death2;
    using Parachuter::death3;
    using Parachuter::open_speed;
    using Parachuter::fall_speed;
    using Parachuter::open_height;
    using Parachuter::frame_time;
    using Parachuter::dead;
    using Parachuter::parachute_lost;
    using Parachuter::ground_offset;
    using Parachuter::x;
    using Parachuter::y;
};

// Stops the audio device, so that no sound finishes: the mixer then hands
// out channels in the order the sounds were started.
inline void hold_audio()
{
    SDL_PauseAudio(1);
    Mix_AllocateChannels(64);
}

// The sounds started since hold_audio, in order (on the channels after the
// one kept for the gun).
inline std::vector<Mix_Chunk*> sounds_started()
{
    std::vector<Mix_Chunk*> started;
    int channels = Mix_AllocateChannels(-1);
    for (int i = AudioDevice::OWN_CHANNEL + 1; i < channels && Mix_Playing(i); ++i)
        started.push_back(Mix_GetChunk(i));
    return started;
}

inline bool operator==(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline std::ostream& operator<<(std::ostream& os, const SDL_Rect& r)
{
    return os << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}

inline const SDL_Rect EMPTY = {0, 0, 0, 0};

inline Uint32 black(SDL_Surface* s)
{
    return SDL_MapRGB(s->format, 0, 0, 0);
}

inline void clear(SDL_Surface* s)
{
    SDL_FillRect(s, NULL, black(s));
}

// Turns the clock past an animation step: more than 75 ms.
inline void wait_animation_step()
{
    Velmor::turn_clock(80);
}

// Moves and draws a shot-down aircraft until its explosion has ended.
template <class Aircraft>
void burn_out(Aircraft& a, SDL_Surface* screen)
{
    for (int k = 0; k < 20 && a.set; ++k)
    {
        wait_animation_step();
        a.move();
        a.draw(screen);
    }
}

#endif
