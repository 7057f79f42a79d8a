// The member window: plain, it closes with its buttons and grants nothing; with
// "withGiveReward" it stays locked until a tap on continue or close, which grants exactly one
// Subscription chest and stamps the member's last chest time, then closes.

#include "store/MembershipPositive.h"

#include "OfferWindowsScene.h"
#include "foundation/Application.h"
#include "screens/Confetti.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "support/EngineFixture.h"
#include "ui/BackManager.h"
#include "ui/ViewParam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Marvolt::UI::ViewParam;

class MembershipPositiveTest : public offer_test::OfferWindowsScene {
protected:
    struct Wallets {
        int coins, crystals, shuffle, change, destroy, undo;
    };
    static Wallets Now() {
        Store& s = Store::Instance();
        return {s.AllCoin(),     s.AllCrystal(),   s.ShuffleCount(),
                s.ChangeCount(), s.DestroyCount(), s.UndoCount()};
    }
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name)
                ++n;
        return n;
    }
    static auto LastGive() { return StatisticsController::Instance().SubscriberLastGiveTime(); }
};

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
    EXPECT_EQ(Sent("sub_view_closed"), 2);
}

TEST_F(MembershipPositiveTest, WithGiveRewardItStaysLockedUntilATapThenGrantsExactlyOneSubscriptionChest) {
    const Wallets before = Now();
    const auto lastGive = LastGive();
    OpenShown(WindowID::MembershipPositive, std::make_shared<ViewParam>("withGiveReward", true));
    BackManager::Back();
    Tap({0, -9}); // beside the window
    Advance(1);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::MembershipPositive)) << "locked until the grant";
    EXPECT_EQ(Now().coins, before.coins);

    ASSERT_NE(member->transform()->position().x, 1000.0f);
    TapItem(member->ContinueButton.get());
    // The chest is granted at the tap, before the window has closed.
    const Wallets after = Now();
    EXPECT_GE(after.coins - before.coins, 100);
    EXPECT_LE(after.coins - before.coins, 200);
    EXPECT_EQ(after.crystals - before.crystals, 5);
    EXPECT_EQ(after.shuffle - before.shuffle, 1);
    EXPECT_EQ(after.change - before.change, 1);
    EXPECT_EQ(after.destroy - before.destroy, 1);
    EXPECT_EQ(after.undo, before.undo);
    EXPECT_NE(LastGive(), lastGive);
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Coin->Value(), after.coins);
    TapItem(member->closeButton.get());
    TapItem(member->ContinueButton.get());
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::MembershipPositive));
    EXPECT_EQ(Now().coins, after.coins) << "later taps grant nothing more";
    EXPECT_EQ(Now().shuffle, after.shuffle);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Chest Subscription from MembershipPositive"));
}

TEST_F(MembershipPositiveTest, ConfettiAlreadyFallingKeepsFallingAndStopsWithTheWindowAndPausesAreReported) {
    Marvolt::Brickmoor::Confetti::Instance()->Play();
    OpenShown(WindowID::MembershipPositive, std::make_shared<ViewParam>("withGiveReward", true));
    EXPECT_TRUE(Marvolt::Brickmoor::Confetti::Instance()->IsPlaying);
    auto* app = Marvolt::Brickmoor::App::Application::Instance();
    app->Paused.SafeInvoke(true);
    app->Quit.SafeInvoke();
    EXPECT_EQ(Sent("sub_view_app_minimized"), 1);
    EXPECT_EQ(Sent("sub_view_app_closed"), 1);
    TapItem(member->closeButton.get());
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::MembershipPositive));
    EXPECT_FALSE(Marvolt::Brickmoor::Confetti::Instance()->IsPlaying);
    app->Paused.SafeInvoke(false);
    EXPECT_EQ(Sent("sub_view_app_minimized"), 1) << "no longer listening once closed";
}

} // namespace
