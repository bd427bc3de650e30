// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The parachuter: his fall, the opening, the landing line, his two boxes in
// every state, the shot man, the shot canopy and the blood strip.
#include <functional>

#include "sdl_fixture.h"
#include "enemy_probes.h"

namespace
{
// The line his top edge lands on.
int landing_line(ParachuterProbe& p)
{
    // Measured up from the screen's 240 rows with the closed picture's height, so a bigger offset
    // lands him higher. A picture 20 high with offset 7 gives 240 - 20 - 7 - 5 = 208.
    return 240 - p.closed_image->h - p.ground_offset - 5;
}

// Windows lie side by side, k from 0 to 6; the last starts at 138 and ends at 161, the strip's
// full width.
SDL_Rect blood_window(int k)
{
    return make_rect(23 * k, 0, 23, 24);
}
}

using ParachuterTest = SdlTest;

struct FallCase
{
    int start_y;
    int open_height;
    int closed_steps;  // steps that fall 2 pixels with the parachute closed
};

// GoogleTest finds this by the argument's type and prints it for a failed case in place of the raw
// bytes.
void PrintTo(const FallCase& c, std::ostream* os)
{
    *os << "from y " << c.start_y << ", opening below " << c.open_height;
}

class ParachuterFall : public SdlTest, public ::testing::WithParamInterface<FallCase>
{
};

TEST_P(ParachuterFall, OpensOnTheFirstStepThatStartsBelowTheOpeningHeight)
{
    const FallCase c = GetParam();
    ParachuterProbe p;
    // The 2 and the 1 are the pixels he falls in a step before and after the opening, as the
    // heights expected below show.
    p.setParachuter(40, c.start_y, 2, 1, c.open_height);

    for (int i = 0; i < c.closed_steps; ++i)
    {
        p.move();
        EXPECT_FALSE(p.is_open());
    }
    EXPECT_EQ(p.y, c.start_y + 2 * c.closed_steps);

    // The step that opens the parachute already sinks at the slow speed.
    p.move();
    EXPECT_TRUE(p.is_open());
    EXPECT_EQ(p.y, c.start_y + 2 * c.closed_steps + 1);
    p.move();
    EXPECT_EQ(p.y, c.start_y + 2 * c.closed_steps + 2);
    EXPECT_EQ(p.x, 40);
}

// From 5 with opening height 100, 48 steps bring him to 5 + 96 = 101, the first height past 100,
// so the 49th step opens. Starting level with the opening height is not yet below it: from 30 he
// takes one closed step to 32 first.
INSTANTIATE_TEST_SUITE_P(Cases, ParachuterFall,
                         ::testing::Values(FallCase{60, 30, 0}, FallCase{5, 100, 48}, FallCase{0, 0, 1},
                                           FallCase{30, 30, 1}));

struct LandingCase
{
    int ground_offset;
    int open_height;
};

void PrintTo(const LandingCase& c, std::ostream* os)
{
    *os << "offset " << c.ground_offset << ", opening below " << c.open_height;
}

class ParachuterLanding : public SdlTest, public ::testing::WithParamInterface<LandingCase>
{
};

TEST_P(ParachuterLanding, LandsOnTheFirstStepThatReachesHisLineAndStands)
{
    ParachuterProbe p;
    // Replaces the random offset the constructor drew. It has to come before landing_line(), which
    // reads it.
    p.ground_offset = GetParam().ground_offset;
    const int line = landing_line(p);
    p.setParachuter(70, 0, 2, 1, GetParam().open_height);

    int steps = 0;
    // The limit only keeps a man who never lands from hanging the test; the way down is under 240
    // pixels, at 1 or 2 a step.
    while (!p.is_ground() && steps < 500)
    {
        // Checked before every step, so he must land on the very step that reaches the line and
        // not on a later one.
        EXPECT_LT(p.y, line);
        p.move();
        ++steps;
    }
    ASSERT_TRUE(p.is_ground());
    // Gliding at 1 pixel a step, he meets his line exactly.
    EXPECT_EQ(p.y, line);
    EXPECT_FALSE(p.is_open());
    EXPECT_EQ(p.open_speed, 0);

    const int landed_y = p.y;
    // Steps after the landing must change nothing: he neither sinks further nor opens again.
    for (int i = 0; i < 30; ++i)
        p.move();
    EXPECT_EQ(p.y, landed_y);
    EXPECT_TRUE(p.is_ground());
    EXPECT_FALSE(p.is_open());

    clear(screen);
    p.draw(screen);
    EXPECT_EQ(mismatches(screen, p.ground_image, 70, landed_y, black(screen)), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParachuterLanding,
                         ::testing::Values(LandingCase{0, 143}, LandingCase{7, 100}, LandingCase{17, 0},
                                           LandingCase{12, 57}));

TEST_F(ParachuterTest, TheLandingOffsetIsDrawnOnceFromZeroToSeventeen)
{
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        Velmor::seed_random(seed);
        const int expected = Velmor::random_number() % 18;
        // The same seed again, so the constructor's first random number is the one just worked
        // out. Drawing any other number before the offset would break the match.
        Velmor::seed_random(seed);
        ParachuterProbe p;
        EXPECT_EQ(p.ground_offset, expected);
        EXPECT_GE(p.ground_offset, 0);
        EXPECT_LE(p.ground_offset, 17);
    }
}

