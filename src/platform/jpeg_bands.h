// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef JPEG_BANDS_H
#define JPEG_BANDS_H

#include <string>

#include "SDL.h"

// A JPEG picture decoded a band of rows at a time, so that a large picture
// can be read over several frames. The rows come out as IMG_Load gives them
// (24-bit, bytes red, green, blue); on a 16-bit screen they are put in its
// format at once, row by row, as the loader's lookup tables put them. A file
// that cannot be decoded ends the program with the loader's message. Where
// the platform decodes pictures only whole (the browser), the first band is
// the whole picture.
class JpegBands
{
public:
    // Opens `path`, to be converted for `screen` (may be null).
    JpegBands(const std::string& path, SDL_Surface* screen);
    ~JpegBands();

    const std::string& path() const;
    // Decodes up to `rows` more rows; true once the picture is complete.
    bool decode(int rows);
    // The finished picture in the screen's format (or as decoded, when
    // there is no screen to convert for); the caller owns it. Null before
    // the picture is complete, or when the conversion failed.
    SDL_Surface* take();

private:
    JpegBands(const JpegBands&);
    JpegBands& operator=(const JpegBands&);

    struct Decoder;

    std::string file;
    SDL_Surface* target;
    Decoder* decoder;
    // The rows as decoded, and (on a 16-bit screen) in the screen's format.
    SDL_Surface* decoded;
    SDL_Surface* converted;
    bool done;
};

#endif
