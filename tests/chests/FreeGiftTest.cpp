// The free gift's HUD button: its countdown on the saved start (over a relaunch, a zero
// left), the first run's end two minutes ahead, and the first-gift guide: the monolog, the
// lifted button and the finger, the free first claim with the next gift ready at once, and
// the guide's waits (a booster mode, a window over the game, another lesson, the tournament's
// end, a game over).

#include "MovieWindowScene.h"

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "foundation/GlobalTimer.h"
#include "foundation/LayerHelper.h"
#include "gameui/GameOverProgress.h"
#include "localization/Texts.h"
#include "services/StatisticsController.h"
#include "text/MVLTextLocalizer.h"
#include "text/Text.h"
#include "tournament/Tournament.h"
#include "tutorials/Finger.h"
#include "ui/BackManager.h"
#include "ui/ButtonBounceAnimation.h"
#include "ui/Popup.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace movie_testing;
using chests_testing::Wallets;
using Marvolt::Localization::Texts;
using T = MovieRewardType;

// Adds nothing to a side menu; it exists so that the gameplay screen can be the current one
// without building the real screen.
class GameplaySide : public Marvolt::UI::SideMenu {};
// The no-moves dialog as the guide sees it: its wait and the wait's end.
class NoMovesDialog : public Marvolt::UI::Popup, public GameOverProgress {};

// Adds to the movie window scene what the guide looks at: a current gameplay side menu, a board
// that is not over and a no-moves dialog that can be found by its popup id.
class FreeGiftTest : public MovieWindowScene {
protected:
    void SetUp() override {
        MovieWindowScene::SetUp();
        engine::GameObject::Create("Gameplay")->AddComponent<GameplaySide>();
        Board* board = Board::Instance();
        board->IsGameOver = false;
        Step();
        // The guide's tests mean nothing off the gameplay screen, so a wrong side menu stops the
        // test here.
        ASSERT_EQ(SideMenuManager::currentSideMenu(), SideMenuID::Gameplay);
    }
    // Looks at the head of the popup queue, so it is already true for a monolog that is queued but
    // not yet opened. The id and both pointers are tested before the message is read; an empty
    // queue or another popup just gives false.
    bool MonologSays(const std::string& text) {
        const auto head = PopupManager::Head();
        return head.id() == PopupID::Monolog && head.param() && head.param()->Monolog() &&
               head.param()->Monolog()->Message == text;
    }
    // Waits for both signs together, the first lesson's text at the head of the queue and the
    // button's own guide state, since either alone could belong to another moment.
    bool GuideShown() {
        return RunUntil([&] { return MonologSays(Texts::Tutorial_movie_1()) && gift->GuideShowing(); });
    }
    // A fresh install at the first run's end: the first gift pending, the tutorial just over.
    void FirstRunEnds() {
        // The order is the point: both flags are cleared first, the game start is raised while the
        // tutorial is still unfinished, and only then is the tutorial completed and the gift told.
        // Afterwards the timer has 420 s to run.
        Tutorial::SetIsMovieTutorialCompleted(false);
        Tutorial::SetIsCompleted(false);
        StatisticsController::GameStart().SafeInvoke();
        Tutorial::SetIsCompleted(true);
        FreeGift::OnTutorialCompleted();
    }
    std::string Timer() const { return gift->TimerText->TextValue(); }

    // Both marks are members, so they are registered before SetUp makes the gameplay screen
    // current and are dropped with the fixture.
    Marvolt::UI::ScopedScreen<GameplaySide> gameplayMark{
        Marvolt::UI::SideMenuRegisterAttribute(SideMenuID::Gameplay, true)};
    Marvolt::UI::ScopedScreen<NoMovesDialog> noMovesMark{
        Marvolt::UI::PopupRegisterAttribute(PopupID::GameOverDialog)};
};

