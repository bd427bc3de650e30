#include "engine.h"

#include "bomber.h"
#include "bulletBomber.h"
#include "bulletFlak.h"
#include "crossfade.h"
#include "helicopter.h"
#include "landed_count.h"
#include "parachuter.h"
#include "tally_board.h"

namespace
{

// Levels 1 and 2 send the same six helicopters.
struct HelicopterCue
{
    int frame;
    int x;
    int y;
    int speed;
    int parachuters;
};

const HelicopterCue HELICOPTER_SCRIPT[] = {
    { 530, 820, 5, -2, 5 },  { 545, -140, 60, 2, 3 },  { 955, -140, 5, 2, 4 },
    { 975, 820, 60, -3, 3 }, { 1255, -140, 5, 4, 6 }, { 1290, 820, 60, -2, 5 },
};
const int HELICOPTER_CUES = sizeof(HELICOPTER_SCRIPT) / sizeof(HELICOPTER_SCRIPT[0]);

const int BOSS_STAGE_FRAME = 1900;

// What the aircraft, their men and their bombs load when they come into
// play, decoded at start-up so that no game frame waits for a file.
const char* const PLAY_PICTURES[] = {
    "res/gfx/helicopter0.png", "res/gfx/helicopter1.png", "res/gfx/helicopter2.png", "res/gfx/explosion2.png",
    "res/gfx/bomber.png",      "res/gfx/bBullet.png",     "res/gfx/pOpen.png",       "res/gfx/pClose.png",
    "res/gfx/pGround.png",     "res/gfx/blood.png",
};
const char* const PLAY_SOUNDS[] = {
    "res/sfx/explode1.wav", "res/sfx/puvv.wav",   "res/sfx/helicopter.wav",
    "res/sfx/death1.wav",   "res/sfx/death2.wav", "res/sfx/death3.wav",
};

// Texts that never change; each is rendered once, when the engine starts.
const char* const START_MSG = "PRESS SELECT TO START GAME!";
const char* const SCROLL_STR =
    "SKARVO - THE LAST FLAK GUN ON THE HILL   -   CODE, PICTURES, SOUNDS AND TUNE: THE SKARVO TEAM   -   "
    "GREETINGS TO EVERY HANDHELD HACKER, TRACKER MUSICIAN AND PIXEL PUSHER OUT THERE   -   "
    "HOLD THE LINE, GUNNER: MIND THE HEAT GAUGE, SHOOT THE CANOPIES, NEVER LET THE BOMBERS THROUGH ...   -   "
    "GOOD LUCK :)";
const char* const WARNING_TEXT = " Be Careful ...   They are Coming ! ";
const char* const GAME_OVER_TEXT = " Game   Over ";

// The second background's fade: 0.4 more each boss frame, up to 255.
float faded_further(float alpha)
{
    alpha = alpha + 0.4f;
    return alpha > 255.0f ? 255.0f : alpha;
}

SDL_Surface* create_surface(int w, int h)
{
    return SDL_CreateRGBSurface(0, w, h, Velmor::getScreen_BPP(), 0, 0, 0, 0);
}

SDL_Color colour(Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Color c;
    c.r = r;
    c.g = g;
    c.b = b;
    c.unused = 0;
    return c;
}
}

const int Engine::GAME_OVER_FRAMES;
const int Engine::GAME_OVER_SKIP_FRAMES;

