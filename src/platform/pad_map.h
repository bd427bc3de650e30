// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef PAD_MAP_H
#define PAD_MAP_H

#include "SDL.h"

// What a gamepad holds at one moment: its buttons (bit n for button n), its
// first hat and its first axis (the left stick across).
struct PadReading
{
    Uint32 buttons;
    Uint8 hat;
    Sint16 across;
};

// Turns a gamepad's buttons, D-pad and stick into the console's buttons
// (2 LEFT, 6 RIGHT, 8 START, 9 SELECT, 13 B). The console's own joystick
// gives them by number; desktop pads follow the button numbers that Linux
// gives the common layouts.
class PadMap
{
public:
    enum Layout
    {
        CONSOLE,     // the button numbers are the console's own
        XBOX,        // A B X Y LB RB Back Start Guide LS RS (xpad)
        PLAYSTATION, // Cross Circle Triangle Square L1 R1 L2 R2 Share Options PS L3 R3
        GENERIC      // four face buttons, shoulders, then Select 8 and Start 9
    };

    // The stick counts once it is pushed this far (of 32767) from centre.
    static const int DEAD_ZONE = 8000;

    explicit PadMap(Layout layout);

    // A desktop pad's layout from the name and button count that SDL gives.
    static Layout layout_for(const char* name, int buttons);
    // The pad's state now; all released for a null joystick.
    static PadReading read(SDL_Joystick* joystick);

    Layout layout() const;
    bool held(int console_button, const PadReading& reading) const;

private:
    Layout padLayout;
};

#endif
