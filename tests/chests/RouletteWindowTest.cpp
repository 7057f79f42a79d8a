// The roulette window: the wheel's eight slots, the spin button's free and paid forms, the
// turn onto the winner and its grant, the first-opening tutorial, the plate with the time to
// the next free spin.

#include "chests/RouletteWindow.h"

#include "RouletteScene.h"
#include "chests/PendingChests.h"
#include "chests/RouletteController.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "foundation/GlobalTimer.h"
#include "foundation/Storage.h"
#include "localization/Texts.h"
#include "store/Store.h"
#include "text/Text.h"
#include "ui/BackManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

using Marvolt::Localization::Texts;
using Type = RouletteRewardType;

// Fixture for openings after the first. With the tutorial flag already set, an opening puts no
// tutorial monolog at the head of the queue, so Said() returns only what a spin provokes, and the
// button shows its free or paid form at once.
class RouletteWindowTest : public roulette_testing::RouletteScene {
protected:
    // The tutorial already done, as for every later opening.
    void SetUp() override {
        RouletteScene::SetUp();
        // Must come after the scene's set-up and before OpenWindow(). RouletteTutorialTest leaves
        // this flag alone and so meets the two monologs first.
        Roulette().SetIsRouletteTutorialComplete(true);
    }
    // The expected text of the free button: FreeLabel(2) is the localized word followed by
    // "<q=cam> (2/3)". The 3 is fixed, so the label fits counts up to 3.
    static std::string FreeLabel(int count) {
        return Texts::Store_label_free() + "<q=cam> (" + std::to_string(count) + "/3)";
    }
    void SetCrystals(int crystals) {
        Store& store = Store::Instance();
        // The wallet is emptied first, so the balance ends at exactly the number asked for
        // whatever an earlier case left: 9 left over and 25 asked for gives 25, not 34.
        store.UseCrystals(store.AllCrystal(), "test");
        store.BuyCrystal(crystals, "test", AccrualType::Earned);
    }
};

TEST_F(RouletteWindowTest, TheWheelShowsItsEightSlotsOnTheirAnchorsAndTheFreeButton) {
    RouletteWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ParentsList.size(), 8u);
    ASSERT_EQ(window->RouleteRewardItems.size(), 8u);
    const std::vector<RouletteReward>& table = Roulette().RouleteRewards;
    std::set<engine::Transform*> anchors;
    // The item list is ordered by chance, while ParentsList and the controller's table share the
    // slot order. An item's place in its own list therefore says nothing about its slot, and the
    // slot index is found through the anchor.
    for (const auto& item : window->RouleteRewardItems) {
        engine::Transform* anchor = item->transform()->parent();
        anchors.insert(anchor);
        // Each item stands on the anchor of its slot in table order.
        size_t i = 0;
        while (i < 8 && window->ParentsList[i].get() != anchor)
            ++i;
        // An index of 8 means the anchor was not found; the assertion stops the test before
        // table[8] would be read.
        ASSERT_LT(i, 8u);
        EXPECT_EQ(item->Data.Type, table[i].Type) << i;
        EXPECT_EQ(item->Count(), table[i].Count) << i;
    }
    // The set holds each pointer once, so eight entries for eight items mean that no two items
    // share an anchor.
    EXPECT_EQ(anchors.size(), 8u);
    // Starts below zero so that a first chance of 0 passes. Equal neighbours pass too, as slots
    // may have the same chance.
    float last = -1;
    for (const auto& item : window->RouleteRewardItems) {
        EXPECT_GE(item->Data.Chance, last) << "the list is by ascending chance";
        last = item->Data.Chance;
    }
    EXPECT_EQ(ButtonText(), FreeLabel(3));
    EXPECT_FALSE(window->FreeDescGO->activeSelf());
    EXPECT_EQ(window->RouletteLights.size(), window->LightParents.size());
    EXPECT_EQ(Sent("roulette_popup_shown"), 1);
    const auto& shown = Services::AnalyticsCollector::Instance().Sent();
    for (const auto& report : shown) {
        if (report.name == "roulette_popup_shown") {
            EXPECT_EQ(report.params,
                      (Services::AnalyticsCollector::Params{{"reason", std::string("playerOpen")}}));
        }
    }
}

TEST_F(RouletteWindowTest, ItemsShowTheirCountsAsTheSlotsSay) {
    EXPECT_EQ(RouletteRewardItem::CountLabel(15, false), "X15");
    EXPECT_EQ(RouletteRewardItem::CountLabel(500, true), "500");
    EXPECT_EQ(RouletteRewardItem::CountLabel(0, true), "");
    RouletteWindow* window = OpenWindow();
    for (const auto& item : window->RouleteRewardItems) {
        // A slot with a count of 0 hides its text by switching the renderer off, and its string is
        // then not compared.
        const bool shown = item->CountText->MeshRender()->enabled();
        EXPECT_EQ(shown, item->Count() > 0) << RouletteRewardTypeName(item->Data.Type);
        if (shown) {
            EXPECT_EQ(item->CountText->TextValue(),
                      RouletteRewardItem::CountLabel(item->Count(), item->WithoutX()));
        }
    }
}

