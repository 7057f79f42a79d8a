// The no-moves dialog on the game scene as a player past the tutorials meets it: a board
// without a group opens it; a booster none of which is owned opens its expended popup, or,
// above 3,000,000 points with no video to watch, the one-time offer once per game and
// booster; Reset and a close without a choice end the game; Continue lifts the board with
// the HUD's boosters and a tap beside it brings the dialog back; the eye shows the board
// while it is held.

#include "screens/GameOverDialog.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/Progress.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/startup/GameHooks.h"
#include "foundation/startup/GameScene.h"
#include "gameui/FadedButton.h"
#include "heroes/HeroChooseTesting.h"
#include "screens/UISideGameplay.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "settings/Settings.h"
#include "store/ConsumableButton.h"
#include "store/OneTimeOfferWindow.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include "tournament/TournamentWindowTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::Settings;
using Marvolt::Brickmoor::Startup::GameScene;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// The offer appears only when there is no video to watch, so the offer tests put this service in
// place first.
class NoVideo : public Services::Advertisements {
public:
    bool IsRewardedVideoLoaded() const override { return false; }
};

// Loads the real game scene for each test and leaves it at a new game that accepts taps. A test
// brings the dialog up with OpenStuck, chooses with Tap and waits for DialogGone, because choices
// such as Shuffle and Undo are carried out after the close and not on the tap.
class GameOverDialogTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A player past the tutorials: a stuck board asks the dialog instead of shuffling.
        Tutorial::SetIsCompleted(true);
        Tutorial::SetIsGiftGiven(true);
        Tutorial::SetIsFirstStartGameBeforeTutorials(false);
        Tutorial::SetSwipeCompleted(true);
        Tutorial::SetIsFirstCloseWindowBeforeTutorials(true);
        // With the booster tutorials marked as done, a chosen booster acts directly. The test of
        // the first Destroy choice sets its flag back to false to get the help window.
        for (auto set : {&Tutorial::SetShuffleTutorialCompleted, &Tutorial::SetChangeTutorialCompleted,
                         &Tutorial::SetDestroyTutorialCompleted, &Tutorial::SetUndoTutorialCompleted})
            set(true);
        Marvolt::Brickmoor::Startup::InstallGameHooks();
        // LoadScene is given only the name, so the build function has to be registered under it
        // first.
        engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
        engine::SceneManager::LoadScene(GameScene::Name);
        // Loading is spread over frames; the HUD and the board are fetched only once the scene
        // reports that it has started.
        ASSERT_TRUE(Until([] { return GameScene::Current() && GameScene::Current()->IsStarted(); }));
        hud = UISideGameplay::Instance();
        board = Board::Instance();
        ASSERT_TRUE(hud && board);
        // Without a saved board the game starts from the hero choice.
        ASSERT_TRUE(Until([] {
            // The condition also acts: each poll presses Start, so the hero choice is passed
            // whenever it comes up. Set-up goes on only when the board takes taps and no popup is
            // queued.
            hero_choose_testing::PressStart();
            return Board::CanTap && PopupManager::IsQueueEmpty();
        }));
        // Added after the game has begun, so gamesEnded counts only ends that happen during the
        // test itself.
        finished_ = Board::GameFinished().Add([this](const GameOverEventArgs&) { ++gamesEnded; });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is taken off the event before the fixture goes
        // away.
        Board::GameFinished().Remove(finished_);
        EngineFixture::TearDown();
    }

    // Frames until the condition holds (at most ten seconds of them).
    bool Until(const std::function<bool()>& condition) {
        // 600 passes of one frame each, at 60 frames a second, make the ten seconds. The loader is
        // waited for before each step, so slow loading does not use up the frames.
        for (int i = 0; i < 600; ++i) {
            if (condition())
                return true;
            ::Brickmoor::Progress::Instance().WaitForLoader();
            Step();
        }
        // The loop tests before it steps, so the state after the last step still needs this check.
        return condition();
    }

    // The pieces become a chequer of green and yellow tiles: no group anywhere. The board
    // settles on it and offers the dialog, which is waited for until it is fully open.
    GameOverDialog* OpenStuck(uint64_t score = 0) {
        for (Board::Cell* cell : board->cells) {
            // Cells side by side differ by one in x + y and so never share a colour: (0,0) gives
            // 1, (1,0) gives 2, (1,1) gives 1 again. Diagonal neighbours match, but that forms no
            // group.
            const int colour = 1 + (cell->index.x + cell->index.y) % 2;
            cell->GetContent()->SetData(
                ContentData(colour, 1, LevelInfo::GetScoreByLevel(1), LevelInfo::GetPopulationByLevel(1)));
        }
        // Replacing the pieces alone opens nothing; this call makes the board look at itself and
        // find no move.
        board->CheckHeroConverToBuild(false);
        GameOverDialog* dialog = WaitForDialog();
        // Adds the difference, so the board ends at exactly the score asked for, which must not be
        // below the one it already has. Zero leaves the score alone. The dialog is already open by
        // then, and the new score still decides what a booster tap opens.
        if (score)
            board->OnCheatsScoreAdded(score - board->Score());
        return dialog;
    }
    GameOverDialog* WaitForDialog() {
        // Null means that the dialog did not open in time, so callers assert on the result before
        // using it.
        if (!Until([] { return PopupManager::Opened() == PopupID::GameOverDialog; }))
            return nullptr;
        return GameOverDialog::Find();
    }
    // A tap on a button of the dialog: its own handler, then its close.
    static void Tap(TouchItem* button) { button->OnClick.SafeInvoke(); }
    // Asks the queue and not Opened(), so a dialog that is still queued does not count as gone.
    bool DialogGone() {
        return Until([] { return !PopupManager::IsExistOnQueue(PopupID::GameOverDialog); });
    }
    void NoVideoToWatch() { Services::AdvertisementService::Replace(std::make_unique<NoVideo>()); }
    // Counts reports whose name matches exactly, adding 1 for each match; a name never sent gives
    // 0.
    static int Sent(const std::string& name) {
        int count = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            count += report.name == name;
        return count;
    }

    // Both pointers belong to the scene and are only borrowed here; they are null until SetUp has
    // seen the scene start.
    UISideGameplay* hud = nullptr;
    Board* board = nullptr;
    int gamesEnded = 0;

