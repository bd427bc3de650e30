// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "platform_words.h"

// A desktop names its keys (the pads it reads follow the keys' layout of
// buttons).
const char* PlatformWords::keys_line()
{
    return "ENTER: PLAY   ARROWS: AIM   SPACE: FIRE   ESC: MENU   M: SOUND";
}

const char* PlatformWords::quit_again_line()
{
    return "PRESS ESC AGAIN TO QUIT";
}
