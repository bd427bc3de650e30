// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "data_folder.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "report.h"

// The build tells the program where its data is (the console's build does
// not: its data is always beside it).
#if defined(SKARVO_BUILD_PROGRAM) && defined(SKARVO_BUILD_DATA) && defined(SKARVO_INSTALLED_DATA)
#define SKARVO_DATA_ELSEWHERE
#endif

namespace
{
#ifdef SKARVO_DATA_ELSEWHERE
// The folder part of a path, without its last slash ("/" for "/x").
std::string folder_of(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path with every link and dot resolved; empty when it does not exist.
std::string real(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != NULL ? std::string(resolved) : std::string();
}

// An absolute path with "." and ".." taken out by its words alone, for
// naming a folder that does not exist.
std::string tidy(const std::string& path)
{
    std::string out;
    std::string::size_type start = 0;
    while (start <= path.size())
    {
        std::string::size_type end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string word = path.substr(start, end - start);
        if (word == "..")
        {
            const std::string::size_type slash = out.rfind('/');
            out = slash == std::string::npos ? std::string() : out.substr(0, slash);
        }
        else if (!word.empty() && word != ".")
            out += "/" + word;
        start = end + 1;
    }
    return out.empty() ? "/" : out;
}

// The folder to try after the working one, for the program at `program`
// (its full path): `build_data` for the build's program, else the data
// folder at `installed_data` from the program's own folder.
std::string data_for(const std::string& program, const std::string& build_program, const std::string& build_data,
                     const std::string& installed_data)
{
    if (!build_program.empty() && program == build_program)
        return build_data;
    return folder_of(program) + "/" + installed_data;
}
#endif

std::string working_folder()
{
    char here[PATH_MAX];
    return getcwd(here, sizeof here) != NULL ? std::string(here) : std::string(".");
}
}

bool DataFolder::holds_data(const std::string& folder)
{
    struct stat info;
    return stat((folder + "/res").c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DataFolder::enter()
{
    if (holds_data("."))
        return true;
    std::string tried = working_folder();
#ifdef SKARVO_DATA_ELSEWHERE
    const std::string program = real("/proc/self/exe");
    if (!program.empty())
    {
        const std::string folder =
            data_for(program, real(SKARVO_BUILD_PROGRAM), SKARVO_BUILD_DATA, SKARVO_INSTALLED_DATA);
        const std::string resolved = real(folder);
        if (!resolved.empty() && holds_data(resolved) && chdir(resolved.c_str()) == 0)
            return true;
        tried += ", " + (resolved.empty() ? tidy(folder) : resolved);
    }
#endif
    Report::error("No game data: res/ is in none of these folders: " + tried);
    return false;
}
