// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The game's data in res/, loaded through the game's own loaders, headless:
// every file loads, pictures and strips have the sizes the game draws them
// with, keyed pictures are transparent where they should be and nowhere
// else, the texts fit where they are drawn, and the sounds need no
// conversion.
#include "SDL_image.h"
#include "sdl_fixture.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Key
{
    bool keyed;
    int r, g, b;
};

const Key kMagenta = {true, 255, 0, 255};
const Key kWhite = {true, 255, 255, 255};
const Key kCyan = {true, 0, 255, 255};
const Key kNoKey = {false, 0, 0, 0};

// One picture: how the game loads it, the size it must have (0 where the
// game leaves it open), and for a strip the width and number of its frames.
struct Picture
{
    const char* path;
    Key key;
    int w, h;
    int frame_w, frames;
};

void PrintTo(const Picture& p, std::ostream* os)
{
    *os << p.path;
}

const Picture kPictures[] = {
    {"res/gfx/back01.jpg", kNoKey, 320, 240, 0, 0},
    {"res/gfx/back02.jpg", kNoKey, 320, 240, 0, 0},
    {"res/gfx/menu.jpg", kNoKey, 320, 240, 0, 0},
    {"res/gfx/helicopter0.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/helicopter1.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/helicopter2.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/helicopterHit0.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/helicopterHit1.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/helicopterHit2.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/helicopterFlash.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/bomber.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/pOpen.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/pClose.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/pGround.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/base.png", kMagenta, 0, 31, 0, 0},
    {"res/gfx/targetCross.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/miniSilah.png", kMagenta, 0, 0, 0, 0},
    {"res/gfx/explosion.png", kMagenta, 64, 8, 8, 8},
    {"res/gfx/explosion2.png", kMagenta, 0, 46, 51, 8},
    {"res/gfx/bBullet.png", kWhite, 8, 16, 0, 0},
    {"res/gfx/blood.png", kCyan, 161, 24, 23, 7},
    {"res/gfx/silah.png", kNoKey, 0, 30, 0, 0},
    {"res/gfx/temper.png", kNoKey, 0, 0, 0, 0},
};

SDL_Surface* load(const Picture& p)
{
    if (p.key.keyed)
        return Velmor::load_image(p.path, p.key.r, p.key.g, p.key.b);
    return Velmor::load_image(p.path);
}

Uint32 pixel(SDL_Surface* s, int x, int y)
{
    Velmor::lock_surface(s);
    Uint32 v = Velmor::getpixel(s, x, y);
    Velmor::unlock_surface(s);
    return v;
}

// Pixels of exactly the key colour in the file, before any conversion.
int key_pixels_in_file(const Picture& p)
{
    SDL_Surface* raw = IMG_Load(p.path);
    if (raw == NULL)
        return -1;
    SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, raw->w, raw->h, 32,
                                            0x00ff0000, 0x0000ff00, 0x000000ff, 0);
    SDL_BlitSurface(raw, NULL, rgb, NULL);
    int n = 0;
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y)
        for (int x = 0; x < rgb->w; ++x)
        {
            Uint32 v = static_cast<Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x];
            Uint8 r, g, b;
            SDL_GetRGB(v, rgb->format, &r, &g, &b);
            if (r == p.key.r && g == p.key.g && b == p.key.b)
                ++n;
        }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(raw);
    return n;
}

int pixels_equal_to(SDL_Surface* s, Uint32 value)
{
    int n = 0;
    Velmor::lock_surface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (Velmor::getpixel(s, x, y) == value)
                ++n;
    Velmor::unlock_surface(s);
    return n;
}

class PictureTest : public SdlTest, public ::testing::WithParamInterface<Picture>
{
};

TEST_P(PictureTest, LoadsInTheScreenFormatWithItsSize)
{
    const Picture& p = GetParam();
    SDL_Surface* s = load(p);
    ASSERT_NE(s, nullptr) << p.path;
    EXPECT_EQ(s->format->BitsPerPixel, screen->format->BitsPerPixel);
    if (p.w)
        EXPECT_EQ(s->w, p.w) << p.path;
    if (p.h)
        EXPECT_EQ(s->h, p.h) << p.path;
    if (p.frame_w)
        EXPECT_GE(s->w, p.frames * p.frame_w) << p.path;
    SDL_FreeSurface(s);
}

class KeyedPictureTest : public PictureTest
{
};

