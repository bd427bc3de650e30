// The files the game keeps between runs: the best game and the desktop's
// settings. Written whole or not at all; read with distrust: whatever lies
// in their place, the game starts with defaults after one line on standard
// error, sets a damaged file aside, and a later good write still works.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "best_game.h"
#include "engine.h"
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

// Names in the folder other than the kept file and its set-aside copy.
int strays(const std::string& folder, const std::string& file)
{
    int n = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
    {
        const std::string name = e.path().filename();
        n += name != file && name != file + ".bad";
    }
    return n;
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
    EXPECT_EQ(lines_in(said), 2) << said; // one for each folder, once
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