Engine::Engine(SDL_Surface* screen_)
    : tufek(), aimKeys(), tally(), bestGame(), landedCount(NULL), tallyBoard(NULL), selectHeld(false),
      crossfade(NULL), warningTextDrawn(false), gameOverTextDrawn(false), creditsText(NULL),
      promptText(NULL), warningText(NULL), gameOverText(NULL)
{
    const int W = Velmor::getScreen_WIDTH();
    const int H = Velmor::getScreen_HEIGHT();

    screen = screen_;
    viewRect.w = static_cast<Uint16>(W);
    viewRect.h = static_cast<Uint16>(H);
    viewRect.y = 0;
    quit = false;

    smallFont = Velmor::load_font("res/font/font1.ttf", 10);
    textFont = Velmor::load_font("res/font/font2.ttf", 20);
    bigFont = Velmor::load_font("res/font/font2.ttf", 30);

    wideBack01 = create_surface(3 * W, H);
    wideBack02 = create_surface(3 * W, H);

    textColor = colour(255, 255, 255);
    gameOverColor = colour(255, 0, 0);
    creditsText = TTF_RenderText_Solid(textFont, SCROLL_STR, textColor);
    promptText = TTF_RenderText_Solid(textFont, START_MSG, textColor);
    warningText = TTF_RenderText_Solid(textFont, WARNING_TEXT, textColor);
    gameOverText = TTF_RenderText_Solid(bigFont, GAME_OVER_TEXT, gameOverColor);

    back01 = Velmor::load_image("res/gfx/back01.jpg");
    menu = Velmor::load_image("res/gfx/menu.jpg");
    back02 = Velmor::load_image("res/gfx/back02.jpg");

    compose_wide_back(wideBack01, back01);
    compose_wide_back(wideBack02, back02);
    crossfade = new Crossfade(wideBack01, wideBack02);

    // Overlays for the warning and the game-over text: black and keyed on
    // black, so only the text drawn on them shows.
    warningSurface = create_surface(500, 40);
    gameOverSurface = create_surface(500, 100);
    warningKey = SDL_MapRGB(warningSurface->format, 0, 0, 0);
    SDL_FillRect(warningSurface, NULL, warningKey);
    gameOverKey = SDL_MapRGB(gameOverSurface->format, 0, 0, 0);
    SDL_FillRect(gameOverSurface, NULL, gameOverKey);
    SDL_SetColorKey(warningSurface, SDL_SRCCOLORKEY | SDL_RLEACCEL, warningKey);
    SDL_SetColorKey(gameOverSurface, SDL_SRCCOLORKEY | SDL_RLEACCEL, gameOverKey);

    // The level script and the boss stage start as every round starts.
    restart_levels();
    gameState = 0;
    scrollX = 0;

    bullets = tufek.get_bullets();
    bulletCount = tufek.getBulletCount();

    // The cross stands on its row from the first frame.
    aimX = tufek.getAimX();
    aimY = 93;
    tufek.tufekMove(aimX, aimY);
    gameOverFrame = 0;

    landedCount = new LandedCount(textFont, textColor);
    tallyBoard = new TallyBoard(smallFont, textColor);
    bestGame.load();

    sirenMusic = Velmor::load_music("res/sfx/siren.mp3");
    menuMusic = Velmor::load_music("res/sfx/raiden.xm");

    for (size_t i = 0; i < sizeof(PLAY_PICTURES) / sizeof(PLAY_PICTURES[0]); ++i)
        Velmor::preload_image(PLAY_PICTURES[i]);
    for (size_t i = 0; i < sizeof(PLAY_SOUNDS) / sizeof(PLAY_SOUNDS[0]); ++i)
        Velmor::preload_soundfx(PLAY_SOUNDS[i]);

    joystick = SDL_JoystickOpen(0);
    lastShotTime = 0;
    startHeld = false;
}

Engine::~Engine()
{
    if (joystick != NULL)
        SDL_JoystickClose(joystick);
    delete crossfade;
    delete landedCount;
    delete tallyBoard;
    SDL_Surface* texts[] = { creditsText, promptText, warningText, gameOverText };
    for (int i = 0; i < 4; ++i)
        if (texts[i] != NULL)
            SDL_FreeSurface(texts[i]);
    SDL_FreeSurface(back01);
    SDL_FreeSurface(back02);
    SDL_FreeSurface(wideBack01);
    SDL_FreeSurface(wideBack02);
    SDL_FreeSurface(menu);
    SDL_FreeSurface(warningSurface);
    SDL_FreeSurface(gameOverSurface);
    // The mixer would hold Mix_FreeMusic until a fade-out in progress ends:
    // the tune stops first, so that quitting is never held up by it.
    Mix_HaltMusic();
    Mix_FreeMusic(sirenMusic);
    Mix_FreeMusic(menuMusic);
    TTF_CloseFont(smallFont);
    TTF_CloseFont(textFont);
    TTF_CloseFont(bigFont);
    kill_all_objects();
}

