// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "velmor.h"

#include <cstdlib>
#include <unistd.h>

#include "audio_device.h"
#include "brush.h"
#include "button_reader.h"
#include "desktop_window.h"
#include "frame_rest.h"
#include "kept_settings.h"
#include "game_clock.h"
#include "pixels.h"
#include "program_end.h"
#include "platform_words.h"
#include "random_stream.h"
#include "report.h"
#include "res_cache.h"
#include "res_loader.h"
#include "sdl_details.h"
#include "shown_screen.h"
#include "stdout_hush.h"
#include "text_fallback.h"

// Keeps the program's one screen, window, settings, button state and loader in static members, and
// hands most calls straight to the helper that does the work. init fills these statics and brings
// SDL, the window, the audio and the fonts up in that order; shut_down closes them again. Picture
// loading and blit preparation pass SCREEN along, so they belong after a successful init. During
// play, pump_buttons runs once a pass ahead of the questions about keys, and flip_screen ends a
// drawn frame. Clock and random numbers go through switchable sources, so a run can be made to
// repeat.
SDL_Surface* Velmor::SCREEN = NULL;
int Velmor::FRAMES_PER_SECOND = 0;
int Velmor::SCREEN_BPP = 0;
int Velmor::SCREEN_HEIGHT = 0;
int Velmor::SCREEN_WIDTH = 0;
bool Velmor::MUTED = false;
// The objects among these statics are constructed before main, and so before SDL_Init: their
// constructors cannot count on SDL being up. Loading and opening wait for init.
KeptSettings Velmor::SETTINGS;
DesktopWindow Velmor::WINDOW;
ButtonReader Velmor::BUTTONS;
RandomStream* Velmor::RANDOM = NULL;
ResLoader Velmor::LOADER;

namespace
{
const char* const NO_DISPLAY = "No usable display: Skarvo needs a graphical session (DISPLAY), "
                               "or a video driver named in SDL_VIDEODRIVER";

// Start-up's one line on its failure: the reason, or where there is none
// to give, the plain word.
void init_failed(const std::string& why)
{
    Velmor::error_message_handler(why.empty() ? "Error in initialize" : why);
}

// Both ways of quitting come through here. TTF_Quit and SDL_Quit stand last because what is closed
// and forgotten above them was made with those libraries.
void shut_down(DesktopWindow& window)
{
#ifdef SKARVO_CONSOLE
    (void)window;
    SDL_FreeSurface(Velmor::getScreen());
#else
    window.close();
#endif
    Mix_CloseAudio();
    // After the audio: no channel plays a kept sound any more.
    Velmor::forget_loaded();
    TTF_Quit();
    SDL_Quit();
}
}

// Stops at the first step that fails, reports it and returns false; true means that screen, audio
// and fonts are all ready. The sizes and the frame rate are stored before anything can fail, so
// the getters answer with them either way.
bool Velmor::init(std::string caption, int width, int height, int bpp, int fps, Uint32 flags)
{
    FRAMES_PER_SECOND = fps;
    SCREEN_WIDTH = width;
    SCREEN_HEIGHT = height;
    SCREEN_BPP = bpp;

    // Each failure below is told in one line, its reason.
    if (TextFallback::nothing_named())
    {
        init_failed(NO_DISPLAY);
        return false;
    }
    {
        // A driver SDL chooses by itself may be a text driver, whose probe
        // writes to the terminal: nothing reaches it until it is refused.
        const StdoutHush hush(TextFallback::no_driver_named());
        // Sound comes up on its own (AudioDevice): on SDL 1.2 over SDL 2 a
        // missing sound driver would fail the whole start-up.
        if (SDL_Init(SDL_INIT_EVERYTHING & ~SDL_INIT_AUDIO) == -1)
        {
            // getenv gives null for an unset variable, and a std::string must not be made from
            // null. The text is therefore built from `driver` only in the branch where a driver is
            // named.
            const char* driver = getenv("SDL_VIDEODRIVER");
            init_failed(TextFallback::no_driver_named()
                            ? std::string(SDL_GetError())
                            : "The video driver named in SDL_VIDEODRIVER (" + std::string(driver) +
                                  ") cannot be used: " + SDL_GetError());
            return false;
        }
        if (TextFallback::refused())
        {
            init_failed(NO_DISPLAY);
            return false;
        }
    }
    // SDL tells the display's size and depth only before the first video
    // mode is set.
    const SDL_VideoInfo* desktop = SDL_GetVideoInfo();
    // Serves only the message for a screen that could not be opened; 0 stands for a depth SDL did
    // not tell.
    const int desktopDepth = desktop != NULL && desktop->vfmt != NULL ? desktop->vfmt->BitsPerPixel : 0;
#ifdef SKARVO_CONSOLE
    SCREEN = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, flags);
