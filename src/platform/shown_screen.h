// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef SHOWN_SCREEN_H
#define SHOWN_SCREEN_H

// Tells what lies around the game which of its screens it shows: a web page
// takes a tap on the picture for SELECT only while the menu is shown.
// One source per platform, chosen by the build: shown_screen.cpp in
// desktop/ (the desktop's and the console's, where nothing is told) and
// web/ (the browser's).
class ShownScreen
{
public:
    // `menu`: the frame being drawn is the menu's (else the game's).
    static void tell(bool menu);

private:
    ShownScreen();
};

#endif
