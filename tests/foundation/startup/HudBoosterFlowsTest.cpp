// The HUD's booster flows in the game scene as the player meets them: the first use opens the
// booster's help window before anything else, a booster none of which is owned opens its
// expended popup, confirmations switched off let Shuffle act at once, and an undo is paid
// only when it was done.

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/Progress.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/startup/GameHooks.h"
#include "foundation/startup/GameScene.h"
#include "settings/Settings.h"
#include "screens/UISideGameplay.h"
#include "screens/UseConsumableDialog.h"
#include "store/ConsumableButton.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::Settings;
using Marvolt::Brickmoor::Startup::GameScene;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// Brings the game scene up to a board at rest, with the tutorial marked completed. The help
// windows of the single boosters have flags of their own, which each test sets or leaves unset as
// its flow needs.
class HudBoosterFlowsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::Brickmoor::Startup::InstallGameHooks();
        engine::SceneManager::Register(GameScene::Name, &GameScene::Build);
        engine::SceneManager::LoadScene(GameScene::Name);
        for (int i = 0; i < 600 && !(GameScene::Current() && GameScene::Current()->IsStarted()); ++i) {
            // The saved game is read on a worker thread: frames stepped by hand may all pass
            // before a busy machine has read it.
            ::Brickmoor::Progress::Instance().WaitForLoader();
            Step();
        }
        ASSERT_TRUE(GameScene::Current() && GameScene::Current()->IsStarted());
        hud = UISideGameplay::Instance();
        board = Board::Instance();
        ASSERT_TRUE(hud && board);
        // The scene counts as started before the board need be at rest, so the tests wait for taps
        // to be allowed and for popups and windows to be gone.
        ASSERT_TRUE(Settle());
        Tutorial::SetIsCompleted(true);
    }
    // Steps until the board takes taps and neither a popup nor a window is left, for at most 600
    // frames; false means it never came to rest. Call it after each action that animates, before
    // reading the board or the wallet.
    bool Settle() {
        for (int i = 0; i < 600; ++i) {
            if (Board::CanTap && PopupManager::IsQueueEmpty() && WindowManager::IsStackEmpty())
                return true;
            // A game over can come up after a move, and its dialog would keep the queue from
            // emptying, so it is closed here. Other popups are left alone, and one that stays open
            // makes Settle return false.
            if (PopupManager::Head().id() == PopupID::GameOverDialog)
                PopupManager::CloseLast();
            Step();
        }
        return false;
    }
    // Raises the click handler directly, without a touch, so neither the button's place on the
    // screen nor a collider over it matters.
    static void Tap(ConsumableButton* button) { button->Item->OnClick.SafeInvoke(); }
    // The board as "type.level" per cell.
    std::string Picture() {
        // Cells without a piece are skipped and leave no mark. Two pieces might give "2.1 3.4 ";
        // the order is that of the board's cells, so equal texts mean the same pieces in the same
        // order.
        std::string out;
        for (Board::Cell* cell : board->cells)
            if (Content* piece = cell->GetContent())
                out += std::to_string(piece->Type()) + "." + std::to_string(piece->Build->LevelValue) + " ";
        return out;
    }

    UISideGameplay* hud = nullptr;
    Board* board = nullptr;
};

TEST_F(HudBoosterFlowsTest, TheFirstChangeTapShowsTheHelpWindowAndOnlyTheNextTheExpendedPopup) {
    // With none owned, a tap could lead to the expended popup at once; that the help window comes
    // instead is what this test shows.
    ASSERT_EQ(Store::Instance().ChangeCount(), 0);
    Tap(hud->ChangeButton.get());
    Step(30);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::ConsumableTutorialWindow)) << "the help comes first";
    EXPECT_FALSE(PopupManager::IsExistOnQueue(PopupID::DialogChangeExpended));
    EXPECT_FALSE(hud->CancelBoardAttentionButtonShown());

    // Closing the window is what marks the Change help as seen. It does not enter the Change mode,
    // so the second tap starts afresh.
    WindowManager::Close(WindowID::ConsumableTutorialWindow);
    Step(60);
    EXPECT_TRUE(Tutorial::ChangeTutorialCompleted());
    EXPECT_FALSE(board->IsChangeAttention);
    Tap(hud->ChangeButton.get());
    Step(5);
    EXPECT_TRUE(PopupManager::IsExistOnQueue(PopupID::DialogChangeExpended))
        << "none owned: the expended popup";
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::ConsumableTutorialWindow)) << "the help is shown once";
}

