// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Linked into every program of the sanitizer build (never into the game's
// own build): how the sanitizers behave unless the environment says more.
// Every report ends the program; only libX11's own leak is let through.
extern "C" const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:suppressions=" SKARVO_LSAN_SUPPRESSIONS;
}
