// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef VELMOR_H
#define VELMOR_H

#include <ctime>
#include <string>

#include "SDL.h"
#include "SDL_mixer.h"
#include "SDL_ttf.h"

#include "console_buttons.h"
#include "kept_record.h"

class ButtonReader;
class DesktopWindow;
class KeptSettings;
class RandomStream;
class ResLoader;

// The framework over SDL: screen, audio and font start-up and shut-down,
// loaders (ResLoader), blitting, pixel access, drawing, mirroring and
// rotation (Brush), the time and random numbers. Static members only; never
// instantiated. The console's button numbers are its own (Velmor::BUTTON_B).
class Velmor : public ConsoleButtons
{
public:
    static bool init(std::string caption, int width, int height, int bpp, int fps, Uint32 flags);
    static void velmor_quit();
    static void velmor_quit_gp2x();

    static void error_message_handler(std::string message);
    static void message_handler(std::string message);

    static SDL_Joystick* open_joystick();

    // The surface the game draws on. On a desktop it is the game's own,
    // shown enlarged in the window by flip_screen; on the console it is the
    // display's.
    static SDL_Surface* getScreen();
    static int getFPSConstant();
    static int getScreen_BPP();
    static int getScreen_WIDTH();
    static int getScreen_HEIGHT();

    // Time and chance: the game reads the time and draws its random numbers
    // here and nowhere else. They are SDL's millisecond ticks, the wall
    // clock in seconds and the C library's rand and srand, unless a run
    // that must repeat has turned to a clock of its own and a seeded stream.
    static Uint32 ticks();
    static time_t wall_time();
    // base + a draw mod count: base .. base + count - 1.
    static int random_generator(int base, int count);
    // One draw, 0 .. RAND_MAX.
    static int random_number();
    static void seed_random(unsigned seed);
    // For tests and tools, never the game. From set_clock on the clock
    // reads `ms` and moves only by turn_clock (the wall clock stands at a
    // fixed day, moving on with it), and the frame loop never rests: there
    // is nothing to wait for. turn_clock on SDL's ticks takes the clock by
    // hand from its reading then. From use_random_stream on the numbers come
    // from a stream of the game's own, seeded with `seed`, which no other
    // thread's draws move (the same numbers as the C library's for the
    // same seed).
    static void set_clock(Uint32 ms);
    static void turn_clock(Uint32 ms);
    static void use_random_stream(unsigned seed);
    static bool check_collision(SDL_Rect& a, SDL_Rect& b);

    static void draw_surface(int x, int y, SDL_Surface* source, SDL_Surface* destination, SDL_Rect* clip);
    static void draw_surface(int x, int y, SDL_Surface* source, SDL_Surface* destination);
    static void draw_surface_once(int x, int y, SDL_Surface* source, SDL_Surface* destination, SDL_Rect* clip);
    static void draw_surface_once(int x, int y, SDL_Surface* source, SDL_Surface* destination);

    static SDL_Surface* load_image(std::string path);
    static SDL_Surface* load_image(std::string path, int r, int g, int b);
    static TTF_Font* load_font(std::string path, int size);
    static Mix_Chunk* load_soundfx(std::string path);
    static Mix_Music* load_music(std::string path);
    // Pictures and sounds are decoded once per file and kept until SDL shuts
    // down; each loader call hands out a copy. Preloading decodes a file
    // ahead of its first use, so that no frame waits for it.
    static void preload_image(std::string path);
    static void preload_soundfx(std::string path);
    // A share of a preload: up to `rows` more rows of a picture (decoded in
    // bands; the file read in a share of its own). True once the picture is
    // kept; a load of it before then finishes it at once.
    static bool preload_image_part(std::string path, int rows);
    // Makes the blits of `picture` onto the screen ready now (mapped to the
    // screen's format, its runs encoded if it is keyed so), not on its first
    // blit.
    static void prepare_blits(SDL_Surface* picture);
    // Renders the glyphs of `text` into the font's own store, so that texts
    // made of them later render without drawing a glyph afresh.
    static void warm_glyphs(TTF_Font* font, const std::string& text);
    // Makes one more keyed copy of the picture ahead of need, while fewer
    // than `count` wait: mapped for blits onto the screen (and run-length
    // encoded), so that the frame that takes it neither copies nor encodes.
    static void stock_image(std::string path, int r, int g, int b, int count);
    static void forget_loaded();
    // Plays `music` now: a tune still fading out is cut rather than waited for.
    static void play_music_at_once(Mix_Music* music, int loops);

