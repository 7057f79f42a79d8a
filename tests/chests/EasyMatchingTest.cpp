// The dealer's boost on the HUD: the countdown with its badge and icon, the pool's flags it
// sets and clears, the stand-still while a rewarded video plays, a second start over a running
// boost, the roulette button's place, and what the board and the booster dialogs read of it.

#include "chests/EasyMatching.h"

#include "board/Board.h"
#include "board/PoolContent.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/GlobalTimer.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/RemoteData.h"
#include "screens/UIGameplay.h"
#include "screens/UISideGameplay.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "settings/Settings.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays the dealer's boost on a real gameplay HUD, moving time forward in steps and reading the
// result from the badge. A start sets a flag in PoolContent, shows the countdown and hides the
// roulette button. The end works in two stages: the flags are cleared first, and the hidden event
// and the roulette button follow when the badge has shrunk. The last tests check that the dialog
// settings and the board follow the running countdown.
class EasyMatchingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The main-thread helper and the global timer are started before the HUD is built, so that
        // they are running when the boost begins to count.
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::GlobalTimer::Start();
        UIGameplay* game = UIGameplay::Build();
        game->gameObject()->SetActive(true);
        Step(2);
        // The instances are fetched after the HUD has been made active and has run two frames.
        hud = UISideGameplay::Instance();
        boost = EasyMatching::Instance();
    }
    void TearDown() override {
        // The flags are static and outlive the fixture. Clearing them here works even if a test
        // stopped halfway, so the next one starts without a boost.
        PoolContent::EasyMatchingFromDealer = PoolContent::HighBuildingFromDealer = false;
        EngineFixture::TearDown();
    }
    std::string TimeShown() const { return boost->TimerText->TextValue(); }
    // Steps a tenth of a second at a time until the badge shows the time (at most a minute).
    void AdvanceUntilShown(const std::string& time) {
        // 600 steps of 0.1 s make up the boost's whole minute. The badge shows whole seconds, so
        // steps this small cannot jump over one, and the loop stops close to the moment the text
        // changes.
        for (int i = 0; i < 600 && TimeShown() != time; ++i)
            Advance(0.1f);
        ASSERT_EQ(TimeShown(), time);
    }
    float BadgeScale() const { return boost->transform()->localScale().x; }
    bool RouletteShown() const { return hud->RouletteButton->gameObject()->activeSelf(); }
    static int Sent(const std::string& name, const std::string& type) {
        int n = 0;
        // The parameters are compared as a whole, so a report with an extra one would not count.
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name && report.params == Services::AnalyticsCollector::Params{{"type", type}})
                ++n;
        return n;
    }

    // Both belong to the HUD's objects; the fixture just points at them.
    UISideGameplay* hud = nullptr;
    EasyMatching* boost = nullptr;
};

TEST_F(EasyMatchingTest, TheBoostRunsItsMinuteWithTheBadgeThenClearsItsFlag) {
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(boost, nullptr);
    EXPECT_FALSE(EasyMatching::IsEasyMatchingActive());
    EXPECT_EQ(BadgeScale(), 0) << "the badge waits shrunk";
    EXPECT_TRUE(RouletteShown());

    int shown = 0, hidden = 0;
    boost->EasyMatchingTimerShowed.Add([&] { ++shown; });
    boost->EasyMatchingTimerHided.Add([&] { ++hidden; });
    boost->StartEasyMatching(DealerReward::EasyMatching);
    EXPECT_TRUE(EasyMatching::IsEasyMatchingActive());
    EXPECT_EQ(boost->NowReward(), DealerReward::EasyMatching);
    EXPECT_TRUE(PoolContent::EasyMatchingFromDealer);
    EXPECT_FALSE(PoolContent::HighBuildingFromDealer);
    EXPECT_EQ(boost->IconSprite->sprite, "Dealer/booster1");
    EXPECT_EQ(TimeShown(), "01:00");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Sent("gmpage_booster_used", "EasyMatching"), 1);
    EXPECT_FALSE(RouletteShown()) << "the badge takes the roulette button's place";
    // The extra 0.05 s carries the growing animation past its end, so the scale is exactly 1.
    Advance(EasyMatching::BadgeSeconds + 0.05f);
    EXPECT_FLOAT_EQ(BadgeScale(), 1);

    AdvanceUntilShown("00:40");
    AdvanceUntilShown("00:01");
    EXPECT_TRUE(EasyMatching::IsEasyMatchingActive()) << "a second is left";
    EXPECT_TRUE(PoolContent::EasyMatchingFromDealer);
    // About one second was left at 00:01, so 1.1 s ends the boost but leaves the badge still
    // shrinking. That is the gap in which the flag is already off and the hidden event has not yet
    // come.
    Advance(1.1f);
    EXPECT_FALSE(EasyMatching::IsEasyMatchingActive());
    EXPECT_FALSE(PoolContent::EasyMatchingFromDealer);
    EXPECT_EQ(hidden, 0) << "hidden once the badge has shrunk";
    Advance(EasyMatching::BadgeSeconds + 0.05f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(BadgeScale(), 0);
    EXPECT_TRUE(RouletteShown());
}

