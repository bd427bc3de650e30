// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#ifndef KEPT_RECORD_H
#define KEPT_RECORD_H

#include <string>

#include "kept_folder.h"

// One number of a kept record, by name, with the range a sound value lies in.
struct KeptNumber
{
    const char* name;
    int low;
    int high;
    int value;
};

// Weighs a record offered for keeping against the one kept.
class KeptRival
{
public:
    virtual ~KeptRival()
    {
    }
    virtual bool better(const KeptNumber* offered, const KeptNumber* kept) const = 0;
};

// A small text file of named numbers that the game keeps between runs:
//
//     skarvo-KIND VERSION
//     name value
//     ...
//
// It is written whole or not at all (WholeFile), under the folder's lock
// (KeptLock), through a symbolic link to the link's target. It is read with
// distrust: a file that is empty, cut short, not text, of a later version,
// too large, with a number out of range or too long, or something other
// than a file, gives one line on standard error and the caller's defaults,
// and is set aside (renamed to NAME.bad) so that the next write starts
// clean. A missing file is the first run's: the defaults, in silence. A
// file that is there but cannot be read (no permission, a failing disk) is
// no damage: one line, the file left as it is, and the caller leaves it
// alone for the rest of the run. A folder that cannot be used is named in
// one line (KeptFolder::refuse).
class KeptRecord
{
public:
    // The largest file read; a record is a few dozen bytes.
    static const int MOST_BYTES = 4096;

    enum Found
    {
        FOUND,
        // None to trust: the caller's defaults.
        NONE,
        // There, but it cannot be read: not to be read or written again.
        UNREADABLE
    };
    enum Outcome
    {
        // The offered record is better than the kept one (or there is none
        // to trust), and was written in its place.
        OFFERED_KEPT,
        // The kept one is at least as good: it stands, and is handed back.
        KEPT_STANDS,
        // No kept record to weigh it against: the folder cannot be used.
        NOT_WEIGHED,
        // The file is there but cannot be read: left as it is.
        OFFER_UNREADABLE
    };

    // Fills the numbers' values from the file (values untouched unless
    // FOUND). At start: leftovers of writes cut short are removed first.
    static Found load(KeptFolder::Kind folder, const char* file, const char* kind, int version, KeptNumber* numbers,
                      int count);
    // Keeps the record, whatever is kept already. False when it could not
    // be kept; the first such failure in a folder says so in one line, and
    // nothing more is kept there.
    static bool save(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                     const KeptNumber* numbers, int count);
    // Under the folder's lock: reads the record as the file holds it now,
    // weighs `offered` against it, and writes `offered` only when the rival
    // finds it better (or none is kept). `kept` (named and ranged as
    // `offered`) receives the kept record when that one stands.
    static Outcome offer(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                         const KeptNumber* offered, KeptNumber* kept, int count, const KeptRival& rival);

    // The record's text, and the reading of one: empty `why` when sound.
    static std::string format(const char* kind, int version, const KeptNumber* numbers, int count);
    static void parse(const std::string& text, const char* kind, int version, KeptNumber* numbers, int count,
                      std::string& why);

private:
    KeptRecord();
};

#endif
