// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "kept_settings.h"

#include "kept_record.h"

// Holds three settings in memory and passes them to and from KeptRecord as an array of named,
// ranged numbers. load resets everything first, then copies values only from a record that was
// found. keep updates memory before it saves, and skips the file when load found it unreadable.
const int KeptSettings::MOST_FACTOR;

namespace
{
const char* const FILE_NAME = "settings";
const char* const KIND = "settings";
const int VERSION = 1;
enum
{
    // These index the array that fill builds, so their order must match its rows; COUNT, being
    // last, gives its size.
    FACTOR,
    FULLSCREEN,
    MUTE,
    COUNT
};
}

KeptSettings::KeptSettings() : windowFactor(0), full(false), mute(false), fileLeftAlone(false)
{
}

void KeptSettings::fill(KeptNumber* numbers) const
{
    const KeptNumber all[COUNT] = {
        { "factor", 1, MOST_FACTOR, windowFactor },
        { "fullscreen", 0, 1, full ? 1 : 0 },
        { "mute", 0, 1, mute ? 1 : 0 },
    };
    for (int i = 0; i < COUNT; ++i)
        numbers[i] = all[i];
}

void KeptSettings::load()
{
    *this = KeptSettings();
    KeptNumber numbers[COUNT];
    fill(numbers);
    const KeptRecord::Found found = KeptRecord::load(KeptFolder::CONFIG, FILE_NAME, KIND, VERSION, numbers, COUNT);
    fileLeftAlone = found == KeptRecord::UNREADABLE;
    if (found != KeptRecord::FOUND)
        return;
    windowFactor = numbers[FACTOR].value;
    full = numbers[FULLSCREEN].value != 0;
    mute = numbers[MUTE].value != 0;
}

void KeptSettings::keep(int factor_, bool fullscreen_, bool muted_)
{
    if (factor_ == windowFactor && fullscreen_ == full && muted_ == mute)
        return;
    // Set before the file is considered, so the getters report the new values even when nothing
    // can be written.
    windowFactor = factor_;
    full = fullscreen_;
    mute = muted_;
    if (fileLeftAlone)
        return;
    KeptNumber numbers[COUNT];
    fill(numbers);
    KeptRecord::save(KeptFolder::CONFIG, FILE_NAME, KIND, VERSION, numbers, COUNT);
}

int KeptSettings::factor() const
{
    return windowFactor;
}

bool KeptSettings::fullscreen() const
{
    return full;
}

bool KeptSettings::muted() const
{
    return mute;
}
