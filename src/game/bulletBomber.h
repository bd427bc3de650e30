#ifndef BULLETBOMBER_H
#define BULLETBOMBER_H

#include "SDL.h"
#include "bullet.h"

// The bomber's bomb: flies straight along its launch angle, 4 pixels a
// frame, and bursts where it is hit.
class BulletBomber : public Bullet
{
public:
    BulletBomber();
    ~BulletBomber();

    void setbBullet(int x, int y, float angle);
    void rotate_bomb(float angle);
    void move();
    void draw(SDL_Surface* screen);

protected:
    SDL_Surface* image;
    SDL_Surface* sprite;
    SDL_Surface* explosion;
    Uint32 frame_time;
    SDL_Rect explosion_frame;
    Uint32 colour_key;

private:
    // Each bomb owns its surfaces; it is never copied.
    BulletBomber(const BulletBomber&);
    BulletBomber& operator=(const BulletBomber&);
};

#endif
