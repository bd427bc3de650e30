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

    const std::string& path() const;
    bool decode(int rows);
    SDL_Surface* take();

private:
    PngBands(const PngBands&);
    PngBands& operator=(const PngBands&);

    struct Decoder;

    std::string file;
    SDL_Surface* target;
    Decoder* decoder;
    // The picture decoded whole, when it is not decoded in bands.
    SDL_Surface* decoded;
    SDL_Surface* converted;
    int rowsDone;
    bool done;
};

#endif
