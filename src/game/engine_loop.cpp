// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "engine.h"

#include "landed_count.h"
#include "tally_board.h"

void Engine::run()
{
    Mix_PlayMusic(menuMusic, -1);
    while (!quit)
        frame_pass();
}

bool Engine::frame_pass()
{
    handle_events();
    SDL_FillRect(screen, &screen->clip_rect, blackRGB);
    if (!frameCap.frame_due())
        return false;

    aim_step();
    Velmor::menu_shown(gameState == MENU);
    if (gameState == MENU)
        game_menu();
    else if (gameState == PLAYING)
        game_main();
    Velmor::flip_screen();
    frameCap.frame_drawn();
    return true;
}

void Engine::handle_events()
{
    Velmor::update_pad();
    Velmor::pump_buttons();
    if (Velmor::close_requested())
        quit = true;
    // Away from the window in a game: to the menu, as START goes.
    if (Velmor::focus_lost() && gameState == PLAYING)
        back_to_menu();

    // The gun answers only in the game: the menu leaves a paused game as it
    // stood. The aim moves by the drawn frame (aim_step); a pass only notes
    // which way it is asked to go, so that a tap between two frames counts.
    if (gameState == PLAYING)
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
        int arrow = 0;
        if (Velmor::button_held(joystick, Velmor::BUTTON_LEFT))
            arrow = -1;
        else if (Velmor::button_held(joystick, Velmor::BUTTON_RIGHT))
            arrow = 1;
        if (arrow != 0 && arrow != menuArrow)
            choose_on_menu(arrow);
        menuArrow = arrow;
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
            if (gameState == PLAYING && (!tufek.is_hit() || game_over_skippable()))
                back_to_menu();
            else if (gameState == MENU)
                start_pressed_on_menu();
        }
        return;
    }
    startHeld = false;

    // Any other key or button takes the question back.
    if (quitAsked && (Velmor::other_key_pressed() || select || Velmor::button_held(joystick, Velmor::BUTTON_B) ||
                      Velmor::button_held(joystick, Velmor::BUTTON_LEFT) ||
                      Velmor::button_held(joystick, Velmor::BUTTON_RIGHT)))
        quitAsked = false;

    if (!select || selectHeld)
        return;
    selectHeld = true;
    // After the first second of a game over SELECT skips the rest of it.
    if (gameState == PLAYING && tufek.is_hit() && game_over_skippable())
        back_to_menu();
    else if (gameState == MENU)
    {
        // What the menu has not loaded yet is loaded now, before the game's
        // first frame.
        finish_loading();
        // A game whose gun is gone is over, and none has been started on
        // a fresh engine: SELECT starts a new one, at the chosen setting.
        if (tufek.is_hit() || !gameUnderWay)
            new_game();
        gameUnderWay = true;
        gameState = PLAYING;
        quitAsked = false;
        scrollX = 0;
        Mix_FadeOutMusic(5000);
    }
}

// LEFT and RIGHT on the menu step through the settings (no further than
// the first or the last), and the choice is kept; a paused game keeps the
// setting it was started at.
void Engine::choose_on_menu(int direction)
{
    if (gameUnderWay && !tufek.is_hit())
        return;
    const int chosen = static_cast<int>(difficulty_.setting()) + direction;
    if (chosen < 0 || chosen >= Difficulty::SETTING_COUNT)
        return;
    const Difficulty::Setting setting = static_cast<Difficulty::Setting>(chosen);
    use_difficulty(Difficulty::of(setting));
    Difficulty::keep_choice(setting);
}

// START on the menu quits, where the platform lets a program end. With a
// game paused it first asks, on the prompt's line, for a second press: a
// slip of the key does not lose the game.
void Engine::start_pressed_on_menu()
{
    if (!Velmor::can_quit())
        return;
    const bool paused = gameUnderWay && !tufek.is_hit();
    if (paused && !quitAsked)
        quitAsked = true;
    else
        quit = true;
}

bool Engine::quit_asked() const
{
    return quitAsked;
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
    gameState = MENU;
    // A tune still fading out is cut, not waited for.
    Velmor::play_music_at_once(menuMusic, -1);
}

// Everything as a fresh engine has it when its first game frame is drawn:
// level 1 from its first frame, an empty sky, a new gun. The frame cap is
// the loop's and goes on as it stands; the gun's shell rotation and its
// cooling clock go on too, as they always have across games.
void Engine::new_game()
{
    kill_all_objects();
    restart_levels();
    tufek.rearm(difficulty_.lives());
    aimX = tufek.getAimX();
    tufek.tufekMove(aimX, aimY);
    aimKeys.release();
    gameOverFrame = 0;
    tally.clear();
    landingExplained = false;
}

// The gun is gone: the tally is final, the best game kept, the board shown.
void Engine::game_over()
{
    BestGame& best = best_of_setting();
    const bool newBest = best.offer(tally);
    tallyBoard->show(tally, best.best(), newBest, Difficulty::label_of(difficulty_.setting()));
}

void Engine::game_menu()
{
    const int W = Velmor::getScreen_WIDTH();

    Velmor::draw_surface(0, 0, menu, screen);
    draw_kept_text(creditsText != NULL ? creditsText : creditsStart, W - scrollX, 60, screen);
    SDL_Surface* setting = settingTexts[difficulty_.setting()][gameUnderWay && !tufek.is_hit() ? 1 : 0];
    if (setting != NULL)
        draw_kept_text(setting, (W - setting->w) / 2, SETTING_LINE_Y, screen);
    if (quitAsked && quitAgainText != NULL)
        draw_kept_text(quitAgainText, (W - quitAgainText->w) / 2, 200, screen);
    else
        draw_kept_text(promptText, W / 2 - 120, 200, screen);
    // The keys, always there, along the bottom edge.
    if (keysText != NULL)
        draw_kept_text(keysText, (W - keysText->w) / 2, Velmor::getScreen_HEIGHT() - keysText->h - 2, screen);
    scrollX += 2;
    // The menu's first frame is shown as soon as it can be; from the next
    // one on, the game's own pictures, sounds and texts load while it plays.
    if (scrollX > 2)
        load_slice();
}

void Engine::game_main()
{
    // The loop starts no game before the loading is done; a game frame
    // asked for directly finishes it first.
    if (!loaded())
        finish_loading();
    const size_t aircraft = airEnemies.size();
    const int shownOpacity = draw_backgrounds();

    manage_levels();
    // From the gun's end to the menu the game-over text stays, in whatever
    // level the round has reached.
    if (tufek.is_hit())
        draw_game_over();
    manage_objects();

    // The gun keeps its place on the battlefield while the view pans.
    if (panning)
        tufek.shiftX(-panSpeed);
    tufek.draw(screen);
    if (level == 1 || level == 2)
    {
        explain_first_landing();
        landedCount->draw(landed_in_level(), screen);
    }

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

// " Game   Over " in red, drawn on its overlay while the menu loaded and
// shown from there.
void Engine::draw_game_over()
{
    const int stripH = GAME_OVER_H / GAME_OVER_STRIPS;
    for (int i = 0; i < GAME_OVER_STRIPS; ++i)
        Velmor::draw_surface(90, GAME_OVER_Y + i * stripH, gameOverStrips[i], screen);
}