// Three copies side by side, the outer two mirrored, so that at each seam a
// picture column meets itself.
void Engine::compose_wide_back(SDL_Surface* wide, SDL_Surface* picture)
{
    const int W = Velmor::getScreen_WIDTH();
    Velmor::draw_surface(W, 0, picture, wide);
    Velmor::x_simetri(picture);
    Velmor::draw_surface(0, 0, picture, wide);
    Velmor::draw_surface(2 * W, 0, picture, wide);
}

void Engine::kill_all_objects()
{
    for (size_t i = 0; i < airEnemies.size(); ++i)
        delete airEnemies[i];
    airEnemies.clear();
}

void Engine::run()
{
    Mix_PlayMusic(menuMusic, -1);
    while (!quit)
        frame_pass();
}

bool Engine::frame_pass()
{
    static int fpsFrame = 0;
    static Uint32 stime = 0;
    static int temp = 0;
    static int fps = 0;

    handle_events();

    static const Uint32 blackRGB = SDL_MapRGB(screen->format, 0, 0, 0);
    SDL_FillRect(screen, &screen->clip_rect, blackRGB);

    const Uint32 now = Velmor::ticks();
    temp = static_cast<int>(now - stime);
    // Far behind the window's pace (the process was stopped, the machine
    // slept): a new window starts now, so that play goes on at its pace
    // instead of catching up in a burst of frames.
    if (temp > (fpsFrame + STALL_FRAMES) * 1000 / Velmor::getFPSConstant())
    {
        fpsFrame = 0;
        stime = now;
        temp = 0;
        fps = 0;
    }
    if (temp != 0)
        fps = (fpsFrame * 1000) / temp;
    // Over the cap: nothing is drawn this pass; the loop waits for the next
    // frame (resting a moment on a desktop, busily on the console).
    if (Velmor::getFPSConstant() < fps)
    {
        // The first millisecond of the window at which the rate comes down
        // to the cap, and this frame may be drawn.
        const int due = fpsFrame * 1000 / (Velmor::getFPSConstant() + 1) + 1;
        Velmor::yield_processor(due - temp);
        return false;
    }
    if (fpsFrame > 20)
    {
        fpsFrame = 0;
        stime = Velmor::ticks();
    }

    aim_step();
    if (gameState == 0)
        game_menu();
    else if (gameState == 1)
        game_main();
    Velmor::flip_screen();
    ++fpsFrame;
    return true;
}

void Engine::handle_events()
{
    SDL_JoystickUpdate();
    Velmor::pump_buttons();
    if (Velmor::close_requested())
        quit = true;
    // Away from the window in a game: to the menu, as START goes.
    if (Velmor::focus_lost() && gameState == 1)
        back_to_menu();

    // The gun answers only in the game: the menu leaves a paused game as it
    // stood. The aim moves by the drawn frame (aim_step); a pass only notes
    // which way it is asked to go, so that a tap between two frames counts.
    if (gameState == 1)
    {
        if (Velmor::button_held(joystick, Velmor::BUTTON_B) && Velmor::ticks() - lastShotTime > 200)
        {
            lastShotTime = Velmor::ticks();
            tufek.fire();
        }
        int direction = 0;
        if (Velmor::button_held(joystick, Velmor::BUTTON_LEFT))
            direction = -1;
        else if (Velmor::button_held(joystick, Velmor::BUTTON_RIGHT))
            direction = 1;
        aimKeys.see(direction, Velmor::ticks());
    }
    else
    {
        aimKeys.release();
    }

    // SELECT acts once per press; held on, it waits for its release.
    const bool select = Velmor::button_held(joystick, Velmor::BUTTON_SELECT);
    if (!select)
        selectHeld = false;

    // START wins over SELECT while it is held, but acts only on its press:
    // one press leaves the game for the menu, a new one on the menu quits.
    if (Velmor::button_held(joystick, Velmor::BUTTON_START))
    {
        if (!startHeld)
        {
            startHeld = true;
            if (gameState == 1 && (!tufek.is_hit() || game_over_skippable()))
                back_to_menu();
            else if (gameState == 0 && Velmor::can_quit())
            {
                quit = true;
            }
        }
        return;
    }
    startHeld = false;

    if (!select || selectHeld)
        return;
    selectHeld = true;
    // After the first second of a game over SELECT skips the rest of it.
    if (gameState == 1 && tufek.is_hit() && game_over_skippable())
        back_to_menu();
    else if (gameState == 0)
    {
        // A game whose gun is gone is over: SELECT starts a new one.
        if (tufek.is_hit())
            new_game();
        gameState = 1;
        scrollX = 0;
        Mix_FadeOutMusic(5000);
    }
}

