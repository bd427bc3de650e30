#ifndef AIM_KEYS_H
#define AIM_KEYS_H

#include "SDL.h"

// LEFT and RIGHT as the aim takes them: a press moves the aim one step on
// the next drawn frame; held past SWEEP_DELAY it sweeps a step every drawn
// frame, as a keyboard's repeat would. Keys, the console's buttons, a pad's
// D-pad and its stick all come here as the same held buttons.
class AimKeys
{
public:
    AimKeys();

    // Milliseconds a press is held before the aim sweeps.
    static const Uint32 SWEEP_DELAY = 150;

    // One pass's reading: -1 (LEFT), +1 (RIGHT) or 0, at `now` ms.
    void see(int direction, Uint32 now);
    // Forgets what is held: a button still down counts as a new press.
    void release();
    // For a drawn frame: the step the aim takes (-1, 0 or +1).
    int step(Uint32 now);

private:
    int held;
    int owed;
    Uint32 pressedAt;
};

#endif
