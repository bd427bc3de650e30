#include "audio_device.h"

#include <string>

#include "SDL_mixer.h"
#include "report.h"

bool AudioDevice::open(int frequency, Uint16 format, int channels, int chunk_size)
{
    if (Mix_OpenAudio(frequency, format, channels, chunk_size) != -1)
        return true;
    Report::error(std::string("No sound (") + SDL_GetError() + "): Skarvo plays silently.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    static char silent[] = "SDL_AUDIODRIVER=dummy";
    SDL_putenv(silent);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == -1)
        return false;
    return Mix_OpenAudio(frequency, format, channels, chunk_size) != -1;
}
