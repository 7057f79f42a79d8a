// The chest settings as the designer writes them: the upgrade budgets of a chest and the speed
// factor of the opening, with their defaults where the asset is silent or wrong.

#include "chests/ChestsSettings.h"

#include "ChestsSettingsFixture.h"

#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using engine::LogLevel;

namespace {

// Checks how the chest settings are read from JSON. The first two tests write an asset of their
// own with UseSettings and then read it through ChestsSettings::Instance(), comparing both the
// values and the warnings logged; the last one reads the shipped asset. The text has to be in
// place before Instance() is called, and a test that loads several texts resets the engine's state
// between them.
class ChestsSettingsTest : public chests_testing::ChestsSettingsFixture {};

// A well-formed ChestDatas entry, so that any warning comes from the field under test. Its second
// card is an empty object, which must be read as a count of 0.
const char* const Row = R"({"LeagueType": 2, "Soft": {"probability": 100, "min": 1, "max": 2},
    "Hard": {"probability": 0, "min": 0, "max": 0},
    "CommonHeroes": {"Probability": 100, "HeroesCount": 1, "CardsCount": 2, "Cards": [{"count": 4}, {}]},
    "RareHeroes": {"Probability": 0, "HeroesCount": 0, "CardsCount": 0},
    "EpicHeroes": {"Probability": 0, "HeroesCount": 0, "CardsCount": 0}})";

TEST_F(ChestsSettingsTest, BudgetsAndSpeedFactorAreReadAndAMissingFieldKeepsItsDefault) {
    // Type 3 is read back as Gold with both budgets given, type 2 as Box with neither.
    UseSettings(std::string(R"({"SpeedAnimationOffset": 1.5, "chests": [
        {"Type": 3, "RareCardNotGuaranteed": 2, "EpicCardNotGuaranteed": 1, "ChestDatas": [)") +
                Row + R"(]},
        {"Type": 2, "ChestDatas": [)" +
                Row + "]}]}");
    const ChestsSettings& settings = ChestsSettings::Instance();
    EXPECT_FLOAT_EQ(settings.SpeedAnimationOffset, 1.5f);
    const Chest* gold = settings.GetChest(ChestType::Gold);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->RareCardNotGuaranteed, 2);
    EXPECT_EQ(gold->EpicCardNotGuaranteed, 1);
    ASSERT_EQ(gold->ChestDatas.size(), 1u);
    ASSERT_EQ(gold->ChestDatas[0].CommonHeroes.Cards.size(), 2u);
    EXPECT_EQ(gold->ChestDatas[0].CommonHeroes.Cards[0].count, 4);
    EXPECT_EQ(gold->ChestDatas[0].CommonHeroes.Cards[1].count, 0);
    const Chest* box = settings.GetChest(ChestType::Box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->RareCardNotGuaranteed, 0);
    EXPECT_EQ(box->EpicCardNotGuaranteed, 0);
    // A field left out takes its default silently; only a wrong value is worth a warning.
    EXPECT_TRUE(logs->Texts(LogLevel::Warning).empty());
}

TEST_F(ChestsSettingsTest, AWrongBudgetOrSpeedFactorIsLoggedAndKeepsItsDefault) {
    struct Case {
        // Both fields are raw JSON pasted into the text, so the escaped quotes in the second case
        // make a string where a number belongs.
        const char* speed;
        const char* budget;
    };
    for (const Case& c : {Case{"0", "-3"}, Case{"\"fast\"", "\"two\""}, Case{"-1", "1.5"}}) {
        // Drops the settings loaded by the previous case, so that Instance() reads the new text.
        engine::Resettable::ResetAll();
        // Counted before each load, so the checks below look for exactly one more warning,
        // whatever was logged earlier.
        const int speedWarnings = logs->Count(LogLevel::Warning, "SpeedAnimationOffset");
        const int budgetWarnings = logs->Count(LogLevel::Warning, "RareCardNotGuaranteed");
        UseSettings(std::string(R"({"SpeedAnimationOffset": )") + c.speed +
                    R"(, "chests": [{"Type": 3, "RareCardNotGuaranteed": )" + c.budget +
                    R"(, "ChestDatas": [)" + Row + "]}]}");
        const ChestsSettings& settings = ChestsSettings::Instance();
        EXPECT_FLOAT_EQ(settings.SpeedAnimationOffset, 1.0f) << c.speed;
        // A wrong budget costs only that field: the chest itself must still be there.
        ASSERT_NE(settings.GetChest(ChestType::Gold), nullptr) << c.budget;
        EXPECT_EQ(settings.GetChest(ChestType::Gold)->RareCardNotGuaranteed, 0) << c.budget;
        EXPECT_EQ(logs->Count(LogLevel::Warning, "SpeedAnimationOffset"), speedWarnings + 1) << c.speed;
        EXPECT_EQ(logs->Count(LogLevel::Warning, "RareCardNotGuaranteed"), budgetWarnings + 1) << c.budget;
    }
}

TEST_F(ChestsSettingsTest, TheShippedSettingsHoldEveryChestWithItsBudgetsAndNormalSpeed) {
    const ChestsSettings& settings = ChestsSettings::Instance();
    EXPECT_FLOAT_EQ(settings.SpeedAnimationOffset, 1.0f);
    // Runs through the chest types by number, 1 to 7, and stops at the first one without settings.
    for (int type = 1; type <= 7; ++type) {
        const Chest* chest = settings.GetChest(static_cast<ChestType>(type));
        ASSERT_NE(chest, nullptr) << type;
        EXPECT_GE(chest->RareCardNotGuaranteed, 0);
        EXPECT_GE(chest->EpicCardNotGuaranteed, 0);
    }
    EXPECT_TRUE(logs->Texts(LogLevel::Warning).empty());
}

} // namespace
