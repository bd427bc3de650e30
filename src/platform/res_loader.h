// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef RES_LOADER_H
#define RES_LOADER_H

#include <string>

#include "SDL.h"
#include "SDL_mixer.h"
#include "SDL_ttf.h"

class PictureBands;
class ResCache;

// The game's pictures, sounds, fonts and tunes read from their files. A
// picture or sound is decoded once per file and kept (ResCache); every call
// hands out a copy. A file that cannot be read ends the program with its
// name. The pictures are converted for `screen`, the surface the game draws
// on (null before the screen is open).
class ResLoader
{
public:
    ResLoader();

    SDL_Surface* picture(const std::string& path, SDL_Surface* screen);
    // A copy keyed on the colour r, g, b: a stocked one if one waits, else
    // made now. Pictures wider than `screen_width` are keyed without runs.
    SDL_Surface* keyed_picture(const std::string& path, int r, int g, int b, SDL_Surface* screen, int screen_width);
    // One more keyed copy made ahead of need while fewer than `count` wait,
    // mapped for blits onto `screen` (and its runs encoded).
    void stock(const std::string& path, int r, int g, int b, int count, SDL_Surface* screen, int screen_width);
    void preload_picture(const std::string& path, SDL_Surface* screen);
    // Decodes up to `rows` more rows of a JPEG or PNG picture (any other
    // whole) and keeps it once complete; true when it is kept. The file is
    // read in a share of its own. One picture is decoded in bands at a
    // time: another one asked for finishes it.
    bool preload_part(const std::string& path, int rows, SDL_Surface* screen);

    Mix_Chunk* sound(const std::string& path);
    void preload_sound(const std::string& path);

    // Fonts and tunes are opened anew on each call.
    static TTF_Font* font(const std::string& path, int size);
    static Mix_Music* music(const std::string& path);

    // Frees everything kept; the next call decodes its file again.
    void forget();

private:
    ResLoader(const ResLoader&);
    ResLoader& operator=(const ResLoader&);

    ResCache& cache();
    SDL_Surface* keyed_copy(const std::string& path, int r, int g, int b, SDL_Surface* screen, int screen_width);

    static int bands_rows_all();

    // Made on first use; null after forget.
    ResCache* held;
    // The picture being decoded in bands, or null.
    PictureBands* bands;
};

#endif
