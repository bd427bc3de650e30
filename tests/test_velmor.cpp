// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The platform layer: overlap test, random numbers, loaders, pixels at every
// depth, lines, circles, mirroring and rotation.
#include <set>
#include <utility>
#include <vector>

#include "sdl_fixture.h"
#include "scratch_home.h"

// The settings these tests change are kept in a folder of their own.
static const ScratchHome SCRATCH_HOME;

namespace
{
typedef std::pair<int, int> Point;

SDL_Rect rect(int x, int y, int w, int h)
{
    SDL_Rect r;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    return r;
}

SDL_Surface* surface(int w, int h, int bpp = 16)
{
    SDL_Surface* s = SDL_CreateRGBSurface(0, w, h, bpp, 0, 0, 0, 0);
    SDL_FillRect(s, NULL, 0);
    return s;
}

std::set<Point> lit(SDL_Surface* s)
{
    std::set<Point> points;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (Velmor::getpixel(s, x, y) != 0)
                points.insert(Point(x, y));
    return points;
}

// A picture whose every pixel holds its own number (1-based), so that where
// each one lands can be read back.
SDL_Surface* numbered(int w, int h, int bpp = 16)
{
    SDL_Surface* s = surface(w, h, bpp);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            Velmor::putpixel(s, j, i, static_cast<Uint32>(1 + j + i * w));
    return s;
}
}

TEST(Collision, EdgesThatTouchDoNotOverlap)
{
    struct Case
    {
        SDL_Rect a, b;
        bool overlap;
    } cases[] = {
        { rect(0, 0, 10, 10), rect(10, 0, 10, 10), false },
        { rect(0, 0, 10, 10), rect(9, 0, 10, 10), true },
        { rect(0, 0, 10, 10), rect(0, 10, 10, 10), false },
        { rect(0, 0, 10, 10), rect(0, 9, 10, 10), true },
        { rect(5, 2, 0, 3), rect(0, 0, 10, 10), true },  // zero width strictly inside
        { rect(0, 2, 0, 3), rect(0, 0, 10, 10), false }, // zero width on the left edge
        { rect(0, 0, 0, 0), rect(0, 0, 10, 10), false },
        { rect(32000, 32000, 1000, 1000), rect(32700, 32700, 10, 10), true }, // sums past 16 bits
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(Velmor::check_collision(c.a, c.b), c.overlap)
            << c.a.x << "," << c.a.y << " " << c.a.w << "x" << c.a.h << " vs " << c.b.x << "," << c.b.y;
        EXPECT_EQ(Velmor::check_collision(c.b, c.a), c.overlap);
    }
}

TEST(Random, CountIsTheNumberOfValues)
{
    std::set<int> seen5, seen1;
    for (int i = 0; i < 5000; ++i)
    {
        int v = Velmor::random_generator(5, 30);
        ASSERT_GE(v, 5);
        ASSERT_LE(v, 34);
        seen5.insert(v);
        seen1.insert(Velmor::random_generator(1, 3));
    }
    EXPECT_EQ(seen5.size(), 30u);
    EXPECT_EQ(seen1, (std::set<int>{ 1, 2, 3 }));
    EXPECT_EQ(Velmor::random_generator(7, 0), 7);
    EXPECT_EQ(Velmor::random_generator(7, -3), 7);
}

TEST(Init, FailedVideoModeKeepsTheRequestedSettings)
{
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(Velmor::init("Skarvo", 320, 240, 16, 60, 0));
    EXPECT_EQ(Velmor::getScreen(), nullptr);
    EXPECT_EQ(Velmor::getScreen_WIDTH(), 320);
    EXPECT_EQ(Velmor::getScreen_HEIGHT(), 240);
    EXPECT_EQ(Velmor::getScreen_BPP(), 16);
    EXPECT_EQ(Velmor::getFPSConstant(), 60);
}

class VelmorTest : public SdlTest
{
};

TEST_F(VelmorTest, InitOpensTheSixteenBitScreen)
{
    EXPECT_EQ(screen->w, 320);
    EXPECT_EQ(screen->h, 240);
    EXPECT_EQ(screen->format->BitsPerPixel, 16);
    char* title = nullptr;
    SDL_WM_GetCaption(&title, nullptr);
    EXPECT_STREQ(title, "Skarvo");
    EXPECT_EQ(Velmor::open_joystick(), nullptr); // no joystick here, and no message
}