private:
    Marvolt::HandlerId finished_ = 0;
};

TEST_F(GameOverDialogTest, AStuckBoardOpensTheDialogWithTheBoosterCountsAndTheNoMovesLook) {
    Store::Instance().BuyShuffle(2, "test");
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->GameOverInProgress);
    EXPECT_EQ(dialog->ButtonShuffle->Text().value_or("?"), "2");
    EXPECT_EQ(dialog->ButtonDestroy->Text().value_or("?"), "+") << "none left reads +";
    EXPECT_EQ(ConsumableButton::LastPlaceOfUse, ConsumableLastPlaceOfUse::GameOverDialog);
    EXPECT_EQ(Sent("gmover_screen_shown"), 1);
    // Bought while the dialog is open, so the label has to change from + to 3 without reopening.
    Store::Instance().BuyDestroy(3, "test");
    EXPECT_EQ(dialog->ButtonDestroy->Text().value_or("?"), "3") << "the labels follow the wallet";

    // A tap beside the dialog does not close it.
    Marvolt::UI::PopupContent::Instance()->BlockingColliderClicked();
    // Half a second of frames, so that a close begun by the tap would have time to show.
    Step(30);
    EXPECT_EQ(PopupManager::Opened(), PopupID::GameOverDialog);
    EXPECT_EQ(gamesEnded, 0);
}

TEST_F(GameOverDialogTest, ClosingWithoutAChoiceEndsTheGameOnceTheDialogHasClosed) {
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    BackManager::Back();
    // The end of the game hangs on the completed close, so the count is still 0 straight after
    // Back and 1 once the dialog has left the queue.
    EXPECT_EQ(gamesEnded, 0) << "nothing happens on the back itself";
    ASSERT_TRUE(DialogGone());
    EXPECT_EQ(gamesEnded, 1);
    EXPECT_TRUE(board->IsGameOver);
    EXPECT_FALSE(dialog->GameOverInProgress);
    EXPECT_TRUE(Until([] { return WindowManager::IsOpen(WindowID::GameOverResult); }))
        << "the results window follows";
}

TEST_F(GameOverDialogTest, AGameEndedWhileTheDialogWasOpenIsNotEndedAgainByItsClose) {
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    board->GameOverManually(); // the tournament's end takes the game over meanwhile
    ASSERT_EQ(gamesEnded, 1);
    // A close without a choice normally ends the game. Here it already has ended, so the count
    // must stay at 1.
    BackManager::Back();
    ASSERT_TRUE(DialogGone());
    EXPECT_EQ(gamesEnded, 1) << "one game, one end";
}

