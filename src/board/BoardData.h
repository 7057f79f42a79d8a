#pragma once
// The snapshot of the whole board: each position with its piece, in the board's cell order
// (bottom row first, left to right). Used by the saved steps and undo and by the scripted
// tutorial levels. A copy is shallow: a new map over the same positions and pieces.

#include "board/CellData.h"
#include "board/ContentMap.h"
#include "board/IBoardCell.h"
#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class MatchingData;

class BoardData : public Marvolt::Data::Data {
public:
    // Saved.
    ContentMap data;

    BoardData() = default;
    BoardData(const BoardData& other) : Data(), data(other.data) {}
    BoardData& operator=(const BoardData& other) {
        data = other.data;
        _dataList.reset();
        return *this;
    }
    // One entry per cell in list order, each cell's position mapped to its piece's data.
    template <class CellT>
    requires std::is_base_of_v<IBoardCell, CellT>
    explicit BoardData(const std::vector<CellT*>& cells) {
        for (const CellT* cell : cells)
            SetContent(data, cell->CellIndex(), cell->CurrentContentData());
    }

    // A new CellData of the entry, or null when the position is absent.
    std::shared_ptr<CellData> operator[](const Index& index) const;
    // Replaces the piece of a present position, else adds the position.
    void Set(const Index& index, std::shared_ptr<ContentData> content);

    // The entries as CellData in map order, built on first read and kept while the map is
    // unchanged.
    const std::vector<std::shared_ptr<CellData>>& DataList() const;

    // The column shift pairs (target, source) of a merge: the piece at the source falls into
    // the target; listed column by column, bottom to top. A target without a pair is refilled.
    static std::vector<std::pair<Index, Index>> GetPairsShift(const MatchingData& matching);

    NRBF_RECORD("BoardData")
    template <class F> static void NrbfFields(F& f) {
        f("data", &BoardData::data);
        f.NotSaved(&BoardData::_dataList);
    }

private:
    mutable std::optional<std::vector<std::shared_ptr<CellData>>> _dataList;
};
