#pragma once
// The snapshot of one board cell: its position and its piece, or none.

#include "board/ContentData.h"
#include "board/IBoardCell.h"
#include "common/Index.h"
#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <memory>

class CellData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    std::shared_ptr<Index> index;
    std::shared_ptr<ContentData> contentData; // null for an empty cell

    CellData() = default;
    CellData(std::shared_ptr<Index> index, std::shared_ptr<ContentData> contentData)
        : index(std::move(index)), contentData(std::move(contentData)) {}
    // The cell's position and its piece's current data (null without a piece).
    explicit CellData(const IBoardCell& cell)
        : index(std::make_shared<Index>(cell.CellIndex())), contentData(cell.CurrentContentData()) {}

    NRBF_RECORD("CellData")
    template <class F> static void NrbfFields(F& f) {
        f("index", &CellData::index);
        f("contentData", &CellData::contentData);
    }
};
