// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "report.h"

#include <cstdio>

void Report::error(const std::string& message)
{
    fprintf(stderr, "%s\n", message.c_str());
}

void Report::note(const std::string& message)
{
    fprintf(stdout, "%s\n", message.c_str());
}