TEST_P(KeyedPictureTest, TransparentAtTheirCornersAndNowhereElseByAccident)
{
    const Picture& p = GetParam();
    SDL_Surface* s = load(p);
    ASSERT_NE(s, nullptr) << p.path;
    Uint32 key = SDL_MapRGB(s->format, p.key.r, p.key.g, p.key.b);
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(s->format->colorkey, key);
    // every frame of a strip starts on its key, and so does a picture
    int step = p.frame_w ? p.frame_w : s->w;
    for (int x0 = 0; x0 + step <= s->w; x0 += step)
    {
        EXPECT_EQ(pixel(s, x0, 0), key) << p.path << " frame at x " << x0;
        EXPECT_EQ(pixel(s, x0 + step - 1, 0), key) << p.path << " frame at x " << x0;
        EXPECT_EQ(pixel(s, x0, s->h - 1), key) << p.path << " frame at x " << x0;
        EXPECT_EQ(pixel(s, x0 + step - 1, s->h - 1), key) << p.path << " frame at x " << x0;
    }
    // the 16-bit screen format merges near colours: nothing drawn may turn
    // into the key on loading
    EXPECT_EQ(pixels_equal_to(s, key), key_pixels_in_file(p)) << p.path;
    EXPECT_LT(pixels_equal_to(s, key), s->w * s->h) << p.path << " is empty";
    SDL_FreeSurface(s);
}

std::string picture_name(const ::testing::TestParamInfo<Picture>& info)
{
    std::string name = info.param.path + 8;  // past "res/gfx/"
    return name.substr(0, name.find('.')) + "_" + name.substr(name.find('.') + 1);
}

std::vector<Picture> keyed_pictures()
{
    std::vector<Picture> keyed;
    for (const Picture& p : kPictures)
        if (p.key.keyed)
            keyed.push_back(p);
    return keyed;
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureTest, ::testing::ValuesIn(kPictures), picture_name);
INSTANTIATE_TEST_SUITE_P(KeyedPictures, KeyedPictureTest, ::testing::ValuesIn(keyed_pictures()), picture_name);

