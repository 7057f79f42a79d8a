/*
 * Checks that preferences outlive a restart and that trouble with their file loses neither old
 * data nor the running game. Most tests set values, stop the engine, change the files on disk and
 * start again, then look at the values, the log and the folder. Two kinds of trouble are kept
 * apart: a file that can be read but not understood is renamed and defaults are used, while one
 * that cannot be read stays untouched and new values live in memory only. Saving goes through a
 * temporary file, so a failed write leaves the old one whole.
 */
#include "engine/PlayerPrefs.h"
#include "engine/Platform.h"
#include "support/EngineFixture.h"
#include "support/Unprivileged.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// The members are public because a test passes itself as PlayerPrefsTest& to a lambda that calls
// Temp, and protected members could not be reached through a base reference there.
class PlayerPrefsTest : public testing_support::EngineFixture {
public:
    fs::path File() { return dataDir->path() / "prefs.json"; }
    fs::path Temp() { return dataDir->path() / "prefs.json.tmp"; }
    // The copies set aside so far, by name.
    std::vector<std::string> Aside() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dataDir->path()))
            if (entry.path().filename().string().starts_with("prefs.json.damaged"))
                names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to give a stable list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// the same to the caller.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& path, const std::string& text) {
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the caller starts the engine.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
} // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::SetInt("reset", 1);
    PlayerPrefs::SetString("Notifications", "3;4");
    PlayerPrefs::SetFloat("volume", 0.25f);
    Restart();
    EXPECT_TRUE(PlayerPrefs::HasKey("reset"));
    EXPECT_EQ(PlayerPrefs::GetInt("reset"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Notifications"), "3;4");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    PlayerPrefs::DeleteKey("reset");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("reset"));
}

TEST_F(PlayerPrefsTest, ADamagedFileIsSetAsideAndDefaultsAreUsed) {
    PlayerPrefs::SetInt("a", 5);
    // The engine is stopped before the file is spoiled, so that a save from the running game
    // cannot put good contents back.
    Engine::Stop();
    {
        std::ofstream out(std::filesystem::path(dataDir->str()) / "prefs.json", std::ios::trunc);
        out << "{ not json";
    }
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Preferences file is damaged"));
    // Named by the engine's clock, so that a later damage does not take its place.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir->str()) /
                                        "prefs.json.damaged-20260301T100000Z"));
}

TEST_F(PlayerPrefsTest, EveryDamagedFileIsKeptUnderItsOwnName) {
    // Brackets nested 100000 deep are valid JSON as a list, but a reader that calls itself for
    // each level could run out of stack on them.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{ not json"},
        {"cut short", "{\"a\": 5, \"b\": \"te"},
        {"an empty file", ""},
        {"a list, not an object", "[1, 2]"},
        {"a nested object", "{\"a\": {\"b\": 1}}"},
        {"a list value", "{\"a\": [1]}"},
        {"a true-or-false value", "{\"a\": true}"},
        {"a null value", "{\"a\": null}"},
        {"a deeply nested value", "{\"a\": " + deep + "}"},
        {"a deeply nested file", deep},
    };
    std::vector<std::pair<std::string, std::string>> kept; // aside name, its bytes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value known to have been set shows, by its absence after the restart, that the load
        // fell back to defaults.
        PlayerPrefs::SetInt("before", 1);
        Engine::Stop();
        Put(File(), c.text);
        // Earlier cases log the same warning, so the log is emptied to make sure this load gave
        // its own.
        logs->Clear();
        Restart();
        EXPECT_FALSE(PlayerPrefs::HasKey("before")) << c.name;
        EXPECT_TRUE(logs->Has(LogLevel::Warning, "Preferences file is damaged")) << c.name;
        auto aside = Aside();
        ASSERT_EQ(aside.size(), kept.size() + 1) << c.name << ": a set-aside copy was replaced";
        std::string added;
        // The new copy is the one name not noted in an earlier case.
        for (const auto& name : aside)
            if (std::none_of(kept.begin(), kept.end(), [&](const auto& k) { return k.first == name; }))
                added = name;
        EXPECT_TRUE(logs->Has(LogLevel::Warning, "kept as " + added)) << c.name << ": the copy is named";
        kept.emplace_back(added, c.text);
        // Earlier copies are compared byte for byte as well, since a later one must neither
        // replace nor alter them.
        for (const auto& [name, bytes] : kept)
            EXPECT_EQ(Read(dataDir->path() / name), bytes) << c.name << ": " << name;

        // The defaults are saved and read back as usual.
        PlayerPrefs::SetString("after", "yes");
        Restart();
        EXPECT_EQ(PlayerPrefs::GetString("after"), "yes") << c.name;
        PlayerPrefs::DeleteAll();
    }
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsKeptAsItIsAndNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a folder in its place",
         [](const fs::path& p) {
             // The entry inside keeps the folder from being removed as an empty one.
             fs::create_directories(p / "inside");
         }},
        {"a link to itself",
         [](const fs::path& p) {
             fs::create_symlink(p.filename(), p);
         }},
        {"no right to read it",
         [](const fs::path& p) {
             Put(p, "{\"volume\": 1}");
             fs::permissions(p, fs::perms::none);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Stop();
        fs::remove_all(File());
        c.make(File());
        // symlink_status looks at the link itself. Following a link that points to itself would
        // fail.
        const fs::file_type type = fs::symlink_status(File()).type();
        Restart();
        // Permission bits do not hold root back, so the restart may have read the file. The load
        // that counts is the one below, and only its messages should be in the log.
        logs->Clear();
        {
            testing_support::Unprivileged user; // as a player's game reads it
            PlayerPrefs::Load();
        }
        EXPECT_TRUE(logs->Has(LogLevel::Error, "Preferences file " + File().string() + " could not be read"))
            << c.name;
        EXPECT_FALSE(logs->Has(LogLevel::Warning, "damaged")) << c.name;

        // Setting a value normally saves at once. This is done after the Unprivileged block has
        // ended, so the file must stay untouched even where the process could now replace it.
        PlayerPrefs::SetInt("volume", 7);
        EXPECT_EQ(PlayerPrefs::GetInt("volume"), 7) << c.name << ": the game goes on with it in memory";
        EXPECT_TRUE(Aside().empty()) << c.name << ": it was renamed";
        EXPECT_EQ(fs::symlink_status(File()).type(), type) << c.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(Temp()))) << c.name;
        if (type == fs::file_type::regular) {
            // The read right is given back so that the test can compare the bytes.
            fs::permissions(File(), fs::perms::owner_read);
            EXPECT_EQ(Read(File()), "{\"volume\": 1}") << c.name << ": it was written over";
        }
        Engine::Stop();
        fs::remove_all(File());
    }
}

