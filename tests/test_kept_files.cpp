// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The files the game keeps between runs: the best game and the desktop's
// settings. Written whole or not at all; read with distrust: whatever lies
// in their place, the game starts with defaults after one line on standard
// error, sets a damaged file aside, and a later good write still works.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "best_game.h"
#include "engine.h"
#include "kept_lock.h"
#include "kept_record.h"
#include "kept_settings.h"
#include "scratch_home.h"
#include "tally.h"

namespace fs = std::filesystem;

namespace
{
int lines_in(const std::string& text)
{
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

void write_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

std::string read_bytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Names in the folder other than the kept file, its set-aside copy and
// the folder's lock.
int strays(const std::string& folder, const std::string& file)
{
    int n = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
    {
        const std::string name = e.path().filename();
        n += name != file && name != file + ".bad" && name != KeptLock::FILE_NAME;
    }
    return n;
}

// What a run of `body` in a process of its own wrote on standard error, and
// its exit status: the kept folders' state (given up, lines said) is the
// process's, as in the game's one run.
struct Apart
{
    std::string said;
    int status;
};

Apart run_apart(const std::function<int()>& body)
{
    int ends[2];
    if (pipe(ends) != 0)
        return { "", -1 };
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        close(ends[0]);
        dup2(ends[1], 2);
        const int code = body();
        fflush(nullptr);
        _exit(code);
    }
    close(ends[1]);
    Apart apart{ "", -1 };
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        apart.said.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    apart.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return apart;
}

Tally game_of(int level, int men)
{
    Tally t;
    t.set(level, men, 0, 0);
    return t;
}

const char* const GOOD_BEST = "skarvo-best 1\nlevel 2\nmen 14\nhelicopters 3\nbombers 1\n";
const char* const GOOD_SETTINGS = "skarvo-settings 1\nfactor 3\nfullscreen 0\nmute 1\n";

// What may lie where a kept file should be.
struct Damage
{
    const char* what;
    std::function<void(const std::string& path, const std::string& good)> make;
};

std::string cut(const std::string& good, size_t keep)
{
    return good.substr(0, keep);
}

const Damage DAMAGES[] = {
    { "empty", [](const std::string& p, const std::string&) { write_bytes(p, ""); } },
    { "cut short in a line", [](const std::string& p, const std::string& g) { write_bytes(p, cut(g, g.size() - 3)); },
    },
    { "cut short after a line", [](const std::string& p, const std::string& g) { write_bytes(p, cut(g, g.find('\n') + 1)); },
    },
    { "junk", [](const std::string& p, const std::string&) { write_bytes(p, std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)); },
    },
    { "junk in a number", [](const std::string& p, const std::string& g) {
          std::string s = g;
          s[s.size() - 2] = 'x';
          write_bytes(p, s);
      },
    },
    { "a name twice", [](const std::string& p, const std::string& g) { write_bytes(p, g + g.substr(g.find('\n') + 1)); },
    },
    { "an unknown name", [](const std::string& p, const std::string& g) { write_bytes(p, g + "colour 7\n"); } },
    { "a number out of range", [](const std::string& p, const std::string& g) {
          std::string s = g;
          s.insert(s.find('\n', s.find('\n') + 1), "99999999");
          write_bytes(p, s);
      },
    },
    { "a later format", [](const std::string& p, const std::string& g) {
          std::string s = g;
          s.replace(s.find(" 1\n"), 3, " 2\n");
          write_bytes(p, s);
      },
    },
    { "too large", [](const std::string& p, const std::string& g) {
          write_bytes(p, g + std::string(KeptRecord::MOST_BYTES, '\n'));
      },
    },
    { "a folder", [](const std::string& p, const std::string&) { fs::create_directories(p + "/inside"); } },
    { "a pipe", [](const std::string& p, const std::string&) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); } },
};
}

class KeptFileTest : public ::testing::Test
{
protected:
    ScratchHome home;
};