#else
    // The window as the player left it.
    SETTINGS.load();
    MUTED = SETTINGS.muted();
    // The kept factor and full-screen choice go in before open, which creates the window. A
    // desktop size of 0 passed to open means that SDL did not tell it.
    WINDOW.prefer(SETTINGS.factor(), SETTINGS.fullscreen());
    SCREEN = WINDOW.open(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, flags, desktop != NULL ? desktop->current_w : 0,
                         desktop != NULL ? desktop->current_h : 0);
#endif
    if (SCREEN == NULL)
    {
        // (SDL 1.2 over SDL 2 knows no format for a display of 8 bits.)
        char depth[64];
        // The longest int takes 11 characters and the words 13, so 64 bytes always suffice. A
        // depth of 8 gives "This display (8 bits a pixel) cannot be used", followed by SDL's
        // reason.
        snprintf(depth, sizeof depth, "%d bits a pixel", desktopDepth);
        init_failed(std::string("This display (") + (desktopDepth > 0 ? depth : "of a pixel format SDL does not know") +
                    ") cannot be used: " + SDL_GetError());
        return false;
    }
    if (!AudioDevice::open(22050, AUDIO_S16SYS, 2, 1024))
    {
        init_failed(SDL_GetError());
        return false;
    }
    // Has to wait for the open device, although the desktop read MUTED from the settings before
    // opening the window. On the console init leaves MUTED as it was.
    AudioDevice::set_muted(MUTED);
    if (TTF_Init() == -1)
    {
        init_failed(SDL_GetError());
        return false;
    }
    SDL_WM_SetCaption(caption.c_str(), NULL);
    return true;
}

void Velmor::velmor_quit()
{
    shut_down(WINDOW);
}

void Velmor::velmor_quit_gp2x()
{
    // Everything is shut down first because a successful exec replaces the process at once: no
    // destructor or exit handler of this program runs after it.
    shut_down(WINDOW);
    if (chdir("/usr/gp2x") != 0)
    {
        // Nothing to do: the exec below fails too and we return.
    }
    // Returns only on failure. The caller then carries on with SDL already shut down, so nothing
    // may be drawn or played any more.
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(NULL));
}

void Velmor::error_message_handler(std::string message)
{
    Report::error(message);
}

void Velmor::message_handler(std::string message)
{
    Report::note(message);
}

SDL_Joystick* Velmor::open_joystick()
{
    if (SDL_NumJoysticks() < 1)
        return NULL;
    SDL_Joystick* joystick = SDL_JoystickOpen(0);
    if (joystick == NULL)
    {
        // A joystick that is present but will not open ends the program here, while having none
        // merely gives null. Callers must therefore expect null but need not handle a failed open.
        error_message_handler("Couldn't open joystick");
        exit(1);
    }
    return joystick;
}

SDL_Surface* Velmor::getScreen() { return SCREEN; }
int Velmor::getFPSConstant() { return FRAMES_PER_SECOND; }
int Velmor::getScreen_BPP() { return SCREEN_BPP; }
int Velmor::getScreen_WIDTH() { return SCREEN_WIDTH; }
int Velmor::getScreen_HEIGHT() { return SCREEN_HEIGHT; }

Uint32 Velmor::ticks()
{
    return GameClock::ticks();
}

time_t Velmor::wall_time()
{
    return GameClock::wall_time();
}

int Velmor::random_generator(int base, int count)
{
    // A count below 1 has no values to choose from; give the base rather
    // than divide by zero.
    if (count < 1)
        return base;
    // The draw is never negative, so the remainder lies in 0 .. count - 1. With base 5, count 3
    // and a draw of 10 the result is 5 + 1 = 6.
    return base + random_number() % count;
}

int Velmor::random_number()
{
    return RANDOM != NULL ? RANDOM->next() : rand();
}

void Velmor::seed_random(unsigned seed)
{
    // Seeds whichever source is in use and never switches between them; only use_random_stream
    // does that.
    if (RANDOM != NULL)
        RANDOM->seed(seed);
    else
        srand(seed);
}