TEST_F(PlayerPrefsTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Case {
        const char* name;
        std::function<void(PlayerPrefsTest&)> hinder;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"a full disk",
         [](PlayerPrefsTest&) {
             // By default this signal ends the process when a file grows past the limit. Ignored,
             // it lets the write fail with an error, as on a full disk.
             std::signal(SIGXFSZ, SIG_IGN);
             // Only the soft limit is lowered to 4096 bytes, well below the 100000 characters
             // written later. The hard limit stays high, so undo can raise the soft one again.
             rlimit small{4096, std::numeric_limits<rlim_t>::max()};
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [] {
             rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &unlimited);
             // The default action comes back only after the limit is lifted, or a write in between
             // could end the process.
             std::signal(SIGXFSZ, SIG_DFL);
         }},
        {"a folder in place of the temporary file",
         [](PlayerPrefsTest& t) { fs::create_directories(t.Temp() / "inside"); },
         [] {
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetString("kept", "old");
        const std::string old = Read(File());
        logs->Clear();
        c.hinder(*this);
        PlayerPrefs::SetString("kept", std::string(100000, 'x'));
        // The limit covers the whole process, test output included, so it is undone before the
        // checks report anything.
        c.undo();
        EXPECT_TRUE(logs->Has(LogLevel::Warning, "Preferences could not be saved")) << c.name;
        EXPECT_EQ(Read(File()), old) << c.name;
        // The second case has put a folder here itself, so only a regular file counts as left
        // behind.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(Temp()))) << c.name << ": a stray temporary file";
        fs::remove_all(Temp());
    }
}

TEST_F(PlayerPrefsTest, AnUnfinishedWriteIsRemovedAtStart) {
    PlayerPrefs::SetInt("a", 1);
    Engine::Stop();
    // This stands for a save cut off midway: the temporary file is incomplete and the real one
    // still holds 1.
    Put(Temp(), "{\"a\": 2, \"b\"");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(PlayerPrefsTest, ANumberTheFileCannotHoldIsNotStored) {
    PlayerPrefs::SetFloat("volume", 0.5f);
    // JSON has no form for NaN or infinity, and a null in their place would make the whole file
    // count as damaged at the next load. The refused call leaves the earlier 0.5 as it was.
    PlayerPrefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("pitch", std::numeric_limits<float>::infinity());
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Preference \"volume\" is not set"));
    Restart();
    EXPECT_FALSE(logs->Has(LogLevel::Warning, "Preferences file is damaged"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("pitch"));
}

TEST_F(PlayerPrefsTest, WrongTypeReadsTheDefault) {
    PlayerPrefs::SetString("n", "text");
    // The key exists but holds text, so the caller's default of 9 comes back instead of a
    // converted value.
    EXPECT_EQ(PlayerPrefs::GetInt("n", 9), 9);
}
