// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "pad_map.h"

#include "console_buttons.h"

#include <cctype>
#include <cstring>

namespace
{
const int LEFT = ConsoleButtons::BUTTON_LEFT;
const int RIGHT = ConsoleButtons::BUTTON_RIGHT;
const int START = ConsoleButtons::BUTTON_START;
const int SELECT = ConsoleButtons::BUTTON_SELECT;
const int B = ConsoleButtons::BUTTON_B;

// One console button and the pad buttons that give it; -1 ends a list.
struct ButtonRule
{
    PadMap::Layout layout;
    int console;
    int pad[5];
};

const ButtonRule RULES[] = {
    // xpad: A B X Y fire, Back is SELECT, Start is START, the Guide button
    // (8) does nothing; pads that report the D-pad as buttons give it as 11
    // (left) and 12 (right).
    { PadMap::XBOX, B, { 0, 1, 2, 3, -1 } },
    { PadMap::XBOX, SELECT, { 6, -1 } },
    { PadMap::XBOX, START, { 7, -1 } },
    { PadMap::XBOX, LEFT, { 11, -1 } },
    { PadMap::XBOX, RIGHT, { 12, -1 } },
    // hid-playstation and hid-sony: the four face buttons fire, Share (or
    // Create, or Select) is SELECT, Options (Start) is START, the PS button
    // (10) does nothing; a DualShock 3 adds its D-pad as 13 to 16
    // (up, down, left, right).
    { PadMap::PLAYSTATION, B, { 0, 1, 2, 3, -1 } },
    { PadMap::PLAYSTATION, SELECT, { 8, -1 } },
    { PadMap::PLAYSTATION, START, { 9, -1 } },
    { PadMap::PLAYSTATION, LEFT, { 15, -1 } },
    { PadMap::PLAYSTATION, RIGHT, { 16, -1 } },
    // Most other pads: four face buttons, four shoulders, Select, Start.
    { PadMap::GENERIC, B, { 0, 1, 2, 3, -1 } },
    { PadMap::GENERIC, SELECT, { 8, -1 } },
    { PadMap::GENERIC, START, { 9, -1 } },
};
const int RULE_COUNT = sizeof(RULES) / sizeof(RULES[0]);

bool pressed(const PadReading& reading, int button)
{
    return button >= 0 && button < 32 && (reading.buttons & (1u << button)) != 0;
}

bool name_has(const char* name, const char* word)
{
    const size_t n = strlen(word);
    for (const char* p = name; *p != '\0'; ++p)
    {
        size_t i = 0;
        while (i < n && p[i] != '\0' && tolower(static_cast<unsigned char>(p[i])) == word[i])
            ++i;
        if (i == n)
            return true;
    }
    return false;
}
}

PadMap::PadMap(Layout layout)
    : padLayout(layout)
{
}

PadMap::Layout PadMap::layout_for(const char* name, int buttons)
{
    if (name == NULL)
        name = "";
    if (name_has(name, "x-box") || name_has(name, "xbox") || name_has(name, "x360") || name_has(name, "xinput"))
        return XBOX;
    if (name_has(name, "sony") || name_has(name, "playstation") || name_has(name, "dualshock")
        || name_has(name, "dualsense") || name_has(name, "wireless controller"))
        return PLAYSTATION;
    // xpad drives many pads under their makers' names, all with 11 buttons.
    if (buttons == 11)
        return XBOX;
    return GENERIC;
}

PadReading PadMap::read(SDL_Joystick* joystick)
{
    PadReading reading;
    reading.buttons = 0;
    reading.hat = SDL_HAT_CENTERED;
    reading.across = 0;
    if (joystick == NULL)
        return reading;
    const int buttons = SDL_JoystickNumButtons(joystick);
    for (int i = 0; i < buttons && i < 32; ++i)
        if (SDL_JoystickGetButton(joystick, i))
            reading.buttons |= 1u << i;
    if (SDL_JoystickNumHats(joystick) > 0)
        reading.hat = SDL_JoystickGetHat(joystick, 0);
    if (SDL_JoystickNumAxes(joystick) > 0)
        reading.across = SDL_JoystickGetAxis(joystick, 0);
    return reading;
}

PadMap::Layout PadMap::layout() const
{
    return padLayout;
}

bool PadMap::held(int console_button, const PadReading& reading) const
{
    if (padLayout == CONSOLE)
        return pressed(reading, console_button);

    // On every desktop pad the D-pad and the left stick aim.
    if (console_button == LEFT && ((reading.hat & SDL_HAT_LEFT) != 0 || reading.across < -DEAD_ZONE))
        return true;
    if (console_button == RIGHT && ((reading.hat & SDL_HAT_RIGHT) != 0 || reading.across > DEAD_ZONE))
        return true;
    for (int r = 0; r < RULE_COUNT; ++r)
    {
        if (RULES[r].layout != padLayout || RULES[r].console != console_button)
            continue;
        for (int i = 0; RULES[r].pad[i] >= 0; ++i)
            if (pressed(reading, RULES[r].pad[i]))
                return true;
    }
    return false;
}
