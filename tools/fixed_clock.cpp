#include "fixed_clock.h"

#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "frame_rest.h"

namespace
{
Uint32 ticks = 0;
// The wall clock that time() reports: a fixed day, moving with the ticks.
const time_t EPOCH = 1800000000;

// The C library's generator, one stream for the game's thread and one for
// any other: the music player on SDL's audio thread draws numbers too, at
// moments the wall clock decides, and must not move the game's sequence.
struct Stream
{
    random_data data;
    char state[128];
    bool seeded;
};
Stream gameStream, otherStream;
const pthread_t GAME_THREAD = pthread_self();

Stream& stream()
{
    return pthread_equal(pthread_self(), GAME_THREAD) ? gameStream : otherStream;
}

void seed(Stream& s, unsigned value)
{
    memset(&s.data, 0, sizeof s.data);
    initstate_r(value, s.state, sizeof s.state, &s.data);
    s.seeded = true;
}
}

namespace fixed_clock
{
Uint32 now()
{
    return ticks;
}

void advance(Uint32 ms)
{
    ticks += ms;
}
}

// These definitions in the program itself take the place of the shared
// libraries' own, for the game's calls and for SDL's.
extern "C" Uint32 SDL_GetTicks(void)
{
    return ticks;
}

extern "C" time_t time(time_t* out)
{
    const time_t t = EPOCH + static_cast<time_t>(ticks / 1000);
    if (out != NULL)
        *out = t;
    return t;
}

// The frame loop rests between frames on a real clock; this one moves only
// when the tool turns it, so there is nothing to wait for.
void FrameRest::take(int)
{
}

// Unseeded, each stream starts as the C library's does, from seed 1.
extern "C" int rand(void)
{
    Stream& s = stream();
    if (!s.seeded)
        seed(s, 1);
    int32_t value = 0;
    random_r(&s.data, &value);
    return value;
}

extern "C" void srand(unsigned value)
{
    seed(stream(), value);
}