TEST_F(HudBoosterFlowsTest, WithConfirmationsOffAShuffleTapShufflesAtOnceAndPaysOne) {
    // Without this the first tap would open the help window and the board would not shuffle.
    Tutorial::SetShuffleTutorialCompleted(true);
    Store::Instance().BuyShuffle(2, "test");
    Settings::Instance().SetShowDialog(false);
    Tap(hud->ShuffleButton.get());
    // Read with no frame in between: the shuffle starts, and one of the two owned is paid, within
    // the tap itself.
    EXPECT_TRUE(board->ShuffleAnimationInProgress) << "no dialog: the board shuffles";
    EXPECT_EQ(Store::Instance().ShuffleCount(), 1);
    ASSERT_TRUE(Settle());
    // The shuffle is recorded as a step of its own, which is what an undo later takes back.
    EXPECT_EQ(Brickmoor::Progress::CurrentStep()->Operation, ProgressOperationType::Shuffle);
}

TEST_F(HudBoosterFlowsTest, AnUndoOfAShuffleIsPaidOnceAndARefusedUndoPaysNothing) {
    Tutorial::SetShuffleTutorialCompleted(true);
    Tutorial::SetUndoTutorialCompleted(true);
    Store::Instance().BuyShuffle(1, "test");
    // Two are bought so that one is left at the end: the wallet reads 2 after the refused undo, 1
    // after the real one, and still 1 when there is no step left.
    Store::Instance().BuyUndo(2, "test");
    Settings::Instance().SetShowDialog(false);
    const std::string before = Picture();
    Tap(hud->ShuffleButton.get());
    ASSERT_TRUE(Settle());

    // The handlers are added after the shuffle has settled, so the list holds what the undo raises
    // and not what the shuffle did.
    std::vector<std::string> events;
    Board::UndoStarting().Add([&](Board&, const UndoEventArgs& e) {
        events.push_back("UndoStarting " + std::to_string(static_cast<int>(e.operationType)));
    });
    board->OnShuffleStarted.Add([&] { events.push_back("OnShuffleStarted"); });
    // Listened to in order to show that it stays silent: the list expected below has
    // OnShuffleStarted at the start of the undo and OnUnShuffleFinished at its end.
    board->OnUnShuffleStarted.Add([&] { events.push_back("OnUnShuffleStarted"); });
    board->OnUnShuffleFinished.Add([&] { events.push_back("OnUnShuffleFinished"); });

    // While the board is not at rest the undo is refused: nothing changes, nothing is paid.
    Board::HoldTaps();
    const std::string shuffled = Picture();
    // Calls the undo itself and not the button's handler, so that the refusal comes from the held
    // board.
    UISideGameplay::UsingUndo();
    Board::ReleaseTaps();
    EXPECT_EQ(Store::Instance().UndoCount(), 2) << "a refused undo is not paid";
    EXPECT_EQ(Picture(), shuffled);
    EXPECT_TRUE(events.empty());

    UISideGameplay::UndoButtonOnClick(); // confirmations off and one owned: at once
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Store::Instance().UndoCount(), 1) << "the undo is paid once";
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(events,
              (std::vector<std::string>{"UndoStarting 3", "OnShuffleStarted", "OnUnShuffleFinished"}));

    // The shuffle was the one step played, and it has been taken back. An Undo is still owned, so
    // the popup speaks of the missing step and not of an empty wallet.
    UISideGameplay::UndoButtonOnClick(); // nothing left to undo
    Step(3);
    EXPECT_TRUE(PopupManager::IsExistOnQueue(PopupID::UndoNothingMonolog));
    EXPECT_EQ(Store::Instance().UndoCount(), 1);
}

TEST_F(HudBoosterFlowsTest, TheUndoButtonAsksFirstThenTakesAMergeBackWithOneUndoPaid) {
    Tutorial::SetUndoTutorialCompleted(true);
    Store::Instance().BuyUndo(2, "test");
    ASSERT_NE(hud->UndoButton, nullptr);
    EXPECT_EQ(hud->UndoButton->Count(), 2) << "the button shows the Undo wallet";
    const std::string before = Picture();
    // Asks the board for a cell whose tap makes a merge, so the test does not depend on how the
    // pieces were dealt.
    Board::Cell* cell = board->GetCellForMatching(0);
    ASSERT_NE(cell, nullptr);
    cell->OnClick();
    ASSERT_TRUE(Settle());
    // Makes sure the tap changed the board; otherwise the comparison after the undo would hold
    // even if the undo did nothing.
    ASSERT_NE(Picture(), before);

    Tap(hud->UndoButton.get());
    Step(3);
    ASSERT_TRUE(PopupManager::IsExistOnQueue(PopupID::UseUndoDialog)) << "confirmations on: it asks";
    auto* dialog = PopupManager::Get<Marvolt::Brickmoor::UseConsumableDialog>(PopupID::UseUndoDialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->positiveButton);
    // A popup on the queue need not be open yet. The button is pressed once the dialog is the
    // opened one, after at most 120 frames.
    for (int i = 0; i < 120 && PopupManager::Opened() != PopupID::UseUndoDialog; ++i)
        Step();
    dialog->positiveButton->OnClick.SafeInvoke();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Picture(), before) << "the merge is taken back";
    EXPECT_EQ(Store::Instance().UndoCount(), 1) << "one Undo is paid";
    // Two were bought and one was paid. The button's own count is read as well as the wallet,
    // since it has to follow the wallet without being tapped again.
    EXPECT_EQ(hud->UndoButton->Count(), 1) << "and the button shows what is left";
}