    // Pixels: raw values in the surface's own format; 0 / nothing outside it.
    static Uint32 getpixel(SDL_Surface* surface, int x, int y);
    static void putpixel(SDL_Surface* surface, int x, int y, Uint32 pixel);
    static void lock_surface(SDL_Surface* surface);
    static void unlock_surface(SDL_Surface* surface);
    static void set_alpha(SDL_Surface* surface, int alpha);
    // The colour key of a keyed surface, as its pixels hold it.
    static Uint32 colour_key(SDL_Surface* surface);
    // Alphas with the same step blit `source` onto `destination` with the
    // same pixels.
    static int blend_step(SDL_Surface* source, SDL_Surface* destination, int alpha);
    static void draw_line(SDL_Surface* surface, int x1, int y1, int x2, int y2, Uint32 colour);
    static void draw_circle(SDL_Surface* surface, int cx, int cy, int radius, Uint32 colour);
    static void fill_circle(SDL_Surface* surface, int x, int y, int size, Uint32 colour);

    // Mirroring in place, and rotation about a pivot (cx, cy) of the source,
    // drawn onto the destination with the source's corner at (x, y).
    static void x_simetri(SDL_Surface* surface);
    static void rotate(int x, int y, int cx, int cy, int angle, SDL_Surface* source, SDL_Surface* destination, Uint32 colour_key);
    static void rotate(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination, Uint32 colour_key);
    static void rotate(int x, int y, int cx, int cy, int angle, SDL_Surface* source, SDL_Surface* destination);
    static void rotate(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination);

    // Animation strips: frames side by side, shown through a window whose x
    // moves by `step` once more than `interval` ms have passed since the last
    // step. True when the window reaches `end`: the strip has played out.
    static bool step_strip(SDL_Rect& window, Uint32& last_step, Uint32 interval, int step, int end);

    // The console's buttons. On the console they are joystick 0's buttons;
    // on a desktop held keys stand in for them (arrows, Space or Left Ctrl,
    // Enter, Escape). pump_buttons drains SDL's event queue once per pass;
    // a key pressed and released within one pass counts as held for it.
    static void pump_buttons();
    static bool button_held(SDL_Joystick* joystick, int button);
    static bool close_requested();
    // Whether START on the menu may end the program (never in a browser).
    static bool can_quit();
    // The window lost the keyboard's focus in this pass (keys held then
    // count as let go).
    static bool focus_lost();
    // A key other than the one that stands in for START went down in this
    // pass (a desktop's keyboard; the pads' buttons are asked by number).
    static bool other_key_pressed();
    // The player's keys and buttons in this platform's own words
    // (PlatformWords).
    static const char* keys_line();
    static const char* quit_again_line();
    // M on a desktop: music and effects off and on at once, kept with the
    // window's settings.
    static void toggle_mute();
    static bool muted();

    // Plays a sound on the channel kept for the player's own sound: it is
    // always heard, cutting whatever that channel still played.
    static void play_own_sound(Mix_Chunk* sound);

    // Records kept between runs (KeptRecord): read with distrust, written
    // whole or not at all.
    static KeptRecord::Found load_kept(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                                       KeptNumber* numbers, int count);
    static bool save_kept(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                          const KeptNumber* numbers, int count);
    // Keeps `offered` only when the rival finds it better than the record
    // as the file holds it now (KeptRecord::offer).
    static KeptRecord::Outcome offer_kept(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                                          const KeptNumber* offered, KeptNumber* kept, int count,
                                          const KeptRival& rival);

    // Puts the drawn screen on the display.
    static void flip_screen();
    // Which screen the frame being drawn shows, the menu or the game, told
    // to what lies around the game (a web page, where a tap on the picture
    // is SELECT only on the menu).
    static void menu_shown(bool menu);
    // For a pass of the frame loop that draws nothing, `ms` before the next
    // frame is due: on a desktop a sleep until then gives the processor
    // back; the console waits busily, its sleeps being far coarser than a
    // frame.
    static void yield_processor(int ms);

    // The pad and the pointer. open_pad is open_joystick's quiet twin: a pad
    // that is missing or cannot be opened gives null (its buttons then read
    // as let go) and the game goes on. update_pad reads the open pads' state
    // once a pass; close_pad takes null too. hide_cursor hides the mouse
    // pointer over the window.
    static SDL_Joystick* open_pad();
    static void update_pad();
    static void close_pad(SDL_Joystick* pad);
    static void hide_cursor();

private:
    Velmor();

    static bool MUTED;
    static KeptSettings SETTINGS;
    static void keep_settings();
    static DesktopWindow WINDOW;
    static ButtonReader BUTTONS;
    // Null while the numbers are the C library's.
    static RandomStream* RANDOM;
    static ResLoader LOADER;

    static SDL_Surface* SCREEN;
    static int FRAMES_PER_SECOND;
    static int SCREEN_BPP;
    static int SCREEN_HEIGHT;
    static int SCREEN_WIDTH;
};

#endif
