#pragma once
// The snapshot of one merge: the tapped cell with its piece when the merge was recorded, and
// every other cell of the group with its piece before the merge, in group order.

#include "board/CellData.h"
#include "board/ContentMap.h"
#include "board/IBoardCell.h"
#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <memory>
#include <optional>
#include <vector>

class MatchingData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    std::shared_ptr<CellData> cellDataInstigator;
    ContentMap matchedCells;

    MatchingData() = default;
    MatchingData(std::shared_ptr<CellData> cellInstigator, ContentMap matchedCells)
        : cellDataInstigator(std::move(cellInstigator)), matchedCells(std::move(matchedCells)) {}
    template <class CellT>
    requires std::is_base_of_v<IBoardCell, CellT> MatchingData(const CellT& cellInstigator,
                                                               const std::vector<CellT*>& cells)
        : cellDataInstigator(std::make_shared<CellData>(cellInstigator)) {
        for (const CellT* cell : cells)
            SetContent(matchedCells, cell->CellIndex(), cell->CurrentContentData());
    }

    // The matched positions in group order; the tapped cell is not among them.
    std::vector<std::shared_ptr<Index>> MatchingList() const;

    // The stored piece of a matched position; null when the position is not matched. A
    // position stored without a piece logs an error and gives a new random tile.
    std::shared_ptr<ContentData> operator[](const Index& index) const;

    bool IsContains(const Index& index) const { return ContainsIndex(matchedCells, index); }
    bool IsInstigator(const Index& index) const {
        return cellDataInstigator && cellDataInstigator->index && *cellDataInstigator->index == index;
    }
    // The lowest matched position of the column, or none.
    std::optional<Index> GetBottomColumnIndex(int column) const;

    NRBF_RECORD("MatchingData")
    template <class F> static void NrbfFields(F& f) {
        f("cellDataInstigator", &MatchingData::cellDataInstigator);
        f("matchedCells", &MatchingData::matchedCells);
    }
};
