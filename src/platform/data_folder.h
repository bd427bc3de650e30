// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef DATA_FOLDER_H
#define DATA_FOLDER_H

#include <string>

// The game reads its data from res/ in its working folder. Started from
// anywhere else, it goes to the folder that holds its data: the one it was
// built with when it is the build's own program, the data folder it was
// installed with otherwise.
class DataFolder
{
public:
    // True when the working folder holds res/, at once or after moving to
    // the program's data folder; false after one line on standard error
    // that names every folder tried.
    static bool enter();

private:
    DataFolder();
    static bool holds_data(const std::string& folder);
};

#endif
