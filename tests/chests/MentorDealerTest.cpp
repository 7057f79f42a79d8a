// The mentor dealer: its six conditions, the threshold's count with the steps it ignores while
// it shows, the edge it comes in from, the page that sends it away and rewinds the count, the
// tap that opens its window (or not), the window's video that starts the boost, and Picul
// once a test connects it.

#include "chests/MentorDealer.h"

#include "board/Board.h"
#include "board/NewGameStartingEventArgs.h"
#include "board/StepEventArgs.h"
#include "chests/AdditionalChestPopup.h"
#include "chests/EasyMatching.h"
#include "chests/MentorDealerWindow.h"
#include "chests/Picul.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "foundation/TimeManager.h"
#include "screens/MentorPopups.h"
#include "screens/UIGameplay.h"
#include "screens/UISideGameplay.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "services/FakeAds.h"
#include "services/VideoAdsPopup.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/FrameTestScene.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuID.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;

// Holds a built game with every outside condition for the dealer already met, so a test has only
// to supply steps or spoil one condition.
class MentorDealerTest : public frame_test::FrameScene {
protected:
    // Windows and popups are registered before the pool that lists them, and the ads and tutorials
    // are set before the game is built, so the dealer comes up in a finished world.
    void SetUp() override {
        FrameScene::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        MentorDealerWindow::Register();
        MentorPopups::Register();
        Services::VideoAdsPopup::Register();
        Marvolt::PoolObjects::SetInstance(
            Marvolt::PoolObjects::FromJson({{"objects", nlohmann::json::array()},
                                            {"PopupList", {"Monolog", "VideoAdsPopup"}},
                                            {"WindowList", {MentorDealerWindow::TemplateName}}}));
        Marvolt::PoolObjects::Instance().Init(nullptr);
        MakeWindowFrame();
        MakePopupFrame();
        // The service takes ownership of the fake. The raw pointer is kept to steer it and stays
        // good only while the service holds that fake.
        auto fake = std::make_unique<services_testing::FakeAds>();
        ads = fake.get();
        ads->SetIsRewardedVideoLoaded(true);
        Services::AdvertisementService::Replace(std::move(fake));
        Tutorial::SetIsCompleted(true);
        Tutorial::SetIsMovieTutorialCompleted(true);
        Tutorial::SetIsEasyMissionCompleted(true);
        Tutorial::SetIsTournamentPositionUpComplete(true);
        // Starting the tournament now leaves its whole length to run, far above the 30 s the
        // dealer asks for.
        Tournament::Instance().SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime());
        UIGameplay* game = UIGameplay::Build();
        game->gameObject()->SetActive(true);
        Step(2);
        dealer = MentorDealer::Instance();
        ASSERT_NE(dealer, nullptr);
        // The threshold is otherwise drawn from a range; fixing it at 45 makes the step counts in
        // the tests exact.
        dealer->SetThreshold(45);
    }
    void TearDown() override {
        // This flag is static and outlives the scene, so it has to be cleared or the next test
        // would start with a stuck board.
        Board::IsNothingMatching = false;
        FrameScene::TearDown();
    }
    // Raises the board's event without a real move, which makes a step cost no frames.
    static void BoardStep() { Board::StepComplete().SafeInvoke(StepEventArgs()); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            BoardStep();
    }
    // Steps until the dealer has gone again (its stay and its shrink).
    void UntilGone() {
        // At 60 frames a second this allows 8 s for the dealer to leave. The assert below returns
        // only from this helper, though it still marks the test as failed.
        for (int i = 0; i < 60 * 8 && dealer->IsShown(); ++i)
            Step();
        ASSERT_FALSE(dealer->IsShown());
    }
    // Tests the condition before each frame, so one that already holds costs no time, and once
    // more after the last frame. The default of 5 s comes to about 300 frames.
    bool RunUntil(const std::function<bool()>& done, float seconds = 5) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (done())
                return true;
            Step();
        }
        return done();
    }
    // Counts the reports with exactly this name, so a test can tell one report from a repeated
    // one.
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name)
                ++n;
        return n;
    }
    void TapDealer() { dealer->ClaimButton->OnClick.SafeInvoke(); }

    MentorDealer* dealer = nullptr;
    services_testing::FakeAds* ads = nullptr;
};

