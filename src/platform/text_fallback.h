// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef TEXT_FALLBACK_H
#define TEXT_FALLBACK_H

// With no display, SDL 1.2 falls back on a driver that draws the screen as
// letters in the terminal; SDL 1.2 over SDL 2 (sdl12-compat) on one that
// shows nothing at all. The game plays there only when such a driver is
// asked for by name (SDL_VIDEODRIVER); otherwise it refuses to start.
// Implemented per platform: desktop/text_fallback.cpp on the desktop and the
// console, web/text_fallback.cpp in the browser.
class TextFallback
{
public:
    // True when neither a display (DISPLAY, WAYLAND_DISPLAY) nor a driver
    // (SDL_VIDEODRIVER) is named: SDL would find nothing but such a driver,
    // so the game refuses before SDL probes anything.
    static bool nothing_named();
    // True when no driver is named: SDL chooses one of its own accord.
    static bool no_driver_named();
    // True when SDL chose such a driver of its own accord. The video system
    // is then shut down again, which gives the terminal back as it was.
    static bool refused();

private:
    TextFallback();
};

#endif
