// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// In the browser pictures are decoded whole: the first band is all of it.
#include "png_bands.h"

struct PngBands::Decoder
{
};

PngBands::PngBands(const std::string& path_, SDL_Surface* screen)
    : PictureBands(path_, screen), decoder(NULL)
{
}

PngBands::~PngBands()
{
    delete decoder;
}

bool PngBands::decode(int)
{
    decode_whole();
    return true;
}