TEST_F(MentorDealerTest, EachConditionFalseAloneKeepsTheDealerAway) {
    // In order: 46 steps, a threshold of 45, guides done, no boost, a video loaded, 31 s of
    // tournament, board not stuck. The numbers sit just past their limits, so a change of one is
    // enough to refuse the dealer.
    const MentorDealer::Conditions all{46, 45, true, false, true, 31, false};
    EXPECT_TRUE(MentorDealer::CanShow(all));
    struct Case {
        const char* name;
        std::function<void(MentorDealer::Conditions&)> change;
    };
    const Case cases[] = {
        {"the 45th step is not past the threshold",
         [](auto& c) {
             // The comparison is strict: 45 steps against a threshold of 45 is not enough, 46 is.
             c.steps = 45;
         }},
        {"a first-run guide is not done",
         [](auto& c) {
             c.tutorialsDone = false;
         }},
        {"a boost runs",
         [](auto& c) {
             c.boostRunning = true;
         }},
        {"no video is loaded",
         [](auto& c) {
             c.videoLoaded = false;
         }},
        {"30 s of tournament are not more than 30",
         [](auto& c) {
             c.tournamentSecondsLeft = 30;
         }},
        {"the board is stuck",
         [](auto& c) {
             c.boardStuck = true;
         }},
    };
    for (const Case& c : cases) {
        // Each case changes its own copy, so the refusals don't pile up and each is due to a
        // single condition.
        MentorDealer::Conditions changed = all;
        c.change(changed);
        EXPECT_FALSE(MentorDealer::CanShow(changed)) << c.name;
    }
    // The cases above use made-up values; these read the live scene to show that the real sources
    // are wired in.
    EXPECT_TRUE(dealer->Now().tutorialsDone);
    EXPECT_TRUE(dealer->Now().videoLoaded);
    EXPECT_GT(dealer->Now().tournamentSecondsLeft, 30);
    ads->SetIsRewardedVideoLoaded(false);
    EXPECT_FALSE(MentorDealer::CanShowDealer());
}

TEST_F(MentorDealerTest, WithThreshold45TheDealerComesAfterThe46thStepAndIgnoresStepsWhileShown) {
    Steps(45);
    EXPECT_FALSE(dealer->IsShown());
    EXPECT_EQ(dealer->StepCount(), 45);
    BoardStep();
    EXPECT_TRUE(dealer->IsShown());
    // Showing the dealer puts the count back to zero and draws a new threshold, so the 45 from
    // SetUp no longer applies after this.
    EXPECT_EQ(dealer->StepCount(), 0);
    EXPECT_GE(dealer->Threshold(), MentorDealer::ThresholdMin);
    EXPECT_LE(dealer->Threshold(), MentorDealer::ThresholdMax);
    EXPECT_EQ(Sent("gmpage_booster_shown"), 1);
    EXPECT_TRUE(dealer->Figure->gameObject()->activeSelf());
    Steps(10);
    EXPECT_EQ(dealer->StepCount(), 0) << "steps while it shows do not count";
    UntilGone();
    EXPECT_FALSE(dealer->Figure->gameObject()->activeSelf());
    // Counting starts again only once the dealer has left, and from zero: the ten steps made
    // during its stay are lost.
    BoardStep();
    EXPECT_EQ(dealer->StepCount(), 1);

    // A new game starts the count again.
    dealer->OnNewGameStarting(NewGameStartingEventArgs());
    EXPECT_EQ(dealer->StepCount(), 0);
}

// One draw decides two things: its parity picks the edge and the turn, and its value becomes the
// vertical pixel offset.
TEST_F(MentorDealerTest, AnOddDrawComesInRightTurned70AndAnEvenOneLeftTurnedMinus70) {
    struct Case {
        int draw;
        MentorDealer::CameraAnchor::Side side;
        float x, turn;
    };
    const Case cases[] = {{7, MentorDealer::CameraAnchor::Side::Right, 35, 70},
                          {-399, MentorDealer::CameraAnchor::Side::Right, 35, 70},
                          {0, MentorDealer::CameraAnchor::Side::Left, -35, -70},
                          {-400, MentorDealer::CameraAnchor::Side::Left, -35, -70}};
    for (const Case& c : cases) {
        float turn = 0;
        const MentorDealer::CameraAnchor anchor = MentorDealer::PlaceFor(c.draw, turn);
        EXPECT_EQ(anchor.side, c.side) << c.draw;
        EXPECT_FLOAT_EQ(anchor.pixelOffset.x, c.x) << c.draw;
        EXPECT_FLOAT_EQ(anchor.pixelOffset.y, static_cast<float>(c.draw)) << c.draw;
        EXPECT_FLOAT_EQ(turn, c.turn) << c.draw;
    }
    dealer->ShowMentor();
    Step();
    // The real draw is random, so the side is read from the dealer and the angle and the sign of x
    // are checked against it.
    const bool right = dealer->Anchor.side == MentorDealer::CameraAnchor::Side::Right;
    EXPECT_NEAR(dealer->Figure->eulerZ(), right ? 70 : -70, 0.01) << "turned towards the board";
    EXPECT_EQ(dealer->Figure->position().x > 0, right);
    EXPECT_EQ(dealer->MentorSprite->sprite,
              "Dealer/dealer_" + std::to_string(static_cast<int>(dealer->Reward)));
}