TEST_F(KeptFileTest, ABestGameKeptIsReadBack)
{
    // None kept yet: the first run starts in silence.
    BestGame first;
    testing::internal::CaptureStderr();
    first.load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(first.known());
    Tally t;
    t.next_level();
    for (int i = 0; i < 14; ++i)
        t.man_shot();
    t.helicopter_down();
    t.bomber_down();
    EXPECT_TRUE(first.offer(t));

    BestGame again;
    testing::internal::CaptureStderr();
    again.load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(again.known());
    EXPECT_EQ(again.best().level(), 2);
    EXPECT_EQ(again.best().men(), 14);
    EXPECT_EQ(again.best().helicopters(), 1);
    EXPECT_EQ(again.best().bombers(), 1);
    EXPECT_EQ(read_bytes(home.data() + "best"), "skarvo-best 1\nlevel 2\nmen 14\nhelicopters 1\nbombers 1\n");
    EXPECT_EQ(strays(home.data(), "best"), 0); // no temporary file left behind
}

TEST_F(KeptFileTest, SettingsKeptAreReadBack)
{
    KeptSettings s;
    s.load();
    EXPECT_EQ(s.factor(), 0);
    s.keep(3, true, true);
    KeptSettings again;
    again.load();
    EXPECT_EQ(again.factor(), 3);
    EXPECT_TRUE(again.fullscreen());
    EXPECT_TRUE(again.muted());
    EXPECT_EQ(strays(home.config(), "settings"), 0);
}

TEST_F(KeptFileTest, DamagedFilesGiveDefaultsAndOneLineAndAreSetAside)
{
    struct Kind
    {
        const char* file;
        std::string folder;
        std::string good;
        std::function<bool()> load; // true when something was taken from the file
        std::function<void()> save;
    };
    const Kind kinds[] = {
        { "best", home.data(), GOOD_BEST,
          [] {
              BestGame b;
              b.load();
              return b.known();
          },
          [] {
              BestGame b;
              Tally t;
              t.man_shot();
              b.offer(t);
          } },
        { "settings", home.config(), GOOD_SETTINGS,
          [] {
              KeptSettings s;
              s.load();
              return s.factor() != 0 || s.fullscreen() || s.muted();
          },
          [] {
              KeptSettings s;
              s.keep(2, false, true);
          } },
    };
    for (const Kind& kind : kinds)
        for (const Damage& damage : DAMAGES)
        {
            SCOPED_TRACE(std::string(kind.file) + ": " + damage.what);
            fs::remove_all(kind.folder);
            fs::create_directories(kind.folder);
            const std::string path = kind.folder + kind.file;
            damage.make(path, kind.good);

            testing::internal::CaptureStderr();
            EXPECT_FALSE(kind.load());
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(lines_in(said), 1) << said;
            EXPECT_NE(said.find(path), std::string::npos) << said;
            EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << said;
            EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".bad"))) << said;

            // A later good write is kept and read back, in silence.
            testing::internal::CaptureStderr();
            kind.save();
            EXPECT_TRUE(kind.load());
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_TRUE(fs::is_regular_file(path));
            EXPECT_EQ(strays(kind.folder, kind.file), 0);
        }
}

TEST_F(KeptFileTest, AnUnwritableFolderSaysOneLineAndThePlayGoesOnWithoutKeeping)
{
    // A plain file where the folders should go: not even root can write there.
    write_bytes(home.path() + "/blocked", "not a folder");
    setenv("XDG_DATA_HOME", (home.path() + "/blocked").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + "/blocked").c_str(), 1);

    BestGame best;
    Tally t;
    t.man_shot();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(best.offer(t)); // the best of this run, kept in memory
    t.man_shot();
    EXPECT_TRUE(best.offer(t));
    KeptSettings settings;
    settings.keep(2, false, false);
    settings.keep(3, false, false);
    const std::string said = testing::internal::GetCapturedStderr();
    // Both folders barred by the same file: it is named once.
    EXPECT_EQ(lines_in(said), 1) << said;
    EXPECT_NE(said.find(home.path() + "/blocked"), std::string::npos) << said;
    EXPECT_EQ(best.best().men(), 2);
}

