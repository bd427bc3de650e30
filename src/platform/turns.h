// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef TURNS_H
#define TURNS_H

#include <cmath>

// Angles as the game has always measured them: half a turn is 3.1415
// radians, a little short of pi, so quarter and half turns can land a
// pixel off the exact ones. Angles run clockwise from straight up.
const double HALF_TURN = 3.1415;
const double QUARTER_TURN = HALF_TURN / 2;

// The angle of a way whose rise over run is `slope`, heading right
// (`rightwards`, a quarter turn on from the slope's own angle) or left
// (three quarters on), by way of degrees.
inline float turn_along(float slope, bool rightwards)
{
    const double degrees = std::atan(static_cast<double>(slope)) * 180 / HALF_TURN + (rightwards ? 90 : 270);
    return static_cast<float>(degrees * HALF_TURN / 180);
}

#endif
