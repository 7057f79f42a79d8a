// Asset look-ups: by name without extension, refused outside the root, and answered from what
// was read before, so a name asked again (found or not) costs no file-status call.

#include "engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/FileStatusCounter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace status = testing_support::FileStatusCounter;
using engine::Resources;

// Gives each test its own folder of small assets and points the shared Resources root at it. The
// root is static state, so the earlier one is put back afterwards for tests that follow.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Resources::Root();
        Write("Sprites/coin.png", "png");
        // The same name exists as .png and .json, which lets tests check which extension wins and
        // that a listing names the pair once.
        Write("Sprites/coin.json", "{}");
        Write("Sprites/HUD/bar.png", "png");
        Write("Sound.json", R"({"click": "tap"})");
        Write("Sounds/tap.wav", "wav");
        fs::create_directories(root_.path() / "Sprites/HUD.png"); // a folder, never a file
        Resources::SetRoot(root_.str());
    }
    void TearDown() override {
        // Counting is stopped here so that it also ends when a test leaves early on a failed
        // ASSERT.
        status::Stop();
        Resources::SetRoot(previous_);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::path p = root_.path() / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::string In(const std::string& relative) const { return (root_.path() / relative).string(); }

    // Destroyed with the fixture, after TearDown, so Resources no longer points at the folder when
    // it goes.
    testing_support::TempDir root_;
    std::string previous_;
};

TEST_F(ResourcesTest, ANameFindsItsFileByTheFirstKnownExtension) {
    struct Case {
        const char* path;
        const char* file; // null: not found
    } cases[] = {
        {"Sprites/coin", "Sprites/coin.json"},    // .json comes before .png
        {"Sprites/coin.png", "Sprites/coin.png"}, // a name with its extension
        {"Sprites/HUD/bar", "Sprites/HUD/bar.png"},
        {"Sound", "Sound.json"},
        {"Sounds/tap", "Sounds/tap.wav"},
        {"Sprites/HUD", nullptr}, // a folder, and "HUD.png" is one too
        {"Sprites/nothing", nullptr},
        {"Nowhere/coin", nullptr}, // a folder that is not there
        {"", nullptr},
        {"../Sprites/coin", nullptr}, // outside the root
        {"Sprites/../Sound", nullptr},
        {"/etc/passwd", nullptr},
    };
    for (int pass = 0; pass < 2; ++pass) // the second pass is answered from the first's
        for (const Case& c : cases) {
            auto found = Resources::FindFile(c.path);
            if (c.file) {
                ASSERT_TRUE(found) << c.path;
                EXPECT_EQ(*found, In(c.file)) << c.path;
            } else {
                // value_or only fills the message: it lets the text be built when nothing was
                // found, too.
                EXPECT_FALSE(found) << c.path << " found " << found.value_or("");
            }
        }
    // Text is loaded by the same extensionless name that FindFile takes.
    EXPECT_EQ(Resources::LoadText("Sound"), R"({"click": "tap"})");
    EXPECT_FALSE(Resources::LoadText("Sprites/nothing"));
}

TEST_F(ResourcesTest, ANameAskedAgainOrANameInAFolderAlreadyReadCostsNoStatusCall) {
    status::Watch();
    // These three calls read the folders Sprites and Sounds, one through a hit and a miss and the
    // other through a listing. What they learn has to answer the whole loop below.
    Resources::FindFile("Sprites/coin");
    Resources::FindFile("Sprites/missing");
    Resources::List("Sounds");
    // Kept for the failure message only, as how many calls the first reading takes is not fixed.
    const long first = status::Calls();
    // Watching again starts the count from zero, so only the repeated look-ups are measured.
    status::Watch();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Resources::FindFile("Sprites/coin")) << "found before";
        EXPECT_FALSE(Resources::FindFile("Sprites/missing")) << "missing before";
        EXPECT_TRUE(Resources::FindFile("Sprites/coin.png")) << "a new name in a folder read before";
        EXPECT_FALSE(Resources::FindFile("Sprites/other")) << "a new missing name there";
        EXPECT_TRUE(Resources::Exists("Sounds/tap"));
        EXPECT_EQ(Resources::List("Sounds"), std::vector<std::string>{"Sounds/tap"});
        // coin.png and coin.json come out as one name, and the folders HUD and HUD.png are left
        // out.
        EXPECT_EQ(Resources::List("Sprites"), std::vector<std::string>{"Sprites/coin"});
    }
    EXPECT_EQ(status::Calls(), 0) << "the first look-ups made " << first << "; "
                                  << testing::PrintToString(status::RepeatedPaths());
}

TEST_F(ResourcesTest, AFileWrittenAfterAMissIsFoundOnceTheLookUpsAreForgotten) {
    EXPECT_FALSE(Resources::FindFile("Sprites/gem"));
    // A folder that does not exist lists as empty, and that answer is remembered like a missing
    // file.
    EXPECT_EQ(Resources::List("Sprites/Gems"), std::vector<std::string>{});
    Write("Sprites/gem.png", "png");
    Write("Sprites/Gems/red.png", "png");
    EXPECT_FALSE(Resources::FindFile("Sprites/gem")) << "assets do not change while the game runs";
    // Forget drops misses as well as hits, so both the file and the listing are read from disk
    // again.
    Resources::Forget();
    auto found = Resources::FindFile("Sprites/gem");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, In("Sprites/gem.png"));
    EXPECT_EQ(Resources::List("Sprites/Gems"), std::vector<std::string>{"Sprites/Gems/red"});
}

TEST_F(ResourcesTest, AnotherRootIsReadAfresh) {
    ASSERT_TRUE(Resources::FindFile("Sprites/coin"));
    testing_support::TempDir other;
    fs::create_directories(other.path() / "Sprites");
    std::ofstream(other.path() / "Sprites/gem.png") << "png";
    // Setting a root must drop what was remembered under the old one, or the coin would still be
    // found by name.
    Resources::SetRoot(other.str());
    EXPECT_FALSE(Resources::FindFile("Sprites/coin"));
    auto found = Resources::FindFile("Sprites/gem");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (other.path() / "Sprites/gem.png").string());
    // Going back must not reuse the miss just recorded for the coin under the other root.
    Resources::SetRoot(root_.str());
    EXPECT_TRUE(Resources::FindFile("Sprites/coin"));
}

} // namespace