TEST_F(KeptFileTest, AFailedWriteLeavesTheKeptFileAsItWas)
{
    BestGame best;
    Tally t;
    t.man_shot();
    ASSERT_TRUE(best.offer(t));
    const std::string before = read_bytes(home.data() + "best");
    // The disk fills up in the middle of the write (a file size limit stands
    // in for it, since it holds for root too): the new file is cut short.
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{}, tight{};
    getrlimit(RLIMIT_FSIZE, &old);
    tight = old;
    tight.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    t.man_shot();
    // Standard error into a pipe, which no file size limit cuts.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    fflush(stderr);
    const int savedErr = dup(2);
    dup2(pipeEnds[1], 2);
    best.offer(t);
    fflush(stderr);
    dup2(savedErr, 2);
    close(savedErr);
    close(pipeEnds[1]);
    setrlimit(RLIMIT_FSIZE, &old);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    EXPECT_EQ(lines_in(said), 1) << said;
    EXPECT_EQ(read_bytes(home.data() + "best"), before);
    EXPECT_EQ(strays(home.data(), "best"), 0);
}

TEST(KeptFolder, FollowsTheDesktopsBaseFolders)
{
    struct Case
    {
        const char* data;
        const char* config;
        const char* homeDir;
        const char* dataWanted;
        const char* configWanted;
    };
    const Case cases[] = {
        { "/x/data", "/x/config", "/h", "/x/data/skarvo/", "/x/config/skarvo/" },
        { nullptr, nullptr, "/h", "/h/.local/share/skarvo/", "/h/.config/skarvo/" },
        { "", "", "/h", "/h/.local/share/skarvo/", "/h/.config/skarvo/" },
        // A relative base is not one: the default stands.
        { "rel/data", "rel", "/h", "/h/.local/share/skarvo/", "/h/.config/skarvo/" },
        { nullptr, nullptr, nullptr, "", "" },
        { "/x/data", nullptr, nullptr, "/x/data/skarvo/", "" },
    };
    for (const Case& c : cases)
    {
        auto put = [](const char* name, const char* value) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        };
        put("XDG_DATA_HOME", c.data);
        put("XDG_CONFIG_HOME", c.config);
        put("HOME", c.homeDir);
        EXPECT_EQ(KeptFolder::path(KeptFolder::DATA), c.dataWanted);
        EXPECT_EQ(KeptFolder::path(KeptFolder::CONFIG), c.configWanted);
    }
}

// The game itself over damaged files: it starts, says one line for each,
// and keeps good ones again.
TEST_F(KeptFileTest, TheGameStartsOverDamagedFilesAndKeepsAgain)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const Damage& damage : DAMAGES)
    {
        SCOPED_TRACE(damage.what);
        fs::remove_all(home.data());
        fs::remove_all(home.config());
        fs::create_directories(home.data());
        fs::create_directories(home.config());
        damage.make(home.data() + "best", GOOD_BEST);
        damage.make(home.config() + "settings", GOOD_SETTINGS);

        testing::internal::CaptureStderr();
        ASSERT_TRUE(Velmor::init("Skarvo", 320, 240, 16, 60, 0));
        {
            Engine engine(Velmor::getScreen());
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(lines_in(said), 2) << said;
            EXPECT_FALSE(engine.best_game().known());
            EXPECT_FALSE(Velmor::muted());

            // A game over and the mute: both kept again, in silence.
            testing::internal::CaptureStderr();
            engine.gameState = Engine::PLAYING;
            for (int i = 0; i < 3; ++i)
                engine.tufek.hit();
            engine.game_main();
            Velmor::toggle_mute();
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
        Velmor::velmor_quit();
        EXPECT_NE(read_bytes(home.data() + "best").find("skarvo-best 1\nlevel 1\n"), std::string::npos);
        EXPECT_NE(read_bytes(home.config() + "settings").find("mute 1\n"), std::string::npos);
    }
}

