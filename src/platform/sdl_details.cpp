#include "sdl_details.h"

#include <cstdlib>

bool SdlDetails::needs_lock(SDL_Surface* surface)
{
    // SDL 1.2's own rule: a surface must be locked for pixel access when it
    // lives in video memory, blits asynchronously or is run-length encoded.
    return surface->offset != 0 || (surface->flags & (SDL_HWSURFACE | SDL_ASYNCBLIT | SDL_RLEACCEL)) != 0;
}

Uint32 SdlDetails::colour_key(SDL_Surface* surface)
{
    return surface->format->colorkey;
}

Uint8 SdlDetails::alpha(SDL_Surface* surface)
{
    return surface->format->alpha;
}

Mix_Chunk* SdlDetails::share_sound(Mix_Chunk* kept)
{
    // SDL_mixer frees a chunk with free(), and its samples only when the
    // chunk says it allocated them.
    Mix_Chunk* copy = static_cast<Mix_Chunk*>(std::malloc(sizeof(Mix_Chunk)));
    if (copy == NULL)
        return NULL;
    copy->allocated = 0;
    copy->abuf = kept->abuf;
    copy->alen = kept->alen;
    copy->volume = kept->volume;
    return copy;
}
