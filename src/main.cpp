#include "data_folder.h"
#include "engine.h"
#include "process_guard.h"
#include "velmor.h"

namespace
{
int init_SDL(SDL_Surface** screen)
{
    if (!Velmor::init("Skarvo", 320, 240, 16, 60, 0))
    {
        Velmor::error_message_handler("Error in initialize");
        return 1;
    }
    *screen = Velmor::getScreen();
    SDL_ShowCursor(0);
    return 0;
}
}

int main()
{
    ProcessGuard::prepare();
    if (!DataFolder::enter())
        return 1;
    SDL_Surface* screen = NULL;
    if (init_SDL(&screen) != 0)
        return 1;
    {
        // The engine is gone before SDL shuts down: it closes its fonts,
        // music and joystick while their systems still run.
        Engine engine(screen);
        engine.run();
    }
    // Hands the console back to its menu; returns only where there is none.
    Velmor::velmor_quit_gp2x();
    return 0;
}
