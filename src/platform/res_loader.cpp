// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "res_loader.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "SDL_image.h"

#include "report.h"
#include "picture_bands.h"
#include "res_cache.h"
#include "whole_file.h"

namespace
{
// What a keyed copy is made for: the file and its key.
std::string keyed_use(const std::string& path, int r, int g, int b)
{
    char key[32];
    snprintf(key, sizeof key, "#%d,%d,%d", r & 0xFF, g & 0xFF, b & 0xFF);
    return path + key;
}

bool ends_with(const std::string& text, const char* end)
{
    const std::string tail(end);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void cannot_load_music(const std::string& path)
{
    Report::error("Music load error! File: " + path);
    exit(1);
}
}

ResLoader::ResLoader() : held(NULL), bands(NULL)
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
    delete bands;
    bands = NULL;
    delete held;
    held = NULL;
}

// The file is decoded and converted the first time it is asked for; every
// caller gets a copy of the kept picture.
SDL_Surface* ResLoader::picture(const std::string& path, SDL_Surface* screen)
{
    SDL_Surface* kept = cache().find_picture(path);
    // JPEGs go through the band decoder, all bands at once; a picture
    // still being decoded in bands is finished.
    if (kept == NULL && (ends_with(path, ".jpg") || (bands != NULL && bands->path() == path)))
    {
        preload_part(path, bands_rows_all(), screen);
        kept = cache().find_picture(path);
        if (kept == NULL)
            return NULL;
    }
    if (kept == NULL)
    {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == NULL)
        {
            Report::error("Image load error!  File: " + path);
            exit(1);
        }
        kept = ResCache::in_format(loaded, screen);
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
    ResCache::prepare_blits(copy, screen);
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

bool ResLoader::preload_part(const std::string& path, int rows, SDL_Surface* screen)
{
    if (cache().find_picture(path) != NULL)
        return true;
    if (bands != NULL && bands->path() != path)
        preload_part(bands->path(), bands_rows_all(), screen);
    // The file is read and its header decoded in a share of its own.
    if (bands == NULL)
    {
        bands = PictureBands::open(path, screen);
        // Pictures of other kinds are decoded whole.
        if (bands == NULL)
        {
            preload_picture(path, screen);
            return true;
        }
        if (rows < bands_rows_all())
            return false;
    }
    if (!bands->decode(rows))
        return false;
    SDL_Surface* picture = bands->take();
    delete bands;
    bands = NULL;
    if (picture != NULL)
        cache().keep_picture(path, picture);
    return true;
}

int ResLoader::bands_rows_all()
{
    return 1 << 30;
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
#ifndef __EMSCRIPTEN__
    // A tracker module is read whole and handed to the mixer from memory:
    // it reads the file a byte at a time, far slower from a file than from
    // memory. The mixer keeps nothing of the bytes once it has loaded it.
    if (ends_with(path, ".xm"))
    {
        std::vector<unsigned char> bytes;
        if (!WholeFile::read(path, bytes) || bytes.empty())
            cannot_load_music(path);
        SDL_RWops* from = SDL_RWFromConstMem(&bytes[0], static_cast<int>(bytes.size()));
        Mix_Music* music = from != NULL ? Mix_LoadMUS_RW(from) : NULL;
        if (from != NULL)
            SDL_RWclose(from);
        if (music == NULL)
            cannot_load_music(path);
        return music;
    }
#endif
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == NULL)
        cannot_load_music(path);
    return music;
}