TEST_F(GameOverDialogTest, TheFirstChoiceWinsResetEndsTheGameAndAContinueAfterItIsIgnored) {
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->ButtonReset.get());
    // Sent with no frame in between, while the dialog is still closing for Reset. The second tap
    // must leave no trace at all, which is why its analytics report is expected to be missing too.
    Tap(dialog->ButtonContinue.get());
    ASSERT_TRUE(DialogGone());
    EXPECT_EQ(gamesEnded, 1);
    EXPECT_FALSE(dialog->ContinueViewActive());
    EXPECT_EQ(Sent("gmover_retry_pressed"), 1);
    EXPECT_EQ(Sent("gmover_continue_pressed"), 0);
}

TEST_F(GameOverDialogTest, AnOwnedShuffleShufflesRightAfterTheCloseWithoutAsking) {
    Store::Instance().BuyShuffle(1, "test");
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->ButtonShuffle.get());
    EXPECT_FALSE(board->ShuffleAnimationInProgress) << "not on the tap";
    ASSERT_TRUE(Until([this] { return board->ShuffleAnimationInProgress; }));
    EXPECT_FALSE(PopupManager::IsExistOnQueue(PopupID::UseShuffleDialog));
    // The one Shuffle bought above has been paid by the time the animation runs.
    EXPECT_EQ(Store::Instance().ShuffleCount(), 0);
    EXPECT_EQ(gamesEnded, 0);
}

// What a tap on a booster none of which is owned opens, by the score and the video.
struct OfferCase {
    const char* name;
    ConsumableType type;
    uint64_t score;
    // True keeps the fixture's own advertisement service, which counts as having a video; false
    // swaps in NoVideo.
    bool video;
    // The one-time offer (else the expended popup).
    bool offer;
};

// Inherits the whole set-up, so each case gets its own scene, game and offer flags.
class GameOverDialogOfferTest : public GameOverDialogTest, public testing::WithParamInterface<OfferCase> {};

// Hand is the type behind the Change button. Any type other than Shuffle and Hand lands on
// Destroy, so pass only the three types used in the table.
PopupID ExpendedOf(ConsumableType type) {
    switch (type) {
    case ConsumableType::Shuffle:
        return PopupID::DialogShuffleExpended;
    case ConsumableType::Hand:
        return PopupID::DialogChangeExpended;
    default:
        return PopupID::DialogDestroyExpended;
    }
}

// Maps the types in the same way as ExpendedOf; the two must agree, or a tap would be checked
// against another booster's popup.
FadedButton* ButtonOf(GameOverDialog* dialog, ConsumableType type) {
    switch (type) {
    case ConsumableType::Shuffle:
        return dialog->ButtonShuffle.get();
    case ConsumableType::Hand:
        return dialog->ButtonChange.get();
    default:
        return dialog->ButtonDestroy.get();
    }
}

TEST_P(GameOverDialogOfferTest, AMissingBoosterOpensItsExpendedPopupOrOnceAGameTheOffer) {
    const OfferCase& c = GetParam();
    if (!c.video)
        NoVideoToWatch();
    GameOverDialog* dialog = OpenStuck(c.score);
    ASSERT_NE(dialog, nullptr) << c.name;
    // The cases differ by a single point, so a score that is slightly off would test the wrong
    // side of the limit.
    ASSERT_EQ(board->Score(), c.score) << c.name;
    Tap(ButtonOf(dialog, c.type));
    ASSERT_TRUE(DialogGone()) << c.name;
    if (!c.offer) {
        // No offer was due, so the booster's own popup is queued and the offer flag stays unset;
        // the case ends here.
        EXPECT_TRUE(PopupManager::IsExistOnQueue(ExpendedOf(c.type))) << c.name;
        EXPECT_FALSE(WindowManager::IsOpen(WindowID::OneTimeOffer)) << c.name;
        EXPECT_FALSE(dialog->OfferShowed(c.type)) << c.name;
        return;
    }
    ASSERT_TRUE(Until([] { return WindowManager::IsOpen(WindowID::OneTimeOffer); })) << c.name;
    auto* offer = WindowManager::Get<OneTimeOfferWindow>(WindowID::OneTimeOffer);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Consumable(), c.type) << c.name << ": the offer is of the booster tapped";
    EXPECT_TRUE(dialog->OfferShowed(c.type)) << c.name;
    EXPECT_FALSE(PopupManager::IsExistOnQueue(ExpendedOf(c.type))) << c.name;

    // Closed without the claim: the board is still stuck and the dialog comes back; the same
    // booster now gets its expended popup.
    BackManager::Back();
    ASSERT_TRUE(WaitForDialog()) << c.name << ": the dialog comes back after the offer";
    EXPECT_EQ(gamesEnded, 0) << c.name;
    // Score, video and wallet are as they were at the first tap. Only the flag set by the first
    // offer differs, and it alone turns the result into the expended popup.
    Tap(ButtonOf(dialog, c.type));
    ASSERT_TRUE(DialogGone()) << c.name;
    EXPECT_TRUE(PopupManager::IsExistOnQueue(ExpendedOf(c.type))) << c.name << ": the second tap";
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::OneTimeOffer)) << c.name;
}

