/*
 * Reverses a merge in three stages joined by callbacks. Unmatch works out a plan and sends pieces
 * back up, one trip calling Swell when it lands; Swell enlarges the tapped piece and then calls
 * Reappear, which deals pooled pieces into the empty cells. The stages share a Running record
 * instead of the object itself, so a newer reversal can switch off an older one's callbacks. Where
 * the chain cannot start or does not empty the pool, a timer makes the board settle.
 */
#include "board/Unmatcher.h"

#include "board/Board.h"
#include "board/BoardData.h"
#include "board/Build.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/MatchingData.h"
#include "board/PoolContent.h"
#include "board/Progress.h"
#include "board/RepaintData.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Tweens.h"

#include <algorithm>

using Marvolt::Brickmoor::Cell;

Unmatcher::Plan Unmatcher::PlanFor(const MatchingData& matched) {
    Plan plan;
    const std::vector<std::pair<Index, Index>> pairs = BoardData::GetPairsShift(matched);
    for (int column = 0; column < Board::Size; ++column) {
        std::optional<Index> bottom = matched.GetBottomColumnIndex(column);
        if (!bottom)
            continue;
        for (int row = bottom->y; row < Board::Size; ++row) {
            const Index target(column, row);
            // A position that is no pair's target received no falling piece, so it was filled from
            // the pool. If a column starts at row 1 and its one pair is row 1 from row 3, rows 2
            // and up are lonely.
            bool refilled = std::none_of(pairs.begin(), pairs.end(),
                                         [&](const auto& pair) { return pair.first == target; });
            if (refilled)
                plan.lonely.push_back(target);
        }
    }
    // Reversed so that a piece leaves before another returns to its place: after falls from 2 to 1
    // and from 3 to 2, the piece at 2 must go up first.
    plan.returns.assign(pairs.rbegin(), pairs.rend());
    return plan;
}

namespace {

// The board settles on the step it went back to once the pieces in flight have landed.
void SettleAfterFlight() {
    // Held as a reference because the board may be destroyed during the wait; the call then does
    // nothing.
    engine::Ref<Board> board(Board::Instance());
    engine::Tweens::DelayedCall(Content::TimeMatchingMove, [board] {
        if (Board* b = board.get())
            b->UseUndo();
    });
}

} // namespace

void Unmatcher::Unmatch(std::shared_ptr<MatchingData> matchedData, std::shared_ptr<RepaintData> repaintData) {
    _matchedData = std::move(matchedData);
    _repaintData = std::move(repaintData);
    if (running_)
        running_->playing = false; // an earlier reversal's callbacks see it is over
    auto running = std::make_shared<Running>();
    running->matched = _matchedData;
    running->repaint = _repaintData;
    running_ = running;
    // Swell and Reappear dereference the instigator and its index unchecked, so a record without
    // them must stop here.
    if (!_matchedData || !_matchedData->cellDataInstigator || !_matchedData->cellDataInstigator->index) {
        engine::Log::Warning("The merge to take back is not recorded; the board settles on the step before");
        running->playing = false;
        SettleAfterFlight();
        return;
    }

    const Plan plan = PlanFor(*_matchedData);
    auto swell = [running] {
        Swell(running);
    };
    // The trip that carries the swell: the last pair's (the first to start), or without pairs
    // the last refill's back to the pool; a cell found without its piece carries nothing.
    Cell* carrier = nullptr;
    if (!plan.returns.empty()) {
        Cell* target = Board::GetCell(plan.returns.front().first);
        carrier = target && target->GetContent() ? target : nullptr;
    } else if (!plan.lonely.empty()) {
        Cell* last = Board::GetCell(plan.lonely.back());
        carrier = last && last->GetContent() ? last : nullptr;
    }
    // Refills leave first, because the cells they occupy include those the fallen pieces return
    // to.
    for (const Index& index : plan.lonely)
        if (Cell* cell = Board::GetCell(index))
            cell->SendContentToPool(swell, cell == carrier);
    for (const auto& [target, source] : plan.returns) {
        Cell* from = Board::GetCell(target);
        Cell* to = Board::GetCell(source);
        if (from && to)
            from->SendContentToCell(to, swell, from == carrier);
    }
    // With no trip to call Swell, the reversal would stall, so a timer takes the trip's place.
    if (!carrier)
        engine::Tweens::DelayedCall(Content::TimeMatchingMove, swell);
}

void Unmatcher::Swell(const std::shared_ptr<Running>& running) {
    // The same callback is handed to each trip, so the flag lets the swell start just once per
    // reversal.
    if (!running->playing || running->swelled)
        return;
    running->swelled = true;
    Cell* tapped = Board::GetCell(*running->matched->cellDataInstigator->index);
    Content* piece = tapped ? tapped->GetContent() : nullptr;
    if (piece && piece->Build) {
        // The parameter is only a reference to the caller's pointer, so the callback needs its own
        // copy to keep the record alive until the swell ends.
        std::shared_ptr<Running> keep = running;
        piece->Build->AnimationScaleUp([keep] { Reappear(keep); }, false);
        return;
    }
    Reappear(running);
}

void Unmatcher::Reappear(const std::shared_ptr<Running>& running) {
    if (!running->playing)
        return;
    // Cleared before the pieces are dealt, so a second call cannot deal them again.
    running->playing = false;
    Board* board = Board::Instance();
    if (!board)
        return;
    const MatchingData& matched = *running->matched;
    Cell* tapped = Board::GetCell(*matched.cellDataInstigator->index);
    std::shared_ptr<ProgressData> current = Brickmoor::Progress::CurrentStep();

    // The merged pieces fly out of the tapped cell into the cells the merge emptied.
    int dealt = 0;
    for (Cell* cell : board->cells) {
        // The pool is tested for each cell because dealing draws it down; once it is empty, the
        // remaining cells are left as they are.
        if (cell->GetContent() || !tapped || PoolContent::Count() == 0)
            continue;
        // The piece's data comes from the merge record first, then from the current step's saved
        // board, and is random only if neither has it.
        std::shared_ptr<ContentData> data = matched[cell->index];
        if (!data && current && current->BoardData)
            if (std::shared_ptr<CellData> stored = (*current->BoardData)[cell->index])
                data = stored->contentData;
        if (!data)
            data = ContentData::NewRandom();
        PoolContent::GetContent(tapped, cell, *data);
        ++dealt;
    }

    bool tappedDone = false;
    if (const RepaintData* repaint = running->repaint.get(); repaint && repaint->Index)
        if (Cell* painted = Board::GetCell(*repaint->Index))
            if (Content* hero = painted->GetContent(); hero && hero->Build) {
                hero->Build->SetSpriteName(repaint->SpriteName);
                // When the repainted cell is also the tapped one, the piece keeps the restored
                // sprite and skips the data reset below.
                if (painted == tapped) {
                    hero->Build->AnimationScaleNormal(nullptr);
                    tappedDone = true;
                }
            }
    if (!tappedDone)
        if (Content* piece = tapped ? tapped->GetContent() : nullptr) {
            if (const auto& before = matched.cellDataInstigator->contentData)
                piece->SetData(*before);
            if (piece->Build)
                piece->Build->AnimationScaleNormal(nullptr);
        }

    // The landing that empties the pool settles the board; when none will, the board settles
    // once the pieces in flight are down.
    if (dealt == 0 || PoolContent::Count() != 0) {
        engine::Log::Warning("The un-merge did not empty the pool; the board settles on the step before");
        SettleAfterFlight();
    }
}
