// The boosters on the board as the player meets them: Destroy and Change mode exclude each
// other, the Change pick by dragging over the cells, the swap committed as a step that a
// relaunch keeps and an undo takes back, the confirmed destroy paid at the end of its
// animation, and the idle hint that shakes the largest group.

#include "board/Board.h"

#include "board/BoardScene.h"
#include "board/GameBoard.h"
#include "board/Progress.h"
#include "board/UndoTesting.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "foundation/GlobalTimer.h"
#include "foundation/LayerHelper.h"
#include "screens/BoosterDialogTemplates.h"
#include "screens/UseChangeDialog.h"
#include "screens/UseDestroyDialog.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board_testing::P;
using board_testing::Tile;
using Brickmoor::Progress;
using Cell = Board::Cell;
using Marvolt::Brickmoor::AttentionState;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// The first number is the colour. Show prints both with a dot, so g reads "1.2".
const P g = Tile(1, 2), y = Tile(2, 3), w = Tile(3, 1);
// One group: the green tiles at (0, 0) and (1, 0); every other piece stands alone.
const std::vector<std::vector<P>> OneGroup{
    {y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {g, g, Tile(2, 4), Tile(3, 5)}};
// No group anywhere.
const std::vector<std::vector<P>> NoGroup{
    {y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {w, y, Tile(1, 4), Tile(2, 5)}};
// Tiles merge by colour: a yellow group of three along the top row, a yellow pair at (0, 0)
// and (1, 0), and a white pair at (2, 0) and (2, 1).
const std::vector<std::vector<P>> ThreeGroups{{Tile(2, 1), Tile(2, 1), Tile(2, 1), Tile(1, 3)},
                                              {Tile(1, 2), Tile(3, 2), Tile(1, 4), Tile(2, 2)},
                                              {Tile(3, 3), Tile(1, 5), Tile(3, 1), Tile(1, 1)},
                                              {Tile(2, 2), Tile(2, 3), Tile(3, 2), Tile(2, 4)}};

// Adds to the shared game board the two confirmation dialogs, a camera for turning cells into
// screen points, and a record of each popup opened during the test.
class BoardBoostersTest : public board_testing::GameBoard {
protected:
    void SetUp() override {
        GameBoard::SetUp();
        Marvolt::Brickmoor::BoosterDialogTemplates::Build(PopupID::UseChangeDialog, nullptr);
        Marvolt::Brickmoor::BoosterDialogTemplates::Build(PopupID::UseDestroyDialog, nullptr);
        camera = board_testing::PortraitCamera({0, 0, 0, 1});
        // Set before the load, so that the board starts with the tutorial behind it.
        Tutorial::SetIsCompleted(true);
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        CloseNoMoves();
        // Subscribed last, so that popups shown while the board loads and settles are not in the
        // record.
        opening_ = PopupManager::OnOpen().Add([this](PopupID id) { opened.push_back(id); });
    }
    void TearDown() override {
        // The handler holds this fixture, so it is taken off before the base class tears the game
        // down.
        PopupManager::OnOpen().Remove(opening_);
        GameBoard::TearDown();
    }
    // The no-moves popup is not built: its bare entry stands in the queue until closed.
    void CloseNoMoves() {
        // Looks at the head again after each close, since another no-moves entry may have moved
        // up. It stops at the first popup of another kind, which stays open.
        while (PopupManager::Head().id() == PopupID::GameOverDialog) {
            PopupManager::CloseLast();
            Step();
        }
    }
    int Opened(PopupID id) {
        // Clears the no-moves popups first, so that a dialog queued behind one gets shown and
        // counted. The count runs from the end of SetUp, which is why tests compare it with an
        // earlier value. Asking can therefore close popups and advance frames.
        CloseNoMoves();
        return static_cast<int>(std::count(opened.begin(), opened.end(), id));
    }
    bool AllCellsIn(AttentionState state) {
        for (Cell* cell : board->cells)
            if (cell->attentionState() != state)
                return false;
        return true;
    }
    // The finger goes down on one cell, slides over the others in turn and is lifted.
    void Drag(const std::vector<Cell*>& path) {
        // The path must hold at least one cell, because the lift uses its last. A path of one cell
        // is a press and a release on the same spot.
        for (size_t i = 0; i < path.size(); ++i) {
            // Input is injected in screen coordinates, so the cell's place in the world goes
            // through the camera first.
            engine::Vector2 at = WorldToScreen({path[i]->Position().x, path[i]->Position().y}, camera);
            if (i == 0)
                engine::Input::InjectMouseButton(0, true, at);
            else
                engine::Input::InjectMouseMove(at);
            // Frames run at each stop, so that the board sees the finger there before it moves on.
            Step(2);
        }
        engine::Vector2 last = WorldToScreen({path.back()->Position().x, path.back()->Position().y}, camera);
        engine::Input::InjectMouseButton(0, false, last);
        Step();
    }
    // The open confirmation answered, then closed as the player's tap closes it.
    template <class Dialog> void Answer(PopupID id, bool yes) {
        auto* dialog = PopupManager::Get<Dialog>(id);
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(PopupManager::Opened(), id) << "the dialog is shown";
        if (yes)
            dialog->OnClickPositiveButton();
        else
            dialog->OnClickNegativeButton();
        // The button handler is called directly, so closing the dialog is a step of its own.
        PopupManager::CloseLast();
        Step(5);
    }

    engine::Camera* camera = nullptr;
    // In order of opening, with repeats kept, so that a popup shown twice counts twice.
    std::vector<PopupID> opened;
    Marvolt::HandlerId opening_ = 0;
};

TEST_F(BoardBoostersTest, DestroyWhileChangeIsOnLeavesChangeWithItsRecheckAndEntersDestroy) {
    // With no group on the board each recheck brings up the no-moves popup, which makes rechecks
    // countable.
    Arrange(NoGroup);
    ASSERT_TRUE(Settle());
    // Arranging this board may already have shown the popup, so the later counts are measured from
    // here.
    const int noMovesBefore = Opened(PopupID::GameOverDialog);
    std::vector<bool> destroyChanges;
    Board::DestroyAttentionChanged().Add([&](bool on) { destroyChanges.push_back(on); });

    board->ChangeAttentionToggle();
    EXPECT_TRUE(board->IsChangeAttention);
    EXPECT_TRUE(AllCellsIn(AttentionState::Change));
    EXPECT_EQ(Opened(PopupID::GameOverDialog), noMovesBefore) << "entering a mode checks nothing";

    // One toggle does two things in turn: it leaves Change, which adds the first recheck, and then
    // enters Destroy, which adds none.
    board->DestroyAttentionToggle();
    EXPECT_FALSE(board->IsChangeAttention);
    EXPECT_TRUE(board->IsDestroyAttention);
    EXPECT_TRUE(board->IsGlobalAttention);
    EXPECT_TRUE(AllCellsIn(AttentionState::Destroy));
    EXPECT_EQ(Opened(PopupID::GameOverDialog), noMovesBefore + 1) << "leaving Change rechecks the board";
    EXPECT_EQ(board->transform()->localPosition().z, -3.0f) << "the board stands above the blurred screen";
    EXPECT_EQ(board->gameObject()->layer(), Marvolt::LayerHelper::Popup());
    // Leaving Change reports nothing on this event; the single entry comes from entering Destroy.
    EXPECT_EQ(destroyChanges, std::vector<bool>{true});

    // The same toggle now leaves the mode. Its recheck is the second, so the count goes from the
    // baseline to plus one and then plus two.
    board->DestroyAttentionToggle();
    EXPECT_FALSE(board->IsDestroyAttention);
    EXPECT_FALSE(board->IsGlobalAttention);
    EXPECT_TRUE(AllCellsIn(AttentionState::None));
    EXPECT_EQ(Opened(PopupID::GameOverDialog), noMovesBefore + 2)
        << "leaving Destroy runs the no-moves flow once";
    EXPECT_EQ(board->transform()->localPosition().z, 0.0f);
    EXPECT_EQ(board->gameObject()->layer(), Marvolt::LayerHelper::Default());
    EXPECT_EQ(destroyChanges, (std::vector<bool>{true, false}));
}

TEST_F(BoardBoostersTest, LeavingFastChangesNothingWithNoModeOnAndLeavesEitherModeWithoutARecheck) {
    // Again a board without moves, so that a recheck would show itself as a popup.
    Arrange(NoGroup);
    ASSERT_TRUE(Settle());
    int layerChanges = 0;
    // The layer event is the earliest sign of work done, so a count of zero shows that the call
    // ended without touching the board.
    board->OnAttentionLayerChanged.Add([&] { ++layerChanges; });
    board->AttentionCancelFast();
    EXPECT_EQ(layerChanges, 0) << "no mode on: not even the layer changes";

    for (bool change : {false, true}) {
        const std::string mode = change ? "Change" : "Destroy";
        change ? board->ChangeAttentionToggle() : board->DestroyAttentionToggle();
        // Counted after the mode is on, so that only a popup caused by the cancel could raise the
        // number.
        const int noMoves = Opened(PopupID::GameOverDialog);
        board->AttentionCancelFast();
        EXPECT_FALSE(board->IsDestroyAttention || board->IsChangeAttention || board->IsGlobalAttention)
            << mode;
        EXPECT_TRUE(AllCellsIn(AttentionState::None)) << mode;
        EXPECT_EQ(Opened(PopupID::GameOverDialog), noMoves) << mode << ": no game-over recheck";
    }
}

TEST_F(BoardBoostersTest, AChangePickTakesOnlyAnOrthogonalNeighbourAndNoLeavesTheMode) {
    Arrange(OneGroup);
    ASSERT_TRUE(Settle());
    board->ChangeAttentionToggle();
    Drag({At(1, 1)});
    EXPECT_TRUE(At(1, 1)->SelectedToChange) << "the first cell under the finger is picked at once";

    // (2, 2) differs from the picked (1, 1) in both x and y, so it is no orthogonal neighbour.
    Drag({At(2, 2)});
    EXPECT_FALSE(At(2, 2)->SelectedToChange) << "a diagonal cell only shakes";
    EXPECT_EQ(Opened(PopupID::UseChangeDialog), 0);
    EXPECT_TRUE(board->IsChangeAttention);

    // Sliding from the picked cell over a neighbour and on picks the neighbour only.
    Drag({At(1, 1), At(1, 2), At(2, 2)});
    // (1, 2) lies one cell above (1, 1). The drag ends on (2, 2), itself a neighbour of (1, 2), so
    // a pick that carried on from cell to cell would show up here.
    EXPECT_EQ(Opened(PopupID::UseChangeDialog), 1) << "the neighbour opens the confirmation, once";
    EXPECT_TRUE(At(1, 2)->SelectedToChange);

    // Taken with both cells picked and the question still open, so the comparison below covers
    // just the answer.
    const std::string before = board_testing::LiveBoardText(*board);
    Answer<Marvolt::Brickmoor::UseChangeDialog>(PopupID::UseChangeDialog, false);
    EXPECT_FALSE(board->IsChangeAttention) << "no leaves Change mode";
    EXPECT_FALSE(board->IsGlobalAttention);
    EXPECT_FALSE(At(1, 1)->SelectedToChange || At(1, 2)->SelectedToChange);
    EXPECT_TRUE(AllCellsIn(AttentionState::None));
    EXPECT_EQ(board_testing::LiveBoardText(*board), before) << "nothing was swapped";
}

TEST_F(BoardBoostersTest, ASwapIsAStepThatARelaunchKeepsAndAnUndoTakesBack) {
    Arrange(OneGroup);
    ASSERT_TRUE(Settle());
    // Two are bought because the test swaps twice, before the undo and again before the relaunch.
    Store::Instance().BuyChange(2, "test");
    const std::string before = board_testing::LiveBoardText(*board);
    std::vector<bool> steps;
    Board::StepComplete().Add([&](const StepEventArgs& e) { steps.push_back(e.FromUndo); });

    board->ChangeAttentionToggle();
    // (1, 0) holds the green 1.2 and (2, 0) the yellow 2.4, so after the swap each cell must show
    // the other's text.
    Drag({At(1, 0), At(2, 0)});
    Answer<Marvolt::Brickmoor::UseChangeDialog>(PopupID::UseChangeDialog, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Show(1, 0), "2.4");
    EXPECT_EQ(Show(2, 0), "1.2");
    EXPECT_EQ(steps, std::vector<bool>{false}) << "the swap is reported as a step, not from an undo";
    EXPECT_EQ(Store::Instance().ChangeCount(), 1) << "one Change is paid";
    EXPECT_EQ(Progress::CurrentStep()->Operation, ProgressOperationType::Change);
    // Kept as the reference for the second swap and for the board after the relaunch.
    const std::string swapped = board_testing::LiveBoardText(*board);

    std::vector<ProgressOperationType> undos;
    // Records which operation the undo says it takes back, apart from the step event that follows
    // it.
    Board::UndoStarting().Add([&](Board&, const UndoEventArgs& e) { undos.push_back(e.operationType); });
    ASSERT_TRUE(Progress::Instance().GetUndo()) << "the swap can be undone";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(undos, std::vector<ProgressOperationType>{ProgressOperationType::Change});
    EXPECT_EQ(board_testing::LiveBoardText(*board), before) << "the undo swaps the pieces back\n"
                                                            << board_testing::CurrentStepText();
    // The undo is reported as a step too, told apart by its flag: false for the swap, true for the
    // undo.
    EXPECT_EQ(steps, (std::vector<bool>{false, true}));

    // Swapped again, the game is left and started again.
    board->ChangeAttentionToggle();
    Drag({At(1, 0), At(2, 0)});
    Answer<Marvolt::Brickmoor::UseChangeDialog>(PopupID::UseChangeDialog, true);
    ASSERT_TRUE(Settle());
    // Fatal, because the relaunch check means something only if the second swap gave the same
    // board as the first.
    ASSERT_EQ(board_testing::LiveBoardText(*board), swapped);
    Relaunch();
    // Set again before the load, as in SetUp.
    Tutorial::SetIsCompleted(true);
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board_testing::LiveBoardText(*board), swapped) << "the relaunch resumes the swapped board";
}

TEST_F(BoardBoostersTest, ASwapTheWalletCannotPayForIsRefused) {
    Arrange(OneGroup);
    ASSERT_TRUE(Settle());
    // States the precondition: the wallet holds no Change, so the refusal comes from payment and
    // not from the pick.
    ASSERT_EQ(Store::Instance().ChangeCount(), 0);
    const std::string before = board_testing::LiveBoardText(*board);
    board->ChangeAttentionToggle();
    Drag({At(1, 0), At(2, 0)});
    // The question is still asked with an empty wallet; the swap is turned down only after the
    // yes, and the mode ends with it.
    Answer<Marvolt::Brickmoor::UseChangeDialog>(PopupID::UseChangeDialog, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board_testing::LiveBoardText(*board), before);
    EXPECT_FALSE(board->IsChangeAttention);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "No Change booster to pay for the swap"));
}

