// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "platform_words.h"

// The console names its buttons.
const char* PlatformWords::keys_line()
{
    return "SELECT: PLAY   LEFT/RIGHT: AIM   B: FIRE   START: MENU";
}

const char* PlatformWords::quit_again_line()
{
    return "PRESS START AGAIN TO QUIT";
}
