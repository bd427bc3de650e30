// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef RES_LOAD_H
#define RES_LOAD_H

#include "SDL.h"
#include "res_files.h"

// The generated pictures, loaded as the generator describes them: keyed
// on their colour when they have one.
class ResLoad
{
public:
    static SDL_Surface* picture(const ResPicture& picture);
    // Copies of a keyed picture made ahead of need (Velmor::stock_image).
    static void stock(const ResPicture& picture, int count);

private:
    ResLoad();
};

#endif
