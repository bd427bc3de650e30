// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef KEPT_FOLDER_H
#define KEPT_FOLDER_H

#include <string>

// Where the game keeps what it remembers between runs. On a desktop: the
// best game under $XDG_DATA_HOME/skarvo/ (~/.local/share/skarvo/), the
// settings under $XDG_CONFIG_HOME/skarvo/ (~/.config/skarvo/). On the
// console both beside the game. Once a folder has refused a file, the game
// keeps nothing more in it for the rest of the run, and a folder that
// cannot be used is named in one line, once a run.
class KeptFolder
{
public:
    enum Kind
    {
        DATA = 0,
        CONFIG = 1
    };

    // The folder, ending in '/'; empty when there is none to be had (no
    // home on a desktop).
    static std::string path(Kind kind);
    // Makes the folder where it is missing; false (with the folder at fault
    // and the reason) when it cannot be had.
    static bool make(Kind kind, std::string& fault, std::string& why);
    // Why there is no folder of this kind: "HOME is not set" or "HOME is
    // not an absolute path"; empty when there is one.
    static std::string no_folder(Kind kind);
    // The folder to blame when `path` (in or below one of the kept folders)
    // could not be reached with the error `error`: the last folder on the
    // way that exists and is a folder, or the step that is not one (then
    // `why` is set to say so).
    static std::string at_fault(const std::string& path, int error, std::string& why);

    static bool given_up(Kind kind);
    static void give_up(Kind kind);
    // Gives the folder up, with one line naming the folder at fault and the
    // reason, unless that line was already said in this run.
    static void refuse(Kind kind, const std::string& fault, const std::string& why);

private:
    KeptFolder();

    static bool GIVEN_UP[2];
    static std::string SAID[2];
};

#endif
