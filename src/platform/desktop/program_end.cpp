// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "program_end.h"

bool ProgramEnd::possible()
{
    return true;
}
