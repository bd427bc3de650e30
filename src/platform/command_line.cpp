// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "command_line.h"

#include <cstdio>
#include <cstring>

namespace
{
// What follows the name and version, in the usual GNU form.
const char* const licenceText =
    "Copyright (C) 2026 The Skarvo developers\n"
    "License GPLv2+: GNU GPL version 2 or later <https://gnu.org/licenses/old-licenses/gpl-2.0.html>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Stops right after the "Files:" heading because write_usage() adds the paths, the first of which
// is known only at run time.
const char* const usageText =
    "Usage: skarvo [--help | --version]\n"
    "Hold the hill with the last flak gun against helicopters, parachuters\n"
    "and bombers. With no option the game starts in a window.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and quit\n"
    "  --version      show the name, version and licence and quit\n"
    "\n"
    "Keys (a gamepad works too):\n"
    "  Left, Right            move the aim\n"
    "  Space, Left Ctrl       fire\n"
    "  Enter                  on the menu: start the game, or resume it\n"
    "  Escape                 in the game: back to the menu; on the menu: quit\n"
    "  - and =                the window one step smaller or larger\n"
    "  F11, Alt+Enter         fullscreen and back\n"
    "  M                      music and effects off and on\n"
    "\n"
    "Files:\n";

// Writes the usage; false when it could not be written whole.
bool write_usage(FILE* out, const char* dataDir)
{
    std::fputs(usageText, out);
    std::fprintf(out, "  %s/res\n"
                      "      the game's pictures, fonts and sounds (or res/ in the current folder)\n",
                 dataDir);
    std::fputs("  $XDG_DATA_HOME/skarvo/ (by default ~/.local/share/skarvo/)\n"
               "      the best game\n"
               "  $XDG_CONFIG_HOME/skarvo/ (by default ~/.config/skarvo/)\n"
               "      the settings\n"
               "\n"
               "Skarvo is free software under the GNU GPL, version 2 or later, with\n"
               "NO WARRANTY; see --version.\n",
               out);
    // Output is buffered, so a full disk may show only when it is flushed; ferror() also catches a
    // failure in the calls before. That is why their own results need no check.
    return std::fflush(out) == 0 && !std::ferror(out);
}
}

// With no arguments the loop never runs and the request stays PLAY. unknown_ points into argv, not
// to a copy, so argv must outlive this object.
CommandLine::CommandLine(int argc, char** argv)
    : request_(PLAY), unknown_(NULL)
{
    for (int i = 1; i < argc; ++i)
    {
        // Matches are exact, so "--versions" or an empty argument stays UNKNOWN_OPTION.
        Request asked = UNKNOWN_OPTION;
        if (std::strcmp(argv[i], "--version") == 0)
            asked = SHOW_VERSION;
        else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            asked = SHOW_HELP;
        // Leaving at once lets an unknown option override a known one before it: "--help --bad
        // --worse" ends as UNKNOWN_OPTION and names "--bad".
        if (asked == UNKNOWN_OPTION)
        {
            request_ = UNKNOWN_OPTION;
            unknown_ = argv[i];
            return;
        }
        // Only PLAY gives way, so "--version --help" stays SHOW_VERSION. The loop still goes on,
        // as a later argument may be unknown.
        if (request_ == PLAY)
            request_ = asked;
    }
}

CommandLine::Request CommandLine::request() const
{
    return request_;
}

int CommandLine::answer(const char* version, const char* dataDir) const
{
    switch (request_)
    {
    case SHOW_VERSION:
        std::printf("skarvo %s\n%s", version, licenceText);
        // Checked as in write_usage(), so a script that redirects the version to a file learns of
        // a failed write.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    case SHOW_HELP:
        return write_usage(stdout, dataDir) ? 0 : 1;
    case UNKNOWN_OPTION:
        std::fprintf(stderr, "skarvo: unknown option '%s'\n\n", unknown_);
        // The result is dropped on purpose: the status is 2 whether or not the usage could be
        // written.
        write_usage(stderr, dataDir);
        return 2;
    // Nothing to print. main() does not call answer() for this request but goes on to start the
    // game.
    case PLAY:
        break;
    }
    return 0;
}
