// The member window: plain, it closes with its buttons and grants nothing; with
// "withGiveReward" it stays locked until a tap on continue or close, which grants exactly one
// Subscription chest and stamps the member's last chest time, then closes.

#include "store/MembershipPositive.h"

#include "OfferWindowsScene.h"
#include "chests/ChestPopupScene.h"
#include "foundation/Application.h"
#include "heroes/HeroesController.h"
#include "screens/Confetti.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "support/EngineFixture.h"
#include "ui/BackManager.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Marvolt::UI::ViewParam;

// Drives the member window by touch and simulated time, and reads the results from the store, the
// last give time and the analytics reports. The tests take a snapshot of the balances before
// opening the window and compare it with a later one, so they do not depend on what the player
// starts with. The parameter passed at opening picks the mode: null for the plain window,
// "withGiveReward" for the one that owes a chest. The reward tests must install the chest popup
// first and tap it through before the window can close.
class MembershipPositiveTest : public offer_test::OfferWindowsScene {
protected:
    // A snapshot by value, so one taken before a grant keeps its numbers while the store moves on.
    struct Wallets {
        int coins, crystals, shuffle, change, destroy, undo;
    };
    // The braces fill Wallets by position, so this order must match the declaration: coins,
    // crystals, shuffle, change, destroy, undo. All six are int, so a swapped pair would still
    // compile.
    static Wallets Now() {
        Store& s = Store::Instance();
        return {s.AllCoin(),     s.AllCrystal(),   s.ShuffleCount(),
                s.ChangeCount(), s.DestroyCount(), s.UndoCount()};
    }
    // Counts exact name matches among the reports collected so far. The number adds up over a
    // whole test: two passes of a loop with one report each give 2.
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name)
                ++n;
        return n;
    }
    // Tests compare this only for equal or not equal, to see whether a chest grant has stamped the
    // time.
    static auto LastGive() { return StatisticsController::Instance().SubscriberLastGiveTime(); }
    // The chest popup in the pool and the popup frame, for the window's chest.
    void UseChestPopup() {
        chests_testing::InstallChestPopup();
        MakePopupFrame();
    }
    // Taps the chest popup through; false when it is still shown.
    bool CollectChest() {
        // At most 400 steps of 0.1 s, about 40 simulated seconds, so a chest that never closes
        // fails the test instead of hanging it. The tap is sent only while the popup shows its tap
        // button. With no chest on screen the loop is skipped and the result is true, so a caller
        // must first make sure that the chest has appeared.
        for (int i = 0; i < 400 && chests_testing::ChestShown(); ++i) {
            if (chests_testing::ThePopup()->TapShown())
                TapItem(chests_testing::ThePopup()->_tapButton.get());
            Advance(0.1f);
        }
        return !chests_testing::ChestShown();
    }
};

// Runs the plain window twice, once for each button. The first pass has to close the window and
// stop the confetti, or the second would not start from the same state.
TEST_F(MembershipPositiveTest, OpenedPlainItClosesWithEitherButtonAndGrantsNothing) {
    struct Way {
        const char* name;
        bool continueButton;
    };
    for (const Way& way : {Way{"close button", false}, Way{"continue button", true}}) {
        const Wallets before = Now();
        const auto lastGive = LastGive();
        OpenShown(WindowID::MembershipPositive, nullptr);
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::MembershipPositive)) << way.name;
        EXPECT_TRUE(Marvolt::Brickmoor::Confetti::Instance()->IsPlaying) << way.name;
        TapItem(way.continueButton ? member->ContinueButton.get() : member->closeButton.get());
        Advance(1);
        EXPECT_FALSE(WindowManager::IsOpen(WindowID::MembershipPositive)) << way.name;
        EXPECT_FALSE(Marvolt::Brickmoor::Confetti::Instance()->IsPlaying) << way.name;
        EXPECT_EQ(Now().coins, before.coins) << way.name;
        EXPECT_EQ(Now().shuffle, before.shuffle) << way.name;
        EXPECT_EQ(LastGive(), lastGive) << way.name;
    }
    // Counted after the loop, so the two closings add up to 2.
    EXPECT_EQ(Sent("sub_view_closed"), 2);
}

