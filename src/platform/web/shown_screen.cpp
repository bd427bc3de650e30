// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "shown_screen.h"

#include "page.h"

void ShownScreen::tell(bool menu)
{
    skarvo_menu_shown(menu ? 1 : 0);
}
