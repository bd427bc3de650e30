// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Plays the web build's scripted minute (tools/web/measure.py) on the
// desktop build, headless on the real clock, and prints what each drawn
// frame cost: the same figures as the page's, for docs/performance.md.
//
//   skarvo_frame_times
//
// 60 menu frames, Enter, 60 frames, then 3600 frames with fire held and the
// aim sweeping left and right, 90 frames each way. A frame's cost is the
// pass of the frame loop that draws it, flip included; the start-up is the
// time from the program's start to its first frame drawn.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine.h"
#include "key_event.h"
#include "velmor.h"

int main()
{
    const auto launched = std::chrono::steady_clock::now();
    double firstFrame = -1;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!Velmor::init("Skarvo", 320, 240, 16, 60, 0))
        return 1;
    const int start = 120;
    const int frames = 3600;
    std::vector<double> costs;
    {
        Engine engine(Velmor::getScreen());
        int drawn = 0;
        int keysFor = -1;
        while (drawn < start + frames)
        {
            if (keysFor != drawn)
            {
                keysFor = drawn;
                if (drawn == 60)
                    push_key(SDLK_RETURN, true);
                if (drawn == 63)
                    push_key(SDLK_RETURN, false);
                if (drawn == start)
                    push_key(SDLK_SPACE, true);
                if (drawn >= start && (drawn - start) % 90 == 0)
                {
                    const bool left = ((drawn - start) / 90) % 2 == 0;
                    push_key(left ? SDLK_RIGHT : SDLK_LEFT, false);
                    push_key(left ? SDLK_LEFT : SDLK_RIGHT, true);
                }
            }
            const auto before = std::chrono::steady_clock::now();
            if (!engine.frame_pass())
                continue;
            const auto drawnAt = std::chrono::steady_clock::now();
            const std::chrono::duration<double, std::milli> took = drawnAt - before;
            if (firstFrame < 0)
                firstFrame = std::chrono::duration<double, std::milli>(drawnAt - launched).count();
            if (drawn >= start)
                costs.push_back(took.count());
            ++drawn;
        }
    }
    Velmor::velmor_quit();
    std::sort(costs.begin(), costs.end());
    printf("Start to the first menu frame: %.0f ms\n", firstFrame);
    printf("Drawn frames: %zu\nFrame cost (ms): median %.2f, 99th percentile %.2f, worst %.2f\n", costs.size(),
           costs[costs.size() / 2], costs[(costs.size() - 1) * 99 / 100], costs.back());
    return 0;
}
