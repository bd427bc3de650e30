// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Gamepads: the console's numbers on the console, the common layouts on a
// desktop, all as a table from what a pad holds to the console's buttons.
#include <gtest/gtest.h>

#include <set>

#include "pad_map.h"

namespace
{
// The console cases press these same numbers raw. Under the other layouts they are only the
// answers: raw 8 is START on the console, SELECT on a PlayStation pad and nothing on an Xbox pad.
const int LEFT = 2, RIGHT = 6, START = 8, SELECT = 9, B = 13;
// console_buttons() asks about these five only, so a button has to be in this list before a case
// can expect it.
const int CONSOLE_BUTTONS[] = { LEFT, RIGHT, START, SELECT, B };

// Makes a reading by hand, with no joystick needed. The defaults leave hat and stick at rest, so a
// case that names only buttons gets no direction from them.
PadReading reading(std::initializer_list<int> buttons, Uint8 hat = SDL_HAT_CENTERED, Sint16 across = 0)
{
    PadReading r{ 0, hat, across };
    // Each number sets one bit, so { 2, 6 } gives 4 + 64 = 68, and order or repeats make no
    // difference. Numbers must stay below 32, the width of the shift; the highest used here is 16.
    for (int b : buttons)
        r.buttons |= 1u << b;
    return r;
}

// Gathers the whole set of held buttons, so a comparison fails on one button too many as well as
// on one missing.
std::set<int> console_buttons(const PadMap& map, const PadReading& r)
{
    std::set<int> held;
    for (int b : CONSOLE_BUTTONS)
        if (map.held(b, r))
            held.insert(b);
    return held;
}
}

TEST(PadMap, PadsToConsoleButtons)
{
    struct Case
    {
        const char* what;
        PadMap::Layout layout;
        PadReading r;
        // Everything that must be held, not just a part of it. An empty set says the input has to
        // do nothing.
        std::set<int> held;
    };
    // The stick cases close in on the dead zone from both sides: 7999 gives nothing, -8001 gives
    // LEFT. -32768 is the lowest Sint16, and its positive twin does not fit the type, so a plain
    // sign flip in 16 bits would go wrong there.
    const Case cases[] = {
        // The console: its own numbers and nothing else.
        { "console B", PadMap::CONSOLE, reading({ 13 }), { B } },
        { "console LEFT, RIGHT", PadMap::CONSOLE, reading({ 2, 6 }), { LEFT, RIGHT } },
        { "console START, SELECT", PadMap::CONSOLE, reading({ 8, 9 }), { START, SELECT } },
        { "console ignores hat and stick", PadMap::CONSOLE, reading({}, SDL_HAT_LEFT, -32768), {} },
        { "console face button 0", PadMap::CONSOLE, reading({ 0 }), {} },
        // Xbox (xpad): A B X Y fire, Back SELECT, Start START, Guide nothing.
        { "xbox A", PadMap::XBOX, reading({ 0 }), { B } },
        { "xbox B", PadMap::XBOX, reading({ 1 }), { B } },
        { "xbox X", PadMap::XBOX, reading({ 2 }), { B } },
        { "xbox Y", PadMap::XBOX, reading({ 3 }), { B } },
        { "xbox Back", PadMap::XBOX, reading({ 6 }), { SELECT } },
        { "xbox Start", PadMap::XBOX, reading({ 7 }), { START } },
        { "xbox Guide", PadMap::XBOX, reading({ 8 }), {} },
        { "xbox shoulders, stick clicks", PadMap::XBOX, reading({ 4, 5, 9, 10 }), {} },
        { "xbox D-pad buttons", PadMap::XBOX, reading({ 11 }), { LEFT } },
        { "xbox D-pad buttons right", PadMap::XBOX, reading({ 12 }), { RIGHT } },
        // PlayStation (hid-playstation, hid-sony).
        { "ps Cross", PadMap::PLAYSTATION, reading({ 0 }), { B } },
        { "ps Square", PadMap::PLAYSTATION, reading({ 3 }), { B } },
        { "ps Share", PadMap::PLAYSTATION, reading({ 8 }), { SELECT } },
        { "ps Options", PadMap::PLAYSTATION, reading({ 9 }), { START } },
        { "ps PS button", PadMap::PLAYSTATION, reading({ 10 }), {} },
        { "ps L1 R1 L2 R2", PadMap::PLAYSTATION, reading({ 4, 5, 6, 7 }), {} },
        { "ps DualShock 3 D-pad", PadMap::PLAYSTATION, reading({ 15 }), { LEFT } },
        { "ps DualShock 3 D-pad right", PadMap::PLAYSTATION, reading({ 16 }), { RIGHT } },
        // Other pads.
        { "generic face", PadMap::GENERIC, reading({ 2 }), { B } },
        { "generic select, start", PadMap::GENERIC, reading({ 8, 9 }), { SELECT, START } },
        { "generic shoulders", PadMap::GENERIC, reading({ 4, 5, 6, 7 }), {} },
        // On every desktop layout the hat and the left stick aim, past the
        // dead zone only; diagonals count.
        { "hat left", PadMap::XBOX, reading({}, SDL_HAT_LEFT), { LEFT } },
        { "hat right-down", PadMap::PLAYSTATION, reading({}, SDL_HAT_RIGHTDOWN), { RIGHT } },
        { "hat up", PadMap::GENERIC, reading({}, SDL_HAT_UP), {} },
        { "stick far left", PadMap::XBOX, reading({}, SDL_HAT_CENTERED, -32768), { LEFT } },
        { "stick right", PadMap::GENERIC, reading({}, SDL_HAT_CENTERED, 20000), { RIGHT } },
        { "stick in dead zone", PadMap::XBOX, reading({}, SDL_HAT_CENTERED, 7999), {} },
        { "stick just past it", PadMap::PLAYSTATION, reading({}, SDL_HAT_CENTERED, -8001), { LEFT } },
        { "fire while aiming", PadMap::XBOX, reading({ 0 }, SDL_HAT_RIGHT), { B, RIGHT } },
    };
    // Each row gets a map of its own, and a failed EXPECT lets the later rows run; the row's text
    // tells which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(console_buttons(PadMap(c.layout), c.r), c.held) << c.what;
}

