// The building upgrades as the buildings window and the board meet them: the steps and the
// coins of every upgrade level, a step completing an upgrade (also past its need) and the
// last level holding, the first reach of a level heard from the statistics, and the label
// of the upgrade buttons as the connection, the videos and the language change.

#include "heroes/BuildingsController.h"
#include "heroes/BuildCard.h"

#include "board/LevelInfo.h"
#include "engine/Platform.h"
#include "foundation/Application.h"
#include "foundation/HttpSettings.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/NetworkTestServer.h"
#include "foundation/Storage.h"
#include "foundation/TimeManager.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "services/Advertisements.h"
#include "services/StatisticsController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Texts;

// Each test gets a new fixture object, so the recorded events start empty, while the controllers
// it drives are reached through static Instance() calls. The tests work through the controller's
// events and records, then compare the event lists or the file read back from storage.
class BuildingsControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The service takes ownership in Replace, so the raw pointer is kept before the move; the
        // local hides the member of the same name, hence this->.
        auto ads = std::make_unique<Services::Advertisements>();
        this->ads = ads.get();
        Services::AdvertisementService::Replace(std::move(ads));
        StatisticsController::Instance().Preload();
        C().Preload();
        // The index is the building's place in the list, its level minus 10, and the data already
        // carries the new upgrade level: level 13 reaching upgrade level 2 is recorded as "3 at
        // 2".
        C().BuildUpgradeLevelUp.Add([this](int index, const BuildData& data) {
            levelUps.push_back(std::to_string(index) + " at " + std::to_string(data.UpgradeLevel));
        });
        C().UpgradeTextChanged.Add([this](const std::string& text, bool withCoins) {
            labels.push_back(text + (withCoins ? " (coins)" : " (video)"));
        });
    }
    static BuildingsController& C() { return BuildingsController::Instance(); }
    // A step on a card of the level, as the card takes it.
    static void Step(int level) {
        // The count goes up before the event is raised, so the controller judges the new count.
        // The level must be 10 to 24: outside that range GetBuildData returns null, which is
        // dereferenced here.
        ++C().GetBuildData(level)->ViewedAdsCount;
        BuildCard::MakeUpgrade().SafeInvoke(level);
    }
    std::shared_ptr<BuildingsData> Saved() {
        // Waiting comes first so that the load sees the finished file and not an earlier state. It
        // is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(5s));
        return Marvolt::Storage::Load<BuildingsData>(C().FileName());
    }
    // The network time from a loopback server, and the network reachable.
    void Online() {
        server = std::make_unique<network_test::TestServer>("server", [](const std::string&) {
            return network_test::Answer(200, "Date: Sun, 01 Mar 2026 10:00:00 GMT\r\n");
        });
        // The endpoint, the date limit and the reachability are all set before
        // CheckDateTimeDistinction asks for the time.
        auto& endpoint = Marvolt::HttpSettings::TimeServer();
        endpoint.url = server->Url();
        endpoint.caFile = network_test::DataFile("ca.pem");
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::TimeManager::SetEarliestPlausibleDate(Marvolt::TimeManager::DateTime{});
        engine::Platform::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Marvolt::TimeManager::CheckDateTimeDistinction();
        ASSERT_TRUE(Marvolt::MainThreadHelper::WaitForActions(30s));
        // Qualified because the fixture's own Step(int) hides the base class's frame step.
        EngineFixture::Step();
        ASSERT_TRUE(Marvolt::Brickmoor::App::Application::CheckInternetConnection());
    }

    // Not owned: the advertisement service holds the object once SetUp has run.
    Services::Advertisements* ads = nullptr;
    // Kept as a member so that the server goes on answering after Online() returns.
    std::unique_ptr<network_test::TestServer> server;
    std::vector<std::string> levelUps, labels;
};

