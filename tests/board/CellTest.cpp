/*
 * Plays single cells of a live 4x4 board through their moves: merging with like neighbours,
 * falling, flying to another place, and being picked for destruction or a swap. A test lays out
 * the pieces, taps or calls a cell, and compares state, event order and positions before and after
 * time runs. A move changes which cell holds a piece at once, while the picture follows in a
 * tween, so the two are checked at different times. Tapping goes through a board-wide permission,
 * which a merge or swap takes away and a settled step gives back.
 */
#include "board/Cell.h"

#include "board/LiveBoard.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/LayerHelper.h"
#include "store/Store.h"
#include "ui/DialogData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::Cell;
using board_testing::P;
using board_testing::Tile;
using Marvolt::LayerHelper;
using Marvolt::Brickmoor::AttentionState;

// Joins the indices in list order, so comparing the string checks the order of the search as well
// as its members.
std::string Names(const std::vector<Cell*>& cells) {
    std::string out;
    for (Cell* c : cells)
        out += c->index.ToString();
    return out;
}

class CellTest : public board_testing::LiveBoard {};

TEST_F(CellTest, TheMergeRuleJoinsLikeTilesLevelTenBuildingsAndBuildingsOfOneLevel) {
    struct Case {
        const char* name;
        // A piece is a type and a level. Cases that need an exact pair, such as {5, 14}, spell it
        // out instead of using the helpers.
        P left, right;
        bool merges;
    } cases[] = {
        {"two level-24 buildings never", Building(24), Building(24), false},
        {"two level-10 buildings", Building(10), Building(10), true},
        {"a level-10 building and a tile never", Building(10), Tile(1, 9), false},
        {"tiles of one colour, any level", Tile(2, 1), Tile(2, 8), true},
        {"tiles of two colours never", Tile(1, 3), Tile(2, 3), false},
        {"type 5 of equal level", {5, 14}, {5, 14}, true},
        {"type 5 of two levels never", {5, 14}, {5, 13}, false},
        {"level-12 buildings", Building(12), Building(12), true},
        {"an empty neighbour never", Tile(1, 1), __, false},
    };
    for (const Case& c : cases) {
        // The pair sits alone in the bottom row, so no other piece can add to the count of
        // matches.
        Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {c.left, c.right, __, __}});
        EXPECT_EQ(Cell::CanMatching(At(0, 0), At(1, 0)), c.merges) << c.name;
        // The rule has to be symmetric, since a search may reach a pair from either side.
        EXPECT_EQ(Cell::CanMatching(At(1, 0), At(0, 0)), c.merges) << c.name << " (the other way)";
        // The count leaves out the cell itself, so a matching pair gives 1 and not 2.
        EXPECT_EQ(At(0, 0)->FindMatchingCells(), c.merges ? 1 : 0) << c.name;
        // A null neighbour has to be refused quietly.
        EXPECT_FALSE(Cell::CanMatching(At(0, 0), nullptr)) << c.name;
    }
}

TEST_F(CellTest, TheGroupIsSearchedDepthFirstBelowLeftRightAbove) {
    const P g = Tile(1, 1), y = Tile(2, 1);
    Fill({{y, y, y, y},   //
          {y, g, g, y},   //
          {g, g, g, y},   //
          {g, g, y, y}}); // rows 3 down to 0
    Cell* tapped = At(1, 1);
    // From (1, 1) the search goes below to (1, 0), left to (0, 0) and above to (0, 1), where it
    // ends. Back at the start it goes right to (2, 1), above to (2, 2) and left to (1, 2).
    tapped->FindMatchingCells();
    EXPECT_EQ(Names(tapped->cellsMatching), "[1, 0][0, 0][0, 1][2, 1][2, 2][1, 2]")
        << "the group leaves the cell itself out";
    // Here the starting cell is not marked as visited, so the search walks back into it: from (0,
    // 1) the step to the right finds (1, 1), which becomes fourth in the list.
    EXPECT_EQ(Names(tapped->GetMatchingCell()), "[1, 0][0, 0][0, 1][1, 1][2, 1][2, 2][1, 2]")
        << "the whole group with the cell, which comes in through its first like neighbour";
    Fill({{y, y, y, y}, {y, g, g, y}, {g, g, g, g}, {g, g, y, g}});
    // The comma operator runs the search first and then yields the list it filled. As two separate
    // arguments, their order would not be certain.
    EXPECT_EQ(Names((At(3, 0)->FindMatchingCells(), At(3, 0)->cellsMatching)),
              "[3, 1][2, 1][1, 1][1, 0][0, 0][0, 1][1, 2][2, 2]")
        << "(3, 0) reaches the green group only through the cell above it";
    // The eight cells listed above and (3, 0) itself.
    EXPECT_EQ(At(3, 0)->GetMatchingCell().size(), 9u);
}

