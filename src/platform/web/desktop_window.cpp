// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "desktop_window.h"

#include "page.h"

// In a browser the game draws straight onto the emulation's screen, a
// canvas of the game's own size; the page shows it enlarged by a whole
// factor and leaves window sizes and fullscreen to its own buttons and the
// browser. The window keeps nothing of its own, and tells the game it is
// shown at 1× in a window.
DesktopWindow::DesktopWindow()
    : state(NULL)
{
}

DesktopWindow::~DesktopWindow()
{
}

SDL_Surface* DesktopWindow::open(int w, int h, int bpp, Uint32 flags, int, int)
{
    SDL_Surface* screen = SDL_SetVideoMode(w, h, bpp, flags);
    if (screen != NULL)
        skarvo_page_open();
    return screen;
}

// The page chooses its own size; kept desktop settings do not apply.
void DesktopWindow::prefer(int, bool)
{
}

void DesktopWindow::close()
{
    skarvo_page_closed();
}

void DesktopWindow::show()
{
    skarvo_show_frame();
}

bool DesktopWindow::handle_key(const SDL_keysym&)
{
    return false;
}

void DesktopWindow::exposed()
{
}

void DesktopWindow::zoom(int)
{
}

void DesktopWindow::toggle_fullscreen()
{
}

int DesktopWindow::factor() const
{
    return 1;
}

int DesktopWindow::window_factor() const
{
    return 1;
}

bool DesktopWindow::fullscreen() const
{
    return false;
}

int DesktopWindow::largest_window_factor() const
{
    return 1;
}
