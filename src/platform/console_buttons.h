// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef CONSOLE_BUTTONS_H
#define CONSOLE_BUTTONS_H

// The console's buttons, as its joystick 0 numbers them.
struct ConsoleButtons
{
    enum ConsoleButton
    {
        BUTTON_LEFT = 2,
        BUTTON_RIGHT = 6,
        BUTTON_START = 8,
        BUTTON_SELECT = 9,
        BUTTON_B = 13
    };
};

#endif
