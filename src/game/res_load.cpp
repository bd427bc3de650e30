// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "res_load.h"

#include "velmor.h"

// Passes a picture's colour to Velmor only when it is marked as keyed; stock passes the colour
// without looking at that mark.
SDL_Surface* ResLoad::picture(const ResPicture& picture)
{
    if (!picture.keyed)
        return Velmor::load_image(picture.path);
    return Velmor::load_image(picture.path, picture.r, picture.g, picture.b);
}

void ResLoad::stock(const ResPicture& picture, int count)
{
    Velmor::stock_image(picture.path, picture.r, picture.g, picture.b, count);
}
