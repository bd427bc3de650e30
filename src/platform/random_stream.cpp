// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "random_stream.h"

// Draws come from a ring of 31 words: seed() fills it and runs it in, and next() adds the word at
// rear to the one at front, so the two indices stay SEPARATION apart around the ring.
RandomStream::RandomStream(unsigned value) : front(SEPARATION), rear(0)
{
    seed(value);
}

void RandomStream::seed(unsigned value)
{
    // A zero would make every word, and so every draw, zero; seed 0 therefore gives the stream of
    // seed 1.
    if (value == 0)
        value = 1;
    // state[i] = 16807 * state[i - 1] mod (2^31 - 1), kept within 31 bits.
    Sint32 word = static_cast<Sint32>(value);
    state[0] = static_cast<Uint32>(word);
    for (int i = 1; i < WORDS; ++i)
    {
        const Sint32 hi = word / 127773;
        const Sint32 lo = word % 127773;
        // As 2147483647 = 16807 * 127773 + 2836, the split keeps both products within 32 bits.
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        state[i] = static_cast<Uint32>(word);
    }
    front = SEPARATION;
    rear = 0;
    for (int i = 0; i < 10 * WORDS; ++i)
        next();
}

int RandomStream::next()
{
    state[front] += state[rear];
    const int value = static_cast<int>(state[front] >> 1);
    if (++front >= WORDS)
    {
        front = 0;
        ++rear;
    }
    else if (++rear >= WORDS)
        rear = 0;
    return value;
}