TEST_F(CellTest, ATileGroupThatWouldReachLevelTenGlowsOnEveryMemberABuildingGroupNever) {
    Fill({{__, __, __, __},
          {__, __, __, __},
          {Building(10), Building(10), __, __},
          {Tile(3, 9), Tile(3, 9), Tile(1, 9), __}});
    int level = 0;
    // This overload also writes the level that the merge would reach. The two level-9 tiles sum to
    // 124 points, enough for level 15.
    EXPECT_EQ(At(0, 0)->FindMatchingCells(level), 1);
    EXPECT_EQ(level, 15) << "62 + 62 points";
    EXPECT_TRUE(At(0, 0)->HasGlow());
    EXPECT_TRUE(At(1, 0)->HasGlow()) << "the board's recompute reaches every member";
    EXPECT_FALSE(At(2, 0)->HasGlow()) << "a lone tile";
    // The variable still holds 15 from the tiles, so the 0 expected next shows that the call
    // overwrites it for buildings too.
    EXPECT_EQ(At(0, 1)->FindMatchingCells(level), 1);
    EXPECT_EQ(level, 0) << "buildings compute no level here";
    EXPECT_FALSE(At(0, 1)->HasGlow());
    // Calls the board directly, without a tap, to check that the merge itself puts the glow out.
    board->Matching(*At(0, 0), At(0, 0)->cellsMatching);
    EXPECT_FALSE(At(0, 0)->HasGlow()) << "a merge hides every glow";
}

TEST_F(CellTest, ATapOnlyMergesWhileTapsAreAllowedAndALikeNeighbourIsOrthogonal) {
    const P g = Tile(1, 1), y = Tile(2, 1);
    Fill({{y, g, y, g}, {g, y, g, y}, {y, g, y, g}, {g, y, g, y}}); // a chequer: only diagonals
    int starts = 0;
    // The event is static, shared by the cells, so this counts a merge started from whichever
    // cell.
    Cell::MatchingStart().Add([&](Cell&, const MatchingEventArgs&) { ++starts; });
    ASSERT_TRUE(Board::CanTap);
    At(1, 1)->OnClick();
    EXPECT_EQ(starts, 0) << "a diagonal neighbour does not count";
    EXPECT_TRUE(Board::CanTap) << "an ignored tap leaves taps allowed";

    Fill({{y, g, y, g}, {g, y, g, y}, {y, g, y, g}, {g, g, g, y}});
    // With a valid group under the tap, the hold is the one thing that can stop it. It is released
    // again before the tap that has to work.
    Board::HoldTaps();
    At(0, 0)->OnClick();
    EXPECT_EQ(starts, 0) << "taps blocked";
    Board::ReleaseTaps();
    At(0, 0)->OnClick();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Board::CanTap) << "the merge blocks further taps";
}

