// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef KEPT_LOCK_H
#define KEPT_LOCK_H

#include <string>

// The advisory lock of a kept folder: flock on FOLDER/kept.lock, which every
// copy of the game takes around its read-compare-write of a kept file, so
// that two copies sharing a home never write over each other's better
// record. Released when the object goes (or its process ends).
class KeptLock
{
public:
    explicit KeptLock(const std::string& folder);
    ~KeptLock();

    // Waits for the lock (a few seconds at most: a copy holds it only for
    // a write); false with the reason when it cannot be had.
    bool take(std::string& why);
    // Takes the lock only when no copy holds it now; false otherwise, or
    // when there is no lock file and none can be made.
    bool take_if_free();

    static const char* const FILE_NAME;

private:
    KeptLock(const KeptLock&);
    KeptLock& operator=(const KeptLock&);

    bool open_file(std::string& why);

    std::string path;
    int fd;
};

#endif
