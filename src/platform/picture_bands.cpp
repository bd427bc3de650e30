// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "picture_bands.h"

#include "jpeg_bands.h"
#include "png_bands.h"

namespace
{
bool ends_with(const std::string& text, const char* end)
{
    const std::string tail(end);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}

PictureBands* PictureBands::open(const std::string& path, SDL_Surface* screen)
{
    if (ends_with(path, ".jpg"))
        return new JpegBands(path, screen);
    if (ends_with(path, ".png"))
        return new PngBands(path, screen);
    return NULL;
}