// The delay is 300 s. 100 s gone plus 2 s played leaves 198 s, shown as 00:03:18.
TEST_F(FreeGiftTest, TheCountdownRunsFromTheSavedStartOverARelaunch) {
    GiftPack().StartTimeDelayFreeGift = FromNow(-100);
    gift->StartTimer(false);
    EXPECT_FALSE(gift->Available());
    EXPECT_EQ(Timer(), Texts::Store_label_free()) << "until the first tick";
    Advance(2);
    EXPECT_EQ(Timer(), "00:03:18");
    EXPECT_EQ(gift->Icon->sprite, FreeGift::InactiveIcon);
    // The relaunch can only read what has reached storage, so the pending writes must finish
    // before Restart.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));

    // The game comes back 100 s later.
    Restart();
    // The clock is set 102 s after Start, so 202 s of the delay have gone. The 2 s played below
    // make it 204 and leave 96, shown as 00:01:36. Counting from the relaunch would show nearly
    // the full five minutes.
    engine::Clock::Freeze(Start + std::chrono::seconds(102));
    Marvolt::GlobalTimer::Start();
    InstallPool();
    hud = engine::GameObject::Create("Hud");
    gift = FreeGift::Build(hud->transform(), {0, 0, 0}, "GUI", 0);
    Tutorial::SetIsCompleted(true);
    Step();
    gift->StartTimer(false);
    Advance(2);
    EXPECT_EQ(Timer(), "00:01:36") << "the saved start, not the relaunch";
    // One second more than the 96 left, so the end is passed and not just touched.
    Advance(97);
    EXPECT_TRUE(gift->Available());
    EXPECT_EQ(Timer(), Texts::Store_label_free());
    EXPECT_EQ(gift->Icon->sprite, FreeGift::ActiveIcon);
    EXPECT_TRUE(gift->Bounce->IsActive());
}