// A state, how to bring a parachuter at (50, y) into it, the boxes it then
// has and the picture it is drawn with.
struct StateCase
{
    // Also the test's name in the suite below, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::function<void(ParachuterProbe&)> enter;
    // The boxes are functions because they depend on where he is and on picture sizes, known only
    // once a probe exists.
    std::function<SDL_Rect(ParachuterProbe&)> man;
    std::function<SDL_Rect(ParachuterProbe&)> canopy;
    // A pointer to a member, since each test builds its own probe and the table cannot hold that
    // probe's surface.
    SDL_Surface* ParachuterProbe::*picture;  // null: nothing of him drawn
};

// One step from 20 to 22, well above the opening height of 100, so he is still closed.
void falling(ParachuterProbe& p)
{
    p.setParachuter(50, 20, 2, 1, 100);
    p.move();
}
// Starts at 120, already past 100, so the first step opens the parachute and brings him to 121.
void gliding(ParachuterProbe& p)
{
    p.setParachuter(50, 120, 2, 1, 100);
    p.move();
}
void landed(ParachuterProbe& p)
{
    p.setParachuter(50, 150, 2, 1, 100);
    for (int i = 0; i < 200 && !p.is_ground(); ++i)
        p.move();
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(p.is_ground());
}

SDL_Rect closed_box(ParachuterProbe& p)
{
    return make_rect(p.x, p.y, p.closed_image->w, p.closed_image->h);
}
// The top 10 rows are left to canopy_box(); the two boxes share the open picture without
// overlapping.
SDL_Rect open_box(ParachuterProbe& p)
{
    return make_rect(p.x, p.y + 10, p.open_image->w, p.open_image->h - 10);
}
// No width or height, but still at his position, which is not the same as having no box: it can be
// hit, as a later test shows.
SDL_Rect corner(ParachuterProbe& p)
{
    return make_rect(p.x, p.y, 0, 0);
}
SDL_Rect canopy_box(ParachuterProbe& p)
{
    return make_rect(p.x, p.y, p.open_image->w, 10);
}
SDL_Rect empty(ParachuterProbe&)
{
    return EMPTY;
}

