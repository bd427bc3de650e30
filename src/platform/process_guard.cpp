// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "process_guard.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void ProcessGuard::prepare()
{
    // open() takes the lowest free number, so a closed 0, 1 or 2 gets
    // /dev/null in its own place.
    for (int fd = 0; fd <= 2; ++fd)
    {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd)
        {
            dup2(opened, fd);
            close(opened);
        }
    }
    // A write into a closed pipe fails with EPIPE instead of ending the game.
    signal(SIGPIPE, SIG_IGN);

    // Started with hang-ups ignored (nohup), the game keeps ignoring them.
    struct sigaction hang_up;
    memset(&hang_up, 0, sizeof hang_up);
    if (sigaction(SIGHUP, NULL, &hang_up) == 0 && hang_up.sa_handler == SIG_IGN)
        return;
    memset(&hang_up, 0, sizeof hang_up);
    hang_up.sa_handler = on_hang_up;
    sigemptyset(&hang_up.sa_mask);
    sigaction(SIGHUP, &hang_up, NULL);
}

void ProcessGuard::on_hang_up(int)
{
    // SDL turns SIGTERM into a request to quit, which the game answers by
    // leaving its frame loop and shutting down.
    raise(SIGTERM);
}