TEST_F(CellTest, AMergeRaisesItsEventsInOrderAndEndsWithARefilledSettledBoard) {
    const P g = Tile(1, 3), y = Tile(2, 1), w = Tile(3, 1);
    // The colours above the green row alternate, so the three greens form the one group and the
    // falling pieces can be recognised.
    Fill({{y, w, y, w}, {w, y, w, y}, {y, w, y, w}, {g, g, g, w}});
    std::vector<std::string> events;
    Cell::MatchingStart().Add([&](Cell& c, const MatchingEventArgs& e) {
        // The event's list leaves out the tapped cell: three merging tiles are reported as 2.
        events.push_back("MatchingStart " + c.index.ToString() + " with " + std::to_string(e.cells.size()));
    });
    board->OnMatching.Add([&](Cell&, const std::vector<Cell*>&) { events.push_back("OnMatching"); });
    Board::MatchingComplete().Add([&](const MatchingCompleteEventArgs& e) {
        events.push_back("MatchingComplete " + std::to_string(e.Level));
    });
    Board::DropCellsOnBoardStarting().Add(
        [&](const DropCellsOnBoardEventArgs&) { events.push_back("Drop"); });
    board->OnPreCheck.Add([&] { events.push_back("OnPreCheck"); });
    Board::StepComplete().Add([&](const StepEventArgs& e) {
        events.push_back("StepComplete " + std::to_string(e.LevelsMatched.size()));
    });
    At(1, 0)->OnClick();
    // Three level-3 tiles of 8 points give 24, which is level 5. The tapped cell holds the result
    // right after the tap, so listeners that react early already see the new piece.
    EXPECT_EQ(Show(1, 0), "1.5") << "three level-3 tiles give score 24 at once, before any flight lands";
    EXPECT_EQ(PieceAt(1, 0)->Score(), 24u);
    Advance(2);
    // The drop comes after the merge has completed, and the pre-check comes before the step is
    // reported, when the board is settled. The 16 matches the cells of a full 4x4 board.
    EXPECT_EQ(events,
              (std::vector<std::string>{"MatchingStart [1, 0] with 2", "OnMatching", "MatchingComplete 5",
                                        "Drop", "OnPreCheck", "StepComplete 16"}));
    EXPECT_EQ(Show(1, 0), "1.5");
    for (int x : {0, 2})
        EXPECT_NE(PieceAt(x, 3), nullptr) << "column " << x << " refilled at the top";
    // The yellow tile from row 1 has taken the place of the merged green one below it.
    EXPECT_EQ(Show(0, 0), "2.1") << "the column fell";
    EXPECT_TRUE(Board::CanTap) << "the settled step opens the board again";
    // The pool is empty because its 16 pieces are all on the board again: those used up in the
    // merge came back as the refill.
    EXPECT_EQ(PoolContent::Count(), 0);
}

TEST_F(CellTest, TheAttentionStatesFollowTheirTable) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), Tile(2, 1), __, __}});
    Cell* cell = At(0, 0);
    // Inside this test the name hides the fixture's Step function, so time cannot be stepped here
    // by that name.
    struct Step {
        const char* call;
        void (Cell::*action)();
        AttentionState after;
        int layer;
    };
    const int mentor = LayerHelper::Mentor(), normal = LayerHelper::Default();
    // The rows form one sequence: each starts in the state the previous row left. Moving, adding
    // or removing a row changes what the later ones test.
    const Step steps[] = {
        {"DestroyAttention from None", &Cell::DestroyAttention, AttentionState::Destroy, mentor},
        {"ChangeAttention in Destroy does nothing", &Cell::ChangeAttention, AttentionState::Destroy, mentor},
        {"DestroyAttention toggles off", &Cell::DestroyAttention, AttentionState::None, normal},
        {"ChangeAttention from None keeps the layer", &Cell::ChangeAttention, AttentionState::Change, normal},
        {"DestroyAttention in Change does nothing", &Cell::DestroyAttention, AttentionState::Change, normal},
        {"DestroyCancelFast only in Destroy", &Cell::DestroyCancelFast, AttentionState::Change, normal},
        {"ChangeCancelFast", &Cell::ChangeCancelFast, AttentionState::None, normal},
        {"DestroyAttention again", &Cell::DestroyAttention, AttentionState::Destroy, mentor},
        {"ChangeCancel cancels any state", &Cell::ChangeCancel, AttentionState::None, normal},
    };
    for (const Step& s : steps) {
        (cell->*s.action)();
        // Both state and layer are checked, because they do not move together: Destroy lifts the
        // piece to the mentor's layer, and Change leaves it where it was.
        EXPECT_EQ(cell->attentionState(), s.after) << s.call;
        EXPECT_EQ(cell->GetContent()->TileSprite->gameObject()->layer(), s.layer) << s.call;
    }
    // An empty cell has no piece to lift, so it reports the error and its state stays None.
    At(3, 3)->DestroyAttention();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Missing content from cell index [3, 3]"));
    EXPECT_EQ(At(3, 3)->attentionState(), AttentionState::None);
}

