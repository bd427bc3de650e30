// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef PAGE_H
#define PAGE_H

#include "SDL.h"
#include "SDL_mixer.h"

// What the browser build asks of its page, written in JavaScript
// (page_sdl.js) beside the emulation of SDL that Emscripten brings.
extern "C" {
// The game's screen is ready: the page shows it from now on.
void skarvo_page_open(void);
// The game has ended: the page says so.
void skarvo_page_closed(void);
// Shows the frame just drawn at the browser's next animation frame, and
// returns from there: the browser paints every drawn frame once.
void skarvo_show_frame(void);
// Gives the browser `ms` milliseconds before the loop goes on.
void skarvo_wait_ms(int ms);
// The frame being drawn is the menu's (1) or the game's (0): a tap on the
// picture is SELECT only on the menu.
void skarvo_menu_shown(int menu);
// The emulation keeps a surface's key and alpha, and its sounds by number.
Uint32 skarvo_colour_key(SDL_Surface* surface);
int skarvo_alpha(SDL_Surface* surface);
Mix_Chunk* skarvo_share_sound(Mix_Chunk* kept);
// Copies one canvas onto another of its size, its key with it.
void skarvo_copy_canvas(SDL_Surface* from, SDL_Surface* to);
}

#endif