// The words "Wireless Controller" alone mean PLAYSTATION, but with "Xbox" before them they mean
// XBOX, so the shared words must not settle it first.
TEST(PadMap, LayoutFromThePadsName)
{
    struct Case
    {
        const char* name;
        // In this table 11 buttons go with XBOX, 13 or 17 with PLAYSTATION, and 10 or 12 with
        // GENERIC.
        int buttons;
        PadMap::Layout layout;
    };
    const Case cases[] = {
        { "Microsoft X-Box 360 pad", 11, PadMap::XBOX },
        { "Microsoft X-Box One S pad", 11, PadMap::XBOX },
        { "Xbox Wireless Controller", 11, PadMap::XBOX },
        { "Logitech Gamepad F310", 11, PadMap::XBOX }, // xpad's shape
        { "Sony Interactive Entertainment Wireless Controller", 13, PadMap::PLAYSTATION },
        { "Wireless Controller", 13, PadMap::PLAYSTATION },
        { "Sony PLAYSTATION(R)3 Controller", 17, PadMap::PLAYSTATION },
        { "DualSense Wireless Controller", 13, PadMap::PLAYSTATION },
        { "DragonRise Inc.   Generic   USB  Joystick  ", 12, PadMap::GENERIC },
        { "USB Gamepad ", 10, PadMap::GENERIC },
        { nullptr, 12, PadMap::GENERIC },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadMap::layout_for(c.name, c.buttons), c.layout) << (c.name ? c.name : "(no name)");
}

TEST(PadMap, NoPadHoldsNothing)
{
    // Reading no joystick at all must give a result that is at rest in buttons, hat and stick
    // alike.
    const PadReading r = PadMap::read(nullptr);
    // All four layouts are tried because a stray bit that one of them ignores could be a button on
    // another.
    for (PadMap::Layout layout : { PadMap::CONSOLE, PadMap::XBOX, PadMap::PLAYSTATION, PadMap::GENERIC })
        EXPECT_TRUE(console_buttons(PadMap(layout), r).empty());
}
