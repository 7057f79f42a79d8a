/*
 * Looks up, replaces and lists the pieces of a board snapshot, and works out which pieces fall
 * after a merge. Set drops the list that DataList builds on demand, so a reference obtained from
 * DataList must not be kept across a Set. GetPairsShift is static and touches no snapshot.
 */
#include "board/BoardData.h"

#include "board/Board.h"
#include "board/MatchingData.h"

std::shared_ptr<CellData> BoardData::operator[](const Index& index) const {
    const ContentMap::Entry* entry = FindEntry(data, index);
    if (!entry)
        return nullptr;
    return std::make_shared<CellData>(std::make_shared<Index>(index), entry->second);
}

void BoardData::Set(const Index& index, std::shared_ptr<ContentData> content) {
    SetContent(data, index, std::move(content));
    _dataList.reset();
}

const std::vector<std::shared_ptr<CellData>>& BoardData::DataList() const {
    if (!_dataList) {
        _dataList.emplace();
        for (const auto& [index, content] : data)
            _dataList->push_back(std::make_shared<CellData>(index, content));
    }
    return *_dataList;
}

std::vector<std::pair<Index, Index>> BoardData::GetPairsShift(const MatchingData& matching) {
    std::vector<std::pair<Index, Index>> pairs;
    for (int column = 0; column < Board::Size; ++column) {
        std::optional<Index> bottom = matching.GetBottomColumnIndex(column);
        if (!bottom)
            continue;
        int step = 1; // carries over from row to row within the column
        // With rows 1 and 3 matched on a board of five rows, row 1 takes row 2, row 2 skips 3 and
        // takes 4, and rows 3 and 4 find no source.
        for (int row = bottom->y; row < Board::Size; ++row) {
            Index source(column, row + step);
            while (source.y < Board::Size && matching.IsContains(source)) {
                ++step;
                source = Index(column, row + step);
            }
            if (source.y < Board::Size)
                pairs.emplace_back(Index(column, row), source);
        }
    }
    return pairs;
}
