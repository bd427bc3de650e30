// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "kept_lock.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Both ways of taking the lock go through open_file, which opens the file once and keeps the
// descriptor, then ask flock without blocking. take repeats the request in a timed loop, while
// take_if_free asks once. The lock belongs to the open descriptor, so it lasts until the
// destructor closes it.
const char* const KeptLock::FILE_NAME = "kept.lock";

namespace
{
#ifdef O_CLOEXEC
const int CLOSE_ON_EXEC = O_CLOEXEC;
#else
const int CLOSE_ON_EXEC = 0;
#endif
#ifdef O_NOFOLLOW
const int NO_FOLLOW = O_NOFOLLOW;
#else
const int NO_FOLLOW = 0;
#endif

// How long a copy waits for another's write, in steps of 10 ms.
const int WAIT_STEPS = 500;
}

KeptLock::KeptLock(const std::string& folder) : path(folder + FILE_NAME), fd(-1)
{
}

KeptLock::~KeptLock()
{
    // Closing the file releases the lock.
    if (fd >= 0)
        close(fd);
}

bool KeptLock::open_file(std::string& why)
{
    if (fd >= 0)
        return true;
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOCTTY | NO_FOLLOW | CLOSE_ON_EXEC, 0600);
    if (fd < 0)
    {
        why = strerror(errno);
        return false;
    }
    return true;
}

bool KeptLock::take(std::string& why)
{
    if (!open_file(why))
        return false;
    for (int step = 0; step < WAIT_STEPS; ++step)
    {
        // LOCK_NB makes flock return at once, with EWOULDBLOCK while another copy holds the lock,
        // so the loop bounds the wait: 500 rests of 10 ms, about 5 seconds.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
        {
            why = strerror(errno);
            return false;
        }
        struct timespec rest = { 0, 10 * 1000 * 1000 };
        nanosleep(&rest, NULL);
    }
    why = "another copy of the game holds " + path;
    return false;
}

bool KeptLock::take_if_free()
{
    std::string why;
    return open_file(why) && flock(fd, LOCK_EX | LOCK_NB) == 0;
}
