// The buildings window and its cards as the player meets them: the cards of the reached and
// the locked levels, the new badge until the window closes, the last upgrade level, a step
// bought with coins or a video (and one refused), the way to the store's crystals, the
// reward of the two building achievements, the info button and the reports of both.

#include "heroes/UIBuildings.h"
#include "heroes/BuildCard.h"
#include "heroes/BuildingsController.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "gameui/ProgressBar.h"
#include "localization/Texts.h"
#include "missions/Missions.h"
#include "screens/UIGameplay.h"
#include "services/AdvertisementService.h"
#include "services/Advertisements.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "services/VideoAdsPopup.h"
#include "store/Store.h"
#include "store/StoreScroll.h"
#include "store/screens/UISideStore.h"
#include "text/Text.h"
#include "tournament/Tournament.h"
#include "ui/DialogData.h"
#include "ui/FrameTestScene.h"
#include "ui/MonologData.h"
#include "ui/PopupContainer.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Marvolt::Localization::Texts;
using Services::AnalyticsCollector;

// A rewarded video that is watched or not.
class FakeAds : public Services::Advertisements {
public:
    // The result handed to the completion callback. It starts as true, so a test has to clear it
    // to play a video that fails.
    bool watched = true;
    int shown = 0;
    // Answers at once, inside the call, so no real playback delays a test. The unnamed skip
    // callback is never run: an unwatched video arrives through the completion callback with
    // false.
    void ShowRewardedVideo(VideoResult completed, VideoSkipped) override {
        ++shown;
        completed(watched);
    }
};

// Flattens the sent reports whose name begins with the prefix into one string, in the order sent,
// so a test can compare names, parameters and count at once. One upgrade gives "buildings_upgraded
// lvl=10 upgrade_lvl=2;", and no matching report gives an empty string.
std::string Reports(const std::string& prefix) {
    std::string out;
    for (const auto& report : AnalyticsCollector::Instance().Sent()) {
        // A search backwards from position 0 can match only at the very start, so a prefix that
        // stands later in a name does not count.
        if (report.name.rfind(prefix, 0) != 0)
            continue;
        out += report.name;
        for (const auto& [key, value] : report.params)
            out += " " + key + "=" + Services::ToString(value);
        out += ";";
    }
    return out;
}