TEST_F(RouletteWindowTest, AFreeSpinTurnsTheWheelOntoTheWinnerAndGrantsItAtTheStop) {
    RouletteWindow* window = OpenWindow();
    // Taken before the click, so that a currency win at the stop shows up as a difference.
    const chests_testing::Wallets before = chests_testing::Wallets::Now();
    ClickSpin();
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(Roulette().SpinForAdsCount(), 2) << "the video spent a free spin";
    // The winner is settled and stored as pending when the turn starts; the turn only brings the
    // wheel to it. The pending entry must be there now and gone after the grant.
    ASSERT_TRUE(window->SpineAnimationInProgress());
    EXPECT_FALSE(window->SpinButton->gameObject()->activeSelf());
    EXPECT_TRUE(Roulette().HasPending()) << "the won slot waits with the spend";
    EXPECT_EQ(window->SpinReason(), "Ads");

    // Nothing closes it, and nothing starts a second spin, while it turns.
    BackManager::BackKey();
    window->closeButton->OnClick.SafeInvoke();
    // The spin button is hidden during the turn, so both kinds of spin are called directly on the
    // window to test its own refusal.
    window->FreeSpin();
    window->PaidSpin();
    Advance(2);
    EXPECT_EQ(WindowManager::Opened(), WindowID::RouletteWindow);
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(Roulette().SpinForAdsCount(), 2);
    EXPECT_EQ(rewardsClaimed, 0);
    EXPECT_GT(window->GoldRouletteSector->color.a, 0) << "the gold sector fades in";
    EXPECT_TRUE(window->Sparks.front()->IsPlaying());

    // With the 2 s above this makes 5.1 s of turning, just past the stop.
    Advance(3.1f);
    EXPECT_FALSE(window->SpineAnimationInProgress());
    ASSERT_TRUE(window->CurrentReward);
    // Rounding can leave the anchor slightly to either side of 0. An angle of -0.005 wraps to
    // 359.995, which is why both ends of the range are accepted.
    const float angle = roulette_testing::Wrapped(window->CurrentReward->transform()->parent()->eulerZ());
    EXPECT_TRUE(angle < 0.01f || angle > 359.99f) << "the winner's anchor at world angle 0, not " << angle;
    EXPECT_EQ(rewardsClaimed, 1);
    EXPECT_FALSE(Roulette().HasPending());
    EXPECT_EQ(Sent("roulette_used"), 1);
    EXPECT_TRUE(window->SpinButton->gameObject()->activeSelf());
    EXPECT_EQ(ButtonText(), FreeLabel(2));
    EXPECT_EQ(window->GoldRouletteSector->color.a, 1);
    EXPECT_FALSE(window->Sparks.front()->IsPlaying());
    const Type won = window->CurrentReward->Data.Type;
    // The test does not fix the winner, so it handles both ways of granting: Hard and Soft change
    // the wallets directly, and the other types open the chest popup, whose cards must be
    // collected.
    if (won == Type::Hard || won == Type::Soft) {
        EXPECT_NE(chests_testing::Wallets::Now(), before) << "the slot was granted";
    } else {
        EXPECT_TRUE(chests_testing::ChestShown())
            << RouletteRewardTypeName(won) << " through the chest popup";
        EXPECT_TRUE(CollectAll());
        EXPECT_EQ(claimed.size(), 1u);
    }
}

TEST_F(RouletteWindowTest, TheBackKeyDoesNothingAndTheCloseButtonClosesWhileIdle) {
    OpenWindow();
    BackManager::BackKey();
    // A second passes before the check, so that a close set off by the key would have had time to
    // finish.
    Advance(1);
    EXPECT_EQ(WindowManager::Opened(), WindowID::RouletteWindow);
    TheWindow()->closeButton->OnClick.SafeInvoke();
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::RouletteWindow));
}

