// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "desktop_window.h"

#include "page.h"

// In a browser the game draws straight onto the emulation's screen, a
// canvas of the game's own size; the page shows it enlarged by a whole
// factor and leaves window sizes and fullscreen to its own buttons and the
// browser.
DesktopWindow::DesktopWindow()
    : scaler(), game(NULL), video(NULL), gameW(0), gameH(0), flags(0), bpp(0), desktopW(0), desktopH(0),
      windowFactor(1), full(false), preferredFactor(0), preferredFull(false), shownFactor(1), offsetX(0), offsetY(0), wholeUpdate(false)
{
}

SDL_Surface* DesktopWindow::open(int w, int h, int bpp_, Uint32 flags_, int, int)
{
    gameW = w;
    gameH = h;
    bpp = bpp_;
    flags = flags_;
    video = SDL_SetVideoMode(w, h, bpp, flags);
    game = video;
    if (video != NULL)
        skarvo_page_open();
    return game;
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
    return windowFactor;
}

int DesktopWindow::window_factor() const
{
    return windowFactor;
}

bool DesktopWindow::fullscreen() const
{
    return full;
}

int DesktopWindow::largest_window_factor() const
{
    return windowFactor;
}

bool DesktopWindow::set_mode(int, bool)
{
    return video != NULL;
}