void Velmor::set_clock(Uint32 ms)
{
    GameClock::set_by_hand(ms);
}

void Velmor::turn_clock(Uint32 ms)
{
    GameClock::turn(ms);
}

void Velmor::use_random_stream(unsigned seed)
{
    // The stream is made once and then reseeded, so a second call restarts the numbers without a
    // new object. Nothing here sets RANDOM back to null: once chosen, the stream stays in use for
    // the rest of the run.
    if (RANDOM == NULL)
        RANDOM = new RandomStream(seed);
    else
        RANDOM->seed(seed);
}

bool Velmor::check_collision(SDL_Rect& a, SDL_Rect& b)
{
    // The sums are ints, so an edge beyond the 16-bit range of SDL_Rect's x and y does not wrap.
    // Right and bottom edges are exclusive.
    const int top_a = a.y, bottom_a = a.y + a.h, left_a = a.x, right_a = a.x + a.w;
    const int top_b = b.y, bottom_b = b.y + b.h, left_b = b.x, right_b = b.x + b.w;
    if (bottom_a <= top_b)
        return false;
    if (top_a >= bottom_b)
        return false;
    // Rectangles that merely touch do not collide: with a at x 0 and width 10, b at x 10 gives 10
    // <= 10 and false, while b at x 9 overlaps by one pixel.
    if (right_a <= left_b)
        return false;
    if (left_a >= right_b)
        return false;
    return true;
}

void Velmor::draw_surface(int x, int y, SDL_Surface* source, SDL_Surface* destination, SDL_Rect* clip)
{
    // A local rectangle, because SDL writes the clipped result back into it. The blit reads only x
    // and y from it and ignores w and h. Positions must fit into 16 bits, and a null `clip` takes
    // the whole source.
    SDL_Rect offset;
    offset.x = static_cast<Sint16>(x);
    offset.y = static_cast<Sint16>(y);
    offset.w = 0;
    offset.h = 0;
    SDL_UpperBlit(source, clip, destination, &offset);
}

void Velmor::draw_surface(int x, int y, SDL_Surface* source, SDL_Surface* destination)
{
    draw_surface(x, y, source, destination, NULL);
}

void Velmor::draw_surface_once(int x, int y, SDL_Surface* source, SDL_Surface* destination, SDL_Rect* clip)
{
    draw_surface(x, y, source, destination, clip);
    // Takes over the source: the caller must not use or free it afterwards. This suits surfaces
    // made for a single blit, such as a freshly rendered text.
    SDL_FreeSurface(source);
}

void Velmor::draw_surface_once(int x, int y, SDL_Surface* source, SDL_Surface* destination)
{
    draw_surface_once(x, y, source, destination, NULL);
}

void Velmor::forget_loaded()
{
    LOADER.forget();
}

SDL_Surface* Velmor::load_image(std::string path)
{
    return LOADER.picture(path, SCREEN);
}

void Velmor::stock_image(std::string path, int r, int g, int b, int count)
{
    LOADER.stock(path, r, g, b, count, SCREEN, SCREEN_WIDTH);
}

SDL_Surface* Velmor::load_image(std::string path, int r, int g, int b)
{
    return LOADER.keyed_picture(path, r, g, b, SCREEN, SCREEN_WIDTH);
}

void Velmor::preload_image(std::string path)
{
    LOADER.preload_picture(path, SCREEN);
}

bool Velmor::preload_image_part(std::string path, int rows)
{
    return LOADER.preload_part(path, rows, SCREEN);
}

void Velmor::prepare_blits(SDL_Surface* picture)
{
    ResCache::prepare_blits(picture, SCREEN);
}

void Velmor::warm_glyphs(TTF_Font* font, const std::string& text)
{
#ifdef __EMSCRIPTEN__
    // The browser draws texts itself and keeps no glyphs for them.
    (void)font;
    (void)text;
    return;
#endif
    if (font == NULL)
        return;
    SDL_Color white;
    white.r = 255;
    white.g = 255;
    white.b = 255;
    white.unused = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Going through Uint8 keeps bytes above 127 positive: byte 0xE9 becomes 233, where a
        // signed char widened directly would give 65513.
        const Uint16 ch = static_cast<Uint8>(text[i]);
        // Skips a character already met earlier in the text. In "hello" the second l, at index 3,
        // is found at index 2 and passed over.
        if (text.find(text[i]) < i)
            continue;
        // The surface is thrown away at once; what matters is the glyph that SDL_ttf now holds in
        // the font's cache. The cache stores shapes without colour, so white serves for solid text
        // of any colour.
        SDL_Surface* glyph = TTF_RenderGlyph_Solid(font, ch, white);
        if (glyph != NULL)
            SDL_FreeSurface(glyph);
    }
}

