// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "engine.h"

#include "bulletBomber.h"
#include "bulletFlak.h"
#include "parachuter.h"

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
