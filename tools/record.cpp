// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Plays the real engine headless with scripted buttons and writes PNG
// screenshots at the frames it is asked for.
//
//   skarvo_record OUTDIR                      the README's screenshots
//   skarvo_record OUTDIR EVENT...             your own script, where EVENT is
//       hold:FROM-TO:BUTTON    BUTTON (left, right, fire, select, start) held
//                              from drawn frame FROM to frame TO
//       shot:FRAME:NAME        OUTDIR/NAME.png after drawn frame FRAME
//       gameover:NAME          OUTDIR/NAME.png 30 frames after the gun is gone
//
// Frames are counted as the frame loop draws them (menu and game alike), on
// a clock turned by hand a millisecond a pass (tests/support/fixed_clock.h) with the
// same seed every run: the same script records the same pictures.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine.h"
#include "fixed_clock.h"
#include "key_event.h"
#include "velmor.h"
#include "scratch_home.h"

namespace
{
struct Hold
{
    int from, to;
    SDLKey key;
};

struct Shot
{
    int frame;
    std::string name;
};

const std::map<std::string, SDLKey> BUTTON_KEYS = {
    { "left", SDLK_LEFT }, { "right", SDLK_RIGHT }, { "fire", SDLK_SPACE },
    { "select", SDLK_RETURN }, { "start", SDLK_ESCAPE },
};

// The surface as an 8-bit RGB PNG at `path`.
bool save_png(SDL_Surface* s, const std::string& path)
{
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 3);
    Velmor::lock_surface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
        {
            Uint8 r, g, b;
            SDL_GetRGB(Velmor::getpixel(s, x, y), s->format, &r, &g, &b);
            rgb.insert(rgb.end(), { r, g, b });
        }
    Velmor::unlock_surface(s);

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(s->w);
    image.height = static_cast<png_uint_32>(s->h);
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, NULL) != 0;
    if (!ok)
        fprintf(stderr, "skarvo_record: %s: %s\n", path.c_str(), image.message);
    png_image_free(&image);
    return ok;
}

bool parse(int argc, char** argv, std::vector<Hold>& holds, std::vector<Shot>& shots, std::string& gameOver)
{
    for (int i = 2; i < argc; ++i)
    {
        std::string arg = argv[i];
        char name[128] = { 0 };
        int a = 0, b = 0;
        if (sscanf(arg.c_str(), "hold:%d-%d:%127s", &a, &b, name) == 3 && BUTTON_KEYS.count(name))
            holds.push_back(Hold{ a, b, BUTTON_KEYS.at(name) });
        else if (sscanf(arg.c_str(), "shot:%d:%127s", &a, name) == 2)
            shots.push_back(Shot{ a, name });
        else if (sscanf(arg.c_str(), "gameover:%127s", name) == 1)
            gameOver = name;
        else
        {
            fprintf(stderr, "skarvo_record: cannot read '%s'\n", arg.c_str());
            return false;
        }
    }
    return true;
}

// The README's pictures: the menu, a battle with helicopters and men under
// their canopies, the boss stage's warning over the pan, the bomber wave, and
// the end of the gun.
void default_script(std::vector<Hold>& holds, std::vector<Shot>& shots, std::string& gameOver)
{
    shots.push_back(Shot{ 40, "menu" });
    holds.push_back(Hold{ 60, 61, SDLK_RETURN });  // game frame 0 is drawn frame 62
    holds.push_back(Hold{ 62, 110, SDLK_RIGHT });  // swing the barrel to the right
    holds.push_back(Hold{ 700, 760, SDLK_SPACE }); // a few shots at the first helicopter
    holds.push_back(Hold{ 1000, 1060, SDLK_LEFT });
    holds.push_back(Hold{ 1100, 1130, SDLK_SPACE });
    shots.push_back(Shot{ 1125, "battle" });
    shots.push_back(Shot{ 62 + 2700, "warning" });
    shots.push_back(Shot{ 62 + 3700, "bombers" });
    gameOver = "gameover";
}
}

int main(int argc, char** argv)
{
    // What the games played here leave behind is not the player's.
    ScratchHome home;
    if (argc < 2)
    {
        fprintf(stderr, "usage: skarvo_record OUTDIR [hold:FROM-TO:BUTTON | shot:FRAME:NAME | gameover:NAME]...\n");
        return 2;
    }
    const std::string outDir = argv[1];
    std::vector<Hold> holds;
    std::vector<Shot> shots;
    std::string gameOver;
    if (!parse(argc, argv, holds, shots, gameOver))
        return 2;
    if (argc == 2)
        default_script(holds, shots, gameOver);

    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fixed_clock::start();
    if (!Velmor::init("Skarvo", 320, 240, 16, 60, 0))
        return 1;

    int status = 0;
    {
        Engine engine(Velmor::getScreen());
        size_t shotsLeft = shots.size() + (gameOver.empty() ? 0 : 1);
        int drawn = 0;
        int gameOverAt = -1;
        int keysFor = -1;
        while (shotsLeft > 0 && drawn < 20000)
        {
            // Keys go down and up once, before the pass that draws their frame.
            if (keysFor != drawn)
            {
                keysFor = drawn;
                for (const Hold& h : holds)
                {
                    if (drawn == h.from)
                        push_key(h.key, true);
                    if (drawn == h.to + 1)
                        push_key(h.key, false);
                }
            }
            if (!fixed_clock::next_frame(engine))
                break;
            for (const Shot& s : shots)
                if (s.frame == drawn)
                {
                    if (!save_png(engine.screen, outDir + "/" + s.name + ".png"))
                        status = 1;
                    --shotsLeft;
                }
            if (!gameOver.empty() && gameOverAt < 0 && engine.tufek.is_hit())
                gameOverAt = drawn + 30;
            if (drawn == gameOverAt)
            {
                if (!save_png(engine.screen, outDir + "/" + gameOver + ".png"))
                    status = 1;
                --shotsLeft;
            }
            ++drawn;
            if (engine.quit)
                break;
        }
        if (shotsLeft > 0)
        {
            fprintf(stderr, "skarvo_record: %zu screenshot(s) not reached\n", shotsLeft);
            status = 1;
        }
    }
    Velmor::velmor_quit();
    return status;
}