// The cases stand on both sides of the limit: 3000000 gives the expended popup, 3000001 the offer,
// and 3000001 with a video the popup again. GoogleTest builds the test names from these strings,
// so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Scores, GameOverDialogOfferTest,
    testing::Values(OfferCase{"Destroy3000000", ConsumableType::Destroy, 3000000, false, false},
                    OfferCase{"Destroy3000001", ConsumableType::Destroy, 3000001, false, true},
                    OfferCase{"Destroy3000001WithAVideo", ConsumableType::Destroy, 3000001, true, false},
                    OfferCase{"Shuffle3000001", ConsumableType::Shuffle, 3000001, false, true},
                    OfferCase{"Change3000001", ConsumableType::Hand, 3000001, false, true},
                    OfferCase{"Change3000000", ConsumableType::Hand, 3000000, false, false}),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(GameOverDialogTest, AClaimedOfferComesBackAsTheDialogWithTheHundredBoosters) {
    NoVideoToWatch();
    GameOverDialog* dialog = OpenStuck(3000001);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->ButtonDestroy.get());
    ASSERT_TRUE(Until([] { return WindowManager::IsOpen(WindowID::OneTimeOffer); }));
    auto* offer = WindowManager::Get<OneTimeOfferWindow>(WindowID::OneTimeOffer);
    offer->OnItemClicked();
    // The wallet is checked before any frame passes. None was owned before, so the count equals
    // the offer's size, and the returning dialog reads 100.
    EXPECT_EQ(Store::Instance().DestroyCount(), OneTimeOfferWindow::OfferCount) << "granted at the claim";
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(dialog->ButtonDestroy->Text().value_or("?"), "100");
    Tap(dialog->ButtonDestroy.get());
    ASSERT_TRUE(Until([this] { return board->IsDestroyAttention; })) << "an owned Destroy enters its mode";
}

TEST_F(GameOverDialogTest, ANewGameClearsTheOfferFlagsSoTheOfferComesAgain) {
    NoVideoToWatch();
    GameOverDialog* dialog = OpenStuck(3000001);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->ButtonShuffle.get());
    ASSERT_TRUE(Until([] { return WindowManager::IsOpen(WindowID::OneTimeOffer); }));
    ASSERT_TRUE(dialog->OfferShowed(ConsumableType::Shuffle));
    int changed = 0;
    // Added after the first offer has opened, so the single change expected below covers the
    // offer's close, the Reset and the next deal together.
    dialog->GameOverInProgressChanged.Add([&] { ++changed; });

    // The player gives up: the offer closes, the dialog comes back and Reset ends the game;
    // the results close, the board is cleared and the next game is dealt.
    BackManager::Back();
    ASSERT_TRUE(WaitForDialog());
    Tap(dialog->ButtonReset.get());
    ASSERT_TRUE(Until([] { return WindowManager::IsOpen(WindowID::GameOverResult); }));
    int started = 0;
    // Listening starts before the results are closed, so the next game's start cannot be missed.
    Board::GameStart().Add([&](Board&, const GameStartEventArgs&) { ++started; });
    BackManager::Back();
    // The tournament window follows the results; the player goes on from it.
    ASSERT_TRUE(Until([&] {
        // Both helpers are tried on each poll, as the tournament window and the hero choice come
        // up at different moments. Asking for a counted start as well as CanTap keeps the ended
        // game's board from satisfying the wait.
        tournament_testing::ContinueOnTheTournamentWindow();
        hero_choose_testing::PressStart();
        return started > 0 && Board::CanTap;
    })) << "the next game starts";
    EXPECT_FALSE(dialog->OfferShowed(ConsumableType::Shuffle));
    EXPECT_EQ(changed, 1) << "the new game is announced";

    // The new game has its own score, so it is raised over the limit again before the offer can be
    // due.
    ASSERT_NE(OpenStuck(3000001), nullptr);
    Tap(dialog->ButtonShuffle.get());
    EXPECT_TRUE(Until([] { return WindowManager::IsOpen(WindowID::OneTimeOffer); }))
        << "the offer is shown again in the new game";
}

