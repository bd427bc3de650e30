// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "text_fallback.h"

#include <cstdlib>
#include <cstring>

#include "SDL.h"

namespace
{
// A variable set to an empty string counts as not named.
bool named(const char* variable)
{
    const char* value = getenv(variable);
    return value != NULL && value[0] != '\0';
}
}

bool TextFallback::nothing_named()
{
#ifdef SKARVO_CONSOLE
    // The console's own display needs no name.
    return false;
#else
    return !named("SDL_VIDEODRIVER") && !named("DISPLAY") && !named("WAYLAND_DISPLAY");
#endif
}

bool TextFallback::no_driver_named()
{
    return !named("SDL_VIDEODRIVER");
}

// Works only once SDL's video has started, as the driver has no name before that. True means video
// has been shut down again here, so it must be started anew before any use.
bool TextFallback::refused()
{
    if (!no_driver_named())
        return false;
    char name[32];
    if (SDL_VideoDriverName(name, sizeof name) == NULL)
        return false;
    if (strcmp(name, "caca") != 0 && strcmp(name, "aalib") != 0 && strcmp(name, "offscreen") != 0)
        return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}
