// A clock that the tool turns by hand, for runs that repeat exactly.
//
// Linked into a tool (never into the game), it stands in for SDL's tick
// counter and for the C library's time(): every reading the game makes,
// the helicopters' reseeding included, comes from here. The clock starts
// at 0 ms and moves only when the tool says so, so two runs that turn it
// the same way play the same game frame for frame, as fast as the machine
// goes. rand and srand are replaced too, so that the game's thread has its
// numbers to itself (the music player on SDL's audio thread draws some).
#ifndef FIXED_CLOCK_H
#define FIXED_CLOCK_H

#include <SDL.h>

namespace fixed_clock
{
// Milliseconds since the (pretend) start of SDL.
Uint32 now();
void advance(Uint32 ms);
// Turns the clock until the frame loop draws a frame; true when it drew one
// (false only if `quit` stopped it first). One millisecond per pass, as a
// fast machine would see it.
template <class Engine> bool next_frame(Engine& engine)
{
    while (!engine.quit)
    {
        advance(1);
        if (engine.frame_pass())
            return true;
    }
    return false;
}
}

#endif
