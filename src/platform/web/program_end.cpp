// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "program_end.h"

// The page stays as long as it is open: the game never ends on its own.
bool ProgramEnd::possible()
{
    return false;
}
