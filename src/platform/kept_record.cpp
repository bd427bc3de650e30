// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "kept_record.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

#include "kept_lock.h"
#include "report.h"
#include "whole_file.h"

const int KeptRecord::MOST_BYTES;

namespace
{
// The most digits a number of a record may have.
const size_t MOST_DIGITS = 10;

enum Reading
{
    NUMBER,
    NOT_A_NUMBER,
    OUT_OF_RANGE
};

// A decimal number in a line of the record: digits, a leading minus at
// most, nothing after them. Its size is weighed before each digit is
// added, so that no run of digits, however long, wraps around.
Reading read_int(const std::string& text, int low, int high, int& value)
{
    const std::string::size_type first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == first)
        return NOT_A_NUMBER;
    for (std::string::size_type i = first; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return NOT_A_NUMBER;
    if (text.size() - first > MOST_DIGITS)
        return OUT_OF_RANGE;
    int v = 0;
    for (std::string::size_type i = first; i < text.size(); ++i)
    {
        const int digit = text[i] - '0';
        if (v > (INT_MAX - digit) / 10)
            return OUT_OF_RANGE;
        v = v * 10 + digit;
    }
    if (first == 1)
        v = -v;
    if (v < low || v > high)
        return OUT_OF_RANGE;
    value = v;
    return NUMBER;
}

std::string number_text(int value)
{
    char buffer[16];
    snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

enum Kept
{
    MISSING,
    READ,
    // There, but its content cannot be had.
    CANNOT_READ,
    // Something else than a record's file.
    NOT_A_FILE,
    // The way to it is barred: a folder's fault.
    BARRED
};

// The file's bytes, at most MOST_BYTES + 1; `why` says what went wrong,
// and `error` why the way to it is barred.
Kept read_file(const std::string& path, std::string& text, std::string& why, int& error)
{
    // Not blocking: a pipe left in the file's place must not hold the game.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
    {
        error = errno;
        why = strerror(error);
        if (error == ENOENT)
            return MISSING;
        struct stat st;
        if (stat(path.c_str(), &st) != 0)
        {
            error = errno;
            return BARRED;
        }
        if (S_ISDIR(st.st_mode))
        {
            why = "a folder, not a file";
            return NOT_A_FILE;
        }
        if (!S_ISREG(st.st_mode))
        {
            why = "not a plain file";
            return NOT_A_FILE;
        }
        return CANNOT_READ;
    }
    Kept kept = READ;
    struct stat st;
    if (fstat(fd, &st) != 0)
    {
        why = strerror(errno);
        kept = CANNOT_READ;
    }
    else if (S_ISDIR(st.st_mode))
    {
        why = "a folder, not a file";
        kept = NOT_A_FILE;
    }
    else if (!S_ISREG(st.st_mode))
    {
        why = "not a plain file";
        kept = NOT_A_FILE;
    }
    else
    {
        char buffer[KeptRecord::MOST_BYTES + 1];
        size_t got = 0;
        for (;;)
        {
            const ssize_t n = read(fd, buffer + got, sizeof buffer - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
            {
                why = strerror(errno);
                kept = CANNOT_READ;
                break;
            }
            if (n == 0)
                break;
            got += static_cast<size_t>(n);
            if (got == sizeof buffer)
                break;
        }
        if (kept == READ)
            text.assign(buffer, got);
    }
    close(fd);
    return kept;
}

// The record in the file at `path`: FOUND, or NONE (missing, or damaged and
// set aside with one line), or UNREADABLE (one line, the file untouched).
// A barred way gives the folder up, with its one line.
KeptRecord::Found read_record(KeptFolder::Kind folder, const std::string& path, const char* kind, int version,
                              KeptNumber* numbers, int count)
{
    const std::string file = WholeFile::target(path);
    std::string text;
    std::string why;
    int error = 0;
    const Kept kept = read_file(file, text, why, error);
    if (kept == MISSING)
        return KeptRecord::NONE;
    if (kept == BARRED)
    {
        const std::string fault = KeptFolder::at_fault(file, error, why);
        KeptFolder::refuse(folder, fault, why);
        return KeptRecord::NONE;
    }
    if (kept == CANNOT_READ)
    {
        Report::error(path + ": cannot be read (" + why + "); left as it is, and neither read nor written in this run");
        return KeptRecord::UNREADABLE;
    }
    if (kept == READ)
    {
        if (text.size() > static_cast<size_t>(KeptRecord::MOST_BYTES))
            why = "too large";
        else
            KeptRecord::parse(text, kind, version, numbers, count, why);
        if (why.empty())
            return KeptRecord::FOUND;
    }
    // Damaged: set aside beside it, so that the next write starts clean.
    std::string line = path + ": " + why;
    const std::string aside = file + ".bad";
    if (rename(file.c_str(), aside.c_str()) == 0)
        line += "; set aside as " + aside;
    else
        line += std::string("; could not set it aside (") + strerror(errno) + ")";
    Report::error(line + "; starting from defaults");
    return KeptRecord::NONE;
}

// Writes the record in place under the held lock; false (the folder given
// up, with its line) when it cannot.
bool write_record(KeptFolder::Kind folder, const std::string& path, const std::string& text)
{
    std::string why;
    std::string fault;
    if (WholeFile::replace(path, text, why, fault))
        return true;
    KeptFolder::refuse(folder, fault, why);
    return false;
}

// The folder made and its lock taken; false (the folder given up, with its
// line) when either cannot be had.
bool take_folder(KeptFolder::Kind folder, KeptLock& lock)
{
    if (KeptFolder::given_up(folder))
        return false;
    std::string why;
    std::string fault;
    if (!KeptFolder::make(folder, fault, why))
    {
        KeptFolder::refuse(folder, fault, why);
        return false;
    }
    if (!lock.take(why))
    {
        KeptFolder::refuse(folder, KeptFolder::path(folder), why);
        return false;
    }
    return true;
}
}

std::string KeptRecord::format(const char* kind, int version, const KeptNumber* numbers, int count)
{
    std::string text = std::string("skarvo-") + kind + " " + number_text(version) + "\n";
    for (int i = 0; i < count; ++i)
        text += std::string(numbers[i].name) + " " + number_text(numbers[i].value) + "\n";
    return text;
}

void KeptRecord::parse(const std::string& text, const char* kind, int version, KeptNumber* numbers, int count,
                       std::string& why)
{
    why.clear();
    if (text.empty())
    {
        why = "empty";
        return;
    }
    for (std::string::size_type i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 32 || c > 126) && c != '\n')
        {
            why = "not a record (junk in it)";
            return;
        }
    }
    if (text[text.size() - 1] != '\n')
    {
        why = "cut short";
        return;
    }
    // Lines, each ended by its newline.
    std::vector<std::string> lines;
    for (std::string::size_type start = 0; start < text.size();)
    {
        const std::string::size_type end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const std::string head = std::string("skarvo-") + kind + " ";
    int fileVersion = 0;
    if (lines[0].compare(0, head.size(), head) != 0 ||
        read_int(lines[0].substr(head.size()), 1, INT_MAX, fileVersion) != NUMBER)
    {
        why = "not a record (junk in it)";
        return;
    }
    if (fileVersion > version)
    {
        why = "of a later version (" + number_text(fileVersion) + ") than this game reads";
        return;
    }
    std::vector<int> values(static_cast<size_t>(count), 0);
    std::vector<bool> found(static_cast<size_t>(count), false);
    for (size_t l = 1; l < lines.size(); ++l)
    {
        const std::string::size_type space = lines[l].find(' ');
        const std::string name = lines[l].substr(0, space);
        int which = -1;
        for (int i = 0; i < count; ++i)
            if (name == numbers[i].name)
                which = i;
        if (which < 0 || space == std::string::npos || found[static_cast<size_t>(which)])
        {
            why = "not a record (junk in it)";
            return;
        }
        int value = 0;
        const Reading reading =
            read_int(lines[l].substr(space + 1), numbers[which].low, numbers[which].high, value);
        if (reading == NOT_A_NUMBER)
        {
            why = "not a record (junk in it)";
            return;
        }
        if (reading == OUT_OF_RANGE)
        {
            why = "a number out of its range (" + name + ")";
            return;
        }
        values[static_cast<size_t>(which)] = value;
        found[static_cast<size_t>(which)] = true;
    }
    for (int i = 0; i < count; ++i)
        if (!found[static_cast<size_t>(i)])
        {
            why = "cut short";
            return;
        }
    for (int i = 0; i < count; ++i)
        numbers[i].value = values[static_cast<size_t>(i)];
}

KeptRecord::Found KeptRecord::load(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                                   KeptNumber* numbers, int count)
{
    if (KeptFolder::given_up(folder))
        return NONE;
    const std::string dir = KeptFolder::path(folder);
    if (dir.empty())
    {
        KeptFolder::refuse(folder, std::string(), KeptFolder::no_folder(folder));
        return NONE;
    }
    // What a copy of the game left of a write it did not finish: only
    // while no running copy holds the lock, which every write is made under.
    if (WholeFile::has_leftovers(dir, file))
    {
        KeptLock lock(dir);
        if (lock.take_if_free())
            WholeFile::sweep(dir, file);
    }
    return read_record(folder, dir + file, kind, version, numbers, count);
}

bool KeptRecord::save(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                      const KeptNumber* numbers, int count)
{
    KeptLock lock(KeptFolder::path(folder));
    if (!take_folder(folder, lock))
        return false;
    return write_record(folder, KeptFolder::path(folder) + file, format(kind, version, numbers, count));
}

KeptRecord::Outcome KeptRecord::offer(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                                      const KeptNumber* offered, KeptNumber* kept, int count, const KeptRival& rival)
{
    KeptLock lock(KeptFolder::path(folder));
    if (!take_folder(folder, lock))
        return NOT_WEIGHED;
    const std::string path = KeptFolder::path(folder) + file;
    const Found found = read_record(folder, path, kind, version, kept, count);
    if (found == UNREADABLE)
        return OFFER_UNREADABLE;
    if (KeptFolder::given_up(folder))
        return NOT_WEIGHED;
    if (found == FOUND && !rival.better(offered, kept))
        return KEPT_STANDS;
    write_record(folder, path, format(kind, version, offered, count));
    return OFFERED_KEPT;
}
