#include "engine/PlayerPrefs.h"
#include "engine/Platform.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {
class PlayerPrefsTest : public testing_support::EngineFixture {};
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
    Engine::Stop();
    {
        std::ofstream out(std::filesystem::path(dataDir->str()) / "prefs.json", std::ios::trunc);
        out << "{ not json";
    }
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Preferences file is damaged"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir->str()) / "prefs.json.damaged"));
}

TEST_F(PlayerPrefsTest, WrongTypeReadsTheDefault) {
    PlayerPrefs::SetString("n", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("n", 9), 9);
}
