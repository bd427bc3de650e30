// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef KEPT_SETTINGS_H
#define KEPT_SETTINGS_H

struct KeptNumber;

// What the desktop remembers between runs: the window's factor, fullscreen
// and the mute, kept in the settings folder (KeptFolder::CONFIG). The last
// copy of the game to keep them wins.
class KeptSettings
{
public:
    KeptSettings();

    // The kept settings, or the defaults (the largest factor, a window,
    // sound on) when there are none to trust.
    void load();
    // Keeps the settings when they differ from those last kept or loaded.
    void keep(int factor, bool fullscreen, bool muted);

    // 0 when none is kept: the largest that fits.
    int factor() const;
    bool fullscreen() const;
    bool muted() const;

    // The largest factor a kept file may name.
    static const int MOST_FACTOR = 64;

private:
    // The settings as the file's numbers, named and ranged.
    void fill(KeptNumber* numbers) const;

    int windowFactor;
    bool full;
    bool mute;
    // The file is there but cannot be read: left alone for the run.
    bool fileLeftAlone;
};

#endif
