// Shared by the enemies' tests: views into the aircraft and parachuters,
// the sounds they have started, and pixel comparisons on the screen.
#ifndef ENEMY_PROBES_H
#define ENEMY_PROBES_H

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "audio_device.h"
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

inline SDL_Rect make_rect(int x, int y, int w, int h)
{
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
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

// Counts the pixels of the window `clip` of `pic`, placed with its corner at
// (x, y), that the screen does not show as expected: the picture's own pixel
// where it is opaque, `background` where it is keyed out. Points off the
// screen are skipped.
inline int mismatches(SDL_Surface* screen, SDL_Surface* pic, SDL_Rect clip, int x, int y, Uint32 background)
{
    bool keyed = (pic->flags & SDL_SRCCOLORKEY) != 0;
    Uint32 key = pic->format->colorkey;
    int bad = 0;
    Velmor::lock_surface(pic);
    Velmor::lock_surface(screen);
    for (int row = 0; row < clip.h; ++row)
        for (int col = 0; col < clip.w; ++col)
        {
            int sx = x + col, sy = y + row;
            if (sx < 0 || sy < 0 || sx >= screen->w || sy >= screen->h)
                continue;
            Uint32 p = Velmor::getpixel(pic, clip.x + col, clip.y + row);
            Uint32 want = (keyed && p == key) ? background : p;
            if (Velmor::getpixel(screen, sx, sy) != want)
                ++bad;
        }
    Velmor::unlock_surface(screen);
    Velmor::unlock_surface(pic);
    return bad;
}

inline int mismatches(SDL_Surface* screen, SDL_Surface* pic, int x, int y, Uint32 background)
{
    return mismatches(screen, pic, make_rect(0, 0, pic->w, pic->h), x, y, background);
}

// Pixels of the screen that differ from `background` inside the box.
inline int painted(SDL_Surface* screen, SDL_Rect box, Uint32 background)
{
    int n = 0;
    Velmor::lock_surface(screen);
    for (int row = 0; row < box.h; ++row)
        for (int col = 0; col < box.w; ++col)
        {
            int sx = box.x + col, sy = box.y + row;
            if (sx < 0 || sy < 0 || sx >= screen->w || sy >= screen->h)
                continue;
            if (Velmor::getpixel(screen, sx, sy) != background)
                ++n;
        }
    Velmor::unlock_surface(screen);
    return n;
}

inline int painted(SDL_Surface* screen, Uint32 background)
{
    return painted(screen, make_rect(0, 0, screen->w, screen->h), background);
}

// True when `a` holds `b`'s pixels, turned left to right when `mirrored`.
inline bool pixels_match(SDL_Surface* a, SDL_Surface* b, bool mirrored)
{
    if (a->w != b->w || a->h != b->h)
        return false;
    bool same = true;
    Velmor::lock_surface(a);
    Velmor::lock_surface(b);
    for (int row = 0; row < a->h && same; ++row)
        for (int col = 0; col < a->w && same; ++col)
            same = Velmor::getpixel(a, col, row)
                == Velmor::getpixel(b, mirrored ? a->w - 1 - col : col, row);
    Velmor::unlock_surface(b);
    Velmor::unlock_surface(a);
    return same;
}

inline bool is_mirror_of(SDL_Surface* a, SDL_Surface* b) { return pixels_match(a, b, true); }

inline bool same_pixels(SDL_Surface* a, SDL_Surface* b) { return pixels_match(a, b, false); }

// Turns the clock past an animation step: more than 75 ms.
inline void wait_animation_step()
{
    Velmor::turn_clock(80);
}

#endif
