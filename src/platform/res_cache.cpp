// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "res_cache.h"

#include <cstdlib>
#include <cstring>

#include "sdl_details.h"

// Owns surfaces and chunks in three maps: one picture and one sound per path, and a list of ready
// copies per use. The static functions hold no state: they convert a decoded picture to the
// screen's format, by lookup tables for 24-bit RGB onto 16 bits and through SDL otherwise, and
// make the copies handed to callers. A picture is converted first, then kept, then copied for each
// request. What the maps hold is freed by clear(), which the destructor also runs; a spare that
// was taken belongs to its taker.
ResCache::ResCache()
    : pictures(), sounds()
{
}

ResCache::~ResCache()
{
    clear();
}

SDL_Surface* ResCache::find_picture(const std::string& path) const
{
    std::map<std::string, SDL_Surface*>::const_iterator it = pictures.find(path);
    return it == pictures.end() ? NULL : it->second;
}

Mix_Chunk* ResCache::find_sound(const std::string& path) const
{
    std::map<std::string, Mix_Chunk*>::const_iterator it = sounds.find(path);
    return it == sounds.end() ? NULL : it->second;
}

void ResCache::keep_picture(const std::string& path, SDL_Surface* picture)
{
    // A new path gets a NULL slot here, so the first keep has nothing to free. Replacing a picture
    // frees the old one, and a pointer found earlier for the path then dangles; keeping the same
    // pointer twice frees nothing.
    SDL_Surface*& slot = pictures[path];
    if (slot != NULL && slot != picture)
        SDL_FreeSurface(slot);
    slot = picture;
}

void ResCache::keep_sound(const std::string& path, Mix_Chunk* sound)
{
    Mix_Chunk*& slot = sounds[path];
    if (slot != NULL && slot != sound)
        Mix_FreeChunk(slot);
    slot = sound;
}

namespace
{
// Bytes in the order red, green, blue, as the JPEG decoder hands them out.
bool rgb_bytes(const SDL_PixelFormat* f)
{
    // On a little-endian machine the mask 0x0000FF picks the first byte of a pixel in memory,
    // which rgb_rows reads as from[0] for red.
    return f->BytesPerPixel == 3 && f->Amask == 0 && f->Rmask == SDL_SwapLE32(0x0000FF) &&
           f->Gmask == SDL_SwapLE32(0x00FF00) && f->Bmask == SDL_SwapLE32(0xFF0000);
}
}

bool ResCache::takes_rgb_way(SDL_Surface* loaded, SDL_Surface* target)
{
    // The null test comes first, so in_format may ask this without a screen. A key, alpha or run
    // request on the picture rules the fast way out, because rgb_rows carries over plain colours
    // and nothing else.
    return target != NULL && (target->flags & SDL_HWSURFACE) == 0 && target->format->BytesPerPixel == 2 &&
           target->format->Amask == 0 && rgb_bytes(loaded->format) &&
           (loaded->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCELOK)) == 0;
}

SDL_Surface* ResCache::rgb_in_format(SDL_Surface* loaded, SDL_Surface* target)
{
    SDL_Surface* converted = rgb_surface(loaded, target);
    if (converted != NULL)
        rgb_rows(loaded, converted, 0, loaded->h);
    return converted;
}

SDL_Surface* ResCache::rgb_surface(SDL_Surface* loaded, SDL_Surface* target)
{
    const SDL_PixelFormat* f = target->format;
    // The depth is fixed at 16, so the target must have passed takes_rgb_way; its masks decide how
    // the bits are split among the channels. The result is NULL if SDL cannot create it.
    return SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 16, f->Rmask, f->Gmask, f->Bmask, 0);
}

void ResCache::rgb_rows(SDL_Surface* loaded, SDL_Surface* converted, int first, int count)
{
    const SDL_PixelFormat* f = converted->format;
    // Each channel cut to its bits and moved to its place, as SDL packs a
    // colour into a pixel: looked up, a table a channel.
    Uint16 red[256], green[256], blue[256];
    for (int v = 0; v < 256; ++v)
    {
        // With 5 bits of red at shift 11 the loss is 3, so 200 becomes 200 >> 3 = 25 and is stored
        // as 25 << 11 = 51200. The three entries then combine with a plain OR.
        red[v] = static_cast<Uint16>((v >> f->Rloss) << f->Rshift);
        green[v] = static_cast<Uint16>((v >> f->Gloss) << f->Gshift);
        blue[v] = static_cast<Uint16>((v >> f->Bloss) << f->Bshift);
    }
    // The converted surface is written without a lock: it must be a software one without runs, as
    // rgb_surface makes it.
    if (SDL_MUSTLOCK(loaded))
        SDL_LockSurface(loaded);
    // A band reaching past the last row stops at the picture's height, so the last call may ask
    // for too many rows; `first` must not be negative.
    for (int y = first; y < first + count && y < loaded->h; ++y)
    {
        // Each surface steps by its own pitch, since rows may be padded and the two pixel sizes
        // differ.
        const Uint8* from = static_cast<const Uint8*>(loaded->pixels) + y * loaded->pitch;
        Uint16* to = reinterpret_cast<Uint16*>(static_cast<Uint8*>(converted->pixels) + y * converted->pitch);
        for (int x = 0; x < loaded->w; ++x, from += 3)
            to[x] = static_cast<Uint16>(red[from[0]] | green[from[1]] | blue[from[2]]);
    }
    if (SDL_MUSTLOCK(loaded))
        SDL_UnlockSurface(loaded);
}