// Follows one grant from the locked window to the saved store: attempts to dismiss it, the tap,
// the chest, the balances and finally the closing.
TEST_F(MembershipPositiveTest, WithGiveRewardItStaysLockedUntilATapThenGrantsExactlyOneSubscriptionChest) {
    UseChestPopup();
    const Wallets before = Now();
    const auto lastGive = LastGive();
    OpenShown(WindowID::MembershipPositive, std::make_shared<ViewParam>("withGiveReward", true));
    // Tries both ways of leaving without a button, the back action and a touch outside. Neither
    // may close the window or pay out.
    BackManager::Back();
    Tap({0, -9}); // beside the window
    Advance(1);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::MembershipPositive)) << "locked until the grant";
    EXPECT_EQ(Now().coins, before.coins);

    ASSERT_NE(member->transform()->position().x, 1000.0f);
    // A hero waits to be announced, but not over an open window.
    HeroesController::Instance().SetUnlock({HeroId::Hero02});
    TapItem(member->ContinueButton.get());
    // The Subscription chest opens over the window, which closes once the chest is collected.
    Advance(0.1f);
    ASSERT_TRUE(chests_testing::ChestShown());
    EXPECT_EQ(chests_testing::ThePopup()->Type(), ChestType::Subscription);
    // The time is already stamped while the chest is still on screen, before it is collected.
    EXPECT_NE(LastGive(), lastGive);
    ASSERT_TRUE(CollectChest());
    const Wallets after = Now();
    // The coins are checked as a range: starting from 0, 150 passes, while 99 and 201 fail. The
    // other balances must change by exact amounts, and undo must not change.
    EXPECT_GE(after.coins - before.coins, 100);
    EXPECT_LE(after.coins - before.coins, 200);
    EXPECT_EQ(after.crystals - before.crystals, 5);
    EXPECT_EQ(after.shuffle - before.shuffle, 1);
    EXPECT_EQ(after.change - before.change, 1);
    EXPECT_EQ(after.destroy - before.destroy, 1);
    EXPECT_EQ(after.undo, before.undo);
    auto saved = Saved();
    ASSERT_TRUE(saved);
    // The record read back from storage must agree with the store in memory, so the grant was also
    // written.
    EXPECT_EQ(saved->Coin->Value(), after.coins);
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::MembershipPositive));
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "no hero-unlock popup after a chest over a window";
    if (WindowManager::IsOpen(WindowID::MembershipPositive)) {
        TapItem(member->closeButton.get());
        TapItem(member->ContinueButton.get());
    }
    Advance(1);
    EXPECT_EQ(Now().coins, after.coins) << "later taps grant nothing more";
    EXPECT_EQ(Now().shuffle, after.shuffle);
    EXPECT_EQ(Sent("global_chest_opened"), 1);
}

// Starts the confetti before the window opens, then checks that opening leaves it playing and that
// closing stops it.
TEST_F(MembershipPositiveTest, ConfettiAlreadyFallingKeepsFallingAndStopsWithTheWindowAndPausesAreReported) {
    UseChestPopup();
    Marvolt::Brickmoor::Confetti::Instance()->Play();
    OpenShown(WindowID::MembershipPositive, std::make_shared<ViewParam>("withGiveReward", true));
    EXPECT_TRUE(Marvolt::Brickmoor::Confetti::Instance()->IsPlaying);
    auto* app = Marvolt::Brickmoor::App::Application::Instance();
    // The application events are raised by hand while the window is open. The pause gives the
    // minimized report and the quit gives the closed one.
    app->Paused.SafeInvoke(true);
    app->Quit.SafeInvoke();
    EXPECT_EQ(Sent("sub_view_app_minimized"), 1);
    EXPECT_EQ(Sent("sub_view_app_closed"), 1);
    TapItem(member->closeButton.get());
    // Gives the chest time to appear. Without this step CollectChest could find no chest and
    // return true at once.
    Advance(0.1f);
    ASSERT_TRUE(CollectChest()) << "the window's chest";
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::MembershipPositive));
    EXPECT_FALSE(Marvolt::Brickmoor::Confetti::Instance()->IsPlaying);
    app->Paused.SafeInvoke(false);
    EXPECT_EQ(Sent("sub_view_app_minimized"), 1) << "no longer listening once closed";
}

} // namespace
