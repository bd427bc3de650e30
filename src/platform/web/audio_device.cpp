// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "audio_device.h"

#include "SDL_mixer.h"

const int AudioDevice::EFFECT_CHANNELS;
const int AudioDevice::OWN_CHANNEL;

// The page's Web Audio is always there; it stays silent until the player's
// first key or click lets it play.
bool AudioDevice::open(int frequency, Uint16 format, int channels, int chunk_size)
{
    if (Mix_OpenAudio(frequency, format, channels, chunk_size) == -1)
        return false;
    // The effects' channels, and one kept for the gun's report.
    Mix_AllocateChannels(EFFECT_CHANNELS + 1);
    Mix_ReserveChannels(1);
    return true;
}

void AudioDevice::set_muted(bool muted)
{
    const int volume = muted ? 0 : MIX_MAX_VOLUME;
    Mix_Volume(-1, volume);
    Mix_VolumeMusic(volume);
}
