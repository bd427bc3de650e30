// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef JPEG_BANDS_H
#define JPEG_BANDS_H

#include "picture_bands.h"

// A JPEG picture in bands. The rows come out as IMG_Load gives them
// (24-bit, bytes red, green, blue); on a 16-bit screen they are put in its
// format at once, row by row, as the loader's lookup tables put them.
// One source per platform, chosen by the build: jpeg_bands.cpp in desktop/
// (the desktop's and the console's, through libjpeg) and web/ (the
// browser's, the whole picture through IMG_Load in the first band).
class JpegBands : public PictureBands
{
public:
    // Opens `path`, to be converted for `screen` (may be null).
    JpegBands(const std::string& path, SDL_Surface* screen);
    ~JpegBands();

    bool decode(int rows);

private:
    struct Decoder;

    Decoder* decoder;
};

#endif