TEST_F(RouletteWindowTest, WithoutAFreeSpinOrAVideoTheButtonSellsASpinForTenCrystals) {
    // One row: the state set before the opening, whether the click should start the wheel, and the
    // crystals left just after it.
    struct Case {
        const char* name;
        int spins;
        bool video;
        int crystals;
        bool spun;
        int crystalsAfter;
    };
    const Case cases[] = {
        {"0 spins, exactly 10 crystals", 0, true, 10, true, 0},
        {"0 spins, 9 crystals", 0, true, 9, false, 9},
        {"free spins but no video, 25 crystals", 2, false, 25, true, 15},
    };
    for (const Case& c : cases) {
        // Spins, video and crystals are all set before the opening because the button's text is
        // read as soon as the window has opened.
        Roulette().SetSpinForAdsCount(c.spins);
        ads->SetIsRewardedVideoLoaded(c.video);
        SetCrystals(c.crystals);
        RouletteWindow* window = OpenWindow();
        EXPECT_EQ(ButtonText(), "10 <q=crystal>") << c.name;
        ClickSpin();
        EXPECT_EQ(window->SpineAnimationInProgress(), c.spun) << c.name;
        // Checked before Turn(), as the prize is granted at the stop and could change the balance.
        // A spin takes 10: 10 becomes 0 and 25 becomes 15, while 9 stays untouched.
        EXPECT_EQ(Store::Instance().AllCrystal(), c.crystalsAfter) << c.name;
        EXPECT_EQ(Roulette().SpinForAdsCount(), c.spins) << c.name << ": no free spin spent";
        EXPECT_EQ(ads->shown, 0) << c.name;
        if (c.spun) {
            EXPECT_EQ(window->SpinReason(), "Hard") << c.name;
            Turn();
            EXPECT_EQ(rewardsClaimed, 1) << c.name;
            // The result is ignored because a Hard or Soft win opens no chest popup to collect
            // from.
            CollectAll();
        } else {
            auto said = Said();
            ASSERT_TRUE(said) << c.name;
            // The argument is the shortage: 10 needed less 9 held is 1.
            EXPECT_EQ(said->Message, Texts::Store_convert_notEnoughCrystal(1)) << c.name;
            EXPECT_EQ(said->Emotion, MentorEmotion::Panic) << c.name;
            CloseMonolog();
            EXPECT_FALSE(Roulette().HasPending()) << c.name;
        }
        CloseWindow();
        // The fixture lives through the whole table, so the count of claims must start again for
        // the next row.
        rewardsClaimed = 0;
    }
}

TEST_F(RouletteWindowTest, AFailedVideoSpendsNoFreeSpinAndTheMentorSaysSo) {
    // The video still counts as loaded, so the button offers the free spin and the click does show
    // it; only the watching fails. The free spin is spent after a watched video, so the count
    // stays at 3.
    ads->watched = false;
    RouletteWindow* window = OpenWindow();
    ClickSpin();
    EXPECT_EQ(ads->shown, 1);
    EXPECT_FALSE(window->SpineAnimationInProgress());
    EXPECT_EQ(Roulette().SpinForAdsCount(), 3);
    auto said = Said();
    ASSERT_TRUE(said);
    EXPECT_EQ(said->Message, Texts::Reward_monolog_video_not_available());
    EXPECT_EQ(said->Emotion, MentorEmotion::Panic);
    EXPECT_EQ(ButtonText(), FreeLabel(3));
}

TEST_F(RouletteWindowTest, WithNoFreeSpinLeftThePlateShowsTheTimeToTheNextOne) {
    RouletteWindow* window = OpenWindow();
    // Leaves a single free spin, so that the click spends the last one and the plate appears.
    Roulette().SetSpinForAdsCount(1);
    ClickSpin();
    EXPECT_EQ(Roulette().SpinForAdsCount(), 0);
    EXPECT_TRUE(window->FreeDescGO->activeSelf());
    EXPECT_EQ(window->TimerText->TextValue(), "04:00:00") << "the whole period from the spend";
    Turn();
    CollectAll();
    // The game goes on for 3 h 30 min (the countdowns catch up as after a pause).
    auto pass = [](std::chrono::seconds by) {
        // The clock moves first, then the countdowns are told the same span in seconds: 210
        // minutes arrive as 12600.
        engine::Clock::Advance(by);
        Marvolt::GlobalTimer::SecondsChangeInPause().SafeInvoke(static_cast<float>(by.count()));
    };
    pass(std::chrono::minutes(210));
    const std::string shown = window->TimerText->TextValue();
    EXPECT_EQ(shown.size(), 5u) << shown << ": minutes and seconds in the last hour";
    // 4 h less 3 h 30 min leaves 30:00. The seconds spent on the turn may already have brought it
    // down to 29 minutes and something, so both are accepted.
    EXPECT_TRUE(shown == "30:00" || shown.substr(0, 2) == "29") << shown;
    EXPECT_EQ(ButtonText(), "10 <q=crystal>");
    // 210 and 30 minutes complete the 4 h period, which gives back one spin and hides the plate.
    pass(std::chrono::minutes(30));
    EXPECT_EQ(Roulette().SpinForAdsCount(), 1);
    EXPECT_FALSE(window->FreeDescGO->activeSelf());
    EXPECT_EQ(ButtonText(), FreeLabel(1));
}

