#include "board/ProgressData.h"

namespace {

bool Fail(std::string* why, const char* reason) {
    if (why)
        *why = reason;
    return false;
}

} // namespace

bool ProgressData::CanBeUndone(std::string* why) const {
    switch (Operation) {
    case ProgressOperationType::Matching: {
        if (!MatchedData)
            return Fail(why, "the merge is not recorded");
        const auto& tapped = MatchedData->cellDataInstigator;
        if (!tapped || !tapped->index || !tapped->contentData)
            return Fail(why, "the merge's tapped cell is not recorded");
        if (MatchedData->matchedCells.empty())
            return Fail(why, "the merge has no group cells");
        for (const auto& [index, piece] : MatchedData->matchedCells)
            if (!index || !piece)
                return Fail(why, "a cell of the merge is recorded without its piece");
        return true;
    }
    case ProgressOperationType::Destroy:
        if (!Destroyed || !Destroyed->index || !Destroyed->contentData)
            return Fail(why, "the destroyed cell is not recorded");
        return true;
    case ProgressOperationType::Shuffle:
        if (ShuffleIndexes.empty())
            return Fail(why, "the shuffle's pairs are not recorded");
        for (const auto& [from, to] : ShuffleIndexes)
            if (!from || !to)
                return Fail(why, "a pair of the shuffle is incomplete");
        return true;
    default:
        return Fail(why, "the step has nothing of its own to take back");
    }
}
