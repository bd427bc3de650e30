// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
//
// libFuzzer's target for the reading of kept records: any bytes, read as the
// best game and as the settings. A record taken as sound holds only numbers
// in their ranges and reads back the same from its own text; one refused
// leaves the caller's values as they were. Built and run by
// tools/fuzz_kept.sh, never by the plain test run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kept_record.h"

namespace
{
const int UNTOUCHED = -7777;

void check(const std::string& text, const char* kind, std::vector<KeptNumber> numbers)
{
    for (KeptNumber& n : numbers)
        n.value = UNTOUCHED;
    const int count = static_cast<int>(numbers.size());
    std::string why;
    KeptRecord::parse(text, kind, 1, numbers.data(), count, why);
    if (!why.empty())
    {
        for (const KeptNumber& n : numbers)
            if (n.value != UNTOUCHED)
                abort();
        return;
    }
    for (const KeptNumber& n : numbers)
        if (n.value < n.low || n.value > n.high)
            abort();
    std::vector<KeptNumber> again = numbers;
    for (KeptNumber& n : again)
        n.value = UNTOUCHED;
    KeptRecord::parse(KeptRecord::format(kind, 1, numbers.data(), count), kind, 1, again.data(), count, why);
    if (!why.empty())
        abort();
    for (int i = 0; i < count; ++i)
        if (again[static_cast<size_t>(i)].value != numbers[static_cast<size_t>(i)].value)
            abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text, "best",
          { { "level", 1, 999999, 0 }, { "men", 0, 999999, 0 }, { "helicopters", 0, 999999, 0 },
            { "bombers", 0, 999999, 0 } });
    check(text, "settings", { { "factor", 1, 64, 0 }, { "fullscreen", 0, 1, 0 }, { "mute", 0, 1, 0 } });
    // A range that reaches the ends of int.
    check(text, "wide", { { "low", -2147483647 - 1, 0, 0 }, { "high", 0, 2147483647, 0 } });
    return 0;
}