TEST_F(BuildingsControllerTest, EveryUpgradeLevelNeedsItsStepsAndPaysItsCoins) {
    struct Case {
        int level;
        std::vector<int> soft; // upgrade levels 1 to 11
    };
    const Case cases[] = {
        {10, {6, 10, 17, 29, 49, 83, 141, 240, 408, 694, 1180}},
        {11, {12, 20, 34, 58, 99, 168, 286, 486, 826, 1404, 2387}},
        {24, {90, 153, 260, 442, 751, 1277, 2171, 3691, 6275, 10668, 18136}},
    };
    // Indexed by upgrade level minus 1. There are ten entries for eleven levels, since nothing is
    // left to complete at level 11.
    const int steps[] = {2, 4, 8, 16, 32, 64, 64, 64, 64, 64};
    for (const Case& c : cases) {
        BuildData* data = C().GetBuildData(c.level);
        ASSERT_NE(data, nullptr) << c.level;
        EXPECT_EQ(data->Score, static_cast<int>(LevelInfo::GetPopulationByLevel(c.level))) << c.level;
        for (int upgrade = 1; upgrade <= 11; ++upgrade) {
            const std::string name = "level " + std::to_string(c.level) + " at " + std::to_string(upgrade);
            EXPECT_EQ(data->UpgradeLevel, upgrade) << name;
            EXPECT_EQ(data->Soft, c.soft[static_cast<size_t>(upgrade - 1)]) << name;
            // Leaves before steps[10], which would be past the end of the array.
            if (upgrade == 11)
                break;
            EXPECT_EQ(data->NeedAdsCount, steps[upgrade - 1]) << name;
            // The limit is read again on each pass and grows with the upgrade: from upgrade level
            // 1, two steps reach level 2 with its need of 4, so two more passes already count
            // toward level 3. The following round then upgrades on its second step.
            for (int step = 0; step < data->NeedAdsCount; ++step)
                Step(c.level);
        }
    }
    // Steps taken after a building has reached level 11 add no entry.
    EXPECT_EQ(levelUps.size(), 30u) << "ten upgrades of each";
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    // Index 14 is level 24, the last record, as the list begins at level 10.
    EXPECT_EQ(saved->BuildingsList[14]->UpgradeLevel, 11) << "the upgrades are saved";
    EXPECT_EQ(saved->BuildingsList[14]->Soft, 18136);
}

TEST_F(BuildingsControllerTest, TheFirstStepOnlyCountsAndTheSecondRaisesTheUpgradeLevel) {
    Step(10);
    EXPECT_TRUE(levelUps.empty());
    EXPECT_EQ(C().GetBuildData(10)->ViewedAdsCount, 1);
    EXPECT_EQ(C().GetBuildData(10)->UpgradeLevel, 1);
    Step(10);
    EXPECT_EQ(levelUps, std::vector<std::string>{"0 at 2"});
    const BuildData& ten = *C().GetBuildData(10);
    EXPECT_EQ(ten.UpgradeLevel, 2);
    EXPECT_EQ(ten.NeedAdsCount, 4);
    EXPECT_EQ(ten.ViewedAdsCount, 0);
    EXPECT_EQ(ten.Soft, 10);
    EXPECT_EQ(C().GetUpgradeLevelBuilding(10), 2);
    EXPECT_EQ(C().GetUpgradeLevelBuilding(11), 1) << "the other levels keep theirs";
}

TEST_F(BuildingsControllerTest, ACountPastTheNeedStillUpgradesAndTheLastLevelHolds) {
    // A count beyond the need (saved by an older build) no longer blocks the building.
    C().GetBuildData(13)->ViewedAdsCount = 5;
    // With 5 already counted, the step makes 6 against a need of 2. One upgrade follows and the
    // surplus is dropped, not carried into the next level.
    C().GetBuildData(13)->NeedAdsCount = 2;
    Step(13);
    EXPECT_EQ(levelUps, std::vector<std::string>{"3 at 2"});
    EXPECT_EQ(C().GetBuildData(13)->ViewedAdsCount, 0);

    // Drops the entry of level 13, so the later emptiness check speaks for level 20 alone.
    levelUps.clear();
    BuildData& top = *C().GetBuildData(20);
    top.UpgradeLevel = BuildingsController::MaxUpgradeLevel;
    // Setting UpgradeLevel directly leaves the values derived from it behind; Recompute brings
    // them into line.
    top.Recompute();
    // 200 is more than three times 64, the largest need listed in the first test, so a missing
    // stop at the top would show.
    for (int i = 0; i < 200; ++i)
        Step(20);
    EXPECT_TRUE(levelUps.empty()) << "no upgrade beyond the last level";
    EXPECT_EQ(top.UpgradeLevel, 11);
    EXPECT_EQ(top.Soft, static_cast<int>(LevelInfo::GetSoftForLevel(20, 11)));
}

