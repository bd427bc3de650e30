// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef PLATFORM_WORDS_H
#define PLATFORM_WORDS_H

// What the player presses, in the words of the machine the game runs on:
// the console's buttons, a desktop's keys or the keys a page passes on.
// Implemented per platform: desktop/platform_words.cpp on the desktop,
// console/platform_words.cpp on the console, web/platform_words.cpp in the
// browser.
class PlatformWords
{
public:
    // One line for the menu: how to play, aim, fire and leave.
    static const char* keys_line();
    // The menu's question when leaving would lose a paused game: press the
    // key that leaves once more.
    static const char* quit_again_line();

private:
    PlatformWords();
};

#endif
