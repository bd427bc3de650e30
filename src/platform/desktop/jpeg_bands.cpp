// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "jpeg_bands.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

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

// The file's bytes as the decoder's source. (jpeg_mem_src is not in every
// libjpeg a console has.) Past the end comes a made-up end marker, as
// IMG_Load's source gives one: a file cut short decodes as far as it goes.
const JOCTET END_MARKER[2] = { 0xFF, JPEG_EOI };

void init_source(j_decompress_ptr)
{
}

boolean fill_input_buffer(j_decompress_ptr info)
{
    WARNMS(info, JWRN_JPEG_EOF);
    info->src->next_input_byte = END_MARKER;
    info->src->bytes_in_buffer = 2;
    return TRUE;
}

void skip_input_data(j_decompress_ptr info, long count)
{
    jpeg_source_mgr* src = info->src;
    while (count > static_cast<long>(src->bytes_in_buffer))
    {
        count -= static_cast<long>(src->bytes_in_buffer);
        fill_input_buffer(info);
    }
    if (count > 0)
    {
        src->next_input_byte += count;
        src->bytes_in_buffer -= static_cast<size_t>(count);
    }
}

void term_source(j_decompress_ptr)
{
}

}

struct JpegBands::Decoder
{
    jpeg_decompress_struct info;
    Errors errors;
    jpeg_source_mgr source;
    std::vector<unsigned char> bytes;
};

JpegBands::JpegBands(const std::string& path_, SDL_Surface* screen)
    : PictureBands(path_, screen), decoder(new Decoder())
{
    if (!WholeFile::read(file, decoder->bytes) || decoder->bytes.empty())
        cannot_load(file);
    jpeg_decompress_struct& info = decoder->info;
    info.err = jpeg_std_error(&decoder->errors.manager);
    decoder->errors.manager.error_exit = error_exit;
    decoder->errors.manager.output_message = no_message;
    decoder->errors.path = &file;
    jpeg_create_decompress(&info);
    jpeg_source_mgr& source = decoder->source;
    source.init_source = init_source;
    source.fill_input_buffer = fill_input_buffer;
    source.skip_input_data = skip_input_data;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = term_source;
    source.next_input_byte = &decoder->bytes[0];
    source.bytes_in_buffer = decoder->bytes.size();
    info.src = &source;
    jpeg_read_header(&info, TRUE);
    // Only three-channel pictures come this way; IMG_Load reads others.
    if (info.num_components != 3)
        cannot_load(file);
    info.out_color_space = JCS_RGB;
    info.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&info);
    const int w = static_cast<int>(info.output_width);
    const int h = static_cast<int>(info.output_height);
    // The rows as decoded; on a 16-bit screen, converted band by band.
    decoded = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, SDL_SwapLE32(0x0000FF), SDL_SwapLE32(0x00FF00),
                                   SDL_SwapLE32(0xFF0000), 0);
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
}

bool JpegBands::decode(int rows)
{
    if (done)
        return true;
    jpeg_decompress_struct& info = decoder->info;
    const int first = static_cast<int>(info.output_scanline);
    SDL_Surface* rowsTo = decoded;
    for (int i = 0; i < rows && info.output_scanline < info.output_height; ++i)
    {
        JSAMPROW row = static_cast<Uint8*>(rowsTo->pixels) + info.output_scanline * rowsTo->pitch;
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