TEST_F(CellTest, TheDestroyConfirmationDestroysThePieceOnYesAndRegroupsOnNo) {
    // Two are bought so that the amount left shows the price: one remains after a confirmed
    // destroy.
    Store::Instance().BuyDestroy(2, "test");
    Fill({{__, __, __, __},
          {__, __, __, __},
          {Tile(1, 2), __, __, __},
          {Tile(1, 1), Tile(2, 2), Tile(1, 1), __}});
    std::vector<std::string> events;
    Cell::BuildDestroyIndent().Add(
        [&](const Marvolt::Brickmoor::BuildDestroyEventArgs&) { events.push_back("Indent"); });
    Cell::BuildDestroyAttention().Add(
        [&](const Marvolt::Brickmoor::BuildDestroyEventArgs&) { events.push_back("Attention"); });
    Cell::BuildDestroyStart().Add(
        [&](const Marvolt::Brickmoor::BuildDestroyEventArgs&) { events.push_back("Start"); });
    Cell::BuildDestroyComplete().Add([&](const Marvolt::Brickmoor::BuildDestroyEventArgs& e) {
        events.push_back("Complete " + e.spriteName);
    });
    Cell::BuildDestroyCancel().Add(
        [&](const Marvolt::Brickmoor::BuildDestroyEventArgs&) { events.push_back("Cancel"); });
    Store::UsedDestroy().Add([&](const UsedDestroyEventArgs& e) { events.push_back("Used " + e.EntityId); });
    board->UseDestroyComplete.Add([&] { events.push_back("UseDestroyComplete"); });

    // Puts the occupied cells into Destroy mode. Empty ones are skipped, since they would log an
    // error.
    for (Cell* c : board->cells)
        if (c->GetContent())
            c->DestroyAttention();
    Cell* picked = At(2, 0); // a lone piece: in Destroy mode any piece can be picked
    int selected = 0;
    picked->OnSelectedForDestroy.Add([&](Cell&) { ++selected; });
    picked->OnClick();
    EXPECT_EQ(selected, 1);
    ASSERT_EQ(PopupManager::Head().id(), PopupID::UseDestroyDialog);
    auto dialog = PopupManager::Head().param()->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Align, MentorAlign::Left) << "the mentor stands away from a right-hand cell";
    // Opening is called by hand, as no real popup runs the dialog. The second dialog below is not
    // opened this way, and its list of events has no "Attention".
    dialog->OnOpened();
    EXPECT_EQ(picked->GetContent()->TileSprite->gameObject()->layer(), LayerHelper::Mentor());
    dialog->ClickPositive();
    // The piece leaves its cell on the click, though its destruction takes time. Code that listens
    // for completion therefore gets the sprite name in the event and cannot ask the cell.
    EXPECT_EQ(picked->GetContent(), nullptr) << "the cell lets go of the piece at once";
    Advance(1.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"Indent", "Attention", "Start", "Complete 1.1", "Used 1.1",
                                                "UseDestroyComplete"}));
    EXPECT_EQ(Store::Instance().DestroyCount(), 1);

    events.clear();
    // Closes the first dialog so that the next tap's dialog is found at the head of the queue.
    PopupManager::CloseLast();
    Board::ReleaseTaps(); // the board's refill after a destroy is not under test here
    Cell* declined = At(0, 0);
    ASSERT_EQ(declined->attentionState(), AttentionState::Destroy) << "still in Destroy mode";
    declined->OnClick();
    ASSERT_EQ(PopupManager::Head().id(), PopupID::UseDestroyDialog);
    auto second = PopupManager::Head().param()->Dialog();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Align, MentorAlign::Right) << "the mentor stands away from a left-hand cell";
    second->ClickNegative();
    // UseDestroyComplete is raised on a refusal as well, so it marks the end of the choice and
    // does not prove that a piece was destroyed. "Start", "Complete" and "Used" do not occur.
    EXPECT_EQ(events, (std::vector<std::string>{"Indent", "UseDestroyComplete", "Cancel"}));
    EXPECT_EQ(declined->attentionState(), AttentionState::None);
    // The green tile above (0, 0) is its like neighbour, and the refusal has to find it again for
    // the next ordinary tap.
    EXPECT_EQ(Names(declined->cellsMatching), "[0, 1]") << "declining regroups the cell";
    EXPECT_NE(declined->GetContent(), nullptr);
}

