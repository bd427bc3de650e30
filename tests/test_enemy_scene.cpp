// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// A still of the enemies for the eye, saved as out/enemy_scene.bmp: a
// helicopter flying left and one flying right, parachuters falling, gliding,
// landed and shot, a bomber and its bomb. A few spots are checked.
#include <filesystem>

#include "sdl_fixture.h"
#include "enemy_probes.h"

using EnemyScene = SdlTest;

TEST_F(EnemyScene, EveryEnemyInOneFrame)
{
    const Uint32 sky = SDL_MapRGB(screen->format, 96, 144, 200);
    SDL_FillRect(screen, NULL, sky);

    HelicopterProbe left(220, 8, -2, 0);
    HelicopterProbe right(30, 8, 2, 0);
    left.draw(screen);
    right.draw(screen);

    ParachuterProbe falling, gliding, landed, shot;
    falling.setParachuter(20, 80, 2, 1, 140);
    falling.move();
    gliding.setParachuter(70, 120, 2, 1, 100);
    gliding.move();
    landed.setParachuter(260, 150, 2, 1, 100);
    for (int i = 0; i < 200 && !landed.is_ground(); ++i)
        landed.move();
    ASSERT_TRUE(landed.is_ground());
    shot.setParachuter(290, 150, 2, 1, 100);
    shot.move();
    shot.man_hit();
    Velmor::turn_clock(80);
    shot.draw(screen);  // first frame of the blood strip
    Velmor::turn_clock(80);
    shot.draw(screen);  // the second, over it
    falling.draw(screen);
    gliding.draw(screen);
    landed.draw(screen);

    BomberProbe bomber(150, 100, 158, 209, -1, 150);
    bomber.move();
    for (int i = 0; i < 6; ++i)
        bomber.getBomberBullet()->move();
    bomber.draw(screen);

    std::filesystem::create_directories("out");
    ASSERT_EQ(SDL_SaveBMP(screen, "out/enemy_scene.bmp"), 0);

    // Each picture stands where it belongs, keyed on the sky.
    EXPECT_EQ(mismatches(screen, right.frames[0], 30, 8, sky), 0);
    EXPECT_EQ(mismatches(screen, left.frames[0], 220, 8, sky), 0);
    EXPECT_EQ(mismatches(screen, falling.closed_image, 20, 82, sky), 0);
    EXPECT_EQ(mismatches(screen, gliding.open_image, 70, 121, sky), 0);
    EXPECT_EQ(mismatches(screen, landed.ground_image, 260, landed.y, sky), 0);
    EXPECT_GT(painted(screen, make_rect(260, landed.y, landed.ground_image->w, landed.ground_image->h), sky), 0);
    EXPECT_EQ(mismatches(screen, bomber.image, 149, 100, sky), 0);
    EXPECT_GT(painted(screen, make_rect(290, 151 + 4, 23, 24), sky), 0);
    // The bomb is drawn below the bomber.
    EXPECT_GT(painted(screen, make_rect(140, 100 + bomber.image->h, 60, 60), sky), 0);
}