TEST_F(BoardBoostersTest, AConfirmedDestroyIsPaidAtTheEndOfItsAnimationWithThePiecesPicture) {
    Arrange(OneGroup);
    ASSERT_TRUE(Settle());
    Store::Instance().BuyDestroy(1, "test");
    // Read before the destroy, since the piece is no longer there when the payment names it.
    const std::string picture = PieceAt(3, 0)->Build->SpriteName();
    std::vector<std::string> order;
    std::string entity;
    // Both handlers write to one list, so that the order of the two events can be compared and not
    // just their number.
    Cell::BuildDestroyComplete().Add([&](const auto&) { order.push_back("piece gone"); });
    Store::UsedDestroy().Add([&](const UsedDestroyEventArgs& e) {
        order.push_back("paid");
        entity = e.EntityId;
    });
    board->DestroyAttentionToggle();
    // Clicks the cell directly, without the finger. (3, 0) holds the lone 3.5, which belongs to no
    // group.
    At(3, 0)->OnClick();
    Step(2);
    Answer<Marvolt::Brickmoor::UseDestroyDialog>(PopupID::UseDestroyDialog, true);
    // Answer has run five frames by now, which is still within the piece's animation.
    EXPECT_TRUE(order.empty()) << "nothing is paid while the piece goes";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(order, (std::vector<std::string>{"piece gone", "paid"}));
    EXPECT_EQ(entity, picture);
    EXPECT_EQ(Store::Instance().DestroyCount(), 0);
}