TEST_F(CellTest, TheChangePickTakesANeighbourShakesAtAnyOtherCellAndLetsGoOnASecondTap) {
    Fill({{Tile(1, 1), Tile(2, 1), Tile(1, 1), Tile(2, 1)},
          {Tile(2, 1), Tile(1, 1), Tile(2, 1), Tile(1, 1)},
          {Tile(1, 1), Tile(2, 1), Tile(1, 1), Tile(2, 1)},
          {Tile(2, 1), Tile(1, 1), Tile(2, 1), Tile(1, 1)}});
    ASSERT_EQ(PopupManager::Head().id(), PopupID::GameOverDialog)
        << "a board without a group offers no moves";
    // Without this the head of the queue would still be the game-over dialog when the confirmation
    // is looked for.
    PopupManager::CloseLast();
    // Enters the change mode by hand in two parts: the board's flag and the state of each cell.
    // The refusal at the end has to undo both.
    board->IsChangeAttention = true;
    for (Cell* c : board->cells)
        c->ChangeAttention();
    Cell* first = At(1, 1);
    first->OnClickInChangeAttention();
    EXPECT_TRUE(first->SelectedToChange);
    // The layer changes on the pick and not on entering the mode, so the picked piece stands out
    // from those that could be picked.
    EXPECT_EQ(first->GetContent()->TileSprite->gameObject()->layer(), LayerHelper::Mentor());
    Cell* diagonal = At(2, 2);
    diagonal->OnClickInChangeAttention();
    EXPECT_FALSE(diagonal->SelectedToChange);
    // A diagonal cell is no neighbour for a swap. It is not selected, and the first pick stays, so
    // the next tap can still complete the pair.
    EXPECT_TRUE(engine::Tweens::IsTweening(diagonal->transform())) << "a refused cell shakes";
    Advance(0.6f);
    EXPECT_FLOAT_EQ(diagonal->transform()->localEulerZ(), 0) << "the shake ends upright";
    Cell* neighbour = At(2, 1);
    // (2, 1) lies directly to the right of (1, 1), so it is accepted as the second pick and brings
    // up the confirmation.
    neighbour->OnClickInChangeAttention();
    EXPECT_TRUE(neighbour->SelectedToChange);
    EXPECT_EQ(PopupManager::Head().id(), PopupID::UseChangeDialog) << "two picks ask for confirmation";
    PopupManager::Head().param()->Dialog()->ClickNegative();
    EXPECT_FALSE(first->SelectedToChange);
    EXPECT_FALSE(neighbour->SelectedToChange);
    EXPECT_FALSE(board->IsChangeAttention);
    for (Cell* c : board->cells)
        EXPECT_EQ(c->attentionState(), AttentionState::None) << c->index.ToString();
}