class UIBuildingsTest : public frame_test::FrameScene {
protected:
    // The popup and the card template are registered before the pool that names them is built. The
    // controllers are preloaded next, and the window and popup frames come last, so a test body
    // starts with the services ready but without a buildings window.
    void SetUp() override {
        FrameScene::SetUp();
        Services::VideoAdsPopup::Register();
        BuildCard::Register();
        nlohmann::json pool = {{"objects", {{{"template", "BuildCard"}, {"count", 0}}}},
                               {"PopupList", {"VideoAdsPopup"}}};
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(pool));
        Marvolt::PoolObjects::Instance().Init(nullptr);
        auto fake = std::make_unique<FakeAds>();
        // The raw pointer is taken before the move, because the unique pointer is empty once the
        // service owns the fake.
        ads = fake.get();
        Services::AdvertisementService::Replace(std::move(fake));
        AnalyticsCollector::Instance().Initialize();
        StatisticsController::Instance().Preload();
        BuildingsController::Instance().Preload();
        MakeWindowFrame();
        MakePopupFrame();
    }
    // The levels reached on the board, then the window made and opened to its end.
    void Reach(const std::vector<int>& levels) {
        StatisticsController::Instance().Data().SetOpenLevels(levels);
    }
    // Separate from opening, so that a test can inspect the cards or the mission index before the
    // window is shown.
    void MakeWindow() {
        window = UIBuildings::BuildTemplate(nullptr)->GetComponent<UIBuildings>();
        Step();
    }
    void OpenWindow() {
        // A window that already exists is reused, so a test may close and reopen it and still hold
        // valid card pointers.
        if (!window)
            MakeWindow();
        WindowManager::Open(WindowID::Buildings, nullptr);
        // Runs the show to its end. The cards after the sixth are filled only then, so a test that
        // reads them needs this wait.
        Advance(1);
    }
    void CloseWindow() {
        WindowManager::Close(WindowID::Buildings);
        Advance(1);
    }
    // Cards are stored in level order from 10, so level 10 is index 0 and level 24 is index 14.
    // The level must lie in 10 to 24, since there is no range check and a lower one would wrap to
    // a huge index.
    BuildCard* Card(int level) { return window->BuildCards()[static_cast<size_t>(level - 10)].get(); }
    static std::string ButtonText(BuildCard* card) { return card->UpgradeButton->TextMesh()->TextValue(); }
    static std::string Soft(BuildCard* card) { return card->SoftCount->TextValue(); }
    // Hands out the controller's own data by reference, so a test can put a building into a given
    // state as well as read it. The pointer is dereferenced unchecked, so the level must be one
    // the controller has data for.
    static BuildData& Data(int level) { return *BuildingsController::Instance().GetBuildData(level); }
    // Calls the handler directly instead of sending a touch, and does not look at whether the
    // button is active. The step afterwards lets the frame react before the test checks anything.
    void Click(TouchItem* item) {
        item->OnClick.SafeInvoke();
        Step();
    }
    // An empty queue is reported as Unregistered, so tests can state "no popup" as an ordinary
    // comparison and need not ask for the head of an empty queue.
    static PopupID Head() {
        return PopupManager::IsQueueEmpty() ? PopupID::Unregistered : PopupManager::Head().id();
    }
    // The conversion dialog answered, as its close runs the answer.
    static void Answer(bool positive) {
        // The container is held by value and the dialog fetched from it before the popup is
        // closed, so the callbacks can still be reached afterwards.
        PopupContainer head = PopupManager::Head();
        ASSERT_EQ(head.id(), PopupID::ConvertDialog);
        auto dialog = head.param()->Dialog();
        ASSERT_TRUE(dialog);
        // Closing comes before the callback because the answer may queue a popup of its own.
        // Closing afterwards could remove that new popup instead of the dialog.
        PopupManager::CloseLast();
        auto& callback = positive ? dialog->ClickPositive : dialog->ClickNegative;
        // A dialog may leave either answer without a callback, and then closing it is all that
        // happens.
        if (callback)
            callback();
    }
    // The head monolog closed, its close callback run.
    void CloseMonolog() {
        PopupContainer head = PopupManager::Head();
        ASSERT_EQ(head.id(), PopupID::Monolog);
        auto monolog = head.param()->Monolog();
        ASSERT_TRUE(monolog);
        PopupManager::CloseLast();
        if (monolog->OnClose)
            monolog->OnClose();
        Step();
    }

    // Borrowed from the advertisement service, which owns the fake after the setup.
    FakeAds* ads = nullptr;
    // Null until the window is made, and that null is what tells the opening helper to make it.
    UIBuildings* window = nullptr;
};