void Velmor::preload_soundfx(std::string path)
{
    LOADER.preload_sound(path);
}

TTF_Font* Velmor::load_font(std::string path, int size)
{
    // Fonts are opened through the class and not through LOADER, the object that keeps pictures
    // and sounds.
    return ResLoader::font(path, size);
}

Mix_Chunk* Velmor::load_soundfx(std::string path)
{
    return LOADER.sound(path);
}

Mix_Music* Velmor::load_music(std::string path)
{
    return ResLoader::music(path);
}

void Velmor::play_music_at_once(Mix_Music* music, int loops)
{
    // The mixer holds Mix_PlayMusic, and the whole frame with it, until a
    // fade-out ends; halting first starts the new tune on this frame.
    if (Mix_FadingMusic() == MIX_FADING_OUT)
        Mix_HaltMusic();
    // A tune playing without a fade needs no halt of its own, since Mix_PlayMusic replaces it
    // directly. A `loops` of -1 repeats the tune without end.
    Mix_PlayMusic(music, loops);
}

Uint32 Velmor::getpixel(SDL_Surface* surface, int x, int y)
{
    return Pixels::get(surface, x, y);
}

void Velmor::putpixel(SDL_Surface* surface, int x, int y, Uint32 pixel)
{
    Pixels::put(surface, x, y, pixel);
}

void Velmor::lock_surface(SDL_Surface* surface)
{
    Pixels::lock(surface);
}

void Velmor::unlock_surface(SDL_Surface* surface)
{
    Pixels::unlock(surface);
}

void Velmor::set_alpha(SDL_Surface* surface, int alpha)
{
    // Only the low 8 bits of alpha survive, so the caller keeps it within 0 .. 255: 256 would
    // become 0, fully transparent. SDL_RLEACCEL allows SDL to encode the surface when it is
    // blitted, and an encoded surface must be locked before its pixels are touched.
    SDL_SetAlpha(surface, SDL_SRCALPHA | SDL_RLEACCEL, static_cast<Uint8>(alpha));
}

int Velmor::blend_step(SDL_Surface* source, SDL_Surface* destination, int alpha)
{
    return Brush::blend_step(source, destination, alpha);
}

void Velmor::draw_line(SDL_Surface* surface, int x1, int y1, int x2, int y2, Uint32 colour)
{
    Brush::line(surface, x1, y1, x2, y2, colour);
}

void Velmor::draw_circle(SDL_Surface* surface, int cx, int cy, int radius, Uint32 colour)
{
    Brush::circle(surface, cx, cy, radius, colour);
}

void Velmor::fill_circle(SDL_Surface* surface, int x, int y, int size, Uint32 colour)
{
    Brush::disc(surface, x, y, size, colour);
}

void Velmor::x_simetri(SDL_Surface* surface)
{
    Brush::mirror(surface);
}

void Velmor::rotate(int x, int y, int cx, int cy, int angle, SDL_Surface* source, SDL_Surface* destination, Uint32 colour_key)
{
    // The type of the angle picks the overload: an int passes through Brush::degrees first, a
    // float goes on unchanged. A double matches neither better than the other and does not
    // compile.
    Brush::rotate(x, y, cx, cy, Brush::degrees(angle), source, destination, true, colour_key);
}

void Velmor::rotate(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination, Uint32 colour_key)
{
    Brush::rotate(x, y, cx, cy, angle, source, destination, true, colour_key);
}

void Velmor::rotate(int x, int y, int cx, int cy, int angle, SDL_Surface* source, SDL_Surface* destination)
{
    Brush::rotate(x, y, cx, cy, Brush::degrees(angle), source, destination, false, 0);
}

void Velmor::rotate(int x, int y, int cx, int cy, float angle, SDL_Surface* source, SDL_Surface* destination)
{
    Brush::rotate(x, y, cx, cy, angle, source, destination, false, 0);
}

Uint32 Velmor::colour_key(SDL_Surface* surface)
{
    return SdlDetails::colour_key(surface);
}