TEST_F(MentorDealerTest, OpeningTheStoreSendsItAwayAndItComesBack21StepsLater) {
    Steps(46);
    ASSERT_TRUE(dealer->IsShown());
    // Read after the dealer has shown, because showing it draws a new threshold.
    const int threshold = dealer->Threshold();
    // Only the event is raised; the store itself need not open for the dealer to leave.
    SideMenuManager::OnOpening().SafeInvoke(SideMenuID::Store);
    // The count is wound back from the threshold and not to zero. With a threshold of 50 it
    // becomes 30; 20 steps bring it to 50, which is not yet past, and the 21st makes 51 and shows
    // the dealer.
    EXPECT_EQ(dealer->StepCount(), threshold - MentorDealer::RewindSteps);
    UntilGone();
    Steps(MentorDealer::RewindSteps);
    EXPECT_FALSE(dealer->IsShown());
    BoardStep();
    EXPECT_TRUE(dealer->IsShown()) << "21 steps after it was sent away";

    // The high-level popup does not send it away.
    PopupManager::Opening().SafeInvoke(PopupID::HighLevelOpened);
    EXPECT_TRUE(dealer->IsShown());
    EXPECT_GT(dealer->StepCount(), -1);
}

TEST_F(MentorDealerTest, ATapOpensTheWindowWhoseVideoStartsTheBoostAndCloses) {
    dealer->ShowMentor();
    Step();
    TapDealer();
    EXPECT_EQ(Sent("gmpage_booster_pressed"), 1);
    ASSERT_TRUE(RunUntil([] { return WindowManager::Opened() == WindowID::MentorDealerWindow; }));
    auto* window = dynamic_cast<MentorDealerWindow*>(WindowManager::Get(WindowID::MentorDealerWindow));
    ASSERT_NE(window, nullptr);
    // The window must offer the reward the dealer was carrying, not one of its own choosing.
    EXPECT_EQ(window->Reward(), dealer->Reward);
    // Opened is not enough: clicks are ignored while the window's own animation runs, so both have
    // to be over before the first click.
    ASSERT_TRUE(RunUntil([window] { return window->isOpened && !window->AnimationInProgress(); }));
    EXPECT_FLOAT_EQ(window->CoatSprite->transform()->localPosition().x, MentorDealerWindow::CoatEndX);
    EXPECT_FLOAT_EQ(window->RewardSprite->color.a, 1);

    window->OnMentorClicked();
    EXPECT_EQ(Sent("gmpage_dealerOnWindow_clicked"), 1);
    EXPECT_TRUE(window->AnimationInProgress());
    // This click falls within the shake that the mentor's click has just started and must not
    // start a video.
    window->OnBagClicked();
    EXPECT_EQ(ads->shown, 0) << "the bag waits for the mentor's shake";
    ASSERT_TRUE(RunUntil([window] { return !window->AnimationInProgress(); }));

    int watched = 0;
    // The handler refers to a local counter, so it is taken off by its owner at the end of the
    // test, before that counter goes away.
    MentorDealerWindow::Watched().Add([&] { ++watched; }, this);
    // Plays out the failing video first: it puts a monolog over the window, starts no boost and
    // leaves the window ready for another try.
    ads->watched = false;
    window->WatchButton->OnClick.SafeInvoke();
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::Monolog; }));
    EXPECT_EQ(WindowManager::Opened(), WindowID::MentorDealerWindow) << "a failed video keeps the window";
    EXPECT_FALSE(EasyMatching::IsEasyMatchingActive());
    // The wait above is met by a queued monolog; CloseLast needs the one that has really opened.
    ASSERT_TRUE(RunUntil([] { return PopupManager::Opened() == PopupID::Monolog; }));
    PopupManager::CloseLast();
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));

    ads->watched = true;
    // The bag is a second way to the same video as the watch button. This time it counts as
    // watched, so the window closes and the boost begins.
    window->OnBagClicked();
    ASSERT_TRUE(RunUntil([] { return WindowManager::IsStackEmpty(); }));
    EXPECT_EQ(watched, 1);
    ASSERT_TRUE(EasyMatching::IsEasyMatchingActive());
    EXPECT_EQ(EasyMatching::Instance()->NowReward(), dealer->Reward);
    MentorDealerWindow::Watched().RemoveOwner(this);
}

