// A key going down or up, put on SDL's event queue as the keyboard would:
// how the tools and tests press the game's buttons.
#ifndef KEY_EVENT_H
#define KEY_EVENT_H

#include <SDL.h>

// True when the queue took it.
inline bool push_key(SDLKey sym, bool down)
{
    SDL_Event e;
    SDL_memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    return SDL_PushEvent(&e) == 0;
}

#endif
