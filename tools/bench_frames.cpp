// Plays game frames headless as fast as they come, for measuring what one
// frame costs. Run it under callgrind and count only the game frame:
//
//   valgrind --tool=callgrind --toggle-collect='Engine::game_main()' \
//       ./build/skarvo_bench 1300 200
//
// plays level 1 up to frame FROM (1300: six helicopters and their men in the
// air) and then COUNT frames more; the instructions counted, divided by
// FROM + COUNT, give the mean cost of a frame. The gunner sweeps the barrel
// from side to side and fires as fast as the button allows.
#include <cstdio>
#include <cstdlib>

#include "engine.h"
#include "velmor.h"

int main(int argc, char** argv)
{
    const int from = argc > 1 ? atoi(argv[1]) : 1300;
    const int count = argc > 2 ? atoi(argv[2]) : 200;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!Velmor::init("Skarvo", 320, 240, 16, 60, 0))
        return 1;
    {
        Engine engine(Velmor::getScreen());
        engine.gameState = 1;
        for (int i = 0; i < from + count; ++i)
        {
            engine.tufek.tufekMove(20 + (i * 3) % 280, engine.aimY);
            if (i % 13 == 0)
                engine.tufek.fire();
            SDL_FillRect(engine.screen, NULL, 0);
            engine.game_main();
        }
        printf("%d game frames, %d aircraft in play\n", from + count, static_cast<int>(engine.airEnemies.size()));
    }
    Velmor::velmor_quit();
    return 0;
}
