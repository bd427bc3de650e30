// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef PNG_BANDS_H
#define PNG_BANDS_H

#include "picture_bands.h"

// A PNG picture in bands. A paletted picture without transparency bound
// for a 16-bit screen (all the generator writes) comes a band at a time,
// each row put in the screen's format through its palette as SDL converts
// it; any other is decoded whole by IMG_Load in the first band.
// One source per platform, chosen by the build: png_bands.cpp in desktop/
// (the desktop's and the console's, through libpng) and web/ (the
// browser's, the whole picture through IMG_Load in the first band).
class PngBands : public PictureBands
{
public:
    PngBands(const std::string& path, SDL_Surface* screen);
    ~PngBands();

    bool decode(int rows);

private:
    struct Decoder;

    Decoder* decoder;
};

#endif