TEST_F(UIBuildingsTest, TheReachedLevelsAreUnlockedTheOthersLockedAndTheNewOneSeenAtTheClose) {
    // Levels 1 and 4 have no card here, as the cards begin at 10. With 10 and 11 marked as seen
    // below, 12 is the only reached building still new.
    Reach({1, 4, 10, 11, 12});
    BuildingsController::Instance().BuildingNewSeen(10);
    BuildingsController::Instance().BuildingNewSeen(11);
    ASSERT_EQ(BuildingsController::Instance().GetNewBuildingsCount(), 1) << "12 is new";
    MakeWindow();
    ASSERT_EQ(window->BuildCards().size(), 15u);
    for (int level = 10; level <= 24; ++level) {
        BuildCard* card = Card(level);
        ASSERT_NE(card, nullptr) << level;
        EXPECT_EQ(card->gameObject()->name(), std::to_string(level));
        EXPECT_EQ(card->Level(), level);
        // Level 10 gives 0 and keeps the plain plate, level 11 gives 1 and takes the alternate
        // one.
        EXPECT_EQ(card->BackGroundSprite->sprite,
                  (level - 10) % 2 == 1 ? UIBuildings::AlternateBackground : "Buildings/card")
            << level << ": every second card on the alternate plate";
    }
    // Opened directly rather than through the helper, which would run the show to its end and hide
    // that the cards are filled in two stages.
    WindowManager::Open(WindowID::Buildings, nullptr);
    EXPECT_TRUE(Card(10)->Data()) << "the first six are filled as it opens";
    EXPECT_FALSE(Card(16)->Data()) << "the seventh waits for the end of the show";
    Advance(1);
    EXPECT_TRUE(Card(24)->Data());

    // The label of a coin step: the upgrade text followed by the price of 68 and the coin mark.
    const std::string coins = Texts::Hero_upgrade() + " 68<q=coin>";
    struct Case {
        int level;
        bool locked, isNew;
        std::string sprite, soft, button;
    };
    // An unlocked card shows its present value and the gain of the next upgrade: at level 10 that
    // is 6 with +4, so 10 after the upgrade. A locked card shows the bare value, a sprite with the
    // "lock" suffix and the locked label in place of the price.
    const Case cases[] = {
        {10, false, false, "10", "6 <c=GreenBuilding>+4", coins},
        {12, false, true, "12", "18 <c=GreenBuilding>+13", coins},
        {13, true, false, "13lock", "24", Texts::Building_locked()},
        {24, true, false, "24lock", "90", Texts::Building_locked()},
    };
    for (const Case& c : cases) {
        BuildCard* card = Card(c.level);
        const std::string name = "level " + std::to_string(c.level);
        EXPECT_EQ(card->Locked(), c.locked) << name;
        EXPECT_EQ(card->BuildSprite->sprite, c.sprite) << name;
        EXPECT_EQ(card->NewSprite->activeSelf(), c.isNew) << name;
        EXPECT_EQ(card->LockAnimation->activeSelf(), c.locked) << name;
        EXPECT_EQ(Soft(card), c.soft) << name;
        EXPECT_EQ(ButtonText(card), c.button) << name;
        EXPECT_EQ(card->LevelText->TextValue(), Texts::Game_level_n(c.level)) << name;
        EXPECT_EQ(card->UpgradeLevelText->TextValue(), Texts::Buildings_upgradeLevel(1)) << name;
        EXPECT_EQ(card->ProgressBar->Text().value_or(""), "0/2") << name;
        // The tint is compared with a tolerance, since it comes out of a floating-point conversion
        // from hue, saturation and value.
        const engine::Color colour = card->UpgradeButtonSprite->color;
        const engine::Color expected =
            BuildCard::FromHsv(c.locked ? BuildCard::DisabledHsv : BuildCard::EnabledHsv);
        EXPECT_NEAR(colour.g, expected.g, 1e-4) << name;
        EXPECT_NEAR(colour.r, expected.r, 1e-4) << name;
    }
    // The loop above compares the card with the same conversion it uses itself, so an error in the
    // conversion would pass there. These fixed numbers pin the conversion on its own.
    const engine::Color green = BuildCard::FromHsv(BuildCard::EnabledHsv);
    EXPECT_NEAR(green.r, 0.176f, 1e-3);
    EXPECT_NEAR(green.g, 0.765f, 1e-3);
    EXPECT_NEAR(green.b, 0, 1e-3);

    // A video label on the buttons: a locked card keeps its own.
    BuildingsController::Instance().UpgradeTextChanged.SafeInvoke("Watch", false);
    EXPECT_EQ(ButtonText(Card(10)), "Watch");
    EXPECT_EQ(ButtonText(Card(13)), Texts::Building_locked());

    CloseWindow();
    EXPECT_EQ(BuildingsController::Instance().GetNewBuildingsCount(), 0) << "seen once the window closed";
    EXPECT_FALSE(Card(12)->NewSprite->activeSelf());
    EXPECT_FALSE(Card(16)->gameObject()->activeSelf()) << "the later cards wait again";
    EXPECT_FLOAT_EQ(window->Scroll->Value(), 0) << "back at the top";
}

TEST_F(UIBuildingsTest, ACardWhoseNameIsNoNumberStaysInert) {
    BuildCard* card = BuildCard::BuildTemplate(nullptr)->GetComponent<BuildCard>();
    // The card reads its level from the name of its object during initialization, so the name has
    // to be set before that call.
    card->gameObject()->SetName("Building");
    card->Initialization();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Name is wrong for parsing from integer."));
    EXPECT_FALSE(card->IsInitialized());
    // Both ways into an upgrade are tried, the direct call and the button. Without a level neither
    // may start a video or queue a popup.
    card->Upgrade();
    Click(card->UpgradeButton.get());
    EXPECT_EQ(ads->shown, 0);
    EXPECT_EQ(Head(), PopupID::Unregistered);
}

