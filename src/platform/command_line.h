// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef COMMAND_LINE_H
#define COMMAND_LINE_H

// What the desktop program is asked on its command line: to play (no
// option), to tell its version, to show its usage, or something it does
// not know. The console's build takes no options and never asks.
class CommandLine
{
public:
    enum Request
    {
        PLAY,
        SHOW_VERSION,
        SHOW_HELP,
        UNKNOWN_OPTION
    };

    // `argv[1]` .. `argv[argc - 1]`: the options; any unknown one wins,
    // otherwise the first one decides.
    CommandLine(int argc, char** argv);

    Request request() const;

    // Answers a request other than PLAY: the version or the usage on
    // standard output, or the unknown option and the usage on standard
    // error. Returns the exit status: 0, 2 for an unknown option, 1 when
    // the answer could not be written. `dataDir`: where the installed game
    // keeps its pictures, fonts and sounds.
    int answer(const char* version, const char* dataDir) const;

private:
    Request request_;
    const char* unknown_;
};

#endif
