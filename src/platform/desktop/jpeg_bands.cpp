// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "jpeg_bands.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "report.h"
#include "res_cache.h"

namespace
{
void cannot_load(const std::string& path)
{
    Report::error("Image load error!  File: " + path);
    exit(1);
}

// The file's name, for the message an error in the decoder ends with.
struct Errors
{
    jpeg_error_mgr manager;
    const std::string* path;
};

void error_exit(j_common_ptr info)
{
    cannot_load(*reinterpret_cast<Errors*>(info->err)->path);
}

// Warnings (a file cut short, damaged data) are passed over, as IMG_Load
// passes them over: the decoder goes on with what it has.
void no_message(j_common_ptr)
{
}

bool read_whole(const std::string& path, std::vector<unsigned char>& bytes)
{
    FILE* in = fopen(path.c_str(), "rb");
    if (in == NULL)
        return false;
    unsigned char block[16384];
    size_t n = 0;
    while ((n = fread(block, 1, sizeof block, in)) > 0)
        bytes.insert(bytes.end(), block, block + n);
    const bool read = ferror(in) == 0;
    fclose(in);
    return read;
}
}

struct JpegBands::Decoder
{
    jpeg_decompress_struct info;
    Errors errors;
    std::vector<unsigned char> bytes;
};

JpegBands::JpegBands(const std::string& path_, SDL_Surface* screen)
    : file(path_), target(screen), decoder(new Decoder()), decoded(NULL), converted(NULL), done(false)
{
    if (!read_whole(file, decoder->bytes) || decoder->bytes.empty())
        cannot_load(file);
    jpeg_decompress_struct& info = decoder->info;
    info.err = jpeg_std_error(&decoder->errors.manager);
    decoder->errors.manager.error_exit = error_exit;
    decoder->errors.manager.output_message = no_message;
    decoder->errors.path = &file;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, &decoder->bytes[0], static_cast<unsigned long>(decoder->bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Only three-channel pictures come this way; IMG_Load reads others.
    if (info.num_components != 3)
        cannot_load(file);
    info.out_color_space = JCS_RGB;
    info.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&info);
    decoded = SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(info.output_width),
                                   static_cast<int>(info.output_height), 24, SDL_SwapLE32(0x0000FF),
                                   SDL_SwapLE32(0x00FF00), SDL_SwapLE32(0xFF0000), 0);
    if (decoded == NULL)
        cannot_load(file);
    if (ResCache::takes_rgb_way(decoded, target))
        converted = ResCache::rgb_surface(decoded, target);
    jpeg_start_decompress(&info);
}

JpegBands::~JpegBands()
{
    if (decoder != NULL)
    {
        jpeg_destroy_decompress(&decoder->info);
        delete decoder;
    }
    if (decoded != NULL)
        SDL_FreeSurface(decoded);
    if (converted != NULL)
        SDL_FreeSurface(converted);
}

const std::string& JpegBands::path() const
{
    return file;
}

bool JpegBands::decode(int rows)
{
    if (done)
        return true;
    jpeg_decompress_struct& info = decoder->info;
    const int first = static_cast<int>(info.output_scanline);
    for (int i = 0; i < rows && info.output_scanline < info.output_height; ++i)
    {
        JSAMPROW row = static_cast<Uint8*>(decoded->pixels) + info.output_scanline * decoded->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    const int last = static_cast<int>(info.output_scanline);
    if (converted != NULL)
        ResCache::rgb_rows(decoded, converted, first, last - first);
    if (info.output_scanline < info.output_height)
        return false;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    delete decoder;
    decoder = NULL;
    done = true;
    return true;
}

SDL_Surface* JpegBands::take()
{
    if (!done)
        return NULL;
    SDL_Surface* picture = NULL;
    if (converted != NULL)
    {
        picture = converted;
        converted = NULL;
    }
    else
    {
        picture = ResCache::in_format(decoded, target);
    }
    return picture;
}
