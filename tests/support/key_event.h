// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Keys going down and up, and the window's close button, put on SDL's event
// queue as the keyboard and the window system would: how the tools and tests
// press the game's buttons.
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

// The window's close button, as the window system reports it.
inline bool push_quit()
{
    SDL_Event e;
    SDL_memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    return SDL_PushEvent(&e) == 0;
}

// A key a player made of code holds or lets go; events only when that
// changes.
class HeldKey
{
public:
    explicit HeldKey(SDLKey sym) : sym_(sym), down_(false) {}
    void hold(bool down)
    {
        if (down != down_)
            push_key(sym_, down);
        down_ = down;
    }
    // Down and up at once, let go first if it was held.
    void tap()
    {
        hold(false);
        push_key(sym_, true);
        push_key(sym_, false);
    }

private:
    SDLKey sym_;
    bool down_;
};

#endif
