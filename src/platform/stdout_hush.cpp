// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "stdout_hush.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Swaps descriptor 1 for /dev/null and puts it back through the duplicate in `saved`, where -1
// means nothing was swapped.
StdoutHush::StdoutHush(bool hush) : saved(-1)
{
#if defined(SKARVO_CONSOLE) || defined(__EMSCRIPTEN__)
    (void)hush;
#else
    if (!hush)
        return;
    fflush(stdout);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet < 0)
        return;
    saved = dup(1);
    if (saved >= 0 && dup2(quiet, 1) < 0)
    {
        close(saved);
        saved = -1;
    }
    close(quiet);
#endif
}

StdoutHush::~StdoutHush()
{
    if (saved < 0)
        return;
    // Text buffered while hushed must drain before descriptor 1 is restored, or it would appear.
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
}