TEST_F(EasyMatchingTest, TheCountdownStandsStillWhileARewardedVideoPlays) {
    boost->StartEasyMatching(DealerReward::EasyMatching);
    AdvanceUntilShown("00:50");
    Services::Advertisements& ads = Services::AdvertisementService::Service();
    // The video's events are raised directly on the service, so no advertisement has to run.
    ads.RewardedVideoShown.SafeInvoke();
    EXPECT_TRUE(boost->IsPaused());
    // Longer than the whole minute: a countdown that went on during the video would have ended
    // here.
    Advance(90);
    EXPECT_EQ(TimeShown(), "00:50") << "not a second went by during the video";
    EXPECT_TRUE(EasyMatching::IsEasyMatchingActive());
    ads.RewardedVideoShowComplete.SafeInvoke();
    EXPECT_FALSE(boost->IsPaused());
    AdvanceUntilShown("00:01");
    EXPECT_TRUE(EasyMatching::IsEasyMatchingActive());
    Advance(1.05f);
    EXPECT_FALSE(EasyMatching::IsEasyMatchingActive());

    // The ended boost follows no video any more.
    ads.RewardedVideoShown.SafeInvoke();
    // A finished boost must neither pause nor come back to life when a later video starts and
    // ends.
    ads.RewardedVideoShowComplete.SafeInvoke();
    EXPECT_FALSE(EasyMatching::IsEasyMatchingActive());
}

TEST_F(EasyMatchingTest, HighLevelOverEasyMatchingKeepsBothFlagsUntilTheNewEndThenClearsBoth) {
    boost->StartEasyMatching(DealerReward::EasyMatching);
    AdvanceUntilShown("00:30");
    // The second start comes with 30 s left. It resets the time and adds its own flag without
    // taking away the first one's.
    boost->StartEasyMatching(DealerReward::HighLevel);
    EXPECT_EQ(boost->NowReward(), DealerReward::HighLevel);
    EXPECT_EQ(boost->IconSprite->sprite, "Dealer/booster2");
    EXPECT_EQ(TimeShown(), "01:00") << "the countdown starts again";
    EXPECT_TRUE(PoolContent::EasyMatchingFromDealer);
    EXPECT_TRUE(PoolContent::HighBuildingFromDealer);
    // 45 s have passed since the second start, 15 s beyond the point where the first boost would
    // have ended. An end left over from it would have cleared the flags by now.
    AdvanceUntilShown("00:15");
    EXPECT_TRUE(EasyMatching::IsEasyMatchingActive()) << "the first boost's end has no say";
    EXPECT_TRUE(PoolContent::EasyMatchingFromDealer);
    EXPECT_TRUE(PoolContent::HighBuildingFromDealer);
    AdvanceUntilShown("00:01");
    Advance(1.05f);
    EXPECT_FALSE(EasyMatching::IsEasyMatchingActive());
    // One end clears the flags of both starts.
    EXPECT_FALSE(PoolContent::EasyMatchingFromDealer);
    EXPECT_FALSE(PoolContent::HighBuildingFromDealer);
    EXPECT_EQ(Sent("gmpage_booster_used", "HighLevel"), 1);
}

TEST_F(EasyMatchingTest, TheBoosterDialogsAreSkippedOnlyWhileTheCountdownRuns) {
    using Marvolt::Brickmoor::Settings;
    Settings::Instance().Preload();
    // With the dialogs switched on, the first check has to give false, so a later true comes from
    // the boost.
    Settings::Instance().SetShowDialog(true);
    EXPECT_FALSE(Settings::Instance().IsDestroyDialogSkipped());
    // The pool's flags alone, set by the developer's switch or a stale state, skip nothing.
    PoolContent::HighBuildingFromDealer = true;
    EXPECT_FALSE(Settings::Instance().IsDestroyDialogSkipped());
    PoolContent::HighBuildingFromDealer = false;
    boost->StartEasyMatching(DealerReward::HighLevel);
    EXPECT_TRUE(Settings::Instance().IsDestroyDialogSkipped());
    // Runs past the full 60 s in one go, after which the dialogs are back.
    Advance(60.1f);
    EXPECT_FALSE(Settings::Instance().IsDestroyDialogSkipped());
}

} // namespace

namespace {

TEST_F(EasyMatchingTest, TheBoardOffersNoHighLevelPopupWhileTheBoostRuns) {
    Board* board = Board::Instance();
    // Sets the baseline: unless the popup is allowed beforehand, the refusal below would say
    // nothing about the boost.
    ASSERT_TRUE(board->CanShowHighLevelOpenedPopup()) << "nothing in its way";
    boost->StartEasyMatching(DealerReward::HighLevel);
    EXPECT_FALSE(board->CanShowHighLevelOpenedPopup());
    AdvanceUntilShown("00:01");
    Advance(1.05f);
    EXPECT_TRUE(board->CanShowHighLevelOpenedPopup()) << "the boost has ended";
}

} // namespace
