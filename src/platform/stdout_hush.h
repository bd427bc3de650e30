// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef STDOUT_HUSH_H
#define STDOUT_HUSH_H

// Standard output sent to /dev/null for as long as the object lives, then
// given back as it was. SDL 1.2, choosing a video driver of its own accord,
// tries its text-terminal drivers too, and their probe writes the
// terminal's escape codes to standard output before the game can refuse
// them. Does nothing on the console and in the browser, which have no such
// drivers.
class StdoutHush
{
public:
    explicit StdoutHush(bool hush);
    ~StdoutHush();

private:
    StdoutHush(const StdoutHush&);
    StdoutHush& operator=(const StdoutHush&);

    int saved;
};

#endif
