// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef REPORT_H
#define REPORT_H

#include <string>

// The platform's messages: errors on standard error, notes on standard
// output, each on a line of its own.
class Report
{
public:
    static void error(const std::string& message);
    static void note(const std::string& message);

private:
    Report();
};

#endif