TEST_F(UIBuildingsTest, AtTheLastUpgradeLevelTheButtonGoesAndTheBarIsFull) {
    Reach({10});
    // Puts the building at its last level by hand. The recompute then brings the derived values in
    // line, and both happen before the window opens so that the card is filled from the finished
    // state.
    Data(10).UpgradeLevel = 11;
    Data(10).Recompute();
    OpenWindow();
    BuildCard* card = Card(10);
    EXPECT_FALSE(card->UpgradeButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(card->ProgressBar->Value(), 100);
    EXPECT_EQ(card->ProgressBar->Text().value_or(""), Texts::Hero_label_max_level());
    EXPECT_EQ(Soft(card), "1180") << "no gain beyond the last level";
    // The button is hidden by now, so the method is called directly to show that the upgrade
    // itself also stops at the last level.
    card->Upgrade();
    EXPECT_EQ(Data(10).ViewedAdsCount, 0);
}

TEST_F(UIBuildingsTest, CoinStepsUpgradeTheBuildingAndAreReported) {
    Reach({10});
    // 200 coins pay for two steps of 68 and leave 64, which is 4 short of a third. The one balance
    // thus covers a plain step, a step that completes the level, and a refused one.
    Store::Instance().BuyCoins(200, "test", true, AccrualType::Earned);
    OpenWindow();
    BuildCard* card = Card(10);
    ASSERT_TRUE(card->WithCoins()) << "offline: coins";
    Click(card->UpgradeButton.get());
    EXPECT_EQ(Store::Instance().AllCoin(), 132);
    EXPECT_EQ(Data(10).ViewedAdsCount, 1);
    EXPECT_EQ(card->ProgressBar->Text().value_or(""), "1/2");
    // The first of two steps only fills the bar. The report belongs to the completed level, so
    // nothing is sent yet.
    EXPECT_EQ(Reports("buildings_upgraded"), "");
    Click(card->UpgradeButton.get());
    EXPECT_EQ(Store::Instance().AllCoin(), 64);
    EXPECT_EQ(Data(10).UpgradeLevel, 2);
    EXPECT_EQ(Reports("buildings_upgraded"), "buildings_upgraded lvl=10 upgrade_lvl=2;");
    EXPECT_EQ(card->ProgressBar->Text().value_or(""), "0/4") << "the card shows the new level";
    EXPECT_EQ(card->UpgradeLevelText->TextValue(), Texts::Buildings_upgradeLevel(2));
    // The 6 and +4 of the first level have become 10, and the next gain is now 7.
    EXPECT_EQ(Soft(card), "10 <c=GreenBuilding>+7");
    EXPECT_EQ(Head(), PopupID::Unregistered);

    // 64 coins are short of a step: the crystals are offered for the rest, nothing is spent.
    Click(card->UpgradeButton.get());
    EXPECT_EQ(Head(), PopupID::ConvertDialog);
    EXPECT_EQ(Store::Instance().AllCoin(), 64);
    EXPECT_EQ(Data(10).ViewedAdsCount, 0);
    Answer(false);
    EXPECT_EQ(Data(10).ViewedAdsCount, 0) << "no to the conversion takes no step";

    // A locked card takes no step.
    Click(Card(11)->UpgradeButton.get());
    EXPECT_EQ(Data(11).ViewedAdsCount, 0);
    EXPECT_EQ(Store::Instance().AllCoin(), 64);
}

TEST_F(UIBuildingsTest, AVideoStepCountsOnlyWhenTheVideoWasWatched) {
    Reach({10, 11});
    OpenWindow();
    int failed = 0;
    // Counts the failures the cards announce: one after the unwatched video, and still one after
    // the watched one.
    BuildCard::UpgradeFailed().Add([&] { ++failed; });
    BuildCard* card = Card(11);
    // The video label is put on this card by hand and a video marked as loaded before the click,
    // so the step goes to the fake and not to the coins.
    card->UpgradeTextChanged(BuildingsController::Instance().VideoLabel(), false);
    ads->SetIsRewardedVideoLoaded(true);
    ads->watched = false;
    Click(card->UpgradeButton.get());
    Advance(2);
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(Data(11).ViewedAdsCount, 0) << "a failed video leaves the steps";
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Head(), PopupID::Monolog) << "the mentor's apology";
    EXPECT_EQ(PopupManager::Head().param()->Monolog()->Emotion, MentorEmotion::Panic);
    // The apology is closed before the second try, so the next click starts with that popup gone.
    CloseMonolog();

    ads->watched = true;
    Click(card->UpgradeButton.get());
    Advance(2);
    EXPECT_EQ(Data(11).ViewedAdsCount, 1);
    EXPECT_EQ(failed, 1);
    // The player never had coins in this test, so the step counted above can have come only from
    // the video.
    EXPECT_EQ(Store::Instance().AllCoin(), 0) << "nothing is paid";
}