TEST_F(SdlTest, TheThreeRotorPicturesHaveOneSize)
{
    SDL_Surface* a = Velmor::load_image("res/gfx/helicopter0.png", 255, 0, 255);
    SDL_Surface* b = Velmor::load_image("res/gfx/helicopter1.png", 255, 0, 255);
    SDL_Surface* c = Velmor::load_image("res/gfx/helicopter2.png", 255, 0, 255);
    EXPECT_EQ(a->w, b->w);
    EXPECT_EQ(a->w, c->w);
    EXPECT_EQ(a->h, b->h);
    EXPECT_EQ(a->h, c->h);
    // the damaged pictures and the flash take their place: the same size
    for (const char* path : {"res/gfx/helicopterHit0.png", "res/gfx/helicopterHit1.png",
                             "res/gfx/helicopterHit2.png", "res/gfx/helicopterFlash.png"})
    {
        SDL_Surface* d = Velmor::load_image(path, 255, 0, 255);
        EXPECT_EQ(d->w, a->w) << path;
        EXPECT_EQ(d->h, a->h) << path;
        SDL_FreeSurface(d);
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    SDL_FreeSurface(c);
}

// Brightness of a screen pixel, 0..255.
int brightness(SDL_Surface* s, Uint32 value)
{
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return (r * 299 + g * 587 + b * 114) / 1000;
}

// Laid on either sky along the row it is aimed on, the cross has a ring of
// pixels far lighter or far darker than the sky under them.
TEST_F(SdlTest, TheCrossStandsOutOnEverySky)
{
    SDL_Surface* cross = Velmor::load_image("res/gfx/targetCross.png", 255, 0, 255);
    for (const char* sky_path : {"res/gfx/back01.jpg", "res/gfx/back02.jpg"})
    {
        SDL_Surface* sky = Velmor::load_image(sky_path);
        // along the row, wherever the whole cross is on the screen
        for (int aim = cross->w / 2; aim + cross->w - cross->w / 2 <= 320; aim += 6)
        {
            const int x0 = aim - cross->w / 2, y0 = 93 - cross->h / 2;
            int standing_out = 0;
            Velmor::lock_surface(cross);
            Velmor::lock_surface(sky);
            for (int y = 0; y < cross->h; ++y)
                for (int x = 0; x < cross->w; ++x)
                {
                    const Uint32 c = Velmor::getpixel(cross, x, y);
                    if (c == cross->format->colorkey || x0 + x < 0 || x0 + x >= sky->w)
                        continue;
                    const int under = brightness(sky, Velmor::getpixel(sky, x0 + x, y0 + y));
                    standing_out += std::abs(brightness(cross, c) - under) >= 90;
                }
            Velmor::unlock_surface(sky);
            Velmor::unlock_surface(cross);
            EXPECT_GE(standing_out, 24) << sky_path << " aimed at " << aim;
        }
        SDL_FreeSurface(sky);
    }
    SDL_FreeSurface(cross);
}

// Ink runs down the middle column of a digit's ink, as rendered.
int middle_runs(TTF_Font* f, const char* digit)
{
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderText_Solid(f, digit, white);
    if (s == nullptr)
        return -1;
    SDL_LockSurface(s);
    auto ink = [&](int x, int y) { return static_cast<Uint8*>(s->pixels)[y * s->pitch + x] != 0; };
    int left = s->w, right = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (ink(x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    int runs = 0;
    bool in = false;
    for (int y = 0; y < s->h && right >= 0; ++y)
    {
        const bool here = ink((left + right) / 2, y);
        runs += here && !in;
        in = here;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return runs;
}

// The count and the board draw numbers in both fonts: a 0 is an open ring,
// no bar across it, and so never reads as an 8.
TEST_F(SdlTest, ZeroIsAnOpenRingUnlikeEight)
{
    for (const char* path : {"res/font/font1.ttf", "res/font/font2.ttf"})
        for (int size : {10, 20})
        {
            TTF_Font* f = Velmor::load_font(path, size);
            EXPECT_EQ(middle_runs(f, "0"), 2) << path << " at " << size;
            EXPECT_EQ(middle_runs(f, "8"), 3) << path << " at " << size;
            TTF_CloseFont(f);
        }
}

TEST_F(SdlTest, TheBombsBurstStepsStayOnTheStrip)
{
    // the bomb's burst shows the 51-pixel window at x = 0, 127, ..., 889
    SDL_Surface* s = Velmor::load_image("res/gfx/explosion2.png", 255, 0, 255);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s->w, 889 + 51);
    SDL_FreeSurface(s);
}

TEST_F(SdlTest, TheBarrelStandsOnItsPivotAndIsMagentaElsewhere)
{
    SDL_Surface* s = Velmor::load_image("res/gfx/silah.png");
    ASSERT_NE(s, nullptr);
    Uint32 magenta = SDL_MapRGB(s->format, 255, 0, 255);
    int pivot = s->w / 2 - 2;
    EXPECT_NE(pixel(s, pivot, s->h - 1), magenta) << "the foot of the tube";
    EXPECT_NE(pixel(s, pivot, 0), magenta) << "the muzzle";
    EXPECT_EQ(pixel(s, s->w - 1, 0), magenta);
    EXPECT_EQ(pixel(s, s->w - 1, s->h - 1), magenta);
    // the tube is as wide on both sides of the pivot line
    for (int y = 0; y < s->h; ++y)
    {
        int left = 0, right = 0;
        for (int x = 0; x < pivot; ++x)
            left += pixel(s, x, y) != magenta;
        for (int x = pivot; x < s->w; ++x)
            right += pixel(s, x, y) != magenta;
        EXPECT_EQ(left, right) << "row " << y;
    }
    SDL_FreeSurface(s);
}

TEST_F(SdlTest, TheBaseReachesTheBottomHoldsTheHeatBarAndCoversTheBarrelsFoot)
{
    SDL_Surface* s = Velmor::load_image("res/gfx/base.png", 255, 0, 255);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(209 + s->h, 240);
    EXPECT_GE(s->w, 75) << "a full heat bar is 75 pixels";
    // the barrel turns about screen (158, 220): base column 30, row 11
    Uint32 key = SDL_MapRGB(s->format, 255, 0, 255);
    for (int x = 27; x <= 33; ++x)
        EXPECT_NE(pixel(s, x, 11), key) << "column " << x;
    SDL_FreeSurface(s);
}

TEST_F(SdlTest, TheGaugeLiesOnTheScreenBehindAFullBar)
{
    SDL_Surface* s = Velmor::load_image("res/gfx/temper.png");
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s->w, 75);
    EXPECT_GE(s->h, 6);
    EXPECT_LE(233 + s->h, 240);
    EXPECT_LE(122 + s->w, 320);
    SDL_FreeSurface(s);
}

TEST_F(SdlTest, TheParachutersCanopyIsTheTopTenRowsAndTheManHangsBelow)
{
    SDL_Surface* open = Velmor::load_image("res/gfx/pOpen.png", 255, 0, 255);
    SDL_Surface* closed = Velmor::load_image("res/gfx/pClose.png", 255, 0, 255);
    SDL_Surface* ground = Velmor::load_image("res/gfx/pGround.png", 255, 0, 255);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(closed, nullptr);
    ASSERT_NE(ground, nullptr);
    ASSERT_GT(open->h, 10);
    Uint32 key = SDL_MapRGB(open->format, 255, 0, 255);
    int canopy = 0, man = 0;
    for (int y = 0; y < open->h; ++y)
        for (int x = 0; x < open->w; ++x)
            (y < 10 ? canopy : man) += pixel(open, x, y) != key;
    EXPECT_GT(canopy, 0);
    EXPECT_GT(man, 0);
    // the canopy spans the picture: its box is the picture's width
    int left = 0, right = 0;
    for (int y = 0; y < 10; ++y)
    {
        left += pixel(open, 0, y) != key;
        right += pixel(open, open->w - 1, y) != key;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // a landed man stands still only while the closed picture is under 75 rows
    EXPECT_LT(closed->h, 75);
    SDL_FreeSurface(open);
    SDL_FreeSurface(closed);
    SDL_FreeSurface(ground);
}

// Texts as the game draws them: font2 at 20 points from x, or at 30.
struct Text
{
    int size;
    const char* text;
    int x;
};

const Text kTexts[] = {
    {20, "LEVEL 1", 120},
    {20, "GET READY...!", 120},
    {20, "LEVEL 2", 40},
    {20, "LET THE TERROR BEGIN...!", 120},
    {20, "SORRY, THIS IS PARTY VERSION", 100},
    {20, "FULL VERSION COMING SOON", 60},
    {20, "PRESS SELECT TO START GAME!", 40},
    {20, " Be Careful ...   They are Coming ! ", 5},
    {30, " Game   Over ", 90},
};

TEST_F(SdlTest, EveryTextFitsOnTheScreenFromWhereItIsDrawn)
{
    for (const Text& t : kTexts)
    {
        TTF_Font* f = Velmor::load_font("res/font/font2.ttf", t.size);
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeText(f, t.text, &w, &h), 0) << t.text;
        EXPECT_LE(t.x + w, 320) << '"' << t.text << "\" is " << w << " wide";
        EXPECT_GT(w, 0);
        TTF_CloseFont(f);
    }
}

TEST_F(SdlTest, TheStartPromptLooksCentred)
{
    TTF_Font* f = Velmor::load_font("res/font/font2.ttf", 20);
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeText(f, "PRESS SELECT TO START GAME!", &w, &h), 0);
    // drawn from x 40 on a 320-pixel screen
    EXPECT_NEAR(40 + w / 2, 160, 10) << w;
    TTF_CloseFont(f);
}

TEST_F(SdlTest, EveryCharacterTheGameDrawsHasAGlyph)
{
    std::string chars = " .,!):-'";
    for (char c = 'A'; c <= 'Z'; ++c)
        chars += c;
    for (char c = 'a'; c <= 'z'; ++c)
        chars += c;
    for (const char* path : {"res/font/font1.ttf", "res/font/font2.ttf"})
    {
        TTF_Font* f = Velmor::load_font(path, 10);
        for (char c : chars)
            EXPECT_TRUE(TTF_GlyphIsProvided(f, static_cast<Uint16>(c))) << path << " '" << c << "'";
        TTF_CloseFont(f);
    }
}

TEST_F(SdlTest, TheFontsPixelIsAWholeNumberOfScreenPixels)
{
    // one font pixel is 1, 2 and 3 screen pixels at 10, 20 and 30 points
    const int sizes[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i)
    {
        TTF_Font* f = Velmor::load_font("res/font/font2.ttf", sizes[i]);
        int scale = i + 1;
        for (const char* s : {"M", "I", "A", "g", "!"})
        {
            int minx, maxx, miny, maxy, advance;
            ASSERT_EQ(TTF_GlyphMetrics(f, s[0], &minx, &maxx, &miny, &maxy, &advance), 0);
            EXPECT_EQ(advance % scale, 0) << s << " at " << sizes[i];
            EXPECT_EQ((maxx - minx) % scale, 0) << s << " at " << sizes[i];
            EXPECT_EQ((maxy - miny) % scale, 0) << s << " at " << sizes[i];
        }
        // the unsmoothed render of a capital is solid squares of the scale
        SDL_Color white = {255, 255, 255, 0};
        SDL_Surface* m = TTF_RenderText_Solid(f, "E", white);
        ASSERT_NE(m, nullptr);
        int ink = 0;
        SDL_LockSurface(m);
        for (int y = 0; y < m->h; ++y)
            for (int x = 0; x < m->w; ++x)
                ink += static_cast<Uint8*>(m->pixels)[y * m->pitch + x] != 0;
        SDL_UnlockSurface(m);
        EXPECT_GT(ink, 0);
        EXPECT_EQ(ink % (scale * scale), 0) << "E at " << sizes[i];
        SDL_FreeSurface(m);
        TTF_CloseFont(f);
    }
}

const char* const kSounds[] = {
    "res/sfx/explode1.wav", "res/sfx/puvv.wav", "res/sfx/helicopter.wav",
    "res/sfx/death1.wav", "res/sfx/death2.wav", "res/sfx/death3.wav",
    "res/sfx/overheat.wav", "res/sfx/cooled.wav",
};

std::vector<char> file_bytes(const char* path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST_F(SdlTest, SoundsAreShortAndInTheMixersOwnFormat)
{
    int freq = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&freq, &format, &channels), 1);
    for (const char* path : kSounds)
    {
        std::vector<char> wav = file_bytes(path);
        ASSERT_GE(wav.size(), 44u) << path;
        const unsigned char* h = reinterpret_cast<const unsigned char*>(&wav[0]);
        int file_channels = h[22] | h[23] << 8;
        int file_rate = h[24] | h[25] << 8 | h[26] << 16 | h[27] << 24;
        int bits = h[34] | h[35] << 8;
        EXPECT_EQ(file_channels, channels) << path;
        EXPECT_EQ(file_rate, freq) << path;
        EXPECT_EQ(bits, 16) << path;
        Mix_Chunk* c = Velmor::load_soundfx(path);
        ASSERT_NE(c, nullptr) << path;
        // no conversion: the chunk holds the file's samples as they are
        EXPECT_EQ(c->alen + 44u, wav.size()) << path;
        double seconds = c->alen / 4.0 / freq;
        EXPECT_GT(seconds, 0.05) << path;
        EXPECT_LT(seconds, 2.0) << path;
        Mix_FreeChunk(c);
    }
}