bool Engine::game_over_skippable()
{
    return gameOverFrame >= GAME_OVER_SKIP_FRAMES;
}

// Five pixels a step, within the row the gun can aim along.
void Engine::aim_step()
{
    const int step = aimKeys.step(Velmor::ticks());
    if (step == 0)
        return;
    aimX = Tufek::aim_within(aimX + 5 * step);
    tufek.tufekMove(aimX, aimY);
}

void Engine::back_to_menu()
{
    gameState = 0;
    // A tune still fading out is cut, not waited for.
    Velmor::play_music_at_once(menuMusic, -1);
}

// Everything as a fresh engine has it when its first game frame is drawn:
// level 1 from its first frame, an empty sky, a new gun.
void Engine::new_game()
{
    kill_all_objects();
    restart_levels();
    tufek.rearm();
    aimX = tufek.getAimX();
    tufek.tufekMove(aimX, aimY);
    aimKeys.release();
    gameOverFrame = 0;
    tally.clear();
}

// The gun is gone: the tally is final, the best game kept, the board shown.
void Engine::game_over()
{
    const bool newBest = bestGame.offer(tally);
    tallyBoard->show(tally, bestGame.best(), newBest);
}

const Tally& Engine::game_tally() const
{
    return tally;
}

const BestGame& Engine::best_game() const
{
    return bestGame;
}

int Engine::landed_in_level()
{
    const int frame = level == 1 ? level1Frame : level2Frame;
    return frame > BOSS_STAGE_FRAME ? groundParacCount : count_ground_parac();
}

void Engine::draw_text(TTF_Font* font, const char* text, SDL_Color colour_, int x, int y, SDL_Surface* target)
{
    SDL_Surface* rendered = TTF_RenderText_Solid(font, text, colour_);
    if (rendered != NULL)
        Velmor::draw_surface_once(x, y, rendered, target);
}

void Engine::draw_kept_text(SDL_Surface* rendered, int x, int y, SDL_Surface* target)
{
    if (rendered != NULL)
        Velmor::draw_surface(x, y, rendered, target);
}

void Engine::game_menu()
{
    const int W = Velmor::getScreen_WIDTH();

    Velmor::draw_surface(0, 0, menu, screen);
    draw_kept_text(creditsText, W - scrollX, 60, screen);
    draw_kept_text(promptText, W / 2 - 120, 200, screen);
    scrollX += 2;
}

void Engine::game_main()
{
    const size_t aircraft = airEnemies.size();
    const int shownOpacity = draw_backgrounds();

    manage_levels();
    manage_objects();

    // The gun keeps its place on the battlefield while the view pans.
    if (panning)
        tufek.shiftX(-panSpeed);
    tufek.draw(screen);
    if (level == 1 || level == 2)
        landedCount->draw(landed_in_level(), screen);

    detect_collusions();
    prepare_fade(shownOpacity);
    // A frame that brought aircraft has done its share of copying.
    if (airEnemies.size() == aircraft)
        stock_pictures();

    // Some seconds after the gun's end the game is over: back to the menu.
    if (tufek.is_hit())
    {
        if (gameOverFrame == 0)
            game_over();
        tallyBoard->draw(screen);
        if (++gameOverFrame >= GAME_OVER_FRAMES)
            back_to_menu();
    }
}

