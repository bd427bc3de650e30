/*
 * Keeps pictures and sounds by path and owns them: a kept one is freed when another takes its
 * path, or when the cache is cleared or destroyed. Lookups give NULL for an unknown path and
 * otherwise the cache's own pointer, which the caller must not free. The copying methods make new
 * objects for the caller to free; a copied picture has its own pixels, while a copied sound plays
 * the kept one's samples.
 */
#include "res_cache.h"

#include <cstdlib>
#include <cstring>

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
    // A new path gets a NULL slot here. Keeping the same pointer again must not free it, or the
    // slot would hold a freed picture.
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

SDL_Surface* ResCache::copy_picture(SDL_Surface* kept)
{
    const SDL_PixelFormat* f = kept->format;
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, kept->w, kept->h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                             f->Bmask, f->Amask);
    if (copy == NULL)
        return NULL;
    // The pixels of a palette surface are indexes, so the copy needs the same colours to look the
    // same.
    if (f->palette != NULL && copy->format->palette != NULL)
        SDL_SetColors(copy, f->palette->colors, 0, f->palette->ncolors);
    // Both are software surfaces of one size and depth: one pitch, one copy.
    std::memcpy(copy->pixels, kept->pixels, static_cast<size_t>(kept->h) * kept->pitch);
    const Uint32 rle = (kept->flags & SDL_RLEACCELOK) != 0 ? SDL_RLEACCEL : 0;
    if ((kept->flags & SDL_SRCCOLORKEY) != 0)
        SDL_SetColorKey(copy, SDL_SRCCOLORKEY | rle, f->colorkey);
    if ((kept->flags & SDL_SRCALPHA) != 0)
        SDL_SetAlpha(copy, SDL_SRCALPHA | rle, f->alpha);
    return copy;
}

Mix_Chunk* ResCache::copy_sound(Mix_Chunk* kept)
{
    // SDL_mixer frees a chunk with free(), and its samples only when the
    // chunk says it allocated them.
    Mix_Chunk* copy = static_cast<Mix_Chunk*>(std::malloc(sizeof(Mix_Chunk)));
    if (copy == NULL)
        return NULL;
    // Freeing the copy leaves the shared samples alone, so the kept chunk must outlive its copies.
    copy->allocated = 0;
    copy->abuf = kept->abuf;
    copy->alen = kept->alen;
    copy->volume = kept->volume;
    return copy;
}

void ResCache::clear()
{
    for (std::map<std::string, SDL_Surface*>::iterator it = pictures.begin(); it != pictures.end(); ++it)
        SDL_FreeSurface(it->second);
    pictures.clear();
    for (std::map<std::string, Mix_Chunk*>::iterator it = sounds.begin(); it != sounds.end(); ++it)
        Mix_FreeChunk(it->second);
    sounds.clear();
}