TEST_F(BoardBoostersTest, ADestroyTheWalletCannotPayForIsDeclined) {
    Arrange(OneGroup);
    ASSERT_TRUE(Settle());
    // The counterpart of the test above: same board and same cell, but nothing bought.
    ASSERT_EQ(Store::Instance().DestroyCount(), 0);
    const std::string before = board_testing::LiveBoardText(*board);
    int paid = 0;
    Store::UsedDestroy().Add([&](const UsedDestroyEventArgs&) { ++paid; });
    board->DestroyAttentionToggle();
    At(3, 0)->OnClick();
    Step(2);
    Answer<Marvolt::Brickmoor::UseDestroyDialog>(PopupID::UseDestroyDialog, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board_testing::LiveBoardText(*board), before) << "the piece stays";
    EXPECT_EQ(paid, 0);
    // A declined destroy leaves the mode as a paid one would, so the player is not kept in it.
    EXPECT_FALSE(board->IsDestroyAttention || board->IsGlobalAttention);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "No Destroy booster to pay for the destroy"));
}

TEST_F(BoardBoostersTest, AfterTenIdleSecondsTheLargestGroupShakesCellByCellAndAMergeStopsIt) {
    // The idle hint is timed, so both hint tests start the global timer first.
    Marvolt::GlobalTimer::Start();
    Arrange(ThreeGroups);
    ASSERT_TRUE(Settle());
    Advance(9.5f);
    EXPECT_TRUE(board->AwakeAnimatedCells().empty()) << "not before ten seconds";
    // Together with the wait before, 10.5 seconds have passed, just over the limit.
    Advance(1.0f);
    const auto& shaking = board->AwakeAnimatedCells();
    // The board has groups of three, two and two, so only the top row can be the largest.
    ASSERT_EQ(shaking.size(), 3u) << "the three yellow tiles of the top row shake";
    // Rows count from the bottom, so in this board of four rows y 3 is the top one.
    for (const auto& cell : shaking)
        EXPECT_EQ(cell->index.y, 3) << cell->index.ToString();
    EXPECT_TRUE(shaking[0]->IsAnimatedAwake);

    At(0, 0)->OnClick(); // the yellow pair merges
    EXPECT_TRUE(board->AwakeAnimatedCells().empty()) << "a merge stops the hint at once";
    for (int x = 0; x < 3; ++x)
        EXPECT_FALSE(At(x, 3)->IsAnimatedAwake);
    ASSERT_TRUE(Settle());
    // Nine seconds after the board has settled is still inside a fresh wait of ten. A countdown
    // that ran on from before the merge would have no such gap.
    Advance(9.0f);
    EXPECT_TRUE(board->AwakeAnimatedCells().empty()) << "the step started the countdown again";
}

