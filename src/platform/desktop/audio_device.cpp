// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "audio_device.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "SDL_mixer.h"
#include "report.h"

const int AudioDevice::EFFECT_CHANNELS;
const int AudioDevice::OWN_CHANNEL;

namespace
{
// The process that opened the mixer: a child forked from it has no audio
// thread to stop (and waiting for one would never end).
pid_t& opener()
{
    static pid_t pid = 0;
    return pid;
}

// A process that ends through exit() while the mixer plays (a loader's
// failure) stops the audio thread first: left running, it would go on
// calling into libraries that the exit is already taking down (SDL 1.2
// over SDL 2 crashes so).
void close_at_exit()
{
    if (getpid() == opener())
        Mix_CloseAudio();
}

bool opened(int frequency, Uint16 format, int channels, int chunk_size)
{
    if (Mix_OpenAudio(frequency, format, channels, chunk_size) == -1)
        return false;
    // The effects' channels, and one kept for the gun's report.
    Mix_AllocateChannels(AudioDevice::EFFECT_CHANNELS + 1);
    Mix_ReserveChannels(1);
    if (opener() == 0 && atexit(close_at_exit) != 0)
        return true;
    opener() = getpid();
    return true;
}
}

bool AudioDevice::open(int frequency, Uint16 format, int channels, int chunk_size)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != -1 && opened(frequency, format, channels, chunk_size))
        return true;
    Report::error(std::string("No sound (") + SDL_GetError() + "): Skarvo plays silently.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    static char silent[] = "SDL_AUDIODRIVER=dummy";
    SDL_putenv(silent);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == -1)
        return false;
    return opened(frequency, format, channels, chunk_size);
}

void AudioDevice::set_muted(bool muted)
{
    const int volume = muted ? 0 : MIX_MAX_VOLUME;
    Mix_Volume(-1, volume);
    Mix_VolumeMusic(volume);
}
