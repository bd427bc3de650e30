#include "kept_record.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

#include "report.h"

const int KeptRecord::MOST_BYTES;

namespace
{
// A decimal number in a line of the record: digits, a leading minus at
// most, nothing after it; false for anything else or anything that long.
bool read_int(const std::string& text, int& value)
{
    if (text.empty() || text.size() > 10)
        return false;
    std::string::size_type i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    long v = 0;
    for (; i < text.size(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        v = v * 10 + (text[i] - '0');
    }
    value = static_cast<int>(text[0] == '-' ? -v : v);
    return true;
}

std::string number_text(int value)
{
    char buffer[16];
    snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

// The file's bytes, at most `most`; empty `why` when it could be read.
std::string read_file(const std::string& path, std::string& why, bool& missing)
{
    missing = false;
    // Not blocking: a pipe left in the file's place must not hold the game.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
    {
        missing = errno == ENOENT;
        why = strerror(errno);
        return std::string();
    }
    std::string text;
    struct stat st;
    if (fstat(fd, &st) != 0)
        why = strerror(errno);
    else if (S_ISDIR(st.st_mode))
        why = "a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        why = "not a plain file";
    else if (st.st_size > KeptRecord::MOST_BYTES)
        why = "too large";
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
                break;
            }
            if (n == 0)
                break;
            got += static_cast<size_t>(n);
            if (got == sizeof buffer)
                break;
        }
        if (why.empty() && got > static_cast<size_t>(KeptRecord::MOST_BYTES))
            why = "too large";
        else if (why.empty() && got == 0)
            why = "empty";
        else
            text.assign(buffer, got);
    }
    close(fd);
    return text;
}

bool write_all(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The record in a new file beside the old, then put in its place.
bool replace_file(const std::string& path, const std::string& text, std::string& why)
{
    std::string temp = path + ".new-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkstemp(&name[0]);
    if (fd < 0)
    {
        why = strerror(errno);
        return false;
    }
    temp = &name[0];
    bool written = write_all(fd, text) && fsync(fd) == 0;
    if (!written)
        why = strerror(errno != 0 ? errno : EIO);
    if (close(fd) != 0 && written)
    {
        why = strerror(errno);
        written = false;
    }
    if (written && rename(temp.c_str(), path.c_str()) != 0)
    {
        why = strerror(errno);
        written = false;
    }
    if (!written)
        unlink(temp.c_str());
    return written;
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
    if (lines[0].compare(0, head.size(), head) != 0 || !read_int(lines[0].substr(head.size()), fileVersion) ||
        fileVersion < 1)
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
        int value = 0;
        int which = -1;
        for (int i = 0; i < count; ++i)
            if (name == numbers[i].name)
                which = i;
        if (which < 0 || space == std::string::npos || found[static_cast<size_t>(which)] ||
            !read_int(lines[l].substr(space + 1), value))
        {
            why = "not a record (junk in it)";
            return;
        }
        if (value < numbers[which].low || value > numbers[which].high)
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

bool KeptRecord::load(KeptFolder::Kind folder, const char* file, const char* kind, int version, KeptNumber* numbers,
                      int count)
{
    const std::string dir = KeptFolder::path(folder);
    if (dir.empty())
        return false;
    const std::string path = dir + file;
    std::string why;
    bool missing = false;
    const std::string text = read_file(path, why, missing);
    if (why.empty())
        parse(text, kind, version, numbers, count, why);
    if (why.empty())
        return true;
    // None kept yet, as on the first run: nothing to say.
    if (missing)
        return false;
    std::string line = path + ": " + why;
    const std::string aside = path + ".bad";
    if (rename(path.c_str(), aside.c_str()) == 0)
        line += "; set aside as " + aside;
    else
        line += std::string("; could not set it aside (") + strerror(errno) + ")";
    Report::error(line + "; starting from defaults");
    return false;
}

bool KeptRecord::save(KeptFolder::Kind folder, const char* file, const char* kind, int version,
                      const KeptNumber* numbers, int count)
{
    if (KeptFolder::given_up(folder))
        return false;
    std::string why;
    const std::string path = KeptFolder::path(folder) + file;
    if (KeptFolder::make(folder, why) && replace_file(path, format(kind, version, numbers, count), why))
        return true;
    KeptFolder::give_up(folder);
    Report::error("Cannot keep " + path + " (" + why + "): playing on without keeping it");
    return false;
}