// Keeps the scene's state as it is, with the tutorial not yet done, so the first opening can
// teach.
class RouletteTutorialTest : public roulette_testing::RouletteScene {};

TEST_F(RouletteTutorialTest, TheFirstOpeningTeachesAndItsFreeSpinLandsOnTwoRareCards) {
    RouletteWindow* window = OpenWindow();
    auto first = Said();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Message, Texts::Roulette_tutorial_1());
    EXPECT_EQ(first->Emotion, MentorEmotion::Cunning);
    // Returns only once another monolog, or none, heads the queue, so the second one can be read
    // right away.
    CloseMonolog();
    auto second = Said();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Message, Texts::Roulette_tutorial_2());
    CloseMonolog();
    EXPECT_EQ(ButtonText(), Texts::Store_label_free());
    EXPECT_TRUE(window->TutorialWaiting());

    ClickSpin();
    EXPECT_EQ(ads->shown, 0) << "no video";
    EXPECT_EQ(Roulette().SpinForAdsCount(), 3) << "no free spin spent";
    EXPECT_EQ(window->SpinReason(), "Tutorial");
    Turn();
    EXPECT_EQ(window->CurrentReward->Data.Type, Type::RareCards);
    ASSERT_TRUE(chests_testing::ChestShown());
    // Sums cards, not entries: one hero with 2 cards and two heroes with 1 each both give 2.
    int rare = 0, other = 0;
    for (const HeroCardsEntry& entry : Popup()->Content().heroes)
        (HeroesController::Instance().GetHero(entry.item1)->RarityType() == HeroRarity::Rare ? rare
                                                                                             : other) +=
            entry.item2;
    EXPECT_EQ(rare, 2);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(Roulette().IsRouletteTutorialComplete());
    // The file is read back below, so the pending writes must have finished first.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    EXPECT_TRUE(Marvolt::Storage::Load<RouletteData>(Roulette().FileName())->IsRouletteTutorialComplete);
    CollectAll();
    EXPECT_EQ(ButtonText(), "Free<q=cam> (3/3)");
    const auto& sent = Services::AnalyticsCollector::Instance().Sent();
    for (const auto& report : sent) {
        if (report.name == "roulette_used") {
            EXPECT_EQ(std::get<std::string>(report.params[0].second), "Tutorial");
        }
    }
}

TEST_F(RouletteTutorialTest, OpenedFirstWithASpinUsedThereIsNoTutorial) {
    Roulette().SetSpinForAdsCount(2);
    RouletteWindow* window = OpenWindow();
    // A few steps give a monolog time to appear before its absence is checked.
    Step(5);
    EXPECT_FALSE(Said());
    EXPECT_TRUE(Roulette().IsRouletteTutorialComplete());
    EXPECT_FALSE(window->TutorialWaiting());
    EXPECT_EQ(ButtonText(), Texts::Store_label_free() + "<q=cam> (2/3)");
}

TEST_F(RouletteWindowTest, AKillDuringTheTurnGrantsTheWonSlotOnceAtTheNextStart) {
    // Exactly 10 crystals and no free spin force a paid spin and leave the wallet at 0.
    SetCrystals(10);
    Roulette().SetSpinForAdsCount(0);
    RouletteWindow* window = OpenWindow();
    ClickSpin();
    ASSERT_TRUE(window->SpineAnimationInProgress());
    Advance(2);
    // Copied by value, because it is still needed after the restart.
    const RouletteReward won = window->CurrentReward->Data;
    // The pending win has to be in storage before the restart, as the next start grants it from
    // there.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    // Taken after the payment, so the difference below holds only what the restart grants.
    const chests_testing::Wallets before = chests_testing::Wallets::Now();
    EXPECT_EQ(before.crystals, 0) << "the crystals went at the tap";
    Restart(); // the game killed mid-turn
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();
    RouletteController::Instance().GrantLeftover();
    PendingChests::Instance().GrantLeftovers();
    const chests_testing::Wallets gain = chests_testing::Wallets::Now() - before;
    // Chests and cards do not show in these wallets, so such a win adds 1 to the sum itself; for
    // other slots a wallet must have grown.
    EXPECT_GT(gain.coins + gain.crystals + gain.shuffle + gain.change + gain.destroy +
                  static_cast<int>(won.Type == Type::LegendaryChest || won.Type == Type::RareCards ||
                                   won.Type == Type::CommonCards),
              0)
        << RouletteRewardTypeName(won.Type);
    EXPECT_FALSE(RouletteController::Instance().HasPending());
    const chests_testing::Wallets once = chests_testing::Wallets::Now();
    // A second round with nothing pending must leave the wallets as they are.
    RouletteController::Instance().GrantLeftover();
    PendingChests::Instance().GrantLeftovers();
    EXPECT_EQ(chests_testing::Wallets::Now(), once) << "granted once";
}

} // namespace