TEST_F(GameOverDialogTest, ContinueLiftsTheBoardAndATapBesideItOutsideAModeBringsTheDialogBack) {
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    int changed = 0;
    dialog->GameOverInProgressChanged.Add([&] { ++changed; });
    Tap(dialog->ButtonContinue.get());
    ASSERT_TRUE(DialogGone());
    EXPECT_TRUE(dialog->ContinueViewActive());
    EXPECT_FALSE(dialog->GameOverInProgress);
    EXPECT_TRUE(board->IsGlobalAttention) << "the board is lifted";
    EXPECT_TRUE(hud->BlockingCollider->gameObject()->activeSelf());
    for (ConsumableButton* button :
         {hud->ShuffleButton.get(), hud->ChangeButton.get(), hud->DestroyButton.get()})
        EXPECT_EQ(button->CurrentLayer(), Marvolt::LayerHelper::Popup()) << button->gameObject()->name();
    EXPECT_EQ(gamesEnded, 0);

    // The collider's handler ends the view at once: flags and button layers are checked without a
    // frame in between. Only the dialog itself needs frames to return.
    hud->BlockingCollider->OnClick.SafeInvoke();
    EXPECT_TRUE(dialog->GameOverInProgress);
    EXPECT_FALSE(dialog->ContinueViewActive());
    EXPECT_FALSE(board->IsGlobalAttention);
    // The listener was there before Continue was chosen, so a count of 1 also shows that entering
    // the view announces nothing.
    EXPECT_EQ(changed, 1) << "the end of the view is announced";
    for (ConsumableButton* button :
         {hud->ShuffleButton.get(), hud->ChangeButton.get(), hud->DestroyButton.get()})
        EXPECT_EQ(button->CurrentLayer(), Marvolt::LayerHelper::Default()) << button->gameObject()->name();
    EXPECT_TRUE(WaitForDialog()) << "the dialog is back";

    // The view has ended: the blocking collider no longer brings the dialog.
    BackManager::Back();
    // This close is a plain one without a choice, so it ends the game, and the dialog must not
    // come back as it did from the view.
    ASSERT_TRUE(DialogGone());
    EXPECT_EQ(gamesEnded, 1);
}

TEST_F(GameOverDialogTest, ABoosterModeEnteredFromTheContinueViewEndsItAndItsCancelBringsTheDialogBack) {
    Store::Instance().BuyDestroy(1, "test");
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->ButtonContinue.get());
    ASSERT_TRUE(DialogGone());
    // The HUD's own button is used, since the dialog is closed. The Destroy bought above makes it
    // enter the mode instead of opening a popup for a missing booster.
    hud->DestroyButton->Item->OnClick.SafeInvoke();
    ASSERT_TRUE(board->IsDestroyAttention);
    EXPECT_FALSE(dialog->ContinueViewActive()) << "entering the mode ends the view";
    EXPECT_EQ(hud->DestroyButton->CurrentLayer(), Marvolt::LayerHelper::Popup())
        << "the mode lifts its button";
    hud->BlockingCollider->OnClick.SafeInvoke();
    // The same tap brought the dialog back from the Continue view; a few frames give a wrongly
    // opened dialog time to reach the queue.
    Step(5);
    EXPECT_TRUE(board->IsDestroyAttention) << "a tap beside the board leaves the mode on";
    EXPECT_FALSE(PopupManager::IsExistOnQueue(PopupID::GameOverDialog));
    hud->CancelBoardAttentionButton->OnClick.SafeInvoke();
    EXPECT_FALSE(board->IsDestroyAttention);
    EXPECT_TRUE(WaitForDialog()) << "the cancel rechecks the stuck board";
}

