// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "desktop_window.h"

#include <cstring>

#include "scaler.h"
#include "report.h"

// The desktop's window: the game's own surface, the display's, and how the
// one is shown enlarged on the other.
struct DesktopWindow::State
{
    State();
    bool set_mode(int factor, bool fullscreen);

    Scaler scaler;
    SDL_Surface* game;
    SDL_Surface* video;
    int gameW;
    int gameH;
    Uint32 flags;
    int bpp;
    int desktopW;
    int desktopH;
    int windowFactor;
    bool full;
    int preferredFactor;
    bool preferredFull;
    int shownFactor;
    int offsetX;
    int offsetY;
    SDL_Rect shownArea;
    bool wholeUpdate;
};

DesktopWindow::State::State()
    : scaler(), game(NULL), video(NULL), gameW(0), gameH(0), flags(0), bpp(0), desktopW(0), desktopH(0), windowFactor(1), full(false),
      preferredFactor(0), preferredFull(false), shownFactor(1), offsetX(0), offsetY(0), wholeUpdate(true)
{
    memset(&shownArea, 0, sizeof shownArea);
}

DesktopWindow::DesktopWindow()
    : state(new State())
{
}

DesktopWindow::~DesktopWindow()
{
    delete state;
}

SDL_Surface* DesktopWindow::open(int w, int h, int bpp_, Uint32 flags_, int desktop_w, int desktop_h)
{
    state->gameW = w;
    state->gameH = h;
    state->bpp = bpp_;
    state->flags = flags_ & ~static_cast<Uint32>(SDL_FULLSCREEN);
    state->desktopW = desktop_w;
    state->desktopH = desktop_h;
    state->windowFactor = largest_window_factor();
    if (state->preferredFactor >= 1 && state->preferredFactor < state->windowFactor)
        state->windowFactor = state->preferredFactor;
    const bool asked = (flags_ & SDL_FULLSCREEN) != 0;
    // A kept fullscreen that cannot be had leaves the game in its window.
    if (!state->set_mode(state->windowFactor, asked || state->preferredFull)
        && (asked || !state->preferredFull || !state->set_mode(state->windowFactor, false)))
        return NULL;
    state->game = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, state->bpp, 0, 0, 0, 0);
    return state->game;
}

void DesktopWindow::prefer(int factor_, bool fullscreen_)
{
    state->preferredFactor = factor_;
    state->preferredFull = fullscreen_;
}

void DesktopWindow::close()
{
    if (state->game != NULL)
        SDL_FreeSurface(state->game);
    state->game = NULL;
    state->video = NULL;
}

bool DesktopWindow::State::set_mode(int factor, bool fullscreen_)
{
    int w = gameW * factor;
    int h = gameH * factor;
    Uint32 mode_flags = flags;
    int shown = factor;
    if (fullscreen_ && desktopW > 0 && desktopH > 0)
    {
        // The desktop's own resolution, so the display keeps its mode.
        w = desktopW;
        h = desktopH;
        mode_flags |= SDL_FULLSCREEN;
        shown = Scaler::fit_factor(desktopW, desktopH, gameW, gameH);
    }
    else if (fullscreen_)
    {
        mode_flags |= SDL_FULLSCREEN;
    }
    else if (desktopW > 0 && desktopH > 0)
    {
        // A screen smaller than the game's picture: the window no larger
        // than the screen, the picture centred in it and cut at its edges.
        if (w > desktopW)
            w = desktopW;
        if (h > desktopH)
            h = desktopH;
    }
    // The display's own depth: the scaler converts the game's pixels on the
    // way, rather than SDL through a shadow surface after it.
    video = SDL_SetVideoMode(w, h, bpp, mode_flags | SDL_ANYFORMAT);
    if (video == NULL)
        return false;
    full = fullscreen_;
    shownFactor = shown;
    offsetX = (video->w - gameW * shown) / 2;
    offsetY = (video->h - gameH * shown) / 2;
    // The part of the display the picture covers: SDL drops an update that
    // runs past the display's edge, so a cut picture updates only its part.
    const int left = offsetX < 0 ? 0 : offsetX;
    const int top = offsetY < 0 ? 0 : offsetY;
    const int right = offsetX + gameW * shown > video->w ? video->w : offsetX + gameW * shown;
    const int bottom = offsetY + gameH * shown > video->h ? video->h : offsetY + gameH * shown;
    shownArea.x = static_cast<Sint16>(left);
    shownArea.y = static_cast<Sint16>(top);
    shownArea.w = static_cast<Uint16>(right > left ? right - left : 0);
    shownArea.h = static_cast<Uint16>(bottom > top ? bottom - top : 0);
    SDL_FillRect(video, NULL, SDL_MapRGB(video->format, 0, 0, 0));
    wholeUpdate = true;
    return true;
}

void DesktopWindow::show()
{
    if (state->game == NULL || state->video == NULL)
        return;
    state->scaler.enlarge(state->game, state->video, state->shownFactor, state->offsetX, state->offsetY);
    if (state->wholeUpdate)
    {
        SDL_UpdateRect(state->video, 0, 0, 0, 0);
        state->wholeUpdate = false;
    }
    else
    {
        SDL_UpdateRects(state->video, 1, &state->shownArea);
    }
}

bool DesktopWindow::handle_key(const SDL_keysym& key)
{
    switch (key.sym)
    {
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        zoom(-1);
        return true;
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
        zoom(1);
        return true;
    case SDLK_F11:
        toggle_fullscreen();
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if ((key.mod & KMOD_ALT) == 0)
            return false;
        toggle_fullscreen();
        return true;
    default:
        return false;
    }
}

void DesktopWindow::exposed()
{
    state->wholeUpdate = true;
}

void DesktopWindow::zoom(int step)
{
    // Fullscreen always shows the largest factor; the window's is kept.
    if (state->game == NULL || state->full)
        return;
    int wanted = state->windowFactor + step;
    const int largest = largest_window_factor();
    if (wanted > largest)
        wanted = largest;
    if (wanted < 1)
        wanted = 1;
    if (wanted == state->windowFactor)
        return;
    if (state->set_mode(wanted, false))
        state->windowFactor = wanted;
    else
    {
        Report::error(SDL_GetError());
        state->set_mode(state->windowFactor, false);
    }
}

void DesktopWindow::toggle_fullscreen()
{
    if (state->game == NULL)
        return;
    if (!state->set_mode(state->windowFactor, !state->full))
    {
        Report::error(SDL_GetError());
        state->set_mode(state->windowFactor, state->full);
    }
}

int DesktopWindow::factor() const
{
    return state->shownFactor;
}

int DesktopWindow::window_factor() const
{
    return state->windowFactor;
}

bool DesktopWindow::fullscreen() const
{
    return state->full;
}

int DesktopWindow::largest_window_factor() const
{
    if (state->desktopW <= 0 || state->desktopH <= 0)
        return 1;
    return Scaler::fit_factor(state->desktopW - FRAME_ROOM_W, state->desktopH - FRAME_ROOM_H, state->gameW,
                              state->gameH);
}
