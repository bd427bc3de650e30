// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef BUTTON_READER_H
#define BUTTON_READER_H

#include "SDL.h"

#include "pad_map.h"

class DesktopWindow;

// The console's buttons as the game asks for them. On the console they are
// joystick 0's buttons; on a desktop held keys stand in for them (arrows,
// Space or Left Ctrl, Enter, Escape), and a pad's buttons go by its layout.
class ButtonReader
{
public:
    ButtonReader();

    // Drains SDL's event queue, once per pass of the frame loop; a key
    // pressed and released within one pass counts as held for it. On a
    // desktop the window's own keys and its exposures go to `window`.
    void pump(DesktopWindow& window);
    // The pad is read once a pass, on its first button asked for.
    bool held(SDL_Joystick* joystick, int button);
    bool close_requested() const;
    // What the last pump saw besides the buttons: the window lost the
    // keyboard (keys then held count as let go), M was pressed for the
    // mute, one of the window's own keys changed it.
    bool focus_lost() const;
    // A key went down that does not stand in for START.
    bool other_key_pressed() const;
    bool mute_pressed() const;
    bool window_changed() const;

private:
    Uint32 keysHeld;
    Uint32 keysTapped;
    bool closeRequested;
    bool focusLost;
    bool otherKeyPressed;
    bool mutePressed;
    bool windowChanged;
    SDL_Joystick* padJoystick;
    PadMap padMap;
    PadReading padReading;
    bool padRead;
};

#endif