TEST_F(BoardBoostersTest, TheHintShakesItsCellsOneAfterAnotherAndRestoresThem) {
    Marvolt::GlobalTimer::Start();
    Arrange(ThreeGroups);
    ASSERT_TRUE(Settle());
    // Goes frame by frame and stops on the first frame with a hint, so that the times below count
    // from the hint's start. The limit of 11 seconds ends the loop if none comes.
    for (float waited = 0; waited < 11 && board->AwakeAnimatedCells().empty(); waited += 1.0f / 60)
        Step();
    // A copy, because the board's own list is empty by the time the restored scales are checked.
    const auto shaking = board->AwakeAnimatedCells();
    ASSERT_EQ(shaking.size(), 3u);
    // Reads the scale of the piece's picture, which is 1 at rest.
    auto scaleOf = [](const engine::Ref<Cell>& cell) {
        return cell->GetContent()->Build->transform()->localScale().x;
    };
    // 0.1 s in: the first has started, the third (0.24 s) not yet.
    Advance(0.1f);
    EXPECT_NE(scaleOf(shaking[0]), 1.0f);
    EXPECT_EQ(scaleOf(shaking[2]), 1.0f);
    // Now 0.3 s in, past the third cell's start at two times 0.12 s.
    Advance(0.2f);
    EXPECT_NE(scaleOf(shaking[2]), 1.0f) << "the third starts 0.24 s after the first";
    // Three cells take 3 x 0.12 + 0.6 = 0.96 s, and 1.3 s have passed.
    Advance(1.0f);
    EXPECT_TRUE(board->AwakeAnimatedCells().empty()) << "the hint ends 0.12 s a cell plus 0.6 s";
    for (const auto& cell : shaking)
        EXPECT_EQ(scaleOf(cell), 1.0f) << cell->index.ToString() << " " << cell->IsAnimatedAwake;
}

} // namespace