// The second background fades in over the first. Neither is drawn where it
// cannot show: the first under an opaque second, the second while it is
// fully transparent. In between, the fade shows the blend it keeps.
// Gives the second background's opacity as drawn.
int Engine::draw_backgrounds()
{
    const int back02Opacity = static_cast<int>(back02Alpha);
    if (back02Opacity <= 0)
    {
        Velmor::draw_surface(0, 0, wideBack01, screen, &viewRect);
    }
    else if (back02Opacity < 255)
    {
        crossfade->draw(viewRect, back02Opacity, screen);
    }
    else
    {
        Velmor::set_alpha(wideBack02, back02Opacity);
        Velmor::draw_surface(0, 0, wideBack02, screen, &viewRect);
    }
    return back02Opacity;
}

// While the fade runs, and in the last frames before a boss stage starts
// it, the next two blends it will need (the pictures after the one shown)
// are made in shares over the frames until they are due. back02Alpha
// already holds the next frame's value.
void Engine::prepare_fade(int shownOpacity)
{
    float alpha = back02Alpha;
    int frames = 1;
    if (alpha <= 0.0f)
    {
        // The stage's first frame draws the second background at 0.
        const int next = level == 1 ? level1Frame : level == 2 ? level2Frame : 0;
        if (next < BOSS_STAGE_FRAME - 24 || next > BOSS_STAGE_FRAME)
            return;
        frames += BOSS_STAGE_FRAME - next;
        alpha = 0.0f;
    }
    const int lastFrame = frames + 64;
    int last = shownOpacity;
    int found = 0;
    for (; frames <= lastFrame && found < 2; ++frames)
    {
        const int opacity = static_cast<int>(alpha);
        if (opacity >= 255)
            return;
        if (opacity > 0 && crossfade->changes(last, opacity))
        {
            crossfade->prepare(viewRect, opacity, frames);
            last = opacity;
            ++found;
        }
        alpha = faded_further(alpha);
    }
}

// The explosion strip is the largest picture an aircraft takes, and each
// bomber takes two of it at once. Copies of it and of the bombers' own
// pictures are made ahead, one of each a frame: enough for the next
// helicopters in battle, and for the whole wave once a level-1 boss stage
// has counted the landed men.
void Engine::stock_pictures()
{
    const bool waveAhead = level == 1 && level1Frame > BOSS_STAGE_FRAME && !bombersSent;
    const int bombers = waveAhead ? groundParacCount / 2 + 1 : 1;
    Velmor::stock_image("res/gfx/explosion2.png", 255, 0, 255, 2 * bombers);
    if (waveAhead)
    {
        Velmor::stock_image("res/gfx/bomber.png", 255, 0, 255, bombers);
        Velmor::stock_image("res/gfx/bBullet.png", 255, 255, 255, bombers);
    }
}

void Engine::title_fade_step(const char* message, int x, int y)
{
    if (static_cast<Uint32>(harmonicWidth) > 250)
        harmonicAlpha = -harmonicAlpha;
    harmonicWidth += harmonicAlpha;
    SDL_Surface* rendered = TTF_RenderText_Solid(textFont, message, textColor);
    if (rendered == NULL)
        return;
    Velmor::set_alpha(rendered, harmonicWidth);
    Velmor::draw_surface_once(x, y, rendered, screen);
}

void Engine::start_boss_stage()
{
    panSpeed = 3;
    // A game resumed just before this frame may still be fading the menu tune.
    Velmor::play_music_at_once(sirenMusic, 1);
    back02Alpha = 0.0f;
    groundParacCount = count_ground_parac();
    kill_all_objects();
}

// One frame of level 1 or 2: titles, helicopters, and from frame 1900 on the
// boss stage; past lastFrame the next level follows.
void Engine::level_step(int& frame, int lastFrame, const char* title1, int title1X, const char* title2, int nextLevel)
{
    const int f = frame;
    if (f <= 249)
    {
        title_fade_step(title1, title1X, 100);
    }
    else if (f == 250)
    {
        harmonicAlpha = 2;
        harmonicWidth = 0;
    }
    else if (f <= 499)
    {
        title_fade_step(title2, 120, 100);
    }
    else
    {
        for (int i = 0; i < HELICOPTER_CUES; ++i)
        {
            const HelicopterCue& cue = HELICOPTER_SCRIPT[i];
            if (cue.frame == f)
                airEnemies.push_back(new Helicopter(cue.x, cue.y, cue.speed, cue.parachuters));
        }
    }

    if (frame == BOSS_STAGE_FRAME)
        start_boss_stage();
    if (frame >= BOSS_STAGE_FRAME)
        manage_bosslevels(groundParacCount / 2 + 1);
    if (frame > lastFrame)
    {
        level = nextLevel;
        tally.next_level();
        back02Alpha = 0.0f;
        harmonicAlpha = 2;
        harmonicWidth = 0;
    }
    ++frame;
}

