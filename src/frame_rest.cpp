#include "frame_rest.h"

#include "SDL.h"

void FrameRest::take()
{
#ifndef SKARVO_CONSOLE
    // One millisecond: the next frame is never due much later than that.
    SDL_Delay(1);
#endif
}
