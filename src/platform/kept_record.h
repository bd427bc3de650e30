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

// A small text file of named numbers that the game keeps between runs:
//
//     skarvo-KIND VERSION
//     name value
//     ...
//
// It is written whole or not at all: into a new file in the same folder,
// flushed to the disk, then renamed over the old one. It is read with
// distrust: a file that is empty, cut short, not text, of a later version,
// too large, out of range, or something other than a file, gives one line
// on standard error and the caller's defaults, and is set aside (renamed to
// NAME.bad) so that the next write starts clean. A missing file is the
// first run's: the defaults, in silence.
class KeptRecord
{
public:
    // The largest file read; a record is a few dozen bytes.
    static const int MOST_BYTES = 4096;

    // Fills the numbers' values from the file; false (values untouched)
    // when it cannot be trusted.
    static bool load(KeptFolder::Kind folder, const char* file, const char* kind, int version, KeptNumber* numbers,
                     int count);
    // False when the record could not be kept; the first such failure in a
    // folder says so in one line, and nothing more is kept there.
    static bool save(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                     const KeptNumber* numbers, int count);

    // The record's text, and the reading of one: empty `why` when sound.
    static std::string format(const char* kind, int version, const KeptNumber* numbers, int count);
    static void parse(const std::string& text, const char* kind, int version, KeptNumber* numbers, int count,
                      std::string& why);

private:
    KeptRecord();
};

#endif
