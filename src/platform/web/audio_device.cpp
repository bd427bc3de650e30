#include "audio_device.h"

#include "SDL_mixer.h"

// The page's Web Audio is always there; it stays silent until the player's
// first key or click lets it play.
bool AudioDevice::open(int frequency, Uint16 format, int channels, int chunk_size)
{
    return Mix_OpenAudio(frequency, format, channels, chunk_size) != -1;
}