TEST_F(SdlTest, BothTunesLoad)
{
    Mix_Music* siren = Velmor::load_music("res/sfx/siren.mp3");
    Mix_Music* menu = Velmor::load_music("res/sfx/raiden.xm");
    EXPECT_NE(siren, nullptr);
    EXPECT_NE(menu, nullptr);
    EXPECT_EQ(Mix_PlayMusic(menu, -1), 0);
    Mix_HaltMusic();
    Mix_FreeMusic(siren);
    Mix_FreeMusic(menu);
}

// The module's own header and patterns give its length: orders x rows x
// ticks per row, at 2.5 / BPM seconds a tick.
TEST(MenuTune, LoopsForAtLeastThirtySecondsOnSeveralChannels)
{
    std::vector<char> xm = file_bytes("res/sfx/raiden.xm");
    ASSERT_GT(xm.size(), 336u);
    const unsigned char* d = reinterpret_cast<const unsigned char*>(&xm[0]);
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(d), 17), "Extended Module: ");
    auto word = [&](size_t at) { return d[at] | d[at + 1] << 8; };
    auto dword = [&](size_t at) { return word(at) | word(at + 2) << 16; };
    int orders = word(64), channels = word(68), patterns = word(70);
    int speed = word(76), bpm = word(78);
    EXPECT_GE(channels, 4);
    std::vector<int> rows;
    size_t at = 60 + dword(60);
    for (int i = 0; i < patterns; ++i)
    {
        rows.push_back(word(at + 5));
        at += dword(at) + word(at + 7);
    }
    double seconds = 0;
    for (int i = 0; i < orders; ++i)
        seconds += rows.at(d[80 + i]) * speed * 2.5 / bpm;
    EXPECT_GE(seconds, 30.0);
}

}  // namespace
