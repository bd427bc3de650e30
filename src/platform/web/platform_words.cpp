// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "platform_words.h"

// In a page the game never ends itself: Escape only leaves a game for the
// menu, so the menu names no way out.
const char* PlatformWords::keys_line()
{
    return "ENTER: PLAY   ARROWS: AIM   SPACE: FIRE   ESC: MENU   M: SOUND";
}

const char* PlatformWords::quit_again_line()
{
    return "";
}