TEST_F(CellTest, AConfirmedChangeSwapsTheTwoPiecesAndReportsTheSwapAsAStep) {
    Fill({{__, __, __, __},
          {__, __, __, __},
          {Tile(2, 1), __, __, __},
          {Tile(1, 1), Tile(2, 1), Tile(1, 1), __}});
    ASSERT_EQ(PopupManager::Head().id(), PopupID::GameOverDialog)
        << "a board without a group offers no moves";
    PopupManager::CloseLast();
    Store::Instance().BuyChange(1, "test"); // past the tutorials the swap is paid
    // The pieces themselves are remembered, so the check after the swap shows that the objects
    // changed places, and not merely that types and levels were exchanged.
    Content* green = PieceAt(0, 0);
    Content* yellow = PieceAt(1, 0);
    board->IsChangeAttention = true;
    for (Cell* c : board->cells)
        if (c->GetContent())
            c->ChangeAttention();
    // The list fixes the order: the swap is paid for, the change mode ends, and the finished step
    // is reported last. The step must not carry the undo mark.
    std::vector<std::string> events;
    Store::UsedChange().Add([&](const UsedChangeEventArgs&) { events.push_back("UsedChange"); });
    board->UseChangeComplete.Add([&] { events.push_back("UseChangeComplete"); });
    Board::StepComplete().Add(
        [&](const StepEventArgs& e) { events.push_back(e.FromUndo ? "undo" : "StepComplete"); });
    At(0, 0)->OnClickInChangeAttention();
    At(1, 0)->OnClickInChangeAttention();
    ASSERT_EQ(PopupManager::Head().id(), PopupID::UseChangeDialog);
    PopupManager::Head().param()->Dialog()->ClickPositive();
    EXPECT_FALSE(Board::CanTap) << "the swap blocks taps";
    EXPECT_FALSE(At(0, 0)->SelectedToChange);
    Advance(0.4f);
    EXPECT_EQ(PieceAt(0, 0), yellow);
    EXPECT_EQ(PieceAt(1, 0), green);
    EXPECT_EQ(events, (std::vector<std::string>{"UsedChange", "UseChangeComplete", "StepComplete"}));
    EXPECT_TRUE(Board::CanTap);
    EXPECT_FALSE(board->IsChangeAttention);
    // The yellow piece from (1, 0) now lies under the yellow one at (0, 1). The group is already
    // up to date when the step has been reported.
    EXPECT_EQ(Names(At(0, 0)->cellsMatching), "[0, 1]") << "the swapped yellow piece joins its new neighbour";
}

TEST_F(CellTest, AColumnFallsIntoItsEmptyCellsKeepingItsOrder) {
    struct Case {
        const char* name;
        std::vector<P> column; // rows 0 up to 3
        std::string after;
        // The rows the pieces leave, in order. In (-, -, C, D), C goes from 2 to 0, then D goes
        // from 3 to 2 and from 2 to 1, which gives 2, 3, 2. In (-, B, -, D), D drops from 3 to 1
        // in one go.
        std::vector<int> swipesFrom;
    } cases[] = {
        {"(-, B, -, D)", {__, Tile(2, 1), __, Tile(2, 7)}, "2.1 2.7 - -", {1, 3}},
        {"(-, -, C, D): C falls once, D twice", {__, __, Tile(1, 4), Tile(2, 7)}, "1.4 2.7 - -", {2, 3, 2}},
        {"(A, -, C, D)", {Tile(1, 1), __, Tile(1, 4), Tile(2, 7)}, "1.1 1.4 2.7 -", {2, 3}},
        {"a full column stays", {Tile(1, 1), Tile(2, 1), Tile(1, 1), Tile(2, 1)}, "1.1 2.1 1.1 2.1", {}},
    };
    for (const Case& c : cases) {
        // The case lists its column from the bottom up and Fill wants the top row first, so the
        // indices run backwards here.
        Fill({{__, __, __, c.column[3]},
              {__, __, __, c.column[2]},
              {__, __, __, c.column[1]},
              {__, __, __, c.column[0]}});
        std::vector<int> swipes;
        // The row is captured by value, because the loop variable changes and is gone when the
        // handler runs.
        for (int y = 0; y < 4; ++y)
            At(3, y)->OnSwipe.Add([&swipes, y](const SwipeContentEventArgs&) { swipes.push_back(y); });
        // Called on the bottom cell alone, yet the whole column has to settle.
        At(3, 0)->SwipeContent();
        std::string after;
        for (int y = 0; y < 4; ++y)
            after += (y ? " " : "") + Show(3, y);
        EXPECT_EQ(after, c.after) << c.name;
        EXPECT_EQ(swipes, c.swipesFrom) << c.name;
        // The cells have held their new pieces since the call. This time is for the pictures,
        // which have to end at the height of their cells.
        Advance(0.3f);
        for (int y = 0; y < 4; ++y) {
            if (Content* piece = PieceAt(3, y)) {
                EXPECT_NEAR(piece->transform()->position().y, At(3, y)->Position().y, 1e-3f)
                    << c.name << " row " << y;
            }
        }
        // The handlers hold a reference to this case's list, which ends with the iteration. Left
        // in place, they would write to a dead object in the next case.
        for (int y = 0; y < 4; ++y)
            At(3, y)->OnSwipe.Clear();
    }
}

