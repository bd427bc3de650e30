// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The game on damaged data: every file of res/, in turn missing, empty, cut
// in half or with junk in its middle, in a copy of res/. The game is played
// (by the soak tool's player) until the file has been used: it then either
// stops with the loader's message naming the file and status 1, or plays on.
// A crash, a hang or a silent end with status 0 is a fault.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
enum Damage
{
    MISSING,
    EMPTY,
    HALF,
    JUNK
};
const char* const DAMAGE_NAMES[] = { "Missing", "Empty", "CutInHalf", "JunkInTheMiddle" };

struct Case
{
    std::string file; // under res/
    Damage damage;
};

// Every file the game's data holds, as it is now.
std::vector<std::string> data_files()
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator("res"))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), "res").string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Case> all_cases()
{
    std::vector<Case> cases;
    for (const std::string& f : data_files())
        for (Damage d : { MISSING, EMPTY, HALF, JUNK })
            cases.push_back(Case{ f, d });
    return cases;
}

std::string read_file(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void damage(const fs::path& p, Damage d)
{
    const auto size = fs::file_size(p);
    switch (d)
    {
    case MISSING:
        fs::remove(p);
        break;
    case EMPTY:
        fs::resize_file(p, 0);
        break;
    case HALF:
        fs::resize_file(p, size / 2);
        break;
    case JUNK:
    {
        // 64 bytes of noise, the same on every run, over the file's middle.
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size / 2 > 32 ? size / 2 - 32 : 0));
        unsigned state = 12345;
        for (int i = 0; i < 64 && i < static_cast<int>(size); ++i)
        {
            state = state * 1103515245u + 12345u;
            f.put(static_cast<char>(state >> 16));
        }
        break;
    }
    }
}

// The pictures and tune that only a bomber or the boss stage brings; the
// rest are used by the time the first helicopter has flown a while.
const char* how_far(const std::string& file)
{
    for (const char* late : { "gfx/bomber.png", "gfx/bBullet.png", "sfx/siren.mp3" })
        if (file == late)
            return "bomber";
    return "helicopter";
}

class DamagedDataTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/skarvo-damaged-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::copy("res", dir / "res", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Plays in the copy (through the launcher, if the build has one, such
    // as an emulator); gives the wait status.
    int play(const std::string& until)
    {
        std::vector<std::string> words;
        std::istringstream launcher(SKARVO_LAUNCHER);
        for (std::string word; launcher >> word;)
            words.push_back(word);
        words.insert(words.end(), { SKARVO_SOAK, "--until", until });
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0)
        {
            if (chdir(dir.c_str()) != 0 || !freopen("out.txt", "w", stdout) || !freopen("err.txt", "w", stderr))
                _exit(127);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    fs::path dir;
};

TEST_P(DamagedDataTest, StopsWithTheLoadersMessageOrPlaysOn)
{
    const Case& c = GetParam();
    damage(dir / "res" / c.file, c.damage);

    const int status = play(how_far(c.file));
    const std::string out = read_file(dir / "out.txt");
    const std::string err = read_file(dir / "err.txt");
    SCOPED_TRACE("stdout: " + out + "stderr: " + err);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == 1)
    {
        // One of the loaders' messages, naming the damaged file.
        const std::string path = "res/" + c.file;
        bool named = false;
        for (const char* message : { "Image load error!  File: ", "Font load failed! : ",
                                     "Soundfx load error! File: ", "Music load error! File: " })
            named = named || err.find(std::string(message) + path + "\n") != std::string::npos;
        EXPECT_TRUE(named) << "status 1 without the loader's message for " << path;
    }
    else
    {
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(out.find("played to the first " + std::string(how_far(c.file))), std::string::npos)
            << "ended without playing to where the file is used";
    }
}

std::string case_name(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.file + "_" + DAMAGE_NAMES[info.param.damage];
    std::replace_if(name.begin(), name.end(), [](char ch) { return !isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.file << " " << DAMAGE_NAMES[c.damage];
}
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedDataTest, ::testing::ValuesIn(all_cases()), case_name);
