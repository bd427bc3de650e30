// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "gunner.h"

#include <cmath>
#include <cstdlib>

#include "bulletBomber.h"
#include "parachuter.h"
#include "velmor.h"

namespace
{
// Where the barrel turns, and the row the aim cross runs along.
const double PIVOT_X = 158;
const double PIVOT_Y = 220;
const double AIM_ROW = 93;
const double SHELL_SPEED = 4;
const double BARREL = 30;
// Pixels the cross moves a step, and milliseconds a frame at 60 a second.
const double STEP = 5;
const double FRAME_MS = 1000.0 / 60;

bool empty(const SDL_Rect& r)
{
    return r.w == 0 && r.h == 0;
}
}

Gunner::Gunner(Engine& engine)
    : engine_(engine), left_(SDLK_LEFT), right_(SDLK_RIGHT), fire_(SDLK_SPACE), select_(SDLK_RETURN),
      start_(SDLK_ESCAPE), defending_(true)
{
}

void Gunner::let_go()
{
    left_.hold(false);
    right_.hold(false);
    fire_.hold(false);
    pressing_ = 0;
}

void Gunner::play_as(const Person& person)
{
    person_ = true;
    how_ = person;
    chance_.seed(person.seed);
}

void Gunner::play_frame()
{
    if (person_)
    {
        play_frame_as_person();
        return;
    }
    std::vector<Target> targets;
    look(targets);
    if (!defending_ || targets.empty())
    {
        let_go();
        return;
    }
    // Of the most urgent kind, the one lowest in the sky, before it gets
    // out of the barrel's reach; what it cannot reach is left alone.
    const int aimX = engine_.aimX;
    const Target* best = NULL;
    double bestAim = 0;
    pick(targets, best, bestAim);
    if (best == NULL)
    {
        let_go();
        return;
    }
    const double aim = bestAim;
    left_.hold(aim < aimX - 3);
    right_.hold(aim > aimX + 3);
    // Fire when the aim is on the chosen mark, or on any other.
    bool onMark = std::fabs(aim - aimX) <= 8;
    for (size_t i = 0; i < targets.size() && !onMark; ++i)
        onMark = std::fabs(aim_for(targets[i]) - aimX) <= 4;
    fire_.hold(onMark);
}

// The aim point on the cross's row that sends a shell to meet the target:
// the shell leaves the muzzle, BARREL pixels out from the pivot, and flies
// SHELL_SPEED a frame; the target keeps its speed. The first time t at
// which |D + V t| = BARREL + SHELL_SPEED t gives the meeting point.
double Gunner::aim_for(const Target& t)
{
    const double dx = t.x - PIVOT_X, dy = t.y - PIVOT_Y;
    const double a = t.vx * t.vx + t.vy * t.vy - SHELL_SPEED * SHELL_SPEED;
    const double b = 2 * (dx * t.vx + dy * t.vy - SHELL_SPEED * BARREL);
    const double c = dx * dx + dy * dy - BARREL * BARREL;
    double when = 0;
    if (std::fabs(a) < 1e-9)
        when = b < 0 ? -c / b : 0;
    else
    {
        const double disc = b * b - 4 * a * c;
        if (disc >= 0)
        {
            const double r1 = (-b - std::sqrt(disc)) / (2 * a), r2 = (-b + std::sqrt(disc)) / (2 * a);
            when = r1 > 0 && (r1 < r2 || r2 <= 0) ? r1 : (r2 > 0 ? r2 : 0);
        }
    }
    const double x = t.x + t.vx * when;
    double y = t.y + t.vy * when;
    if (y > PIVOT_Y - 20)
        y = PIVOT_Y - 20;
    return PIVOT_X + (x - PIVOT_X) * (PIVOT_Y - AIM_ROW) / (PIVOT_Y - y);
}

void Gunner::add(std::vector<Target>& out, const void* key, int rank, const SDL_Rect& r)
{
    if (empty(r))
        return;
    Target t;
    t.rank = rank;
    t.key = key;
    t.x = r.x + r.w / 2.0;
    t.y = r.y + r.h / 2.0;
    t.vx = t.vy = 0;
    std::map<const void*, std::pair<double, double> >::const_iterator last = last_.find(key);
    if (last != last_.end())
    {
        t.vx = t.x - last->second.first;
        t.vy = t.y - last->second.second;
    }
    seen_[key] = std::make_pair(t.x, t.y);
    if (t.y < PIVOT_Y - 10 && t.x >= 0 && t.x < 320)
        out.push_back(t);
}

void Gunner::look(std::vector<Target>& out)
{
    seen_.clear();
    for (size_t a = 0; a < engine_.airEnemies.size(); ++a)
    {
        AirEnemy* aircraft = engine_.airEnemies[a];
        BulletBomber* bomb = aircraft->getBomberBullet();
        if (bomb != NULL)
        {
            // A bomber is best shot before it lets its bomb go.
            if (bomb->is_set())
                add(out, bomb, 1, bomb->getRect());
            add(out, aircraft, bomb->is_set() ? 4 : 0, aircraft->getRect());
        }
        else
        {
            add(out, aircraft, 3, aircraft->getRect());
        }
        for (int j = 0; j < aircraft->getParachuterCount(); ++j)
        {
            Parachuter& man = aircraft->getParachuters()[j];
            if (man.is_set() && !man.is_ground())
            {
                // The canopy is the bigger mark, and as deadly.
                const SDL_Rect canopy = man.get_parachute_rect();
                add(out, &man, 2, empty(canopy) ? man.get_man_rect() : canopy);
            }
        }
    }
    last_.swap(seen_);
}

