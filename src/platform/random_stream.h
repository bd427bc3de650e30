// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef RANDOM_STREAM_H
#define RANDOM_STREAM_H

#include "SDL.h"

// A stream of random numbers of its own, the same numbers for the same seed
// as the C library's rand draws after srand on GNU systems (an additive
// generator over 31 words, seeded through a multiplicative one, its first
// 310 numbers thrown away). No other thread's draws move it.
class RandomStream
{
public:
    explicit RandomStream(unsigned seed);

    void seed(unsigned seed);
    // 0 .. 2^31 - 1.
    int next();

private:
    enum
    {
        WORDS = 31,
        SEPARATION = 3
    };
    Uint32 state[WORDS];
    int front;
    int rear;
};

#endif
