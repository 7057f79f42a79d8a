/*
 * Checks the way from the chest settings asset to the list of contents shown for a chest. The
 * settings are parsed into chests with rows, one row is chosen by league, and the descriptions
 * built from it are kept in a shared table marked with that row. The tests cover the shipped
 * asset, the reuse or rebuilding of the table, and broken input, which must lead to warnings or
 * empty results and not to a failure.
 */
#include "chests/ChestContentDescriptions.h"

#include "ChestsSettingsFixture.h"
#include "chests/ChestsSettings.h"
#include "engine/Resources.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::LogLevel;
using Item = ChestContentDescriptionItemType;

namespace {

class ChestContentDescriptionsTest : public chests_testing::ChestsSettingsFixture {};

// Keeps the order of the items, so a comparison checks their sequence as well as their presence.
std::vector<Item> Kinds(const ChestContentDescription& description) {
    std::vector<Item> kinds;
    for (const auto& [kind, range] : description.items)
        kinds.push_back(kind);
    return kinds;
}

TEST_F(ChestContentDescriptionsTest, EveryDescribedChestListsCoinsCrystalsAndCardsOfItsRow) {
    ASSERT_TRUE(engine::Resources::Exists(ChestsSettings::AssetName));
    const std::vector<Item> order{Item::Soft, Item::Hard, Item::CardCommon, Item::CardRare, Item::CardEpic};
    for (ChestType type :
         {ChestType::Gift, ChestType::Envelope, ChestType::Box, ChestType::Gold, ChestType::Legendary}) {
        const ChestContentDescription description = ChestContentDescriptions::GetChestContentData(type);
        EXPECT_EQ(Kinds(description), order) << ChestTypeName(type);
        const Chest* chest = ChestsSettings::Instance().GetChest(type);
        ASSERT_NE(chest, nullptr) << ChestTypeName(type);
        ASSERT_GE(chest->ChestDatas.size(), 5u) << ChestTypeName(type) << ": a row for every league";
        const ChestData& row = chest->ChestDatas[0]; // a new player's row
        // The third part of a range is the probability, converted to float to match the type Range
        // holds.
        EXPECT_EQ(description.items[0].second,
                  (Range{row.Soft.min, row.Soft.max, float(row.Soft.probability)}))
            << ChestTypeName(type);
        // Index 3 is CardRare in the order above. Heroes have a fixed number of cards, so it
        // serves as both minimum and maximum.
        EXPECT_EQ(description.items[3].second, (Range{row.RareHeroes.CardsCount, row.RareHeroes.CardsCount,
                                                      float(row.RareHeroes.Probability)}))
            << ChestTypeName(type);
    }
    for (ChestType type : {ChestType::Subscription, ChestType::Tutorial})
        EXPECT_TRUE(ChestContentDescriptions::GetChestContentData(type).items.empty())
            << ChestTypeName(type) << " is not described";
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(logs->Texts(LogLevel::Warning).empty()) << logs->Texts(LogLevel::Warning).front();
}

TEST_F(ChestContentDescriptionsTest, ATableOfAnotherLeagueRowIsBuiltAgain) {
    ChestDescriptionsData stale;
    // Any row other than the current one makes the table stale. It is planted with a single item,
    // so five items afterwards prove that it was built again.
    stale.League = ChestsSettings::CurrentRow() + 3;
    stale.chests[ChestType::Gold].items = {{Item::Soft, {1, 1, 100}}};
    ChestContentDescriptions::data() = stale;
    EXPECT_EQ(ChestContentDescriptions::GetChestContentData(ChestType::Gold).items.size(), 5u);
    EXPECT_EQ(ChestContentDescriptions::data()->League, ChestsSettings::CurrentRow());

    // The same planted table, now marked with the current row, must be returned as it is: one
    // item, not five.
    ChestDescriptionsData current = stale;
    current.League = ChestsSettings::CurrentRow();
    ChestContentDescriptions::data() = current;
    EXPECT_EQ(ChestContentDescriptions::GetChestContentData(ChestType::Gold).items.size(), 1u)
        << "the table of the current row is kept";
}

TEST_F(ChestContentDescriptionsTest, ABadChestOrRowIsLeftOutWithAWarning) {
    const std::string row =
        R"({"Soft": {"probability": 100, "min": 5, "max": 9}, "Hard": {"probability": 0, "min": 0, "max": 0},
        "CommonHeroes": {"Probability": 100, "HeroesCount": 1, "CardsCount": 2},
        "RareHeroes": {"Probability": 0, "HeroesCount": 0, "CardsCount": 0},
        "EpicHeroes": {"Probability": 0, "HeroesCount": 0, "CardsCount": 0}})";
    // Three chests: one of unknown type 99, a Gold one (type 3) with a broken row before a good
    // one, and one of type 4 without rows. The first and last are dropped whole, which makes the
    // two equal warnings below; Gold loses only its broken row.
    UseSettings(R"({"chests": [{"Type": 99, "ChestDatas": []}, {"Type": 3, "ChestDatas": [{"Soft": 5}, )" +
                row + R"(]}, {"Type": 4}]})");
    const ChestsSettings& settings = ChestsSettings::Instance();
    ASSERT_EQ(settings.chests.size(), 1u) << "only the Gold chest is whole enough";
    EXPECT_EQ(settings.chests[0].ChestDatas.size(), 1u) << "its broken row is left out";
    EXPECT_EQ(logs->Count(LogLevel::Warning,
                          "The asset ChestsSettings has a chest without a known type or its rows"),
              2);
    EXPECT_EQ(
        logs->Count(LogLevel::Warning, "The asset ChestsSettings has a malformed row of the chest Gold"), 1);

    // One row serves every league, with a warning.
    const ChestContentDescription gold = ChestContentDescriptions::Build(4).chests[ChestType::Gold];
    // Row 4 is asked for while Gold has a single row, so the values come from that one, at index
    // 0.
    EXPECT_EQ(gold.items[0].second, (Range{5, 9, 100}));
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "The chest Gold has no row 4; its last row is used"));
    // Looks the chest up with count, since indexing the map would insert an empty entry.
    EXPECT_EQ(ChestContentDescriptions::Build(0).chests.count(ChestType::Gift), 0u)
        << "no Gift chest to describe";
}

TEST_F(ChestContentDescriptionsTest, AnUnreadableAssetGivesNoChests) {
    // Text that cannot be parsed must leave an empty list of chests, and asking for a description
    // must then give an empty one.
    UseSettings("{ not json");
    EXPECT_TRUE(ChestsSettings::Instance().chests.empty());
    EXPECT_TRUE(ChestContentDescriptions::GetChestContentData(ChestType::Gold).items.empty());
}

} // namespace
