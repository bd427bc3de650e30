// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "picture_bands.h"

#include <cstdlib>

#include "SDL_image.h"

#include "jpeg_bands.h"
#include "png_bands.h"
#include "report.h"
#include "res_cache.h"

namespace
{
// Chooses a band decoder by the ending of the file's name and hands out the picture it finishes.
// Surfaces and the done flag are shared with the subclasses; decode_whole fills decoded and sets
// done in one go. take gives nothing until done is set, and the destructor frees the surfaces
// still held.
bool ends_with(const std::string& text, const char* end)
{
    const std::string tail(end);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}

PictureBands* PictureBands::open(const std::string& path, SDL_Surface* screen)
{
    // The comparison is case-sensitive: "a.jpg" gets a decoder, "a.JPG" gets null.
    if (ends_with(path, ".jpg"))
        return new JpegBands(path, screen);
    if (ends_with(path, ".png"))
        return new PngBands(path, screen);
    return NULL;
}

PictureBands::PictureBands(const std::string& path_, SDL_Surface* screen)
    : file(path_), target(screen), decoded(NULL), converted(NULL), done(false)
{
}

PictureBands::~PictureBands()
{
    if (decoded != NULL)
        SDL_FreeSurface(decoded);
    if (converted != NULL)
        SDL_FreeSurface(converted);
}

const std::string& PictureBands::path() const
{
    return file;
}

void PictureBands::decode_whole()
{
    if (done)
        return;
    decoded = IMG_Load(file.c_str());
    if (decoded == NULL)
    {
        Report::error("Image load error!  File: " + file);
        exit(1);
    }
    done = true;
}

SDL_Surface* PictureBands::take()
{
    if (!done)
        return NULL;
    if (converted == NULL)
        return ResCache::in_format(decoded, target);
    SDL_Surface* picture = converted;
    // Clearing the pointer hands the surface over; otherwise the destructor would free it while
    // the caller still uses it.
    converted = NULL;
    return picture;
}