TEST_F(UIBuildingsTest, ShortOfCoinsAndCrystalsTheStoreOpensAtItsCrystals) {
    // The side store is built and given a frame before the window opens, so that the detour has a
    // menu to open.
    auto* strip = engine::GameObject::Create("SideMenus");
    Marvolt::Brickmoor::UI::UISideStore::Build(strip->transform(), 0);
    Step();
    std::vector<SideMenuID> opened;
    SideMenuManager::OnOpening().Add([&](SideMenuID id) { opened.push_back(id); });
    Reach({10});
    Store::Instance().BuyCoins(20, "test", true, AccrualType::Earned);
    Store::Instance().BuyCrystal(1, "test", AccrualType::Earned);
    OpenWindow();
    // The player holds 20 coins against a price of 68, and one crystal. The crystals still missing
    // must be above zero, or the conversion would go through and the way to the store would not be
    // taken.
    const int missing = Store::Instance().NeedHardToConvert(68) - 1;
    ASSERT_GT(missing, 0);

    struct Case {
        const char* name;
        bool tournamentComplete;
    };
    // Both cases share one scene, and the order shows: the first closes the buildings window, so
    // the loop reopens it when needed and clears the list of opened menus before each click.
    for (const Case& c : {Case{"the store", false}, Case{"the tournament is over", true}}) {
        Tournament::Instance().SetIsTournamentComplete(c.tournamentComplete);
        opened.clear();
        if (!WindowManager::IsOpen(WindowID::Buildings))
            OpenWindow();
        Click(Card(10)->UpgradeButton.get());
        // Yes to the conversion: the crystals are short, the mentor says so, then the detour.
        Answer(true);
        Step();
        CloseMonolog();
        // Gives the window time to close and the store time to open before the result is read.
        Advance(1);
        EXPECT_EQ(Data(10).ViewedAdsCount, 0) << c.name;
        EXPECT_EQ(Store::Instance().AllCoin(), 20) << c.name;
        if (c.tournamentComplete) {
            // With the tournament over no side menu opens. A second monolog takes its place, which
            // must be closed here too.
            EXPECT_TRUE(opened.empty()) << c.name;
            ASSERT_EQ(Head(), PopupID::Monolog) << c.name;
            EXPECT_EQ(PopupManager::Head().param()->Monolog()->Message,
                      Texts::Monolog_upgrade_tournamentComplete());
            CloseMonolog();
        } else {
            EXPECT_EQ(opened, std::vector<SideMenuID>{SideMenuID::Store}) << c.name;
            EXPECT_FALSE(WindowManager::IsOpen(WindowID::Buildings)) << c.name << ": the window closed";
        }
    }
}