// A start exactly one delay back leaves zero. The timer still runs and the gift is not available
// until a tick completes it, so completion takes the same path as after a real countdown.
TEST_F(FreeGiftTest, NothingLeftStartsAZeroTimerThatCompletesOnTheNextTick) {
    GiftPack().StartTimeDelayFreeGift = FromNow(-Delay);
    int completed = 0;
    gift->OnTimerCompleted.Add([&] { ++completed; });
    gift->StartTimer(false);
    EXPECT_TRUE(gift->TimerRunning());
    EXPECT_FALSE(gift->Available());
    // A little over a second, enough for one tick with a margin; the counter then shows that
    // completion fired once.
    Advance(1.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(gift->Available());
}

// Follows the first gift through: 420 s of waiting, the guide, a claim without a video, then the
// normal state with a second gift ready.
TEST_F(FreeGiftTest, AfterTheFirstRunTheGiftComesInSevenMinutesGuidedAndFreeThenTheNextAtOnce) {
    Services::AnalyticsCollector::Instance().Initialize();
    FirstRunEnds();
    EXPECT_TRUE(gift->TimerRunning());
    Advance(1);
    EXPECT_EQ(Timer(), "00:06:59");
    Advance(400);
    // 401 s have gone and about 19 are left. Only the hours and minutes are compared, so the exact
    // second does not matter here.
    EXPECT_EQ(Timer().substr(0, 6), "00:00:") << "less than a minute left";
    EXPECT_FALSE(gift->Available());
    EXPECT_FALSE(gift->GuideShowing());
    Advance(25);
    EXPECT_TRUE(gift->Available());
    // Asserted and not just expected, because the lines below read through the monolog's
    // parameter.
    ASSERT_TRUE(GuideShown());
    EXPECT_EQ(PopupManager::Head().param()->Monolog()->Emotion, MentorEmotion::Cunning);
    EXPECT_FALSE(PopupManager::Head().param()->Monolog()->TouchAreaIsActive);
    EXPECT_EQ(Sent("push_event_start"), 1);
    // The button above the blur, the finger under it.
    EXPECT_EQ(gift->gameObject()->layer(), Marvolt::LayerHelper::Popup());
    // Lifting the button takes both the popup layer and a shift in z. Both have to be undone once
    // the window opens, which is checked after the tap.
    EXPECT_FLOAT_EQ(gift->transform()->localPosition().z, -FreeGift::LiftedZ);
    auto* finger = Tutorial::Instance().Finger.get();
    ASSERT_NE(finger, nullptr);
    EXPECT_LT(std::abs(finger->transform()->position().x - gift->transform()->position().x), 2.0f);

    // The offer is fixed before the tap so the claim below has a known result: the first card,
    // Hard, pays 4 crystals.
    Offer(T::Hard, T::Destroy);
    gift->WatchButton->OnClick.SafeInvoke();
    ASSERT_TRUE(RunUntil([] {
        return TheWindow() && TheWindow()->isOpened && WindowManager::Opened() == WindowID::MovieWindow;
    }));
    Step(2);
    EXPECT_EQ(gift->gameObject()->layer(), Marvolt::LayerHelper::Default());
    EXPECT_FLOAT_EQ(gift->transform()->localPosition().z, 0);
    EXPECT_FALSE(TheWindow()->CanCloseOpen()) << "only the claim closes it";
    EXPECT_EQ(Sent("push_event_step"), 2);
    EXPECT_EQ(TheWindow()->WatchButtonLocalizer->Key(), "store_label_free");
    // Taken just before the claim, so the difference holds nothing but the reward. There is no
    // frame between the click and the checks: the payment is made within the click.
    const Wallets before = Wallets::Now();
    TheWindow()->WatchVideoButton->OnClick.SafeInvoke();
    EXPECT_EQ(ads->shown, 0) << "the first gift needs no video";
    EXPECT_EQ((Wallets::Now() - before).crystals, 4);
    EXPECT_EQ(Sent("push_event_step"), 3);
    EXPECT_EQ(Sent("push_event_finish"), 1);
    EXPECT_TRUE(Tutorial::IsMovieTutorialCompleted());
    // The guided gift is not counted as a claim, so the counter still starts from nothing.
    EXPECT_EQ(GiftPack().FreeGiftClaimCount(), 0);
    // No new delay starts after the guided claim, unlike the countdown that a saved start brings.
    EXPECT_TRUE(gift->Available()) << "the next gift is ready at once";
    ASSERT_TRUE(WaitClosed());
    EXPECT_TRUE(TheWindow()->ActiveReward->activeSelf());
    EXPECT_EQ(TheWindow()->WatchButtonLocalizer->Key(), "mission_skipButton_free")
        << "the second needs a video";
    EXPECT_FALSE(gift->GuideShowing());
}

TEST_F(FreeGiftTest, TheGuideWaitsForDestroyModeToEnd) {
    FirstRunEnds();
    Board* board = Board::Instance();
    board->IsDestroyAttention = true;
    // One second beyond the 420 s wait, so the gift is ready and Destroy mode alone holds the
    // guide back.
    Advance(421, 0.5f);
    ASSERT_TRUE(gift->Available());
    EXPECT_FALSE(gift->GuideShowing());
    // The flag drops before the event is raised, so a listener that looks at the board again finds
    // the mode already over.
    board->IsDestroyAttention = false;
    board->UseDestroyComplete.SafeInvoke();
    EXPECT_TRUE(GuideShown());
}

// Runs one scenario over five causes. Each case has a step that makes the game busy and one that
// ends it, and the guide must stay away between them and come after the second.
TEST_F(FreeGiftTest, TheGuideWaitsForEachBusyMomentToEndThenShows) {
    struct Case {
        const char* name;
        std::function<void(Board&)> busy;
        std::function<void(Board&)> over;
    };
    // Two cases have no closing event of their own; for them a new game's start is what lets the
    // guide look again.
    const auto gameStart = [](Board& board) {
        Board::GameStart().SafeInvoke(board, GameStartEventArgs(StartGameType::New));
    };
    const std::vector<Case> cases = {
        {"Change mode", [](Board& b) { b.IsChangeAttention = true; },
         [](Board& b) {
             b.IsChangeAttention = false;
             b.UseChangeComplete.SafeInvoke();
         }},
        {"the position-up lesson", [](Board&) { Tutorial::SetIsTournamentPositionTutorialInProgress(true); },
         [](Board&) {
             Tutorial::SetIsTournamentPositionTutorialInProgress(false);
             Tutorial::TournamentPositionTutorialCompleted().SafeInvoke();
         }},
        {"the tournament's end", [](Board&) { Tournament::Instance().SetIsTournamentEnded(true); },
         [gameStart](Board& b) {
             Tournament::Instance().SetIsTournamentEnded(false);
             gameStart(b);
         }},
        {"the no-moves dialog",
         [](Board&) {
             // The dialog is only created and flagged, not opened through the queue; the
             // registration in the fixture is what lets it be found by its type.
             auto* dialog = engine::GameObject::Create("NoMoves")->AddComponent<NoMovesDialog>();
             dialog->GameOverInProgress = true;
         },
         [](Board&) {
             auto* dialog = PopupManager::Get<NoMovesDialog>();
             // A failed assert here leaves only this lambda, so the case goes on and GuideShown
             // reports the failure too.
             ASSERT_NE(dialog, nullptr);
             dialog->GameOverInProgress = false;
             dialog->GameOverInProgressChanged.SafeInvoke();
         }},
        {"a game over", [](Board& b) { b.IsGameOver = true; },
         [gameStart](Board& b) {
             b.IsGameOver = false;
             gameStart(b);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh scene, clock, timer and button, so a flag or a shown guide from
        // one case can't decide the next.
        Restart();
        engine::Clock::Freeze(Start);
        Marvolt::GlobalTimer::Start();
        InstallPool();
        windowFrame = MakeWindowFrame();
        hud = engine::GameObject::Create("Hud");
        gift = FreeGift::Build(hud->transform(), {-4.5f, 5.5f, 0}, "GUI", 0);
        engine::GameObject::Create("Gameplay")->AddComponent<GameplaySide>();
        // Fetched after the restart, and the same board is then handed to both of the case's
        // steps.
        Board& board = *Board::Instance();
        board.IsGameOver = false;
        Step();
        FirstRunEnds();
        c.busy(board);
        Advance(421, 0.5f);
        ASSERT_TRUE(gift->Available());
        EXPECT_FALSE(gift->GuideShowing());
        c.over(board);
        EXPECT_TRUE(GuideShown());
    }
}

TEST_F(FreeGiftTest, TheGuideWaitsForTheBareGameScreenAndForTheMissionLesson) {
    FirstRunEnds();
    GiftPack().SetCurrentMovieRewards(GiftPack().CurrentMovieRewards());
    Tutorial::SetIsMissionTutorialInProgress(true);
    // The second obstacle: an open window over the game, kept open past the end of the lesson to
    // show that ending one obstacle is not enough.
    WindowManager::Open(WindowID::MovieRewardWindow,
                        std::make_shared<Marvolt::UI::ViewParam>(
                            "Reward", MovieRewardElement(T::Soft, 1, RewardRarity::Common)));
    Advance(421, 0.5f);
    ASSERT_TRUE(gift->Available());
    EXPECT_FALSE(gift->GuideShowing());
    Tutorial::SetIsMissionTutorialInProgress(false);
    Tutorial::MissionTutorialCompleted().SafeInvoke();
    Step(2);
    EXPECT_FALSE(gift->GuideShowing()) << "a window is still open";
    // The test raises no event after this; the closing of the window is itself enough to bring the
    // guide.
    WindowManager::Close(WindowID::MovieRewardWindow);
    EXPECT_TRUE(GuideShown());
}

TEST_F(FreeGiftTest, AGuideMonologClosedByTheBackKeyPutsTheButtonBackAndStillOpensTheWindow) {
    FirstRunEnds();
    Advance(421, 0.5f);
    ASSERT_TRUE(GuideShown());
    // GuideShown is satisfied by a queued monolog, but the back key needs one that has opened,
    // hence the second wait.
    ASSERT_TRUE(RunUntil([] { return PopupManager::Opened() == PopupID::Monolog; }));
    ASSERT_EQ(gift->gameObject()->layer(), Marvolt::LayerHelper::Popup());
    // The button is not tapped: closing the monolog opens the window by itself, and the button
    // must go back to its layer and depth just as after a tap.
    BackManager::Back();
    ASSERT_TRUE(RunUntil([] { return WindowManager::Opened() == WindowID::MovieWindow; }));
    EXPECT_EQ(gift->gameObject()->layer(), Marvolt::LayerHelper::Default());
    EXPECT_FLOAT_EQ(gift->transform()->localPosition().z, 0);
    EXPECT_FALSE(Tutorial::IsMovieTutorialCompleted()) << "the first gift is still to be taken";
}

TEST_F(FreeGiftTest, ATapOpensTheWindowOnlyWhileTheBoardTakesTapsAndAlwaysPresses) {
    MakeReady();
    // While taps are held the press animation still plays but no window opens. The hold is
    // released below before the second half, which needs the tap to get through.
    Board::HoldTaps();
    const float y = gift->WatchButton->transform()->localPosition().y;
    gift->WatchButton->OnClick.SafeInvoke();
    // Three frames catch the button on its way down; the twenty after that let it come back to its
    // start height.
    Step(3);
    EXPECT_LT(gift->WatchButton->transform()->localPosition().y, y) << "pressed";
    Step(20);
    EXPECT_FLOAT_EQ(gift->WatchButton->transform()->localPosition().y, y) << "and back";
    EXPECT_TRUE(WindowManager::IsStackEmpty());
    Board::ReleaseTaps();
    Board::Instance()->IsDestroyAttention = true;
    gift->WatchButton->OnClick.SafeInvoke();
    // Checked without a frame in between, so the click itself has to leave Destroy mode, before
    // the window opens.
    EXPECT_FALSE(Board::Instance()->IsDestroyAttention) << "Destroy mode is left";
    EXPECT_TRUE(RunUntil([] { return WindowManager::Opened() == WindowID::MovieWindow; }));
}

} // namespace
