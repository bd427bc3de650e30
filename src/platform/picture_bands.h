// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef PICTURE_BANDS_H
#define PICTURE_BANDS_H

#include <string>

#include "SDL.h"

// A picture decoded a band of rows at a time, so that a large one can be
// read over several frames, to the same pixels as IMG_Load and the loader's
// conversion give. A file that cannot be decoded ends the program with the
// loader's message. JPEGs (JpegBands) and PNGs (PngBands); where the
// platform decodes pictures only whole (the browser), the first band is the
// whole picture.
class PictureBands
{
public:
    virtual ~PictureBands() {}

    // The decoder for `path` by its name's ending (null for other files),
    // converting for `screen` (may be null).
    static PictureBands* open(const std::string& path, SDL_Surface* screen);

    virtual const std::string& path() const = 0;
    // Decodes up to `rows` more rows; true once the picture is complete.
    virtual bool decode(int rows) = 0;
    // The finished picture in the screen's format (or as decoded, when
    // there is no screen to convert for); the caller owns it. Null before
    // the picture is complete, or when the conversion failed.
    virtual SDL_Surface* take() = 0;
};

#endif