const StateCase STATES[] = {
    {"Waiting", [](ParachuterProbe&) {}, empty, empty, nullptr},
    {"Falling", falling, closed_box, corner, &ParachuterProbe::closed_image},
    {"Gliding", gliding, open_box, canopy_box, &ParachuterProbe::open_image},
    {"Landed", landed, closed_box, corner, &ParachuterProbe::ground_image},
    {"CanopyShotGliding",
     [](ParachuterProbe& p) {
         gliding(p);
         p.parac_hit();
         // A step after the hit, from 121 to 123, shows that the state lasts. He keeps the open
         // picture's box though he is drawn closed.
         p.move();
     },
     open_box, empty, &ParachuterProbe::closed_image},
    {"CanopyShotFalling",
     [](ParachuterProbe& p) {
         falling(p);
         p.parac_hit();
         p.move();
     },
     closed_box, empty, &ParachuterProbe::closed_image},
    {"CanopyShotLanded",
     [](ParachuterProbe& p) {
         landed(p);
         p.parac_hit();
     },
     closed_box, empty, &ParachuterProbe::closed_image},
    {"ShotGliding",
     [](ParachuterProbe& p) {
         gliding(p);
         p.man_hit();
     },
     empty, empty, nullptr},
    {"ShotLanded",
     [](ParachuterProbe& p) {
         landed(p);
         p.man_hit();
     },
     empty, empty, nullptr},
    {"Killed",
     [](ParachuterProbe& p) {
         gliding(p);
         p.kill();
     },
     empty, empty, nullptr},
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParachuterState : public SdlTest, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(ParachuterState, BoxesAndPictureFitTheState)
{
    ParachuterProbe p;
    // Must come before the expected boxes are asked for, as they are worked out from his present
    // position.
    GetParam().enter(p);

    EXPECT_EQ(p.get_man_rect(), GetParam().man(p));
    EXPECT_EQ(p.get_parachute_rect(), GetParam().canopy(p));

    // Rows without a picture check the boxes only; a shot man's blood has its own test.
    if (GetParam().picture)
    {
        clear(screen);
        p.draw(screen);
        SDL_Surface* pic = p.*(GetParam().picture);
        EXPECT_EQ(mismatches(screen, pic, p.x, p.y, black(screen)), 0);
        // A picture all in its key colour would match a black screen too, so something must really
        // be painted.
        EXPECT_GT(painted(screen, black(screen)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(States, ParachuterState, ::testing::ValuesIn(STATES),
                         [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(ParachuterTest, AWaitingManDrawsNothingAndIsNotLanded)
{
    ParachuterProbe p;
    for (int i = 0; i < 10; ++i)
        p.move();
    clear(screen);
    p.draw(screen);
    EXPECT_EQ(painted(screen, black(screen)), 0);
    EXPECT_FALSE(p.is_set());
    EXPECT_FALSE(p.is_ground());
    EXPECT_FALSE(p.is_open());
}

TEST_F(ParachuterTest, AShotManCriesOneOfTwoDeathsAtEvenOdds)
{
    hold_audio();
    ParachuterProbe p;
    // One man is shot 40 times over: each call to man_hit() has to start exactly one sound, even
    // when he is dead already.
    gliding(p);
    int ones = 0, threes = 0;
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        Velmor::seed_random(seed);
        // An even number picks death1, an odd one death3; seeding again lets man_hit() draw the
        // same number.
        Mix_Chunk* expected = (Velmor::random_number() % 2 == 0) ? p.death1 : p.death3;
        Velmor::seed_random(seed);
        const size_t before = sounds_started().size();
        p.man_hit();
        std::vector<Mix_Chunk*> got = sounds_started();
        ASSERT_EQ(got.size(), before + 1);
        EXPECT_EQ(got.back(), expected);
        ones += got.back() == p.death1;
        threes += got.back() == p.death3;
    }
    // Without this, seeds that all gave the same cry would pass.
    EXPECT_GT(ones, 0);
    EXPECT_GT(threes, 0);
    EXPECT_TRUE(p.dead);
}

TEST_F(ParachuterTest, AShotManBleedsWhereHeWasAndIsGone)
{
    ParachuterProbe p;
    gliding(p);
    p.man_hit();
    // He stops where he was hit: the blood stays 4 pixels below this top edge for all seven
    // frames.
    const int x = p.x, y = p.y;

    wait_animation_step();
    for (int k = 0; k < 7; ++k)
    {
        p.move();
        EXPECT_EQ(p.y, y);
        clear(screen);
        p.draw(screen);
        EXPECT_EQ(mismatches(screen, p.blood_image, blood_window(k), x, y + 4, black(screen)), 0) << "frame " << k;
        // Nothing but the blood is drawn.
        EXPECT_EQ(painted(screen, make_rect(x, y + 4, 23, 24), black(screen)), painted(screen, black(screen)));
        // He counts as set through the first six frames; drawing the seventh ends him.
        EXPECT_EQ(p.is_set(), k < 6);
        wait_animation_step();
    }
    clear(screen);
    p.move();
    p.draw(screen);
    EXPECT_EQ(painted(screen, black(screen)), 0);
    EXPECT_EQ(p.get_man_rect(), EMPTY);
    EXPECT_EQ(p.get_parachute_rect(), EMPTY);
}

TEST_F(ParachuterTest, TheBloodStripStepsNoFasterThanItsFrameTime)
{
    ParachuterProbe p;
    landed(p);
    p.man_hit();
    wait_animation_step();
    p.draw(screen);  // the first frame shows for a single draw
    EXPECT_EQ(p.blood_frame.x, 23);
    // Sets the last frame change to this moment, so no frame time has passed and the next draw
    // must stay on the window at 23.
    p.frame_time = Velmor::ticks();
    p.draw(screen);
    EXPECT_EQ(p.blood_frame.x, 23);
    wait_animation_step();
    p.draw(screen);
    EXPECT_EQ(p.blood_frame.x, 46);
}

TEST_F(ParachuterTest, AManWhoseCanopyIsShotFallsToHisDeathAtTheBottom)
{
    hold_audio();
    ParachuterProbe p;
    gliding(p);
    // Kept from before the hit: his box stays this size all the way down, though he is drawn with
    // the smaller job of the closed picture.
    const SDL_Rect open_shape = p.get_man_rect();
    p.parac_hit();
    ASSERT_EQ(sounds_started().size(), 1u);
    EXPECT_EQ(sounds_started()[0], p.death2);
    EXPECT_TRUE(p.is_open());

    const int ch = p.closed_image->h;
    int y = p.y;
    // Runs while the next step of 2 still leaves his feet above row 240; the step after the loop
    // is the one that starts the blood.
    while (y + 2 + ch < 240)
    {
        p.move();
        y += 2;
        ASSERT_EQ(p.y, y);
        clear(screen);
        p.draw(screen);
        ASSERT_EQ(mismatches(screen, p.closed_image, p.x, y, black(screen)), 0) << "y " << y;
        SDL_Rect man = p.get_man_rect();
        ASSERT_EQ(man.w, open_shape.w);
        ASSERT_EQ(man.h, open_shape.h);
    }

    // At the bottom the blood plays while he goes on sinking.
    wait_animation_step();
    // Unlike a man shot directly, he goes on moving 2 pixels a step, and the blood is drawn 4
    // pixels above his top edge, not below it.
    for (int k = 0; k < 7; ++k)
    {
        p.move();
        y += 2;
        EXPECT_EQ(p.y, y);
        EXPECT_TRUE(p.is_open());
        clear(screen);
        p.draw(screen);
        EXPECT_EQ(mismatches(screen, p.blood_image, blood_window(k), p.x, y - 4, black(screen)), 0) << "frame " << k;
        wait_animation_step();
    }
    EXPECT_FALSE(p.is_set());
    EXPECT_EQ(p.get_man_rect(), EMPTY);
    // He reached the bottom but never landed, so he must not count among the landed men.
    EXPECT_FALSE(p.is_ground());
}

TEST_F(ParachuterTest, LandedMenCountForGood)
{
    ParachuterProbe shot, removed;
    landed(shot);
    landed(removed);
    ASSERT_TRUE(shot.is_ground());

    shot.man_hit();
    // Each pass waits out the frame time and then draws, since drawing is what moves the blood on.
    // Seven frames are enough; the eighth pass is slack.
    for (int k = 0; k < 8 && shot.is_set(); ++k)
    {
        wait_animation_step();
        shot.move();
        shot.draw(screen);
    }
    EXPECT_FALSE(shot.is_set());
    EXPECT_TRUE(shot.is_ground());

    // kill() takes him away at once, with no blood to wait for, and he still counts as landed.
    removed.kill();
    EXPECT_FALSE(removed.is_set());
    EXPECT_TRUE(removed.is_ground());
}

TEST_F(ParachuterTest, AFallingMansCanopyBoxIsHisCornerPoint)
{
    ParachuterProbe p;
    falling(p);
    SDL_Rect canopy = p.get_parachute_rect();
    // This box reaches one pixel past the corner on every side, so the point lies inside it. The
    // next one starts at the corner and only touches it, which must not count as a hit.
    SDL_Rect across = make_rect(p.x - 1, p.y - 1, 2, 2);
    SDL_Rect on_edge = make_rect(p.x, p.y, 2, 2);
    EXPECT_TRUE(Velmor::check_collision(across, canopy));
    EXPECT_FALSE(Velmor::check_collision(on_edge, canopy));

    // Losing the parachute he never opened, he drops to the bottom.
    p.parac_hit();
    const int y = p.y;
    for (int i = 0; i < 10; ++i)
        p.move();
    // Ten steps at the closed speed of 2: from 22 to 42.
    EXPECT_EQ(p.y, y + 20);
    EXPECT_FALSE(p.is_open());
}

TEST_F(ParachuterTest, PicturesAreKeyedMagentaAndTheBloodCyan)
{
    ParachuterProbe p;
    SDL_Surface* magenta[] = {p.open_image, p.closed_image, p.ground_image};
    for (SDL_Surface* s : magenta)
    {
        EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
        // The key is stored in the surface's own pixel format, so the colour is mapped through
        // that format before comparing.
        EXPECT_EQ(s->format->colorkey, SDL_MapRGB(s->format, 255, 0, 255));
    }
    EXPECT_TRUE(p.blood_image->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(p.blood_image->format->colorkey, SDL_MapRGB(p.blood_image->format, 0, 255, 255));
    // Seven windows of 23 by 24, the layout blood_window() cuts from.
    EXPECT_EQ(p.blood_image->w, 7 * 23);
    EXPECT_EQ(p.blood_image->h, 24);
}