void Engine::manage_levels()
{
    static const char* const level1Message1 = "LEVEL 1";
    static const char* const level1Message2 = "GET READY...!";
    static const char* const level2Message1 = "LEVEL 2";
    static const char* const level2Message2 = "LET THE TERROR BEGIN...!";
    static const char* const level3Message1 = "SORRY, THIS IS PARTY VERSION";
    static const char* const level3Message2 = "FULL VERSION COMING SOON";

    if (level == 1)
    {
        level_step(level1Frame, 4500, level1Message1, 120, level1Message2, 2);
    }
    else if (level == 2)
    {
        level_step(level2Frame, 2500, level2Message1, 40, level2Message2, 3);
    }
    else if (level == 3)
    {
        draw_text(textFont, level3Message1, textColor, 100, 100, screen);
        draw_text(textFont, level3Message2, textColor, 60, 120, screen);
        if (level3Frame > 5000)
        {
            kill_all_objects();
            restart_levels();
            tally.next_level();
            return;
        }
        ++level3Frame;
    }
}

// The start of a round: level 1 from its first frame, the battlefield in
// view, no boss stage yet. After the closing messages the game plays again
// from here, just as the first round did; only the gun keeps its state.
void Engine::restart_levels()
{
    const int W = Velmor::getScreen_WIDTH();
    level = 1;
    level1Frame = 0;
    level2Frame = 0;
    level3Frame = 0;
    harmonicAlpha = 2;
    harmonicWidth = 0;
    boss1Frame = 0;
    boss2Frame = 0;
    sCount = 0;
    warningAlpha = 0;
    bombersSent = false;
    panSpeed = 0;
    panning = false;
    viewRect.x = static_cast<Sint16>(W);
    back02Alpha = 0.0f;
    groundParacCount = 0;
}

void Engine::play_from(int level_, int frame, bool stageOpened)
{
    restart_levels();
    level = level_;
    int* const frames[] = { NULL, &level1Frame, &level2Frame, &level3Frame };
    if (1 <= level && level <= 3)
        *frames[level] = frame;
    if (stageOpened)
    {
        back02Alpha = 255.0f;
        bombersSent = true;
    }
    gameState = 1;
}

void Engine::send_level1_wave(int waveSize)
{
    const int W = Velmor::getScreen_WIDTH();
    for (int i = 0; i < waveSize; ++i)
    {
        const int side = Velmor::random_generator(0, 2);
        const int a = Velmor::random_generator(80, 200);
        const int b = Velmor::random_generator(5, 30);
        const int c = Velmor::random_generator(1, 3);
        const int d = Velmor::random_generator(40, W - 40);
        if (side == 1)
            airEnemies.push_back(new Bomber(a + 368, b, 158, 209, -c, d));
        else
            airEnemies.push_back(new Bomber(-48 - a, b, 158, 209, c, d));
    }
}