TEST_F(MentorDealerTest, ATapWithLittleTournamentOrAStuckBoardOpensNoWindow) {
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"19 s of tournament",
         [] {
             Tournament& t = Tournament::Instance();
             // Moves the start back by the whole length less 19 s, which leaves 19 s of
             // tournament.
             t.SetStartTournamentTime(t.StartTournamentTime() -
                                      std::chrono::hours(Tournament::TournamentLength()) +
                                      std::chrono::seconds(19));
         }},
        {"a stuck board",
         [] {
             Board::IsNothingMatching = true;
         }},
    };
    for (const Case& c : cases) {
        // Both conditions are put right at the top of each round, so the short tournament of the
        // first case does not explain the result of the second.
        Tournament::Instance().SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime());
        Board::IsNothingMatching = false;
        dealer->ShowMentor();
        Step();
        // Spoiled after the dealer is up and before the tap, so it is the check made at the tap
        // that is tested, not the one that lets the dealer appear.
        c.set();
        TapDealer();
        UntilGone();
        // The dealer leaves as usual; a few more frames give a late window the chance to show up
        // and fail the check.
        Step(5);
        EXPECT_TRUE(WindowManager::IsStackEmpty()) << c.name;
    }
}

TEST_F(MentorDealerTest, TheWindowWaitsForAShowingHighLevelPopup) {
    PopupManager::Open(PopupID::HighLevelOpened, nullptr);
    // The popup has to be open before the dealer is tapped, or there would be nothing for the
    // window to wait for.
    ASSERT_TRUE(RunUntil([] { return PopupManager::Opened() == PopupID::HighLevelOpened; }));
    dealer->ShowMentor();
    Step();
    TapDealer();
    UntilGone();
    Step(10);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::MentorDealerWindow)) << "it waits";
    PopupManager::CloseLast();
    // No second tap is made: the request from the first one is kept and carried out when the popup
    // closes.
    ASSERT_TRUE(RunUntil([] { return WindowManager::Opened() == WindowID::MentorDealerWindow; }));
}

TEST_F(MentorDealerTest, PiculConnectedFliesAtThe60thStepBlockingTheBoardAndATapOpensPopup17Once) {
    Picul* picul = Picul::Build(UIGameplay::Instance()->transform());
    Step();
    // Picul is connected by the test here, both to the board's steps and to its own button. The
    // handle is kept so the step handler can be removed at the end.
    auto step =
        Board::StepComplete().Add([picul](const StepEventArgs& args) { picul->OnStepComplete(args); });
    picul->ClaimButton->OnClick.Add([picul] { picul->OnClaimButtonClicked(); });
    UISideGameplay* hud = UISideGameplay::Instance();
    // Far above the 65 steps made below, so the dealer stays away and can't disturb Picul's
    // flight.
    dealer->SetThreshold(1000);
    Steps(59);
    EXPECT_FALSE(picul->IsFlying());
    BoardStep();
    ASSERT_TRUE(picul->IsFlying()) << "the 60th step";
    EXPECT_TRUE(hud->BlockingColliderEnabled());
    Steps(5);
    EXPECT_EQ(picul->StepCount(), 0) << "steps in flight do not count";
    // Lets the flight get under way, so the taps land on a moving Picul and not on its first
    // frame.
    Step(30);
    int opened = 0;
    PopupManager::Opening().Add([&](PopupID id) { opened += id == PopupID::ChestAdditionalPopup; }, this);
    picul->ClaimButton->OnClick.SafeInvoke();
    // The second tap comes in the same frame as the first and must not ask for a second popup.
    picul->ClaimButton->OnClick.SafeInvoke();
    ASSERT_TRUE(RunUntil([picul] { return !picul->IsFlying(); }));
    EXPECT_FALSE(hud->BlockingColliderEnabled());
    // The popup may already be opening or still be waiting in the queue, and either shows that the
    // tap was taken. The count below then rules out a second opening.
    ASSERT_TRUE(
        RunUntil([&] { return opened > 0 || PopupManager::IsExistOnQueue(PopupID::ChestAdditionalPopup); }));
    EXPECT_LE(opened, 1);
    EXPECT_FLOAT_EQ(picul->transform()->localScale().x, 1) << "its scale back for the next flight";
    Board::StepComplete().Remove(step);
    PopupManager::Opening().RemoveOwner(this);
}

TEST_F(MentorDealerTest, PiculLandsWithoutATapAndFreesTheBoard) {
    Picul* picul = Picul::Build(UIGameplay::Instance()->transform());
    Step();
    // Calls the handler directly, without hooking it to the board, and leaves the button
    // unconnected: this flight can end only by its own time.
    for (int i = 0; i < 60; ++i)
        picul->OnStepComplete(StepEventArgs());
    ASSERT_TRUE(picul->IsFlying());
    // Just past the full flight, so the landing has happened and the board's blocking collider
    // must be off again.
    Advance(Picul::FlightSeconds + 0.1f);
    EXPECT_FALSE(picul->IsFlying());
    EXPECT_FALSE(UISideGameplay::Instance()->BlockingColliderEnabled());
    // Landing also puts it back at its starting place.
    EXPECT_FLOAT_EQ(picul->transform()->position().x, Picul::StartAt.x);
}

} // namespace
