#include "fixed_clock.h"

#include <ctime>

#include "frame_rest.h"

namespace
{
Uint32 ticks = 0;
// The wall clock that time() reports: a fixed day, moving with the ticks.
const time_t EPOCH = 1800000000;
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
