#include "aim_keys.h"

const Uint32 AimKeys::SWEEP_DELAY;

AimKeys::AimKeys() : held(0), owed(0), pressedAt(0)
{
}

void AimKeys::see(int direction, Uint32 now)
{
    // A new press (or the other way) owes one step, even if it is let go
    // before the next frame is drawn.
    if (direction != 0 && direction != held)
    {
        owed = direction;
        pressedAt = now;
    }
    held = direction;
}

void AimKeys::release()
{
    held = 0;
    owed = 0;
}

int AimKeys::step(Uint32 now)
{
    if (owed != 0)
    {
        const int s = owed;
        owed = 0;
        return s;
    }
    if (held != 0 && now - pressedAt >= SWEEP_DELAY)
        return held;
    return 0;
}
