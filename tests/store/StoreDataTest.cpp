/*
 * Checks what a new StoreData contains and how its video chests rotate. The fixture points the
 * engine's assets at a temporary directory, and WriteAsset puts a chest list there and restarts,
 * so the next record built reads that list. The rotation test needs no engine and fills the list
 * by hand.
 */
#include "store/StoreData.h"

#include "store/AdsChestsSettings.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// A fresh store record takes its video chests from the designer's asset.
class StoreDataTest : public testing_support::EngineFixture {
protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c = EngineFixture::Config();
        c.assetsDir = assets.str();
        return c;
    }
    void WriteAsset(const std::string& json) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the restart.
        std::ofstream(assets.path() / "AdsChestsSettings.json") << json;
        Restart();
    }
    testing_support::TempDir assets;
};

TEST_F(StoreDataTest, AFreshRecordHasEmptyWalletsAndTheDesignersChestsInOrder) {
    // Type 2 is a Box and type 5 a Legendary chest. A total of 0 videos is accepted and makes that
    // chest complete from the start.
    WriteAsset(R"([{"AdsTotal": 3, "ChestType": 2}, {"AdsTotal": 0, "ChestType": 5}])");
    StoreData data;
    for (const auto* wallet :
         {&data.Destroy, &data.Undo, &data.Change, &data.Shuffle, &data.Coin, &data.Crystal}) {
        ASSERT_TRUE(*wallet);
        EXPECT_EQ(**wallet, Brickmoor::Consumable(0, 0));
    }
    ASSERT_EQ(data.AdsChests.size(), 2u);
    EXPECT_EQ(data.AdsChests[0]->AdsTotal, 3);
    EXPECT_EQ(data.AdsChests[0]->ChestType, ChestType::Box);
    EXPECT_EQ(data.AdsChests[1]->ChestType, ChestType::Legendary);
    EXPECT_TRUE(data.AdsChests[1]->IsComplete());
    // Wallets that are equal in value must still be separate objects, or coins and crystals would
    // change together. The same goes for the chests of two records.
    EXPECT_NE(data.Coin, data.Crystal);
    EXPECT_NE(data.AdsChests[0], StoreData().AdsChests[0]);
}

TEST_F(StoreDataTest, BadChestEntriesAreSkippedWithAWarning) {
    struct Case {
        const char* name;
        std::string json;
        size_t chests;
        const char* warning;
    };
    // A bad entry costs only itself: type 0 is dropped while type 7 beside it is kept. An entry
    // without a count and a bare number are both dropped, and an object in place of the list gives
    // no chests at all.
    const Case cases[] = {
        {"unknown chest type", R"([{"AdsTotal": 1, "ChestType": 0}, {"AdsTotal": 2, "ChestType": 7}])", 1,
         "unknown chest type 0"},
        {"no video count", R"([{"ChestType": 3}, 4])", 0, "without its video count or type"},
        {"not a list", R"({"AdsTotal": 1})", 0, "is malformed"},
    };
    for (const Case& c : cases) {
        WriteAsset(c.json);
        // Cleared after the restart, so the warning found has to come from building the record.
        logs->Clear();
        EXPECT_EQ(StoreData().AdsChests.size(), c.chests) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, c.warning)) << c.name;
    }
}

TEST_F(StoreDataTest, WithoutTheAssetThereAreNoVideoChests) {
    logs->Clear();
    EXPECT_TRUE(StoreData().AdsChests.empty());
    EXPECT_TRUE(AdsChestsSettings::Instance().AdsChestsSettingsList.empty());
    // A missing asset is a normal state and not worth a warning, unlike a malformed one.
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty());
}

TEST(StoreDataNextChestTest, TheHeadGoesToTheBackWithItsCountReset) {
    StoreData data;
    data.AdsChests.clear();
    data.AdsChests.push_back(std::make_shared<AdsChest>(2, ChestType::Gift));
    data.AdsChests.push_back(std::make_shared<AdsChest>(4, ChestType::Gold));
    // Marks the head as fully watched, 2 of 2, so the reset to 0 can be seen after the move.
    data.AdsChests.front()->AdsCurrent = 2;
    data.NextAdsChest();
    ASSERT_EQ(data.AdsChests.size(), 2u);
    EXPECT_EQ(data.AdsChests[0]->ChestType, ChestType::Gold);
    EXPECT_EQ(data.AdsChests[1]->ChestType, ChestType::Gift);
    EXPECT_EQ(data.AdsChests[1]->AdsCurrent, 0);
    data.AdsChests.clear();
    // An empty list is left empty.
    data.NextAdsChest();
    EXPECT_TRUE(data.AdsChests.empty());
}

} // namespace