// Two copies of the game share one home. B waits on its menu while A ends a
// better game; B's worse game ends last: it is weighed against A's, kept in
// the file, and B's board shows A's as the best.
TEST_F(KeptFileTest, TwoCopiesKeepTheBetterGameWhicheverEndsLast)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Velmor::init("Skarvo", 320, 240, 16, 60, 0));
    testing::internal::CaptureStderr();
    {
        Engine a(Velmor::getScreen());
        Engine b(Velmor::getScreen());
        EXPECT_FALSE(b.best_game().known());
        auto end_game = [](Engine& engine, int men) {
            // The game's own tally, as the gun's end finds it.
            const_cast<Tally&>(engine.game_tally()).set(1, men, 0, 0);
            engine.gameState = Engine::PLAYING;
            for (int i = 0; i < 3; ++i)
                engine.tufek.hit();
            engine.game_main();
        };
        end_game(a, 10);
        EXPECT_EQ(a.best_game().best().men(), 10);
        end_game(b, 0);
        ASSERT_TRUE(b.best_game().known());
        EXPECT_EQ(b.best_game().best().men(), 10) << "B's board shows its own game as the best";
    }
    Velmor::velmor_quit();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read_bytes(home.data() + "best"), "skarvo-best 1\nlevel 1\nmen 10\nhelicopters 0\nbombers 0\n");

    // The other way round, and a better game ending last replaces it.
    BestGame first, second, third;
    first.load();
    second.load();
    third.load();
    EXPECT_FALSE(first.offer(game_of(1, 3)));
    EXPECT_EQ(first.best().men(), 10);
    EXPECT_TRUE(second.offer(game_of(2, 0)));
    EXPECT_FALSE(third.offer(game_of(1, 99)));
    EXPECT_EQ(third.best().level(), 2);
    EXPECT_EQ(read_bytes(home.data() + "best"), "skarvo-best 1\nlevel 2\nmen 0\nhelicopters 0\nbombers 0\n");
    EXPECT_EQ(strays(home.data(), "best"), 0);
}

// A file that is there but cannot be read is no damage: one line naming it,
// the file left as it was, and neither read nor written for the rest of the
// run. As root no mode denies a read, so the run drops to the user nobody
// (setgid and setuid in a process of its own).
TEST_F(KeptFileTest, AFileThatCannotBeReadIsLeftAsItIs)
{
    fs::create_directories(home.data());
    fs::create_directories(home.config());
    write_bytes(home.data() + "best", GOOD_BEST);
    write_bytes(home.config() + "settings", GOOD_SETTINGS);
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (uid == 0)
    {
        const passwd* nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(home.path()))
            ASSERT_EQ(chown(e.path().c_str(), uid, gid), 0);
        ASSERT_EQ(chown(home.path().c_str(), uid, gid), 0);
    }
    chmod((home.data() + "best").c_str(), 0);
    chmod((home.config() + "settings").c_str(), 0);

    const Apart run = run_apart([uid, gid] {
        if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            return 10;
        BestGame best;
        best.load();
        if (best.known())
            return 11;
        // This run's games are weighed against each other only.
        if (!best.offer(game_of(1, 2)) || best.offer(game_of(1, 1)) || !best.offer(game_of(1, 5)) ||
            best.best().men() != 5)
            return 12;
        KeptSettings settings;
        settings.load();
        if (settings.factor() != 0)
            return 13;
        settings.keep(2, false, true);
        settings.keep(3, true, false);
        return 0;
    });
    EXPECT_EQ(run.status, 0) << run.said;
    EXPECT_EQ(lines_in(run.said), 2) << run.said;
    EXPECT_NE(run.said.find(home.data() + "best: cannot be read (Permission denied)"), std::string::npos)
        << run.said;
    EXPECT_NE(run.said.find(home.config() + "settings: cannot be read"), std::string::npos) << run.said;
    EXPECT_EQ(read_bytes(home.data() + "best"), GOOD_BEST);
    EXPECT_EQ(read_bytes(home.config() + "settings"), GOOD_SETTINGS);
    EXPECT_EQ(fs::status(home.data() + "best").permissions(), fs::perms::none);
    EXPECT_EQ(strays(home.data(), "best"), 0);
    EXPECT_EQ(strays(home.config(), "settings"), 0);
    EXPECT_FALSE(fs::exists(home.data() + "best.bad"));
}

