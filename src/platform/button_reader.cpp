// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "button_reader.h"

#include "console_buttons.h"
#include "desktop_window.h"

namespace
{
// The keys that stand in for the console's buttons, by button number.
struct KeyButton
{
    SDLKey key;
    int button;
};

// A row's index is also its bit in keysHeld and keysTapped, so two keys for one button are tracked
// apart: letting go of Space while Left Ctrl is down leaves BUTTON_B held. The masks have 32 bits,
// which bounds the number of rows.
const KeyButton KEY_BUTTONS[] = {
    { SDLK_LEFT, ConsoleButtons::BUTTON_LEFT },     { SDLK_RIGHT, ConsoleButtons::BUTTON_RIGHT },
    { SDLK_SPACE, ConsoleButtons::BUTTON_B },       { SDLK_LCTRL, ConsoleButtons::BUTTON_B },
    { SDLK_RETURN, ConsoleButtons::BUTTON_SELECT }, { SDLK_KP_ENTER, ConsoleButtons::BUTTON_SELECT },
    { SDLK_ESCAPE, ConsoleButtons::BUTTON_START },
};
const int KEY_BUTTON_COUNT = sizeof(KEY_BUTTONS) / sizeof(KEY_BUTTONS[0]);

#ifdef SKARVO_CONSOLE
const PadMap::Layout FIRST_LAYOUT = PadMap::CONSOLE;
#else
const PadMap::Layout FIRST_LAYOUT = PadMap::GENERIC;
#endif

PadReading nothing_held()
{
    PadReading reading = { 0, SDL_HAT_CENTERED, 0 };
    return reading;
}
}

ButtonReader::ButtonReader()
    : keysHeld(0), keysTapped(0), closeRequested(false), focusLost(false), otherKeyPressed(false), mutePressed(false), windowChanged(false),
      padJoystick(NULL), padMap(FIRST_LAYOUT),
      padReading(nothing_held()), padRead(false)
{
}

void ButtonReader::pump(DesktopWindow& window)
{
#ifdef SKARVO_CONSOLE
    (void)window;
#endif
    // These describe a single pass and start afresh each time. keysHeld and closeRequested carry
    // over, so a close request, once seen, stays set.
    keysTapped = 0;
    // Makes the next held() read the pad again.
    padRead = false;
    focusLost = false;
    otherKeyPressed = false;
    mutePressed = false;
    windowChanged = false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        if (event.type == SDL_QUIT)
        {
            closeRequested = true;
            continue;
        }
        if (event.type == SDL_ACTIVEEVENT && (event.active.state & SDL_APPINPUTFOCUS) != 0 && event.active.gain == 0)
        {
            // Keys let go elsewhere never come back up here.
            focusLost = true;
            keysHeld = 0;
            continue;
        }
        // Tested ahead of the window's keys and M, so those count here too, although they go no
        // further than their own branch.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym != SDLK_ESCAPE)
            otherKeyPressed = true;
#ifndef SKARVO_CONSOLE
        if (event.type == SDL_VIDEOEXPOSE)
            window.exposed();
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_m)
        {
            // Toggled, not set: two presses within one pass cancel out.
            mutePressed = !mutePressed;
            continue;
        }
        // A key the window takes skips the table below, so it does not press a button as well.
        if (event.type == SDL_KEYDOWN && window.handle_key(event.key.keysym))
        {
            windowChanged = true;
            continue;
        }
#endif
        if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
            continue;
        for (int k = 0; k < KEY_BUTTON_COUNT; ++k)
        {
            if (KEY_BUTTONS[k].key != event.key.keysym.sym)
                continue;
            if (event.type == SDL_KEYDOWN)
            {
                keysHeld |= 1u << k;
                // Outlives a release in the same pass. Space is row 2: its press sets bit 4 in
                // both masks, its release clears keysHeld back to 0, and keysTapped still holds 4
                // until the next pump.
                keysTapped |= 1u << k;
            }
            else
                keysHeld &= ~(1u << k);
        }
    }
}

bool ButtonReader::held(SDL_Joystick* joystick, int button)
{
#ifndef SKARVO_CONSOLE
    // A desktop pad's buttons go by its layout, told by its name.
    if (joystick != padJoystick && joystick != NULL)
    {
        // The layout is worked out only when a different pad is passed in; NULL leaves the
        // previous layout in place.
        const int index = SDL_JoystickIndex(joystick);
        padMap = PadMap(PadMap::layout_for(SDL_JoystickName(index), SDL_JoystickNumButtons(joystick)));
    }
#endif
    // A change of pad forces a new reading even within a pass. Otherwise all buttons asked for in
    // one pass are judged from the same reading.
    if (joystick != padJoystick || !padRead)
    {
        padReading = PadMap::read(joystick);
        padRead = true;
    }
    // Stored only after both comparisons above, which need the pad of the previous call.
    padJoystick = joystick;
    if (padMap.held(button, padReading))
        return true;
    // No early exit on a row that matches but is up, since a later row may name the same button.
    for (int k = 0; k < KEY_BUTTON_COUNT; ++k)
        if (KEY_BUTTONS[k].button == button && ((keysHeld | keysTapped) & (1u << k)) != 0)
            return true;
    return false;
}

bool ButtonReader::close_requested() const
{
    return closeRequested;
}

bool ButtonReader::focus_lost() const
{
    return focusLost;
}

bool ButtonReader::other_key_pressed() const
{
    return otherKeyPressed;
}

bool ButtonReader::mute_pressed() const
{
    return mutePressed;
}

bool ButtonReader::window_changed() const
{
    return windowChanged;
}
