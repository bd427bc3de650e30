#include "pixels.h"

#include <cstdlib>

#include "report.h"

namespace
{
// SDL 1.2's own rule: a surface must be locked for pixel access when it
// lives in video memory, blits asynchronously or is run-length encoded.
bool needs_lock(SDL_Surface* surface)
{
    return surface->offset != 0 || (surface->flags & (SDL_HWSURFACE | SDL_ASYNCBLIT | SDL_RLEACCEL)) != 0;
}
}

void Pixels::lock(SDL_Surface* surface)
{
    if (needs_lock(surface) && SDL_LockSurface(surface) < 0)
    {
        Report::error(SDL_GetError());
        exit(1);
    }
}

void Pixels::unlock(SDL_Surface* surface)
{
    if (needs_lock(surface))
        SDL_UnlockSurface(surface);
}