void Gunner::keep_time()
{
    if (!person_ || pressing_ == 0 || !tapping_ || static_cast<Sint32>(Velmor::ticks() - releaseAt_) < 0)
        return;
    let_arrow_go(Velmor::ticks());
}

bool Gunner::tap_ends(Uint32& at) const
{
    at = releaseAt_;
    return person_ && pressing_ != 0 && tapping_;
}

void Gunner::let_arrow_go(Uint32 now)
{
    press(0, now, 0);
    std::uniform_int_distribution<int> gap(how_.gapMinMs, how_.gapMaxMs);
    pressAgainAt_ = now + gap(chance_);
}

void Gunner::pick(const std::vector<Target>& seen, const Target*& best, double& aim)
{
    best = NULL;
    for (size_t i = 0; i < seen.size(); ++i)
    {
        const Target& t = seen[i];
        const double a = aim_for(t);
        if (a < Tufek::AIM_MIN || a > Tufek::AIM_MAX)
            continue;
        bool better = best == NULL || t.rank < best->rank;
        if (best != NULL && t.rank == best->rank)
            better = t.y > best->y;
        if (better)
        {
            best = &t;
            aim = a;
        }
    }
}

bool Gunner::choose(const std::vector<Target>& seen, const Target*& best, double& aim)
{
    pick(seen, best, aim);
    if (best == NULL)
        return false;
    // A new mark: a new misjudgement of where the cross should go.
    if (best->key != mark_)
    {
        mark_ = best->key;
        markError_ = how_.aimError > 0 ? std::normal_distribution<double>(0, how_.aimError)(chance_) : 0;
    }
    aim += markError_;
    return true;
}

void Gunner::press(int direction, Uint32 now, Uint32 tapMs)
{
    // The tap before has had its frames: one step, or more where the game
    // took it for a hold.
    if (direction != 0 && tapToJudge_)
    {
        tapToJudge_ = false;
        ++taps_;
        tapsAsHolds_ += std::abs(engine_.aimX - tapFromX_) > STEP ? 1 : 0;
    }
    if (direction != 0 && tapMs > 0)
    {
        tapToJudge_ = true;
        tapFromX_ = engine_.aimX;
    }
    pressing_ = direction;
    tapping_ = tapMs > 0;
    releaseAt_ = now + tapMs;
    left_.hold(direction < 0);
    right_.hold(direction > 0);
}

// He looks (what he sees is his delay old), picks a mark as the machine
// does, and moves the cross towards where he thinks it should go: a tap for
// a step or two, else a hold let go once the cross has got there. The cross
// itself he knows: it goes where his own presses take it.
void Gunner::play_frame_as_person()
{
    const Uint32 now = Velmor::ticks();
    Sight sight;
    sight.at = now;
    look(sight.targets);
    sights_.push_back(sight);
    while (sights_.size() > 1 && now - sights_[1].at >= static_cast<Uint32>(how_.delayMs))
        sights_.pop_front();
    const bool seeing = defending_ && now - sights_.front().at >= static_cast<Uint32>(how_.delayMs);

    std::vector<Target> seen;
    if (seeing)
    {
        seen = sights_.front().targets;
        if (how_.predicts)
        {
            const double frames = (now - sights_.front().at) / FRAME_MS;
            for (size_t i = 0; i < seen.size(); ++i)
            {
                seen[i].x += seen[i].vx * frames;
                seen[i].y += seen[i].vy * frames;
            }
        }
    }
    const Target* best = NULL;
    double aim = 0;
    const bool marked = seeing && choose(seen, best, aim);
    const double off = marked ? aim - engine_.aimX : 0;
    const int steps = static_cast<int>(off >= 0 ? std::floor(off / STEP + 0.5) : -std::floor(-off / STEP + 0.5));

    if (pressing_ != 0)
    {
        // A tap ends on time; a hold once the cross is there (or past).
        const bool done = tapping_ ? static_cast<Sint32>(now - releaseAt_) >= 0 : steps * pressing_ <= 0;
        if (done)
            let_arrow_go(now);
    }
    else if (marked && steps != 0 && static_cast<Sint32>(now - pressAgainAt_) >= 0)
    {
        const int direction = steps > 0 ? 1 : -1;
        if (std::abs(steps) <= how_.tapSteps)
        {
            std::uniform_int_distribution<int> tap(how_.tapMinMs, how_.tapMaxMs);
            press(direction, now, tap(chance_));
        }
        else
            press(direction, now, 0);
    }

    // Fire when the cross is on the chosen mark, or on any other he sees.
    bool onMark = marked && std::fabs(off) <= 8;
    for (size_t i = 0; i < seen.size() && marked && !onMark; ++i)
        onMark = std::fabs(aim_for(seen[i]) - engine_.aimX) <= 4;
    fire_.hold(onMark);
}
