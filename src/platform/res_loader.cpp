// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "res_loader.h"

#include <cstdio>
#include <cstdlib>

#include "SDL_image.h"

#include "report.h"
#include "res_cache.h"

namespace
{
// The picture converted to the format of the surface the game draws on: the
// display's on the console, the game's own on a desktop.
SDL_Surface* in_screen_format(SDL_Surface* picture, SDL_Surface* screen)
{
    // Decoded JPEGs onto a 16-bit surface: a faster way to SDL's pixels.
    if (ResCache::takes_rgb_way(picture, screen))
        return ResCache::rgb_in_format(picture, screen);
#ifdef SKARVO_CONSOLE
    return SDL_DisplayFormat(picture);
#else
    if (screen == NULL)
        return NULL;
    const Uint32 kept = picture->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCELOK);
    return SDL_ConvertSurface(picture, screen->format, kept);
#endif
}

// What a keyed copy is made for: the file and its key.
std::string keyed_use(const std::string& path, int r, int g, int b)
{
    char key[32];
    snprintf(key, sizeof key, "#%d,%d,%d", r & 0xFF, g & 0xFF, b & 0xFF);
    return path + key;
}
}

ResLoader::ResLoader() : held(NULL)
{
}

ResCache& ResLoader::cache()
{
    if (held == NULL)
        held = new ResCache();
    return *held;
}

void ResLoader::forget()
{
    delete held;
    held = NULL;
}

// The file is decoded and converted the first time it is asked for; every
// caller gets a copy of the kept picture.
SDL_Surface* ResLoader::picture(const std::string& path, SDL_Surface* screen)
{
    SDL_Surface* kept = cache().find_picture(path);
    if (kept == NULL)
    {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == NULL)
        {
            Report::error("Image load error!  File: " + path);
            exit(1);
        }
        kept = in_screen_format(loaded, screen);
        SDL_FreeSurface(loaded);
        if (kept == NULL)
            return NULL;
        cache().keep_picture(path, kept);
    }
    return ResCache::copy_picture(kept);
}

void ResLoader::stock(const std::string& path, int r, int g, int b, int count, SDL_Surface* screen, int screen_width)
{
    const std::string use = keyed_use(path, r, g, b);
    if (cache().spares(use) >= count)
        return;
    SDL_Surface* copy = keyed_copy(path, r, g, b, screen, screen_width);
    if (copy == NULL)
        return;
    // A blit of nothing maps the copy to the screen (and encodes its runs).
    SDL_Rect nothing;
    nothing.x = 0;
    nothing.y = 0;
    nothing.w = 0;
    nothing.h = 0;
    SDL_Rect at = nothing;
    if (screen != NULL)
        SDL_LowerBlit(copy, &nothing, screen, &at);
    cache().keep_spare(use, copy);
}

SDL_Surface* ResLoader::keyed_picture(const std::string& path, int r, int g, int b, SDL_Surface* screen,
                                      int screen_width)
{
    SDL_Surface* spare = cache().take_spare(keyed_use(path, r, g, b));
    return spare != NULL ? spare : keyed_copy(path, r, g, b, screen, screen_width);
}

SDL_Surface* ResLoader::keyed_copy(const std::string& path, int r, int g, int b, SDL_Surface* screen,
                                   int screen_width)
{
    SDL_Surface* optimized = picture(path, screen);
    if (optimized == NULL)
    {
        Report::error("Image optimization error! File: " + path);
        return NULL;
    }
    // A keyed picture wider than the screen (the explosion strip) is not
    // run-length encoded: encoding its runs costs more than all the blits
    // of its small frames save, and every aircraft has a copy to encode.
    const Uint32 runs = optimized->w > screen_width ? 0 : SDL_RLEACCEL;
    SDL_SetColorKey(optimized, SDL_SRCCOLORKEY | runs,
                    SDL_MapRGB(optimized->format, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b)));
    return optimized;
}

void ResLoader::preload_picture(const std::string& path, SDL_Surface* screen)
{
    SDL_FreeSurface(picture(path, screen));
}

void ResLoader::preload_sound(const std::string& path)
{
    Mix_FreeChunk(sound(path));
}

TTF_Font* ResLoader::font(const std::string& path, int size)
{
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (font == NULL)
    {
        Report::error("Font load failed! : " + path);
        exit(1);
    }
    return font;
}

Mix_Chunk* ResLoader::sound(const std::string& path)
{
    Mix_Chunk* chunk = cache().find_sound(path);
    if (chunk == NULL)
    {
        chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        if (chunk == NULL)
        {
            Report::error("Soundfx load error! File: " + path);
            exit(1);
        }
        cache().keep_sound(path, chunk);
    }
    return ResCache::copy_sound(chunk);
}

Mix_Music* ResLoader::music(const std::string& path)
{
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == NULL)
    {
        Report::error("Music load error! File: " + path);
        exit(1);
    }
    return music;
}