TEST_F(HudBoosterFlowsTest, ASwapIsUndoneByTheUndoEntryWithOneUndoPaid) {
    Tutorial::SetChangeTutorialCompleted(true);
    Tutorial::SetUndoTutorialCompleted(true);
    Store::Instance().BuyChange(1, "test");
    Store::Instance().BuyUndo(3, "test");
    Settings::Instance().SetShowDialog(false);
    // Two neighbours of different kinds, so that the swap changes the board.
    Board::Cell* first = nullptr;
    // The loops run on after a find, but the test on first keeps the earliest pair. Pieces with
    // the same sprite name are passed over, as swapping them could leave the picture as it was.
    Board::Cell* second = nullptr;
    for (Board::Cell* cell : board->cells)
        for (Board::Cell* next : cell->cellsNext)
            if (!first && cell->GetContent()->Data().SpriteName != next->GetContent()->Data().SpriteName) {
                first = cell;
                second = next;
            }
    ASSERT_TRUE(first && second);
    const std::string before = Picture();
    Tap(hud->ChangeButton.get());
    // The tap only enters the mode. The first cell clicked in it is the choice and the second
    // completes the swap, so the order of these calls matters.
    ASSERT_TRUE(board->IsChangeAttention);
    first->OnClickInChangeAttention();
    second->OnClickInChangeAttention(); // confirmations off: swapped at once
    ASSERT_TRUE(Settle());
    ASSERT_NE(Picture(), before);
    // The single Change is gone once the swap is done; the undo below is paid from the Undo
    // wallet, which goes from 3 to 2.
    EXPECT_EQ(Store::Instance().ChangeCount(), 0);

    UISideGameplay::UndoButtonOnClick();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Picture(), before) << "the undo swaps the pieces back";
    EXPECT_EQ(Store::Instance().UndoCount(), 2) << "one Undo is paid";
}

TEST_F(HudBoosterFlowsTest, DestroyModeShowsTheCancelButtonWhichLeavesTheMode) {
    Tutorial::SetDestroyTutorialCompleted(true);
    // One must be owned, or the tap would have no Destroy to offer and the mode would not be
    // entered.
    Store::Instance().BuyDestroy(1, "test");
    Tap(hud->DestroyButton.get());
    EXPECT_TRUE(board->IsDestroyAttention);
    EXPECT_TRUE(hud->CancelBoardAttentionButtonShown());
    // The collider goes on and off with the mode, as the cancel button does; left on after the
    // cancel, it would still be in the way of touches.
    EXPECT_TRUE(hud->BlockingCollider->gameObject()->activeSelf());
    EXPECT_EQ(hud->DestroyButton->CurrentLayer(), Marvolt::LayerHelper::Popup())
        << "the button is lifted too";
    hud->CancelBoardAttentionButton->OnClick.SafeInvoke();
    EXPECT_FALSE(board->IsDestroyAttention);
    // The global flag is checked beside the mode's own, because the two must fall together here,
    // while in the switch below it has to stay set.
    EXPECT_FALSE(board->IsGlobalAttention);
    EXPECT_FALSE(hud->CancelBoardAttentionButtonShown());
    EXPECT_FALSE(hud->BlockingCollider->gameObject()->activeSelf());

    // Change while Destroy is on leaves Destroy and enters Change.
    Tutorial::SetChangeTutorialCompleted(true);
    // Bought so that the switch ends in the Change mode and not in the expended popup.
    Store::Instance().BuyChange(1, "test");
    Tap(hud->DestroyButton.get());
    Tap(hud->ChangeButton.get());
    EXPECT_FALSE(board->IsDestroyAttention);
    EXPECT_TRUE(board->IsChangeAttention);
    EXPECT_TRUE(board->IsGlobalAttention);
}

} // namespace