bool Velmor::step_strip(SDL_Rect& window, Uint32& last_step, Uint32 interval, int step, int end)
{
    const Uint32 now = GameClock::ticks();
    // Unsigned subtraction stays right when the tick count wraps: from 4294967290 to 10 it gives
    // 16. With an interval of 50 a difference of 50 still waits and 51 steps.
    if (now - last_step <= interval)
        return false;
    // Counts from now and not from when the step was due, so a late pass moves one frame and never
    // several to catch up.
    last_step = now;
    window.x = static_cast<Sint16>(window.x + step);
    // True can come only from a pass that steps. With step 32 and end 128, a window starting at 0
    // reports it on the fourth step. The window is left at the end; rewinding it is up to the
    // caller.
    return window.x >= end;
}

void Velmor::pump_buttons()
{
    // Must come first: the mute and window questions below are about what this pump found.
    BUTTONS.pump(WINDOW);
    if (BUTTONS.mute_pressed())
        toggle_mute();
    if (BUTTONS.window_changed())
        keep_settings();
}

bool Velmor::button_held(SDL_Joystick* joystick, int button)
{
    return BUTTONS.held(joystick, button);
}

bool Velmor::close_requested()
{
    return BUTTONS.close_requested();
}

bool Velmor::can_quit()
{
    return ProgramEnd::possible();
}

bool Velmor::focus_lost()
{
    return BUTTONS.focus_lost();
}

bool Velmor::other_key_pressed()
{
    return BUTTONS.other_key_pressed();
}

const char* Velmor::keys_line()
{
    return PlatformWords::keys_line();
}

const char* Velmor::quit_again_line()
{
    return PlatformWords::quit_again_line();
}

void Velmor::toggle_mute()
{
    // Flipped before the two calls below, which both read the new value: one for the device, the
    // other for the settings.
    MUTED = !MUTED;
    AudioDevice::set_muted(MUTED);
    keep_settings();
}

bool Velmor::muted()
{
    return MUTED;
}

void Velmor::keep_settings()
{
#ifndef SKARVO_CONSOLE
    // All three values are handed over together, whichever of them changed. The console keeps
    // none, just as init loads none there.
    SETTINGS.keep(WINDOW.window_factor(), WINDOW.fullscreen(), MUTED);
#endif
}

void Velmor::play_own_sound(Mix_Chunk* sound)
{
    // The last argument counts repeats, so 0 plays the sound once. A null sound is passed over
    // silently.
    if (sound != NULL)
        Mix_PlayChannel(AudioDevice::OWN_CHANNEL, sound, 0);
}

KeptRecord::Found Velmor::load_kept(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                                    KeptNumber* numbers, int count)
{
    return KeptRecord::load(folder, file, kind, version, numbers, count);
}

KeptRecord::Outcome Velmor::offer_kept(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                                       const KeptNumber* offered, KeptNumber* kept, int count, const KeptRival& rival)
{
    return KeptRecord::offer(folder, file, kind, version, offered, kept, count, rival);
}

bool Velmor::save_kept(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                       const KeptNumber* numbers, int count)
{
    return KeptRecord::save(folder, file, kind, version, numbers, count);
}

void Velmor::flip_screen()
{
#ifdef SKARVO_CONSOLE
    SDL_Flip(SCREEN);
#else
    // SCREEN came from WINDOW.open, so the window needs no surface passed to it.
    WINDOW.show();
#endif
}

void Velmor::menu_shown(bool menu)
{
    ShownScreen::tell(menu);
}

void Velmor::yield_processor(int ms)
{
    // A clock turned by hand moves only when turned: nothing to wait for.
    if (!GameClock::by_hand())
        FrameRest::take(ms);
}

SDL_Joystick* Velmor::open_pad()
{
    if (SDL_NumJoysticks() < 1)
        return NULL;
    // SDL counts the opens of a device: a pad already opened by open_joystick gives the same
    // handle again, and each open needs its own close.
    return SDL_JoystickOpen(0);
}

void Velmor::update_pad()
{
    SDL_JoystickUpdate();
}

void Velmor::close_pad(SDL_Joystick* pad)
{
    if (pad != NULL)
        SDL_JoystickClose(pad);
}

void Velmor::hide_cursor()
{
    // 0 hides the pointer; the former state, which SDL returns, is not kept.
    SDL_ShowCursor(0);
}
