// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "png_bands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <png.h>

#include "report.h"
#include "res_cache.h"
#include "whole_file.h"

namespace
{
void cannot_load(const std::string& path)
{
    Report::error("Image load error!  File: " + path);
    exit(1);
}

// libpng's own lines on standard error, as its handlers under IMG_Load
// write them, then the loader's.
void on_error(png_structp png, png_const_charp message)
{
    Report::error(std::string("libpng error: ") + message);
    cannot_load(*static_cast<const std::string*>(png_get_error_ptr(png)));
}

void on_warning(png_structp, png_const_charp message)
{
    Report::error(std::string("libpng warning: ") + message);
}

struct Source
{
    std::vector<unsigned char> bytes;
    size_t at;
};

// Past the file's end nothing more is read and the rest of `out` is left
// as it was, as IMG_Load reads: the decoder then finds the damage itself.
void read_bytes(png_structp png, png_bytep out, png_size_t n)
{
    Source* source = static_cast<Source*>(png_get_io_ptr(png));
    const size_t left = source->bytes.size() - source->at;
    const size_t taken = left < n ? left : n;
    if (taken > 0)
        memcpy(out, &source->bytes[source->at], taken);
    source->at += taken;
}

// A 16-bit software surface without alpha: the way the rows go straight in.
bool takes_16_bit_way(SDL_Surface* target)
{
    return target != NULL && (target->flags & SDL_HWSURFACE) == 0 && target->format->BytesPerPixel == 2 &&
           target->format->Amask == 0;
}
}

struct PngBands::Decoder
{
    png_structp png;
    png_infop info;
    Source source;
    // Each palette entry in the screen's format, as SDL's conversion maps it.
    Uint16 map[256];
    std::vector<png_byte> row;
    // The rows read so far.
    int rowsDone;
};

PngBands::PngBands(const std::string& path_, SDL_Surface* screen)
    : PictureBands(path_, screen), decoder(NULL)
{
    if (!takes_16_bit_way(target))
        return;
    decoder = new Decoder();
    decoder->source.at = 0;
    decoder->rowsDone = 0;
    std::vector<unsigned char>& bytes = decoder->source.bytes;
    if (!WholeFile::read(file, bytes) || bytes.size() < 8 || png_sig_cmp(&bytes[0], 0, 8) != 0)
        cannot_load(file);
    decoder->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &file, on_error, on_warning);
    if (decoder->png == NULL)
        cannot_load(file);
    decoder->info = png_create_info_struct(decoder->png);
    if (decoder->info == NULL)
        cannot_load(file);
    png_set_read_fn(decoder->png, &decoder->source, read_bytes);
    png_read_info(decoder->png, decoder->info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colours = 0, interlace = 0;
    png_get_IHDR(decoder->png, decoder->info, &w, &h, &depth, &colours, &interlace, NULL, NULL);
    png_colorp palette = NULL;
    int entries = 0;
    const bool banded = colours == PNG_COLOR_TYPE_PALETTE && depth <= 8 && interlace == PNG_INTERLACE_NONE &&
                        !png_get_valid(decoder->png, decoder->info, PNG_INFO_tRNS) &&
                        png_get_PLTE(decoder->png, decoder->info, &palette, &entries) != 0;
    if (!banded)
    {
        // Any other kind of PNG is decoded whole, in the first band.
        png_destroy_read_struct(&decoder->png, &decoder->info, NULL);
        delete decoder;
        decoder = NULL;
        return;
    }
    png_set_packing(decoder->png);
    png_read_update_info(decoder->png, decoder->info);
    const SDL_PixelFormat* f = target->format;
    for (int i = 0; i < 256; ++i)
    {
        const png_color c = i < entries ? palette[i] : png_color();
        decoder->map[i] = static_cast<Uint16>(((c.red >> f->Rloss) << f->Rshift) | ((c.green >> f->Gloss) << f->Gshift) |
                                              ((c.blue >> f->Bloss) << f->Bshift));
    }
    // The screen's pictures are small; a size beyond any of them is damage.
    if (w == 0 || h == 0 || w > 4096 || h > 4096)
        cannot_load(file);
    decoder->row.resize(w);
    converted = SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(w), static_cast<int>(h), 16, f->Rmask, f->Gmask,
                                     f->Bmask, 0);
    if (converted == NULL)
        cannot_load(file);
}

PngBands::~PngBands()
{
    if (decoder != NULL)
    {
        png_destroy_read_struct(&decoder->png, &decoder->info, NULL);
        delete decoder;
    }
}

bool PngBands::decode(int rows)
{
    if (done)
        return true;
    if (decoder == NULL)
    {
        decode_whole();
        return true;
    }
    int& rowsDone = decoder->rowsDone;
    for (int i = 0; i < rows && rowsDone < converted->h; ++i, ++rowsDone)
    {
        png_read_row(decoder->png, &decoder->row[0], NULL);
        Uint16* to = reinterpret_cast<Uint16*>(static_cast<Uint8*>(converted->pixels) + rowsDone * converted->pitch);
        for (int x = 0; x < converted->w; ++x)
            to[x] = decoder->map[decoder->row[x]];
    }
    if (rowsDone < converted->h)
        return false;
    // What follows the rows is not read, as IMG_Load does not read it.
    png_destroy_read_struct(&decoder->png, &decoder->info, NULL);
    delete decoder;
    decoder = NULL;
    done = true;
    return true;
}
