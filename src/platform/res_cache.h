// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef RES_CACHE_H
#define RES_CACHE_H

#include <map>
#include <string>
#include <vector>

#include "SDL.h"
#include "SDL_mixer.h"

// Pictures and sounds kept once per file, as they came from the loaders: a
// picture in the screen's format, a sound as the mixer plays it. Whoever
// asks gets a copy of their own: a picture whose pixels they may change
// (mirror, draw on) and free, a sound chunk they free with Mix_FreeChunk.
class ResCache
{
public:
    ResCache();
    ~ResCache();

    // What is kept for the path, or NULL. The cache owns it.
    SDL_Surface* find_picture(const std::string& path) const;
    Mix_Chunk* find_sound(const std::string& path) const;
    // Takes ownership of a freshly loaded picture or sound.
    void keep_picture(const std::string& path, SDL_Surface* picture);
    void keep_sound(const std::string& path, Mix_Chunk* sound);

    // Whether the loaded picture has 24-bit RGB bytes without key or alpha
    // (decoded JPEGs have) and `target` is a 16-bit software surface with
    // no alpha: then rgb_in_format converts it.
    static bool takes_rgb_way(SDL_Surface* loaded, SDL_Surface* target);
    // The picture in `target`'s format with the pixels SDL's conversion
    // gives, through a lookup table a channel.
    static SDL_Surface* rgb_in_format(SDL_Surface* loaded, SDL_Surface* target);
    // The same a band of rows at a time: a surface of the loaded picture's
    // size in `target`'s format, and `count` of its rows from `first` on.
    static SDL_Surface* rgb_surface(SDL_Surface* loaded, SDL_Surface* target);
    static void rgb_rows(SDL_Surface* loaded, SDL_Surface* converted, int first, int count);
    // A decoded picture converted to the format of `screen`, the surface
    // the game draws on (the display's on the console, the game's own on a
    // desktop); null without a screen.
    static SDL_Surface* in_format(SDL_Surface* picture, SDL_Surface* screen);
    // `picture` mapped for blits onto `screen` (and its runs encoded, if it
    // has them) ahead of its first real blit.
    static void prepare_blits(SDL_Surface* picture, SDL_Surface* screen);
    // A new surface with the kept one's size, format, key, alpha and pixels.
    static SDL_Surface* copy_picture(SDL_Surface* kept);
    // A new chunk of the caller's own over the kept samples. Nobody writes
    // samples, so the copies share them: Mix_FreeChunk on a copy frees the
    // copy alone, and the samples live as long as the cache.
    static Mix_Chunk* copy_sound(Mix_Chunk* kept);

    // Copies made ahead of need, by what they were made for (the file and
    // the key); handed out before new ones are made.
    void keep_spare(const std::string& use, SDL_Surface* copy);
    SDL_Surface* take_spare(const std::string& use);
    int spares(const std::string& use) const;

    // Frees everything kept. Audio must be closed first, so that no channel
    // is still playing a copy's samples.
    void clear();

private:
    ResCache(const ResCache&);
    ResCache& operator=(const ResCache&);

    std::map<std::string, SDL_Surface*> pictures;
    std::map<std::string, Mix_Chunk*> sounds;
    std::map<std::string, std::vector<SDL_Surface*> > spareCopies;
};

#endif