void Engine::manage_bosslevels(int waveSize)
{
    const int W = Velmor::getScreen_WIDTH();

    back02Alpha = faded_further(back02Alpha);

    if (back02Alpha == 255.0f)
    {
        if (!bombersSent)
        {
            if (!warningTextDrawn)
                draw_kept_text(warningText, 0, 0, warningSurface);
            warningTextDrawn = true;
            // A pan speed of 0 means the pan has already run and stopped.
            if (panSpeed != 0)
                panning = true;
            Velmor::set_alpha(warningSurface, warningAlpha);
            Velmor::draw_surface(5, 100, warningSurface, screen);
        }

        const int half = panSpeed / 2;
        const int viewX = viewRect.x;
        if (sCount > 1 && W - half <= viewX && viewX <= W + half)
        {
            panSpeed = 0;
            viewRect.x = static_cast<Sint16>(W);
            panning = false;
            sCount = 0;
        }
        else if (0 < viewX && viewX < 2 * W)
        {
            viewRect.x = static_cast<Sint16>(viewX + panSpeed);
        }
        else
        {
            panSpeed = -panSpeed;
            ++sCount;
            viewRect.x = static_cast<Sint16>(viewX + panSpeed);
        }
    }

    if (level == 1)
    {
        if (back02Alpha == 255.0f)
        {
            if (boss1Frame == 1100)
            {
                bombersSent = true;
                send_level1_wave(waveSize);
            }
            ++boss1Frame;
            ++warningAlpha;
        }
    }
    else if (level == 2)
    {
        if (boss2Frame == 10)
            airEnemies.push_back(new Bomber(850, 60, 382, 475, -1, 100));
        ++boss2Frame;
    }

    if (tufek.is_hit())
    {
        gameOverColor = colour(255, 0, 0);
        if (!gameOverTextDrawn)
            draw_kept_text(gameOverText, 0, 0, gameOverSurface);
        gameOverTextDrawn = true;
        Velmor::draw_surface(90, GAME_OVER_Y, gameOverSurface, screen);
    }
}

void Engine::manage_objects()
{
    for (size_t i = 0; i < airEnemies.size(); ++i)
    {
        airEnemies[i]->move();
        airEnemies[i]->draw(screen);
    }
}

void Engine::detect_collusions()
{
    for (int s = 0; s < bulletCount; ++s)
    {
        BulletFlak& shell = bullets[s];
        for (size_t a = 0; a < airEnemies.size(); ++a)
        {
            AirEnemy* aircraft = airEnemies[a];
            // The shell's box is taken once per aircraft: a shell that hits
            // the aircraft can still hit what it carries in the same frame.
            SDL_Rect shellRect = shell.getRect();

            SDL_Rect aircraftRect = aircraft->getRect();
            if (Velmor::check_collision(shellRect, aircraftRect))
            {
                shell.hit();
                aircraft->hit();
                count_down(aircraft);
            }

            for (int j = 0; j < aircraft->getParachuterCount(); ++j)
            {
                Parachuter& man = aircraft->getParachuters()[j];
                const bool lostBefore = man.is_lost();
                SDL_Rect manRect = man.get_man_rect();
                if (Velmor::check_collision(shellRect, manRect))
                {
                    shell.hit();
                    man.man_hit();
                }
                SDL_Rect canopyRect = man.get_parachute_rect();
                if (Velmor::check_collision(shellRect, canopyRect))
                {
                    shell.hit();
                    man.parac_hit();
                }
                if (!lostBefore && man.is_lost())
                    tally.man_shot();
            }

            BulletBomber* bomb = aircraft->getBomberBullet();
            if (bomb != NULL)
            {
                SDL_Rect bombRect = bomb->getRect();
                if (Velmor::check_collision(shellRect, bombRect))
                {
                    shell.hit();
                    bomb->hit();
                }
                // Tested once per shell; a bomb that has hit the gun has an
                // empty box, so it takes one health point at most.
                SDL_Rect gunRect = tufek.get_rect();
                bombRect = bomb->getRect();
                if (Velmor::check_collision(gunRect, bombRect))
                {
                    tufek.hit();
                    bomb->hit();
                }
            }
        }
    }
}

// An aircraft hit: counted once it is brought down (its box is then empty).
void Engine::count_down(AirEnemy* aircraft)
{
    if (aircraft->getRect().w != 0)
        return;
    if (aircraft->getBomberBullet() != NULL)
        tally.bomber_down();
    else
        tally.helicopter_down();
}

int Engine::count_ground_parac()
{
    int count = 0;
    for (size_t a = 0; a < airEnemies.size(); ++a)
        for (int j = 0; j < airEnemies[a]->getParachuterCount(); ++j)
            if (airEnemies[a]->getParachuters()[j].is_ground())
                ++count;
    return count;
}