TEST_F(UIBuildingsTest, TheAchievementRewardsAreClaimedOneAfterTheOther) {
    std::vector<int> menuCounts;
    UIGameplay::ChangeMenuNotificationCount().Add([&](int count) { menuCounts.push_back(count); });
    Reach({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
    MakeWindow();
    // The index names the achievement on offer: 1 for reaching all buildings, 2 for upgrading one
    // far enough, and 0 when both are claimed. The test walks through it in that order.
    ASSERT_EQ(window->MissionIndex(), 1);
    OpenWindow();
    EXPECT_TRUE(window->RewardNotification->gameObject()->activeSelf()) << "23 of 24: not yet";
    EXPECT_FALSE(window->RewardButton->gameObject()->activeSelf());
    EXPECT_EQ(window->RewardNotification->TextValue(), Texts::Buildings_reward_notification1(70));
    EXPECT_EQ(window->HardCount->TextValue(), "70");
    CloseWindow();

    // Level 24 is the one left out of the first call, and with it the first achievement is
    // complete. The window was closed before this and is reopened to show it.
    Reach({24});
    OpenWindow();
    EXPECT_TRUE(window->RewardButton->gameObject()->activeSelf()) << "every level reached";
    EXPECT_TRUE(window->RewardContent->activeSelf());
    EXPECT_FALSE(window->RewardNotification->gameObject()->activeSelf());
    std::vector<std::string> gains;
    // Subscribed just before the first claim, so the list holds the claims' gains alone, each with
    // its count, its reason and a mark for an earned one.
    Store::AnalyticsCrystalGain().Add([&](int count, const std::string& reason, AccrualType type) {
        gains.push_back(std::to_string(count) + " " + reason +
                        (type == AccrualType::Earned ? " earned" : ""));
    });
    // Drops the counts sent while the window opened and closed, so that a non-empty list later can
    // come only from the claim.
    menuCounts.clear();
    Click(window->RewardButton.get());
    EXPECT_EQ(Store::Instance().AllCrystal(), 70);
    EXPECT_EQ(gains, std::vector<std::string>{"70 AllBuildingsCollectReward earned"});
    EXPECT_EQ(window->MissionIndex(), 2);
    EXPECT_TRUE(Missions::Missions::MissionsPack().MissionCollectAllBuildingsClaimed());
    EXPECT_EQ(window->RewardNotification->TextValue(), Texts::Buildings_reward_notification2(4, 70));
    EXPECT_TRUE(window->RewardNotification->gameObject()->activeSelf()) << "no building upgraded above 3";
    EXPECT_FALSE(window->RewardButton->gameObject()->activeSelf());
    EXPECT_FALSE(menuCounts.empty()) << "the menu badge recounts";

    // An upgrade to level 4 completes the second.
    Data(15).UpgradeLevel = 3;
    Data(15).Recompute();
    Data(15).ViewedAdsCount = Data(15).NeedAdsCount - 1;
    Store::Instance().BuyCoins(68, "test", true, AccrualType::Earned);
    Click(Card(15)->UpgradeButton.get());
    EXPECT_EQ(Data(15).UpgradeLevel, 4);
    EXPECT_TRUE(window->RewardButton->gameObject()->activeSelf()) << "followed at the upgrade";
    Click(window->RewardButton.get());
    EXPECT_EQ(Store::Instance().AllCrystal(), 140);
    EXPECT_EQ(gains.back(), "70 UpgradeBuildToNeedLevel earned");
    EXPECT_EQ(window->MissionIndex(), 0);
    EXPECT_TRUE(Missions::Missions::MissionsPack().MissionUpgradeBuildToLevelClaimed());
    // Both rewards are taken, so another click on the same button must leave the crystals at 140.
    Click(window->RewardButton.get());
    EXPECT_EQ(Store::Instance().AllCrystal(), 140) << "claimed once";

    // Saves may still be on their way to disk, so the test waits up to five seconds before it
    // reads the file. Loading a fresh pack then proves the claims were stored and not merely kept
    // in memory.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    auto saved = Marvolt::Storage::Load<Missions::MissionsPack>(Missions::MissionsPack::FilePath());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->MissionCollectAllBuildingsClaimed());
    EXPECT_TRUE(saved->MissionUpgradeBuildToLevelClaimed());
}

// No level is reached here, so the description must not depend on any building being unlocked.
TEST_F(UIBuildingsTest, TheInfoButtonHasTheMentorDescribeTheBuildings) {
    OpenWindow();
    Click(window->InfoButton.get());
    ASSERT_EQ(Head(), PopupID::Monolog);
    EXPECT_EQ(PopupManager::Head().param()->Monolog()->Message, Texts::Buildings_description());
    EXPECT_EQ(PopupManager::Head().param()->Monolog()->Emotion, MentorEmotion::Cunning);
    // The exact match also shows that one click sends one report.
    EXPECT_EQ(Reports("buildings_info"), "buildings_info_shown;");
}

} // namespace
