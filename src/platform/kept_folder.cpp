// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "kept_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "report.h"

// Works out the folder for each Kind, makes it, and remembers per Kind whether it has been given
// up. make() starts from path() and hands back a fault and a reason, in the form refuse() takes to
// give the folder up and report one line. Both arrays are indexed by Kind, so its values must stay
// 0 and 1. Giving up is not undone, and path() and make() do not look at it: a caller has to ask
// given_up() itself.
bool KeptFolder::GIVEN_UP[2] = { false, false };
std::string KeptFolder::SAID[2];

namespace
{
#ifndef SKARVO_CONSOLE
// A base folder from the environment: only an absolute path counts.
std::string absolute(const char* value)
{
    if (value == NULL || value[0] != '/')
        return std::string();
    return value;
}
#else
// The folder that holds the program.
std::string program_folder()
{
    char buffer[4096];
    // readlink adds no terminator, so one byte is held back for it.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "./";
    buffer[n] = '\0';
    char* slash = strrchr(buffer, '/');
    if (slash == NULL)
        return "./";
    slash[1] = '\0';
    return buffer;
}
#endif
}

std::string KeptFolder::path(Kind kind)
{
#ifdef SKARVO_CONSOLE
    (void)kind;
    return program_folder();
#else
    // A relative or empty XDG value is dropped, and the folder under HOME is used.
    std::string base = absolute(getenv(kind == DATA ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME"));
    if (base.empty())
    {
        const std::string home = absolute(getenv("HOME"));
        if (home.empty())
            return std::string();
        base = home + (kind == DATA ? "/.local/share" : "/.config");
    }
    return base + "/skarvo/";
#endif
}

std::string KeptFolder::no_folder(Kind kind)
{
    if (!path(kind).empty())
        return std::string();
    // An empty HOME is still set, so it gets the second message.
    return getenv("HOME") == NULL ? "HOME is not set" : "HOME is not an absolute path";
}

// Only steps that end before a slash are looked at, not the last name. For "/a/b/c" with "/a"
// there and "/a/b" missing, the answer is "/a/" and the caller's error; with "/a/b" a plain file,
// it is "/a/b".
std::string KeptFolder::at_fault(const std::string& path, int error, std::string& why)
{
    why = strerror(error);
    std::string last = "/";
    for (std::string::size_type at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
    {
        const std::string step = path.substr(0, at);
        struct stat st;
        if (stat(step.c_str(), &st) != 0)
            return last;
        if (!S_ISDIR(st.st_mode))
        {
            why = "not a folder";
            return step;
        }
        last = step + "/";
    }
    return last;
}

bool KeptFolder::make(Kind kind, std::string& fault, std::string& why)
{
    const std::string folder = path(kind);
    if (folder.empty())
    {
        why = no_folder(kind);
        fault.clear();
        return false;
    }
    // Each missing step of the path in turn, private to its owner as the
    // desktop's base folders are.
    for (std::string::size_type at = folder.find('/', 1); at != std::string::npos; at = folder.find('/', at + 1))
    {
        const std::string step = folder.substr(0, at);
        // EEXIST also comes back for a plain file, which the next mkdir or the stat after the loop
        // catches.
        if (mkdir(step.c_str(), 0700) != 0 && errno != EEXIST)
        {
            fault = at_fault(step, errno, why);
            return false;
        }
    }
    struct stat st;
    if (stat(folder.c_str(), &st) != 0)
    {
        fault = at_fault(folder, errno, why);
        return false;
    }
    if (!S_ISDIR(st.st_mode))
    {
        fault = folder.substr(0, folder.size() - 1);
        why = "not a folder";
        return false;
    }
    return true;
}

bool KeptFolder::given_up(Kind kind)
{
    return GIVEN_UP[kind];
}

void KeptFolder::give_up(Kind kind)
{
    GIVEN_UP[kind] = true;
}

void KeptFolder::refuse(Kind kind, const std::string& fault, const std::string& why)
{
    if (GIVEN_UP[kind])
        return;
    GIVEN_UP[kind] = true;
    const std::string line = fault.empty() ? "Cannot keep anything (" + why + "): playing on without keeping it"
                                           : "Cannot keep anything in " + fault + " (" + why +
                                                 "): playing on without keeping it";
    SAID[kind] = line;
    // With no usable HOME both kinds can end in the same line, and the second is not reported.
    if (line != SAID[kind == DATA ? CONFIG : DATA])
        Report::error(line);
}
