// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef WHOLE_FILE_H
#define WHOLE_FILE_H

#include <string>
#include <vector>

// A file written whole or not at all: the new content goes into a new file
// beside it (NAME.new-XXXXXX), is flushed to the disk, renamed over the old
// one, and the folder flushed after the rename. A file that is a symbolic
// link is written through: its target gets the new content, the link stays.
class WholeFile
{
public:
    // Where a write of `path` lands: the file itself, or the end of the
    // chain of links it names.
    static std::string target(const std::string& path);
    // False with the reason, and the folder that refused (where the new
    // file could not be made), when the content could not be put in place;
    // the old file is then as it was.
    static bool replace(const std::string& path, const std::string& text, std::string& why, std::string& folder);
    // Removes the leftovers of writes of `name` cut short in `folder` (a
    // crash between the new file and its rename): plain files named as this
    // class names its new files.
    static void sweep(const std::string& folder, const std::string& name);
    static bool has_leftovers(const std::string& folder, const std::string& name);
    // True for a name this class gives the new files of `name`.
    static bool leftover_name(const std::string& entry, const std::string& name);
    // A file's bytes, all of them; false when it cannot be opened or read.
    static bool read(const std::string& path, std::vector<unsigned char>& bytes);

private:
    WholeFile();
};

#endif