// Without a pad the game still starts and reads its buttons: the quiet
// opener gives null, and reading and closing a null pad do nothing.
TEST_F(VelmorTest, NoPadIsNoFault)
{
    SDL_Joystick* pad = Velmor::open_pad();
    EXPECT_EQ(pad, nullptr);
    Velmor::update_pad();
    Velmor::pump_buttons();
    EXPECT_FALSE(Velmor::button_held(pad, Velmor::BUTTON_B));
    Velmor::close_pad(pad);
}

TEST_F(VelmorTest, MissingFilesEndTheGameWithTheirMessage)
{
    // The message is a line of its own; a sanitizer's runtime may add lines
    // of its own around it when the process ends.
    EXPECT_EXIT(Velmor::load_image("res/gfx/none.png"), ::testing::ExitedWithCode(1),
                "(^|\n)Image load error!  File: res/gfx/none\\.png\n");
    EXPECT_EXIT(Velmor::load_image("res/gfx/none.png", 255, 0, 255), ::testing::ExitedWithCode(1),
                "(^|\n)Image load error!  File: res/gfx/none\\.png\n");
    EXPECT_EXIT(Velmor::load_font("res/font/none.ttf", 10), ::testing::ExitedWithCode(1),
                "(^|\n)Font load failed! : res/font/none\\.ttf\n");
    EXPECT_EXIT(Velmor::load_soundfx("res/sfx/none.wav"), ::testing::ExitedWithCode(1),
                "(^|\n)Soundfx load error! File: res/sfx/none\\.wav\n");
    EXPECT_EXIT(Velmor::load_music("res/sfx/none.xm"), ::testing::ExitedWithCode(1),
                "(^|\n)Music load error! File: res/sfx/none\\.xm\n");
}

TEST_F(VelmorTest, KeyedPictureIsInTheScreenFormatWithItsKey)
{
    SDL_Surface* s = Velmor::load_image("res/gfx/base.png", 255, 0, 255);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->format->BitsPerPixel, 16);
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(s->format->colorkey, SDL_MapRGB(s->format, 255, 0, 255));
    SDL_FreeSurface(s);
    SDL_Surface* plain = Velmor::load_image("res/gfx/back01.jpg");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->format->BitsPerPixel, 16);
    EXPECT_FALSE(plain->flags & SDL_SRCCOLORKEY);
    SDL_FreeSurface(plain);
}

TEST_F(VelmorTest, BlitsAreClippedToTheDestination)
{
    SDL_Surface* src = surface(10, 10);
    SDL_FillRect(src, NULL, 0xFFFF);
    SDL_Surface* dst = surface(20, 20);
    Velmor::draw_surface(15, -5, src, dst);
    std::set<Point> points = lit(dst);
    EXPECT_EQ(points.size(), 25u);
    EXPECT_TRUE(points.count(Point(15, 0)) && points.count(Point(19, 4)));
    SDL_FillRect(dst, NULL, 0);
    Velmor::draw_surface(-40, 3, src, dst);
    EXPECT_TRUE(lit(dst).empty());

    SDL_Rect clip = rect(2, 2, 3, 4);
    Velmor::draw_surface(0, 0, src, dst, &clip);
    EXPECT_EQ(lit(dst).size(), 12u);
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
}

TEST_F(VelmorTest, PixelsAtEveryDepth)
{
    for (int bpp : { 8, 16, 24, 32 })
    {
        SDL_Surface* s = surface(4, 3, bpp);
        const Uint32 value = 0x12345678;
        Velmor::putpixel(s, 2, 1, value);
        const Uint32 mask = bpp == 32 ? 0xFFFFFFFFu : (1u << bpp) - 1;
        EXPECT_EQ(Velmor::getpixel(s, 2, 1), value & mask) << bpp;
        Uint8* p = static_cast<Uint8*>(s->pixels) + s->pitch + 2 * s->format->BytesPerPixel;
        EXPECT_EQ(p[0], 0x78) << bpp; // lowest byte first
        if (bpp == 24)
        {
            EXPECT_EQ(p[1], 0x56);
            EXPECT_EQ(p[2], 0x34);
        }
        // Outside: reads 0, writes nothing.
        for (auto xy : { Point(4, 0), Point(0, -1), Point(-1, 0), Point(0, 3) })
        {
            EXPECT_EQ(Velmor::getpixel(s, xy.first, xy.second), 0u);
            Velmor::putpixel(s, xy.first, xy.second, 1);
        }
        EXPECT_EQ(lit(s).size(), 1u) << bpp;
        SDL_FreeSurface(s);
    }
}