TEST_F(BuildingsControllerTest, AFirstReachOfALevelMakesItNewUntilItsCardIsSeen) {
    int updates = 0;
    C().BuildingNewCountUpdated.Add([&] { ++updates; });
    // Raised directly in place of real play; levels 12 and 15 are records 2 and 5.
    StatisticsController::Instance().BuildingUnlocked.SafeInvoke(12);
    StatisticsController::Instance().BuildingUnlocked.SafeInvoke(15);
    EXPECT_EQ(C().GetNewBuildingsCount(), 2);
    EXPECT_EQ(updates, 2);
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->BuildingsList[2]->IsNew);
    EXPECT_TRUE(saved->BuildingsList[5]->IsNew);

    C().BuildingNewSeen(12);
    EXPECT_EQ(C().GetNewBuildingsCount(), 1);
    EXPECT_EQ(updates, 3);
    // Loaded again because the earlier object is a copy from before the card was seen.
    saved = Saved();
    EXPECT_FALSE(saved->BuildingsList[2]->IsNew) << "seen is saved";
    EXPECT_EQ(C().GetBuildData(9), nullptr) << "no record below level 10";
    EXPECT_EQ(C().GetBuildData(25), nullptr) << "nor above 24";
}

TEST_F(BuildingsControllerTest, TheLabelIsRaisedOnlyWhenItChanges) {
    const std::string coins = Texts::Hero_upgrade() + " 68<q=coin>";
    EXPECT_EQ(C().CoinLabel(), coins);
    EXPECT_EQ(C().VideoLabel(), Texts::Buildings_upgradeButton());

    C().CheckUpgradeText();
    C().CheckUpgradeText();
    EXPECT_EQ(labels, std::vector<std::string>{coins + " (coins)"}) << "offline: the coin label, once";
    EXPECT_EQ(C().NowUpgradeText(), coins);

    // A failed video has the label chosen again: nothing changed, nothing is raised.
    BuildCard::UpgradeFailed().SafeInvoke();
    EXPECT_EQ(labels.size(), 1u);

    // Another language rebuilds the labels; the buttons keep theirs until the next check.
    Marvolt::Localization::Settings::SetLanguage(LanguageId::Russian);
    // The text in use is held, not built on request, so it is still the earlier language's.
    EXPECT_EQ(C().NowUpgradeText(), coins);
    C().CheckUpgradeText();
    ASSERT_EQ(labels.size(), 2u) << "the same connection, another text";
    // Hero_upgrade() is read again here and gives the Russian text, whereas coins was built before
    // the switch.
    EXPECT_EQ(labels[1], Texts::Hero_upgrade() + " 68<q=coin> (coins)");
    EXPECT_NE(labels[1], labels[0]);
    Marvolt::Localization::Settings::SetLanguage(LanguageId::English);
}

TEST_F(BuildingsControllerTest, OnlineWithAVideoLoadedTheVideoLabelIsShown) {
    Online();
    // Being online is not enough: with no video loaded yet, this check raises the coin label.
    C().CheckUpgradeText();
    ads->SetIsRewardedVideoLoaded(true);
    C().CheckUpgradeText();
    ads->SetIsRewardedVideoLoaded(false);
    // The failure event alone has the label chosen again, with no call to CheckUpgradeText.
    BuildCard::UpgradeFailed().SafeInvoke();
    const std::string coins = Texts::Hero_upgrade() + " 68<q=coin>";
    // The coin label appears twice because a new label is compared with the one in use, not with
    // all those raised before.
    EXPECT_EQ(labels,
              (std::vector<std::string>{coins + " (coins)", Texts::Buildings_upgradeButton() + " (video)",
                                        coins + " (coins)"}));
}

} // namespace
