// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// In the browser pictures are decoded whole: the first band is all of it.
#include "png_bands.h"

#include <cstdlib>

#include "SDL_image.h"

#include "report.h"
#include "res_cache.h"

struct PngBands::Decoder
{
};

PngBands::PngBands(const std::string& path_, SDL_Surface* screen)
    : file(path_), target(screen), decoder(NULL), decoded(NULL), converted(NULL), rowsDone(0), done(false)
{
}

PngBands::~PngBands()
{
    if (decoded != NULL)
        SDL_FreeSurface(decoded);
    if (converted != NULL)
        SDL_FreeSurface(converted);
}

const std::string& PngBands::path() const
{
    return file;
}

bool PngBands::decode(int)
{
    if (done)
        return true;
    decoded = IMG_Load(file.c_str());
    if (decoded == NULL)
    {
        Report::error("Image load error!  File: " + file);
        exit(1);
    }
    done = true;
    return true;
}

SDL_Surface* PngBands::take()
{
    return done ? ResCache::in_format(decoded, target) : NULL;
}