// A kept folder that cannot be used is named in one line, once a run,
// however often the game reads or keeps there.
TEST_F(KeptFileTest, AFolderThatCannotBeUsedGivesOneLineARun)
{
    const std::string aFile = home.path() + "/a-file";
    write_bytes(aFile, "not a folder");
    struct Case
    {
        const char* what;
        const char* homeDir; // null: unset
        std::string said;    // what the one line holds
    };
    const Case cases[] = {
        { "no HOME", nullptr, "HOME is not set" },
        { "an empty HOME", "", "HOME is not an absolute path" },
        { "a relative HOME", "rel/home", "HOME is not an absolute path" },
        { "a file for HOME", aFile.c_str(), "Cannot keep anything in " + aFile + " (not a folder)" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Apart run = run_apart([&c] {
            unsetenv("XDG_DATA_HOME");
            unsetenv("XDG_CONFIG_HOME");
            if (c.homeDir)
                setenv("HOME", c.homeDir, 1);
            else
                unsetenv("HOME");
            BestGame best;
            best.load();
            KeptSettings settings;
            settings.load();
            // The game's own best in memory, and the play goes on.
            if (!best.offer(game_of(1, 1)) || !best.offer(game_of(1, 2)) || best.offer(game_of(1, 0)))
                return 1;
            settings.keep(2, false, true);
            settings.keep(3, false, false);
            return 0;
        });
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(lines_in(run.said), 1) << run.said;
        EXPECT_NE(run.said.find(c.said), std::string::npos) << run.said;
    }
}

// Leftovers of writes cut short (the game's own new-file names, plain files
// in its kept folder) go at start, in silence; those of a copy that holds
// the folder's lock, writing now, stay.
TEST_F(KeptFileTest, LeftoversOfCutWritesGoAtStartUnlessACopyHoldsTheLock)
{
    fs::create_directories(home.data());
    fs::create_directories(home.config());
    const std::string d = home.data(), c = home.config();
    for (const std::string& name : { "best.new-Ab12Cd", "best.new-zzzzzz" })
        write_bytes(d + name, "skarvo-best 1\nlev");
    write_bytes(c + "settings.new-q1W2e3", "");
    // Not the game's: other names, another's pattern, a folder.
    const std::string others[] = { d + "best.new-abc", d + "best.new-abcdefg", d + "best.old-abcdef",
                                   d + "other.new-abcdef", c + "best.new-abcdef", d + "best.new-ab.def" };
    for (const std::string& other : others)
        write_bytes(other, "x");
    fs::create_directories(d + "best.new-Folder");

    testing::internal::CaptureStderr();
    BestGame best;
    best.load();
    KeptSettings settings;
    settings.load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(d + "best.new-Ab12Cd"));
    EXPECT_FALSE(fs::exists(d + "best.new-zzzzzz"));
    EXPECT_FALSE(fs::exists(c + "settings.new-q1W2e3"));
    for (const std::string& other : others)
        EXPECT_TRUE(fs::exists(other)) << other;
    EXPECT_TRUE(fs::is_directory(d + "best.new-Folder"));

    // Another copy in the middle of its write.
    KeptLock held(d);
    std::string why;
    ASSERT_TRUE(held.take(why)) << why;
    write_bytes(d + "best.new-HeLd01", "skarvo-best 1\n");
    BestGame again;
    again.load();
    EXPECT_TRUE(fs::exists(d + "best.new-HeLd01"));
}

// Every number's range is weighed before it is converted, whatever its
// length: too long or out of range is damage, never a wrapped value.
TEST(KeptRecordNumbers, TooLongOrOutOfRangeIsDamage)
{
    struct Case
    {
        const char* line;
        int wanted; // -1: damage
    };
    const Case cases[] = {
        { "level 999999", 999999 },
        { "level 0000000007", 7 },              // 10 digits
        { "level 1000000", -1 },                // past the range
        { "level 2147483647", -1 },             // the largest int
        { "level 2147483648", -1 },             // one past it
        { "level 4294967298", -1 },             // 10 digits that wrap to 2
        { "level 00000000002", -1 },            // 11 digits
        { "level 99999999999", -1 },            // 11
        { "level 18446744073709551618", -1 },   // 20 digits that wrap to 2
        { "men -0", 0 },
        { "men -1", -1 },
        { "men -2147483648", -1 },
        { "men -4294967296", -1 },
        { "men -99999999999999999999", -1 },    // 20
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        KeptNumber numbers[] = { { "level", 1, 999999, 1 }, { "men", 0, 999999, 0 } };
        std::string text = std::string("skarvo-best 1\n") + c.line + "\n";
        text += std::string(c.line).rfind("level", 0) == 0 ? "men 5\n" : "level 5\n";
        std::string why;
        KeptRecord::parse(text, "best", 1, numbers, 2, why);
        if (c.wanted < 0)
        {
            EXPECT_EQ(why.find("a number out of its range"), 0u) << why;
            EXPECT_EQ(numbers[0].value, 1);
        }
        else
        {
            EXPECT_EQ(why, "");
            EXPECT_EQ(numbers[std::string(c.line).rfind("level", 0) == 0 ? 0 : 1].value, c.wanted);
        }
    }
    // A version that wraps to 1 is none.
    KeptNumber level[] = { { "level", 1, 9, 1 } };
    std::string why;
    KeptRecord::parse("skarvo-best 4294967297\nlevel 2\n", "best", 1, level, 1, why);
    EXPECT_NE(why, "");
    KeptRecord::parse("skarvo-best 1\nlevel 2x\n", "best", 1, level, 1, why);
    EXPECT_EQ(why, "not a record (junk in it)");
}

