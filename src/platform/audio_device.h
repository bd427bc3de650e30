// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef AUDIO_DEVICE_H
#define AUDIO_DEVICE_H

#include "SDL.h"

// Opens the mixer. Without a usable sound device the game still plays: it
// says so in one line and mixes into SDL's silent dummy driver instead.
// Implemented per platform: desktop/audio_device.cpp on the desktop and the
// console, web/audio_device.cpp in the browser.
class AudioDevice
{
public:
    // True when the mixer is open, on the device or silently; false (SDL's
    // error text left for the caller) only when even silence cannot be had.
    static bool open(int frequency, Uint16 format, int channels, int chunk_size);
    // Music and effects off, or back on, at once.
    static void set_muted(bool muted);

    // Effects play on the first free of EFFECT_CHANNELS; one channel more is
    // kept aside for the player's own sound, which thus always has one.
    static const int EFFECT_CHANNELS = 8;
    static const int OWN_CHANNEL = 0;

private:
    AudioDevice();
};

#endif
