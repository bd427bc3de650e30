// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "shown_screen.h"

// A window and the console's screen take no taps: there is no one to tell.
void ShownScreen::tell(bool)
{
}
