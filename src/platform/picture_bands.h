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
    virtual ~PictureBands();

    // The decoder for `path` by its name's ending (null for other files),
    // converting for `screen` (may be null).
    static PictureBands* open(const std::string& path, SDL_Surface* screen);

    const std::string& path() const;
    // Decodes up to `rows` more rows; true once the picture is complete.
    virtual bool decode(int rows) = 0;
    // The finished picture in the screen's format (or as decoded, when
    // there is no screen to convert for); the caller owns it. Null before
    // the picture is complete, or when the conversion failed.
    SDL_Surface* take();

protected:
    PictureBands(const std::string& path, SDL_Surface* screen);
    // The whole picture at once, through IMG_Load: the browser's way, and
    // the way of a picture the band decoders do not take.
    void decode_whole();

    std::string file;
    SDL_Surface* target;
    // The picture as decoded, and, when the decoder puts its rows in the
    // screen's format as they come, in that format; take() converts the
    // decoded one otherwise.
    SDL_Surface* decoded;
    SDL_Surface* converted;
    bool done;

private:
    PictureBands(const PictureBands&);
    PictureBands& operator=(const PictureBands&);
};

#endif
