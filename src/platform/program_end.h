// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef PROGRAM_END_H
#define PROGRAM_END_H

// Whether the player can end the program from the game. On a desktop and
// the console START on the menu ends it; a web page has nothing to go back
// to, so there the game never ends itself (the player closes the page).
// Implemented per platform: desktop/program_end.cpp on the desktop and the
// console, web/program_end.cpp in the browser.
class ProgramEnd
{
public:
    static bool possible();

private:
    ProgramEnd();
};

#endif
