// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef PROCESS_GUARD_H
#define PROCESS_GUARD_H

// What the game makes sure of about its process before anything else, however
// it was started: standard input, output and error are open (a launcher may
// have closed them, and the display's connection would then take their
// numbers and receive every message), a closed pipe or terminal never ends
// the game in the middle of a write, and a hang-up quits it as SIGTERM does.
class ProcessGuard
{
public:
    static void prepare();

private:
    ProcessGuard();
    static void on_hang_up(int signal_number);
};

#endif
