// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef DESKTOP_WINDOW_H
#define DESKTOP_WINDOW_H

#include "SDL.h"

// The game's screen on a desktop. The game draws into its own surface of
// the size and depth it asked for; show() puts that surface into the window
// (at the display's own depth) enlarged by a whole factor, or centred on a
// black fullscreen at the desktop's own resolution. On a screen smaller than
// the game's picture, the window and the fullscreen show it at 1×, centred
// and cut at the screen's edges.
// Implemented per platform: desktop/desktop_window.cpp on the desktop and the
// console, web/desktop_window.cpp in the browser; each defines the state it
// keeps.
class DesktopWindow
{
public:
    DesktopWindow();
    ~DesktopWindow();

    // Opens the window at the largest factor that fits the desktop
    // (desktop_w × desktop_h, 0 when unknown) with room for its frame, and
    // gives the game's w × h surface of depth bpp (SDL's own format for that
    // depth). Null on failure, with SDL's error text left for the caller.
    SDL_Surface* open(int w, int h, int bpp, Uint32 flags, int desktop_w, int desktop_h);
    // Before open: the factor and fullscreen the player left the window at
    // (a factor of 0, or one that no longer fits, gives the largest).
    void prefer(int factor, bool fullscreen);
    // Frees the game's surface; the window goes with SDL.
    void close();

    void show();
    // Keys of the window itself: `-` and `=` (or the keypad's minus and plus)
    // make the window a factor smaller or larger, F11 and Alt+Enter toggle
    // fullscreen. True when the key was one of these.
    bool handle_key(const SDL_keysym& key);
    // The window's contents were lost (uncovered): show all of it again.
    void exposed();

    void zoom(int step);
    void toggle_fullscreen();

    int factor() const;
    // The window's own factor, kept while fullscreen.
    int window_factor() const;
    bool fullscreen() const;
    // The largest factor for a window on this desktop.
    int largest_window_factor() const;

    // Room left around the window on the desktop for its frame and the
    // desktop's own panels.
    static const int FRAME_ROOM_W = 32;
    static const int FRAME_ROOM_H = 64;

private:
    DesktopWindow(const DesktopWindow&);
    DesktopWindow& operator=(const DesktopWindow&);

    // What the window keeps, as each platform's source defines it.
    struct State;
    State* state;
};

#endif