TEST_F(CellTest, SentPiecesLeaveTheCellAtOnceAndArriveAfterTheirFlight) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), Tile(2, 2), Tile(3, 3), __}});
    // Kept so that the piece arriving in (1, 2) can be recognised as the one that was sent.
    Content* toCell = PieceAt(1, 0);
    int swipes = 0, arrived = 0, pooled = 0, atPosition = 0;
    for (int x = 0; x < 3; ++x)
        At(x, 0)->OnSwipe.Add([&](const SwipeContentEventArgs&) { ++swipes; });
    // The flag after the callback is the condition for passing it on. It is true for the first two
    // flights and false for the third, whose callback is therefore not expected to run.
    At(0, 0)->SendContentToPool([&] { ++pooled; }, true);
    At(1, 0)->SendContentToCell(
        At(1, 2), [&] { ++arrived; }, true);
    At(2, 0)->SendContentToPosition(
        {0, 20, 0}, [&] { ++atPosition; }, false);
    EXPECT_EQ(swipes, 3);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(PieceAt(x, 0), nullptr) << x;
    // The target cell holds the piece before the flight begins, so it counts as occupied while the
    // picture is still on its way.
    EXPECT_EQ(PieceAt(1, 2), toCell);
    Advance(0.3f);
    EXPECT_EQ(pooled, 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(atPosition, 0) << "without the condition the callback is not passed on";
    // Of the 16 pieces, 13 were in the pool while three lay on the board. Two flights return
    // theirs, and the one moved to (1, 2) stays out: 13 + 2 = 15.
    EXPECT_EQ(PoolContent::Count(), 16 - 1) << "the pool and the position took their pieces back";
}

TEST_F(CellTest, TheIdleJiggleIsUndoneToScaleOneUpright) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), Building(12), __, __}});
    for (int x = 0; x < 2; ++x)
        At(x, 0)->MakeAwakeFx(0.12f * x);
    // Stops in the middle of the jiggle, so that the restore below has a changed scale to undo.
    Advance(0.2f);
    engine::Transform* view = PieceAt(0, 0)->Build->transform();
    EXPECT_NE(view->localScale().x, 1.0f) << "the tile's picture is being punched";
    EXPECT_TRUE(At(0, 0)->IsAnimatedAwake);
    for (int x = 0; x < 2; ++x)
        At(x, 0)->RestoreScaleAndRotate();
    for (int x = 0; x < 2; ++x) {
        engine::Transform* v = PieceAt(x, 0)->Build->transform();
        EXPECT_FLOAT_EQ(v->localScale().x, 1) << x;
        EXPECT_FLOAT_EQ(v->localScale().y, 1) << x;
        EXPECT_FLOAT_EQ(v->localEulerZ(), 0) << x;
        EXPECT_FALSE(At(x, 0)->IsAnimatedAwake) << x;
    }
    // A tween that was merely reset and not killed would go on and change the scale again during
    // this second.
    Advance(1);
    EXPECT_FLOAT_EQ(view->localScale().y, 1) << "the killed punch moves nothing later";
}

} // namespace
