/*
 * Decides whether a saved step can be taken back, without changing the step. The operation selects
 * which recorded fields must be present, and a swap passes the same pair check as a shuffle before
 * its own test. Checking stops at the first problem, whose reason is handed up through the
 * optional why.
 */
#include "board/ProgressData.h"

#include "board/Board.h"

#include <cstdlib>
#include <vector>

namespace {

// Returns false so that a check can report and refuse in one statement. On success why keeps its
// old text, so callers must test the result, not the string.
bool Fail(std::string* why, const char* reason) {
    if (why)
        *why = reason;
    return false;
}

bool OnTheBoard(const Index& index) {
    return !index.IsHorizontalOutRange(0, Board::Size) && !index.IsVerticalOutRange(0, Board::Size);
}

// Adds the position to the seen ones; false when it was seen already.
bool FirstTime(std::vector<Index>& seen, const Index& index) {
    for (const Index& other : seen)
        if (other == index)
            return false;
    seen.push_back(index);
    return true;
}

} // namespace

bool ProgressData::ShufflePairsFit(const IndexMap& pairs, std::string* why) {
    if (pairs.empty())
        return Fail(why, "the shuffle's pairs are not recorded");
    std::vector<Index> seen;
    for (const auto& [from, to] : pairs) {
        if (!from || !to)
            return Fail(why, "a pair of the shuffle is incomplete");
        if (!OnTheBoard(*from) || !OnTheBoard(*to))
            return Fail(why, "a pair of the shuffle lies off the board");
        // Both ends go into one list, compared by position and not by pointer. A pair joining
        // (1,2) to itself fails on its second end, and the pairs A-B and B-C fail on B.
        if (!FirstTime(seen, *from) || !FirstTime(seen, *to))
            return Fail(why, "a cell of the shuffle is in two pairs");
    }
    return true;
}

bool ProgressData::CanBeUndone(std::string* why) const {
    switch (Operation) {
    case ProgressOperationType::Matching: {
        if (!MatchedData)
            return Fail(why, "the merge is not recorded");
        const auto& tapped = MatchedData->cellDataInstigator;
        if (!tapped || !tapped->index || !tapped->contentData)
            return Fail(why, "the merge's tapped cell is not recorded");
        if (!OnTheBoard(*tapped->index))
            return Fail(why, "the merge's tapped cell lies off the board");
        if (MatchedData->matchedCells.empty())
            return Fail(why, "the merge has no group cells");
        // Starting the list with the tapped cell also refuses a group entry that repeats it.
        std::vector<Index> seen{*tapped->index};
        for (const auto& [index, piece] : MatchedData->matchedCells) {
            if (!index || !piece)
                return Fail(why, "a cell of the merge is recorded without its piece");
            if (!OnTheBoard(*index))
                return Fail(why, "a cell of the merge lies off the board");
            if (!FirstTime(seen, *index))
                return Fail(why, "a cell of the merge is recorded twice");
        }
        return true;
    }
    case ProgressOperationType::Destroy:
        if (!Destroyed || !Destroyed->index || !Destroyed->contentData)
            return Fail(why, "the destroyed cell is not recorded");
        if (!OnTheBoard(*Destroyed->index))
            return Fail(why, "the destroyed cell lies off the board");
        return true;
    case ProgressOperationType::Shuffle:
        return ShufflePairsFit(ShuffleIndexes, why);
    case ProgressOperationType::Change: {
        if (ShuffleIndexes.size() != 1)
            return Fail(why, "the swap is not recorded as one pair");
        if (!ShufflePairsFit(ShuffleIndexes, why))
            return false;
        const auto& [from, to] = *ShuffleIndexes.begin();
        // Both ends are known to be set by now. Cells (1,2) and (2,2) give 1 and pass; the
        // diagonal (1,2) and (2,3) gives 2 and is refused.
        if (std::abs(from->x - to->x) + std::abs(from->y - to->y) != 1)
            return Fail(why, "the swap's cells are not neighbours");
        return true;
    }
    // Null, Repaint and Building24LevelDestroy land here; the last two are undone together with
    // the step before them.
    default:
        return Fail(why, "the step has nothing of its own to take back");
    }
}