SDL_Surface* ResCache::in_format(SDL_Surface* picture, SDL_Surface* screen)
{
    // Decoded JPEGs onto a 16-bit surface: a faster way to SDL's pixels.
    if (takes_rgb_way(picture, screen))
        return rgb_in_format(picture, screen);
#ifdef SKARVO_CONSOLE
    // SDL takes the format from the display itself here, so on this branch `screen` only decides
    // whether the fast way applies.
    return SDL_DisplayFormat(picture);
#else
    if (screen == NULL)
        return NULL;
    // Key, alpha and the request for runs are passed on, so the converted picture blits with the
    // same settings as the decoded one.
    const Uint32 kept = picture->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCELOK);
    return SDL_ConvertSurface(picture, screen->format, kept);
#endif
}

void ResCache::prepare_blits(SDL_Surface* picture, SDL_Surface* screen)
{
    if (picture == NULL || screen == NULL)
        return;
    // A blit of nothing maps the picture to the screen (and encodes its runs).
    SDL_Rect nothing;
    nothing.x = 0;
    nothing.y = 0;
    nothing.w = 0;
    nothing.h = 0;
    SDL_Rect at = nothing;
    // SDL_UpperBlit would return early on an empty rectangle, before any mapping; the lower call
    // goes through to it and draws no pixel.
    SDL_LowerBlit(picture, &nothing, screen, &at);
}

SDL_Surface* ResCache::copy_picture(SDL_Surface* kept)
{
    const SDL_PixelFormat* f = kept->format;
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, kept->w, kept->h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                             f->Bmask, f->Amask);
    if (copy == NULL)
        return NULL;
    // The pixels of a paletted picture are indices, so the copy needs the same colours in the same
    // places.
    if (f->palette != NULL && copy->format->palette != NULL)
        SDL_SetColors(copy, f->palette->colors, 0, f->palette->ncolors);
    SdlDetails::copy_pixels(kept, copy);
    // A surface records a request for runs as SDL_RLEACCELOK, while the calls that set key and
    // alpha take it as SDL_RLEACCEL.
    const Uint32 rle = (kept->flags & SDL_RLEACCELOK) != 0 ? SDL_RLEACCEL : 0;
    if ((kept->flags & SDL_SRCCOLORKEY) != 0)
        SDL_SetColorKey(copy, SDL_SRCCOLORKEY | rle, SdlDetails::colour_key(kept));
    if ((kept->flags & SDL_SRCALPHA) != 0)
        SDL_SetAlpha(copy, SDL_SRCALPHA | rle, SdlDetails::alpha(kept));
    return copy;
}

Mix_Chunk* ResCache::copy_sound(Mix_Chunk* kept)
{
    return SdlDetails::share_sound(kept);
}

void ResCache::keep_spare(const std::string& use, SDL_Surface* copy)
{
    // The cache owns the copy from here until take_spare. Neither null nor the number waiting is
    // checked here; ResLoader::stock does both before it calls.
    spareCopies[use].push_back(copy);
}

SDL_Surface* ResCache::take_spare(const std::string& use)
{
    std::map<std::string, std::vector<SDL_Surface*> >::iterator it = spareCopies.find(use);
    if (it == spareCopies.end() || it->second.empty())
        return NULL;
    // The newest copy goes out first, and the caller must free it. The emptied list stays in the
    // map, hence the test for empty above.
    SDL_Surface* copy = it->second.back();
    it->second.pop_back();
    return copy;
}

int ResCache::spares(const std::string& use) const
{
    std::map<std::string, std::vector<SDL_Surface*> >::const_iterator it = spareCopies.find(use);
    return it == spareCopies.end() ? 0 : static_cast<int>(it->second.size());
}

void ResCache::clear()
{
    for (std::map<std::string, std::vector<SDL_Surface*> >::iterator it = spareCopies.begin();
         it != spareCopies.end(); ++it)
        for (size_t i = 0; i < it->second.size(); ++i)
            SDL_FreeSurface(it->second[i]);
    // The maps are emptied after their contents are freed, so a second clear(), such as the
    // destructor's, frees nothing twice.
    spareCopies.clear();
    for (std::map<std::string, SDL_Surface*>::iterator it = pictures.begin(); it != pictures.end(); ++it)
        SDL_FreeSurface(it->second);
    pictures.clear();
    for (std::map<std::string, Mix_Chunk*>::iterator it = sounds.begin(); it != sounds.end(); ++it)
        Mix_FreeChunk(it->second);
    sounds.clear();
}
