/*
 * Opens SDL_mixer with the caller's format, tries once more with the same arguments on the dummy
 * driver if that fails, and mutes by volume alone, so playback runs on unheard.
 */
#include "audio_device.h"

#include <string>

#include "SDL_mixer.h"
#include "report.h"

const int AudioDevice::EFFECT_CHANNELS;
const int AudioDevice::OWN_CHANNEL;

namespace
{
bool open_mixer(int frequency, Uint16 format, int channels, int chunk_size)
{
    if (Mix_OpenAudio(frequency, format, channels, chunk_size) == -1)
        return false;
    Mix_AllocateChannels(AudioDevice::EFFECT_CHANNELS + 1);
    // Sets channel 0 (OWN_CHANNEL) aside, so a sound sent to the first free channel lands on 1 to
    // 8.
    Mix_ReserveChannels(1);
    return true;
}
}

bool AudioDevice::open(int frequency, Uint16 format, int channels, int chunk_size)
{
    if (open_mixer(frequency, format, channels, chunk_size))
        return true;
    Report::error(std::string("No sound (") + SDL_GetError() + "): Skarvo plays silently.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Static because putenv may keep this very string in the environment instead of a copy.
    static char silent[] = "SDL_AUDIODRIVER=dummy";
    SDL_putenv(silent);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == -1)
        return false;
    return open_mixer(frequency, format, channels, chunk_size);
}

void AudioDevice::set_muted(bool muted)
{
    const int volume = muted ? 0 : MIX_MAX_VOLUME;
    Mix_Volume(-1, volume);
    Mix_VolumeMusic(volume);
}
