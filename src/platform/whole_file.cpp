// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
#include "whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

namespace
{
const char* const NEW_MARK = ".new-";
// mkstemp's six letters.
const size_t RANDOM_LETTERS = 6;
// Links followed before the chain is taken for a loop.
const int MOST_LINKS = 16;

// The slash stays on, so a file name can be appended directly: "cfg/best" gives "cfg/", and a bare
// "best" gives "./".
std::string folder_of(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// write may take fewer bytes than asked, so the loop carries on from done until all are out. Empty
// text succeeds without a call.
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

// The rename itself on the disk, where the system can flush a folder:
// some file systems cannot, and say so, which is no failure of the write.
bool flush_folder(const std::string& folder, std::string& why)
{
#ifdef O_DIRECTORY
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return true;
    const bool flushed = fsync(fd) == 0 || errno == EINVAL || errno == EROFS || errno == EBADF;
    // errno is read before close, which may change it.
    if (!flushed)
        why = strerror(errno);
    close(fd);
    return flushed;
#else
    (void)folder;
    (void)why;
    return true;
#endif
}
}

// Follows one link per turn. lstat looks at the link itself, and a missing file ends the walk too,
// so a link to a file not made yet gives that file's path.
std::string WholeFile::target(const std::string& path)
{
    std::string at = path;
    for (int i = 0; i < MOST_LINKS; ++i)
    {
        struct stat st;
        if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        std::vector<char> buffer(4096);
        const ssize_t n = readlink(at.c_str(), &buffer[0], buffer.size());
        // readlink cuts a long target without saying so. A full buffer may have been cut, so the
        // walk stops at the link itself.
        if (n <= 0 || static_cast<size_t>(n) >= buffer.size())
            return at;
        const std::string link(&buffer[0], static_cast<size_t>(n));
        // A relative link counts from the folder the link is in: "/a/best" pointing to "b/real"
        // leads to "/a/b/real".
        at = link[0] == '/' ? link : folder_of(at) + link;
    }
    return at;
}

bool WholeFile::replace(const std::string& path, const std::string& text, std::string& why, std::string& folder)
{
    const std::string file = target(path);
    folder = folder_of(file);
    std::string temp = file + NEW_MARK + std::string(RANDOM_LETTERS, 'X');
    // mkstemp writes its letters over the X's, so it needs a writable buffer with its closing
    // zero.
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkstemp(&name[0]);
    if (fd < 0)
    {
        why = strerror(errno);
        return false;
    }
    temp = &name[0];
    // Flushed before the rename, so that after a crash the name does not lead to content that
    // never reached the disk.
    bool written = write_all(fd, text) && fsync(fd) == 0;
    if (!written)
        why = strerror(errno != 0 ? errno : EIO);
    // The descriptor is closed even after a failed write, but a close error is reported only if
    // nothing failed earlier, which keeps the first reason.
    if (close(fd) != 0 && written)
    {
        why = strerror(errno);
        written = false;
    }
    if (written && rename(temp.c_str(), file.c_str()) != 0)
    {
        why = strerror(errno);
        written = false;
    }
    if (!written)
    {
        unlink(temp.c_str());
        return false;
    }
    return flush_folder(folder, why);
}

// For "best" the head is "best.new-", 9 characters, so an entry must have 15 and end in six
// letters or digits, such as "best.new-a1B2c3".
bool WholeFile::leftover_name(const std::string& entry, const std::string& name)
{
    const std::string head = name + NEW_MARK;
    if (entry.size() != head.size() + RANDOM_LETTERS || entry.compare(0, head.size(), head) != 0)
        return false;
    for (size_t i = head.size(); i < entry.size(); ++i)
    {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

namespace
{
// Names are gathered before sweep removes any, so it does not delete from a folder it is still
// reading. A folder that cannot be opened counts as having none.
std::vector<std::string> leftovers(const std::string& folder, const std::string& name)
{
    std::vector<std::string> found;
    DIR* dir = opendir(folder.c_str());
    if (dir == NULL)
        return found;
    for (struct dirent* e = readdir(dir); e != NULL; e = readdir(dir))
        if (WholeFile::leftover_name(e->d_name, name))
            found.push_back(e->d_name);
    closedir(dir);
    return found;
}
}

bool WholeFile::has_leftovers(const std::string& folder, const std::string& name)
{
    return !leftovers(folder, name).empty();
}

void WholeFile::sweep(const std::string& folder, const std::string& name)
{
    const std::vector<std::string> found = leftovers(folder, name);
    for (size_t i = 0; i < found.size(); ++i)
    {
        const std::string path = folder + found[i];
        struct stat st;
        // lstat does not follow links, so a link or a folder with a fitting name stays.
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            unlink(path.c_str());
    }
}

// Adds to what bytes already holds; after a failed read the part read so far remains in it.
bool WholeFile::read(const std::string& path, std::vector<unsigned char>& bytes)
{
    FILE* in = fopen(path.c_str(), "rb");
    if (in == NULL)
        return false;
    unsigned char block[16384];
    size_t n = 0;
    while ((n = fread(block, 1, sizeof block, in)) > 0)
        bytes.insert(bytes.end(), block, block + n);
    const bool read = ferror(in) == 0;
    fclose(in);
    return read;
}