TEST_F(VelmorTest, LockingFollowsSdlsRule)
{
    SDL_Surface* s = surface(4, 4);
    Velmor::lock_surface(s);
    EXPECT_EQ(s->locked, 0u); // a plain software surface needs no lock
    Velmor::unlock_surface(s);
    SDL_SetColorKey(s, SDL_SRCCOLORKEY | SDL_RLEACCEL, 0);
    Velmor::draw_surface(0, 0, s, screen); // the first blit encodes the runs
    // SDL 1.2 over SDL 2 keeps its encoding to itself: the surface's pixels
    // stay there to read and it asks for no lock.
    const bool must_lock = !sdl12_over_sdl2();
    ASSERT_EQ((s->flags & SDL_RLEACCEL) != 0, must_lock);
    Velmor::lock_surface(s);
    EXPECT_EQ(s->locked, must_lock ? 1u : 0u);
    Velmor::unlock_surface(s);
    EXPECT_EQ(s->locked, 0u);
    SDL_FreeSurface(s);
}

TEST_F(VelmorTest, SetAlphaBlendsLaterBlits)
{
    SDL_Surface* src = surface(1, 1, 32);
    SDL_FillRect(src, NULL, SDL_MapRGB(src->format, 255, 255, 255));
    SDL_Surface* dst = surface(1, 1, 32);
    Velmor::set_alpha(src, 256 + 128); // low 8 bits: 128
    Velmor::draw_surface(0, 0, src, dst);
    Uint8 r, g, b;
    SDL_GetRGB(Velmor::getpixel(dst, 0, 0), dst->format, &r, &g, &b);
    EXPECT_NEAR(r, 128, 2);
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
}

TEST_F(VelmorTest, Lines)
{
    struct Case
    {
        int x1, y1, x2, y2;
        std::set<Point> points;
    } cases[] = {
        { 0, 0, 5, 2, { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 2 } } },
        { 0, 0, 2, 5, { { 0, 0 }, { 0, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 2, 5 } } },
        { 0, 0, 1, 1, { { 0, 0 }, { 0, 1 } } },
        { 3, 3, 3, 3, { { 3, 3 } } },
        { 5, 2, 0, 0, { { 5, 2 }, { 4, 2 }, { 3, 1 }, { 2, 1 }, { 1, 1 }, { 0, 0 } } },
    };
    for (auto& c : cases)
    {
        SDL_Surface* s = surface(8, 8);
        Velmor::draw_line(s, c.x1, c.y1, c.x2, c.y2, 1);
        EXPECT_EQ(lit(s), c.points) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        SDL_FreeSurface(s);
    }
}

TEST_F(VelmorTest, Circles)
{
    SDL_Surface* s = surface(40, 40);
    Velmor::draw_circle(s, 20, 20, 0, 1);
    EXPECT_EQ(lit(s), (std::set<Point>{ { 20, 20 } }));
    SDL_FillRect(s, NULL, 0);
    Velmor::draw_circle(s, 20, 20, 10, 1);
    std::set<Point> ring = lit(s);
    EXPECT_TRUE(ring.count(Point(30, 20))); // the outline starts at its rightmost point
    EXPECT_GT(ring.size(), 40u);
    for (auto p : ring)
    {
        // Truncation moves a point by less than a pixel on each axis.
        const int dx = p.first - 20, dy = p.second - 20;
        EXPECT_GE(dx * dx + dy * dy, 64);
        EXPECT_LE(dx * dx + dy * dy, 130);
    }
    SDL_FreeSurface(s);

    auto square = [](int x0, int y0, int x1, int y1) {
        std::set<Point> pts;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                pts.insert(Point(x, y));
        return pts;
    };
    std::set<Point> size8 = square(1, 1, 7, 7);
    for (auto corner : { Point(1, 1), Point(7, 1), Point(1, 7), Point(7, 7) })
        size8.erase(corner);
    struct Case
    {
        int size;
        std::set<Point> points;
    } discs[] = {
        { 0, {} }, { 1, {} }, { 2, { { 1, 1 } } }, { 3, { { 1, 1 } } },
        { 4, square(1, 1, 3, 3) }, { 6, square(1, 1, 5, 5) }, { 8, size8 },
    };
    for (auto& c : discs)
    {
        SDL_Surface* d = surface(12, 12);
        Velmor::fill_circle(d, 0, 0, c.size, 1);
        EXPECT_EQ(lit(d), c.points) << "size " << c.size;
        SDL_FreeSurface(d);
    }
}

