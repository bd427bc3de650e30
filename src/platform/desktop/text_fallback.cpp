#include "text_fallback.h"

#include <cstdlib>
#include <cstring>

#include "SDL.h"

bool TextFallback::refused()
{
    const char* asked = getenv("SDL_VIDEODRIVER");
    if (asked != NULL && asked[0] != '\0')
        return false;
    char name[32];
    if (SDL_VideoDriverName(name, sizeof name) == NULL)
        return false;
    if (strcmp(name, "caca") != 0 && strcmp(name, "aalib") != 0 && strcmp(name, "offscreen") != 0)
        return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}
