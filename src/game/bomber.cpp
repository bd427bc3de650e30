#include "bomber.h"

#include <cmath>
#include <cstdlib>

Bomber::Bomber(int px, int py, int tx, int ty, int sp, int drop)
    : AirEnemy(), image(NULL), explosion(NULL), frame_time(0), speed(0),
      target_x(0), target_y(0), drop_x(0), bomb_angle(3.1415f), bomb()
{
    image = Velmor::load_image("res/gfx/bomber.png", 255, 0, 255);
    explosion = Velmor::load_image("res/gfx/explosion2.png", 255, 0, 255);

    health = 3;

    setBomber(px, py, tx, ty, sp, drop);

    explosion_frame.x = 0;
    explosion_frame.y = 0;
    explosion_frame.w = 51;
    explosion_frame.h = 46;
    frame_time = 0;
}

Bomber::~Bomber()
{
    SDL_FreeSurface(image);
    SDL_FreeSurface(explosion);
}

void Bomber::setBomber(int px, int py, int tx, int ty, int sp, int drop)
{
    x = px;
    rect_y = py;
    y = py;
    rect_x = px;
    target_x = tx;
    target_y = ty;
    drop_x = drop;

    rect.w = static_cast<Uint16>(image->w);
    rect.h = static_cast<Uint16>(image->h);
    set = true;

    // The picture faces right as drawn; a bomber flying left turns it.
    if (sp < 0)
        x_simetri();
    speed = sp;
}

void Bomber::move()
{
    if (!set || exploding)
        return;

    // The window around the drop point is at least one step wide; with an
    // even speed the bomber may sit in it twice and lets go again.
    int h = std::abs(speed) / 2;
    if (drop_x - h <= x && x <= drop_x + h)
        fire();

    x += speed;
    rect_x = x;
}

void Bomber::fire()
{
    if (!set)
        return;

    float dx = static_cast<float>(target_x - x);
    float dy = static_cast<float>(target_y - y);

    // Angles run clockwise from straight up, with 3.1415 for a half turn.
    if (target_x == x)
    {
        bomb_angle = 3.1415f;
    }
    else if (target_x > x && target_y > y)
    {
        double a = std::atan(static_cast<double>(dy / dx));
        bomb_angle = static_cast<float>(((a * 180 / 3.1415) + 90) * 3.1415 / 180);
    }
    else if (target_x < x && target_y > y)
    {
        double a = std::atan(static_cast<double>(dy / dx));
        bomb_angle = static_cast<float>(((a * 180 / 3.1415) + 270) * 3.1415 / 180);
    }

    // The bomb leaves from the bomber's bottom-left corner.
    bomb.setbBullet(x, y + image->h, bomb_angle);
}

void Bomber::draw(SDL_Surface* screen)
{
    if (set && !exploding)
    {
        Velmor::draw_surface(x, y, image, screen);
    }
    else if (set && exploding)
    {
        Velmor::draw_surface(x - 8, y - 16, explosion, screen, &explosion_frame);
        if (Velmor::step_strip(explosion_frame, frame_time, 75, 51, 408))
            set = false;
    }

    // The bomb flies on whatever became of its bomber.
    bomb.move();
    bomb.draw(screen);
}

void Bomber::x_simetri()
{
    Velmor::x_simetri(image);
}

BulletBomber* Bomber::getBomberBullet()
{
    return &bomb;
}
