// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// In the browser pictures are decoded whole: the first band is all of it.
#include "jpeg_bands.h"

struct JpegBands::Decoder
{
};

JpegBands::JpegBands(const std::string& path_, SDL_Surface* screen)
    : PictureBands(path_, screen), decoder(NULL)
{
}

JpegBands::~JpegBands()
{
    delete decoder;
}

bool JpegBands::decode(int)
{
    decode_whole();
    return true;
}