TEST_F(GameOverDialogTest, TheEyeShowsTheBoardWhileItIsHeld) {
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    TouchItem* eye = dialog->ButtonEase.get();
    // Remembered to check that the eye hangs under the same parent after the release. The frame is
    // taken one level above the popup container, so switching it off hides everything in it.
    engine::Transform* parent = eye->transform()->parent();
    engine::GameObject* frame = Marvolt::UI::PopupContent::Instance()->PopupContainer->parent()->gameObject();
    const engine::Vector3 at = eye->transform()->position();

    // Goes through the camera and the collider instead of calling the handler, so the eye must
    // really be hit at its position.
    Press({at.x, at.y}, engine::Camera::main());
    EXPECT_TRUE(dialog->EaseHeld());
    EXPECT_FALSE(frame->activeSelf()) << "the dialog and the mentor are hidden";
    EXPECT_FALSE(eye->Icon()->enabled());
    EXPECT_TRUE(board->IsGlobalAttention) << "the board stands over the blur";
    EXPECT_FALSE(hud->CancelBoardAttentionButtonShown());
    EXPECT_NEAR(eye->ItemCollider()->size.y, GameOverDialog::EaseHeldCollider.y, 1e-4f);

    // The release lands far from the eye and must still end the hold; otherwise the dialog would
    // stay hidden once the finger had slid away.
    Release({0, -8}, engine::Camera::main()); // the finger leaves anywhere
    EXPECT_FALSE(dialog->EaseHeld());
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_TRUE(eye->Icon()->enabled());
    EXPECT_EQ(eye->transform()->parent(), parent);
    EXPECT_FALSE(board->IsGlobalAttention);
    EXPECT_NEAR(eye->ItemCollider()->size.y, GameOverDialog::EaseCollider.y, 1e-4f);
    EXPECT_EQ(Sent("gmover_eye_down"), 1);
    EXPECT_EQ(Sent("gmover_eye_up"), 1);
    EXPECT_EQ(PopupManager::Opened(), PopupID::GameOverDialog) << "the eye chooses nothing";
    EXPECT_EQ(gamesEnded, 0);
}

TEST_F(GameOverDialogTest, TheFirstDestroyChoiceShowsTheHelpAfterTheCloseAndItsCloseEntersDestroyMode) {
    Tutorial::SetDestroyTutorialCompleted(false);
    Store::Instance().BuyDestroy(1, "test");
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->ButtonDestroy.get());
    // This flag alone is not the mode: IsGlobalAttention stays false until the help window has
    // been closed, and only both together mean that Destroy mode is on.
    EXPECT_TRUE(board->IsDestroyAttention) << "the board's Destroy flag is set at the tap";
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::ConsumableTutorialWindow)) << "not while the dialog closes";
    ASSERT_TRUE(DialogGone());
    ASSERT_TRUE(Until([] { return WindowManager::IsOpen(WindowID::ConsumableTutorialWindow); }));
    EXPECT_FALSE(board->IsGlobalAttention) << "the mode waits for the help";

    BackManager::Back();
    // Waits for the window stack to empty, since the mode is entered by the help window's close.
    ASSERT_TRUE(Until([] { return WindowManager::IsStackEmpty(); }));
    EXPECT_TRUE(Tutorial::DestroyTutorialCompleted());
    EXPECT_TRUE(board->IsDestroyAttention && board->IsGlobalAttention) << "Destroy mode is on";
    EXPECT_EQ(gamesEnded, 0);
}

TEST_F(GameOverDialogTest, OnceTheTournamentHasEndedEveryChoiceEndsTheGame) {
    Store::Instance().BuyShuffle(1, "test");
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    BackManager::Back(); // the game ends; the next open finds the tournament over
    ASSERT_TRUE(DialogGone());
    ASSERT_EQ(gamesEnded, 1);
    // The first Back ended the game, and a game already over is not ended again by a close.
    // Clearing the flag lets the second close count.
    board->IsGameOver = false;
    Tournament::Instance().SetIsTournamentEnded(true);
    PopupManager::Open(PopupID::GameOverDialog, nullptr);
    ASSERT_TRUE(WaitForDialog());
    Tap(dialog->ButtonShuffle.get());
    ASSERT_TRUE(DialogGone());
    EXPECT_FALSE(board->ShuffleAnimationInProgress) << "the Shuffle is ignored";
    EXPECT_EQ(Store::Instance().ShuffleCount(), 1);
    // One end comes from the first Back and one from the close after the ignored Shuffle, which
    // also stays unpaid in the wallet.
    EXPECT_EQ(gamesEnded, 2) << "the close ends the game";
}

