// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The folders where the game keeps its best game and its settings, pointed
// at a fresh folder of its own for a tool or test run, and removed after:
// nothing a tool or test plays is kept in the user's own folders.
#ifndef SCRATCH_HOME_H
#define SCRATCH_HOME_H

#include <cstdlib>
#include <filesystem>
#include <string>

class ScratchHome
{
public:
    ScratchHome()
    {
        char name[] = "/tmp/skarvo-home-XXXXXX";
        if (mkdtemp(name) != nullptr)
            path_ = name;
        setenv("XDG_DATA_HOME", (path_ + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path_ + "/config").c_str(), 1);
    }
    ~ScratchHome()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    const std::string& path() const { return path_; }
    // Where the game keeps its best game and its settings.
    std::string data() const { return path_ + "/data/skarvo/"; }
    std::string config() const { return path_ + "/config/skarvo/"; }

private:
    std::string path_;
};

#endif
