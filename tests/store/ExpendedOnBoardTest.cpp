// The expended popups over the live board, opened as the HUD opens them (no parameters): on
// a board without a group the bought booster is used as soon as the popup has gone, on a board
// with a group it is only credited.

#include "board/Board.h"

#include "board/GameBoard.h"
#include "board/SessionController.h"
#include "engine/GameObject.h"
#include "services/AdvertisementService.h"
#include "services/VideoAdsPopup.h"
#include "store/ConsumableExpendedDialog.h"
#include "store/ExpendedTemplates.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board_testing::P;
using board_testing::Tile;

// Second number matters too: Tile(2, 4) and Tile(3, 5) below share their first number with y and w
// but do not pair with them.
const P g = Tile(1, 2), y = Tile(2, 3), w = Tile(3, 1);
// The only equal neighbours are the two g at the start of the last row; the rest alternates, so
// removing that pair would turn this into a stuck board.
const std::vector<std::vector<P>> OneGroup{
    {y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {g, g, Tile(2, 4), Tile(3, 5)}};
// Equal tiles meet only at corners here, and corners do not make a group. The last row starts with
// w under y, which carries the alternation on.
const std::vector<std::vector<P>> NoGroup{
    {y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {w, y, Tile(1, 4), Tile(2, 5)}};

class ExpendedOnBoardTest : public board_testing::GameBoard {
protected:
    void SetUp() override {
        GameBoard::SetUp();
        for (PopupID id : {PopupID::DialogChangeExpended, PopupID::DialogDestroyExpended,
                           PopupID::DialogShuffleExpended, PopupID::DialogUndoExpended})
            ExpendedTemplates::Build(id, nullptr);
        // Videos are shown through the video-ads popup.
        Services::VideoAdsPopup::BuildTemplate(nullptr);
        // Set before Load, so the board is loaded with the tutorial already behind the player. A
        // failed ASSERT in SetUp makes gtest skip the test body.
        Marvolt::Brickmoor::Tutorials::Tutorial::SetIsCompleted(true);
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        CloseNoMoves();
    }
    // Clears the game-over dialog from the head of the queue so that an expended popup can be the
    // opened one. It steps a frame after each close request and looks again, and stops at the
    // first other id.
    void CloseNoMoves() {
        while (PopupManager::Head().id() == PopupID::GameOverDialog) {
            PopupManager::CloseLast();
            Step();
        }
    }
    // Opens as the HUD does, then the player taps one of its buttons (the dialog's own click
    // handler and its back action, as the tap runs them) and the close plays.
    ConsumableExpendedDialog* OpenFromHud(PopupID id) {
        // The null parameter matches the HUD's call. A wrong popup is only recorded by the EXPECT,
        // so callers assert the returned pointer before using it.
        PopupManager::Open(id, nullptr);
        Step(30);
        auto* dialog = PopupManager::Get<ConsumableExpendedDialog>(id);
        EXPECT_EQ(PopupManager::Opened(), id);
        return dialog;
    }
    static void Tap(TouchItem* button) { button->OnClick.SafeInvoke(); }
    static Store& S() { return Store::Instance(); }
};

TEST_F(ExpendedOnBoardTest, OnAStuckBoardTheBoughtBoosterStartsItsModeOnceThePopupHasClosed) {
    struct Case {
        const char* name;
        PopupID id;
        bool video;
        // A pointer to member, so one loop can read a different flag of the same board through
        // board->*c.mode.
        bool Board::*mode;
    };
    const Case cases[] = {
        {"Change, pack", PopupID::DialogChangeExpended, false, &Board::IsChangeAttention},
        {"Change, video", PopupID::DialogChangeExpended, true, &Board::IsChangeAttention},
        {"Destroy, pack", PopupID::DialogDestroyExpended, false, &Board::IsDestroyAttention},
    };
    for (const Case& c : cases) {
        // Order matters: the tiles must rest before CheckGameOver judges them, and the dialog that
        // may follow has to go before the expended popup opens.
        Arrange(NoGroup);
        ASSERT_TRUE(Settle()) << c.name;
        board->CheckGameOver();
        CloseNoMoves();
        ASSERT_TRUE(Board::IsNothingMatching) << c.name;
        // Refilled on every pass, so a pack bought in an earlier case cannot leave this one short
        // of coins.
        S().Data().Coin->valuePremium = 1000;
        ConsumableExpendedDialog* dialog = OpenFromHud(c.id);
        ASSERT_NE(dialog, nullptr) << c.name;
        Tap(c.video ? dialog->_adsVideoButton.get() : dialog->_buyPack1Button.get());
        EXPECT_FALSE(board->*c.mode) << c.name << ": nothing happens before the close";
        // A video's road is longer: the video popup opens and closes first.
        Step(c.video ? 120 : 30);
        CloseNoMoves();
        EXPECT_FALSE(PopupManager::IsExistOnQueue(c.id)) << c.name;
        EXPECT_TRUE(board->*c.mode) << c.name;
        // Both Change cases watch IsChangeAttention, so a mode left on by the first would fail the
        // second's check before the close. Clearing the consumables likewise drops leftover
        // credits.
        board->AttentionCancelFast();
        S().ClearConsumables();
    }
}

TEST_F(ExpendedOnBoardTest,
       OnAStuckBoardTheBoughtShuffleShufflesOnceThePopupHasClosedAndAnUndoIsOnlyCredited) {
    Arrange(NoGroup);
    ASSERT_TRUE(Settle());
    board->CheckGameOver();
    CloseNoMoves();
    ASSERT_TRUE(Board::IsNothingMatching);
    S().Data().Coin->valuePremium = 1000;
    ConsumableExpendedDialog* dialog = OpenFromHud(PopupID::DialogShuffleExpended);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->_buyPack1Button.get());
    EXPECT_EQ(S().ShuffleCount(), 1) << "credited at the tap";
    EXPECT_FALSE(board->ShuffleAnimationInProgress) << "nothing moves before the close";
    // Steps until the popup leaves the queue instead of waiting a fixed 30 frames, because the
    // shuffle flag has to be read while the animation still runs.
    Step(5);
    while (!PopupManager::IsQueueEmpty() && PopupManager::Head().id() == PopupID::DialogShuffleExpended)
        Step();
    EXPECT_TRUE(board->ShuffleAnimationInProgress) << "the board shuffles once the popup has gone";
    EXPECT_EQ(S().ShuffleCount(), 0) << "the bought Shuffle paid for it";
    ASSERT_TRUE(Settle());
    CloseNoMoves();

    dialog = OpenFromHud(PopupID::DialogUndoExpended);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->_buyPack3Button.get());
    Step(30);
    // Still the full pack of three: had one been used on closing, as the Shuffle was, this would
    // be 2.
    EXPECT_EQ(S().UndoCount(), 3);
}

TEST_F(ExpendedOnBoardTest, WithAGroupLeftTheBoughtChangeIsOnlyCredited) {
    Arrange(OneGroup);
    ASSERT_TRUE(Settle());
    board->CheckGameOver();
    ASSERT_FALSE(Board::IsNothingMatching);
    S().Data().Coin->valuePremium = 1000;
    ConsumableExpendedDialog* dialog = OpenFromHud(PopupID::DialogChangeExpended);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->_buyPack3Button.get());
    // The same 30 frames after which the stuck board's pack cases find their mode on, so a flag
    // still off here is not just a check made too early.
    Step(30);
    EXPECT_EQ(S().ChangeCount(), 3);
    EXPECT_FALSE(board->IsChangeAttention);
    EXPECT_TRUE(Board::CanTap);
}

} // namespace