TEST_F(GameOverDialogTest, TheUndoChoiceWithNothingToUndoAsksTheBoardAgain) {
    Store::Instance().BuyUndo(1, "test");
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(::Brickmoor::Progress::Instance().CanUndo())
        << "the arranged board is the game's first step";
    // The dialog reopens by itself after the close, so DialogGone could miss the short gap.
    // Counting completed closes catches it however soon the dialog returns.
    int closed = 0;
    PopupManager::OnCloseComplete().Add([&](PopupID id) { closed += id == PopupID::GameOverDialog; });
    // Calls the choice directly; the Back after it closes the dialog, and the close then finds
    // nothing to undo. The game goes on because a choice was made, unlike after a plain Back.
    dialog->UndoClick();
    BackManager::Back();
    ASSERT_TRUE(Until([&] { return closed == 1; }));
    EXPECT_TRUE(WaitForDialog()) << "the stuck board opens the dialog again";
    EXPECT_EQ(gamesEnded, 0);
    EXPECT_EQ(Store::Instance().UndoCount(), 1) << "nothing is paid";
}

TEST_F(GameOverDialogTest, TheUndoButtonTakesTheLastMergeBackAfterTheCloseAndPaysOneUndo) {
    Store::Instance().BuyUndo(2, "test");
    auto picture = [this] {
        std::string out;
        // Joins the sprite names in the order of the cells, so two equal strings mean the same
        // piece in each place.
        for (Board::Cell* c : board->cells)
            out += c->GetContent()->Data().SpriteName + " ";
        return out;
    };
    const std::string before = picture();
    Board::Cell* cell = board->GetCellForMatching(0);
    ASSERT_NE(cell, nullptr);
    cell->OnClick();
    ASSERT_TRUE(Until([] { return Board::CanTap && PopupManager::IsQueueEmpty(); }));
    // Makes sure that the merge changed the board; otherwise the comparison after the Undo would
    // pass without anything being taken back.
    ASSERT_NE(picture(), before);
    ASSERT_TRUE(::Brickmoor::Progress::Instance().CanUndo());
    // The merge left the board stuck.
    for (Board::Cell* c : board->cells) {
        // The same chequer as in OpenStuck, written over the merged board. The Undo must therefore
        // remove both these pieces and the merge to reach the first picture again.
        const int colour = 1 + (c->index.x + c->index.y) % 2;
        c->GetContent()->SetData(
            ContentData(colour, 1, LevelInfo::GetScoreByLevel(1), LevelInfo::GetPopulationByLevel(1)));
    }
    PopupManager::Open(PopupID::GameOverDialog, nullptr);
    GameOverDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->ButtonUndo, nullptr);
    EXPECT_EQ(dialog->ButtonUndo->Text().value_or("?"), "2") << "the Undo count";
    Tap(dialog->ButtonUndo.get());
    EXPECT_EQ(Store::Instance().UndoCount(), 2) << "not on the tap";
    ASSERT_TRUE(DialogGone());
    ASSERT_TRUE(Until([] { return Board::CanTap && PopupManager::IsQueueEmpty(); }));
    EXPECT_EQ(picture(), before) << "the board as it stood before the merge";
    // Of the two bought, one is left: the price is taken after the close, together with the step
    // back, and not on the tap.
    EXPECT_EQ(Store::Instance().UndoCount(), 1) << "one Undo is paid";
    EXPECT_EQ(gamesEnded, 0);
}

TEST_F(GameOverDialogTest, AfterAChoiceTheEyeShowsNothingAndTheChoiceStillRunsOnce) {
    GameOverDialog* dialog = OpenStuck();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->ButtonReset.get());
    dialog->EaseDown();
    EXPECT_FALSE(dialog->EaseHeld()) << "a press after the choice is ignored";
    // The release of a press that was ignored must do nothing either: the dialog still closes and
    // Reset ends the game once.
    dialog->EaseUp();
    ASSERT_TRUE(DialogGone());
    EXPECT_EQ(gamesEnded, 1);
}

} // namespace