TEST_F(VelmorTest, MirrorSwapsColumns)
{
    // The screen's depth has a way of its own; 32 bits go pixel by pixel.
    for (int bpp : { 16, 32 })
        for (int w : { 1, 3, 4 })
        {
            SDL_Surface* s = numbered(w, 2, bpp);
            Velmor::x_simetri(s);
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < w; ++j)
                    EXPECT_EQ(Velmor::getpixel(s, j, i), static_cast<Uint32>(1 + (w - 1 - j) + i * w))
                        << bpp << " bits, " << w << " wide";
            SDL_FreeSurface(s);
        }
}

TEST_F(VelmorTest, RotationMapsPixelsForward)
{
    // Angle 0 copies; the keyed form leaves the key's pixels alone.
    SDL_Surface* src = numbered(8, 8);
    SDL_Surface* dst = surface(40, 40);
    Velmor::rotate(10, 10, 3, 3, 0.0f, src, dst);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            ASSERT_EQ(Velmor::getpixel(dst, 10 + j, 10 + i), static_cast<Uint32>(1 + j + i * 8));
    SDL_FillRect(dst, NULL, 0x0F0F);
    Velmor::rotate(10, 10, 0, 0, 0, src, dst, 5u);
    EXPECT_EQ(Velmor::getpixel(dst, 14, 10), 0x0F0Fu);
    EXPECT_EQ(Velmor::getpixel(dst, 13, 10), 4u);

    // A quarter turn clockwise about the corner.
    SDL_FillRect(dst, NULL, 0);
    Velmor::rotate(10, 10, 0, 0, 90, src, dst);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            ASSERT_EQ(Velmor::getpixel(dst, 10 - i, 10 + j), static_cast<Uint32>(1 + j + i * 8)) << j << "," << i;

    // A half turn with 3.1415 lands a row short of the exact one.
    SDL_FillRect(dst, NULL, 0);
    Velmor::rotate(20, 20, 4, 4, 180, src, dst);
    EXPECT_EQ(Velmor::getpixel(dst, 28, 27), 1u);
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
}

TEST_F(VelmorTest, RotationByFortyFiveDegreesLeavesHoles)
{
    SDL_Surface* src = surface(21, 21);
    SDL_FillRect(src, NULL, 1);
    SDL_Surface* dst = surface(60, 60);
    Velmor::rotate(20, 20, 10, 10, 45, src, dst);
    std::set<Point> points = lit(dst);
    EXPECT_LT(points.size(), 441u);
    // A hole inside the turned square: a blank pixel whose four neighbours are lit.
    bool hole = false;
    for (int y = 21; y < 59 && !hole; ++y)
        for (int x = 21; x < 59 && !hole; ++x)
            hole = !points.count(Point(x, y)) && points.count(Point(x - 1, y)) && points.count(Point(x + 1, y)) &&
                   points.count(Point(x, y - 1)) && points.count(Point(x, y + 1));
    EXPECT_TRUE(hole);
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
}

TEST_F(VelmorTest, DrawOnceFreesItsSourceEvenWhenNothingShows)
{
    SDL_Surface* src = surface(4, 4);
    src->refcount++; // keep it alive to see the release
    Velmor::draw_surface_once(1000, 1000, src, screen);
    EXPECT_EQ(src->refcount, 1);
    SDL_FreeSurface(src);
}