// A kept file that is a symbolic link is written through it: the target
// takes the new content, the link stays. A link into a folder that cannot
// be used gives the one line of such a folder.
TEST_F(KeptFileTest, ALinkIsWrittenThrough)
{
    const std::string elsewhere = home.path() + "/elsewhere/";
    fs::create_directories(elsewhere);
    fs::create_directories(home.data());
    fs::create_directories(home.config());
    write_bytes(elsewhere + "my-best", GOOD_BEST);
    fs::create_symlink("../../elsewhere/my-best", home.data() + "best");
    // A link whose target is not there yet, absolute.
    fs::create_symlink(elsewhere + "my-settings", home.config() + "settings");

    testing::internal::CaptureStderr();
    BestGame best;
    best.load();
    ASSERT_TRUE(best.known());
    EXPECT_EQ(best.best().men(), 14);
    EXPECT_TRUE(best.offer(game_of(3, 0)));
    KeptSettings settings;
    settings.load();
    settings.keep(2, false, true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    EXPECT_TRUE(fs::is_symlink(home.data() + "best"));
    EXPECT_EQ(fs::read_symlink(home.data() + "best"), "../../elsewhere/my-best");
    EXPECT_EQ(read_bytes(elsewhere + "my-best"), "skarvo-best 1\nlevel 3\nmen 0\nhelicopters 0\nbombers 0\n");
    EXPECT_TRUE(fs::is_symlink(home.config() + "settings"));
    EXPECT_EQ(read_bytes(elsewhere + "my-settings"), "skarvo-settings 1\nfactor 2\nfullscreen 0\nmute 1\n");
    EXPECT_EQ(strays(home.data(), "best"), 0);
    int inElsewhere = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(elsewhere))
        inElsewhere += e.path().filename() != "my-best" && e.path().filename() != "my-settings";
    EXPECT_EQ(inElsewhere, 0);
}

TEST_F(KeptFileTest, ALinkIntoAFolderThatCannotBeUsedGivesOneLine)
{
    fs::create_directories(home.data());
    write_bytes(home.path() + "/a-file", "not a folder");
    fs::create_symlink(home.path() + "/a-file/best", home.data() + "best");
    const Apart run = run_apart([] {
        BestGame best;
        best.load();
        return best.offer(game_of(1, 1)) && best.offer(game_of(1, 2)) ? 0 : 1;
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(lines_in(run.said), 1) << run.said;
    EXPECT_NE(run.said.find(home.path() + "/a-file"), std::string::npos) << run.said;
    EXPECT_TRUE(fs::is_symlink(home.data() + "best"));

    // A link into a folder where nothing can be made: its write refused.
    fs::remove(home.data() + "best");
    fs::create_symlink("/proc/self/skarvo-best", home.data() + "best");
    const Apart proc = run_apart([] {
        BestGame best;
        best.load();
        return best.offer(game_of(1, 1)) && best.offer(game_of(1, 2)) ? 0 : 1;
    });
    EXPECT_EQ(proc.status, 0);
    EXPECT_EQ(lines_in(proc.said), 1) << proc.said;
    EXPECT_NE(proc.said.find("/proc/self/"), std::string::npos) << proc.said;
    EXPECT_TRUE(fs::is_symlink(home.data() + "best"));
}
