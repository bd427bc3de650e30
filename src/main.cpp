// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "command_line.h"
#include "data_folder.h"
#include "engine.h"
#include "process_guard.h"
#include "velmor.h"

// The build names the version and where the installed data lies; a
// compiler run by hand without them still compiles the program.
#ifndef SKARVO_VERSION
#define SKARVO_VERSION "unknown"
#endif
#ifndef SKARVO_DATA_FOR_HELP
#define SKARVO_DATA_FOR_HELP "/usr/share/games/skarvo"
#endif

namespace
{
int init_SDL(SDL_Surface** screen)
{
    // A failed start has said why in its one line ("Error in initialize"
    // where there is no reason to give).
    if (!Velmor::init("Skarvo", 320, 240, 16, 60, 0))
        return 1;
    *screen = Velmor::getScreen();
    Velmor::hide_cursor();
    return 0;
}
}

int main(int argc, char** argv)
{
    ProcessGuard::prepare();
#ifdef SKARVO_CONSOLE
    // The console's menu starts the game with no options; it takes none.
    (void)argc;
    (void)argv;
#else
    const CommandLine options(argc, argv);
    if (options.request() != CommandLine::PLAY)
        return options.answer(SKARVO_VERSION, SKARVO_DATA_FOR_HELP);
#endif
    if (!DataFolder::enter())
        return 1;
    SDL_Surface* screen = NULL;
    if (init_SDL(&screen) != 0)
        return 1;
    {
        // The engine is gone before SDL shuts down: it closes its fonts,
        // music and joystick while their systems still run.
        Engine engine(screen);
        // The setting the player chose last (gentle on a first start).
        engine.take_kept_setting();
        engine.run();
    }
    // Hands the console back to its menu; returns only where there is none.
    Velmor::velmor_quit_gp2x();
    return 0;
}
