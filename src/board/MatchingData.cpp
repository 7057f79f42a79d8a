/*
 * Reads back a recorded merge: lists its positions, looks up the piece stored for one, and finds a
 * column's first matched row.
 */
#include "board/MatchingData.h"

#include "board/Board.h"
#include "engine/Log.h"

std::vector<std::shared_ptr<Index>> MatchingData::MatchingList() const {
    std::vector<std::shared_ptr<Index>> list;
    for (const auto& entry : matchedCells)
        list.push_back(entry.first);
    return list;
}

std::shared_ptr<ContentData> MatchingData::operator[](const Index& index) const {
    const ContentMap::Entry* entry = FindEntry(matchedCells, index);
    if (!entry)
        return nullptr;
    if (entry->second)
        return entry->second;
    engine::Log::Error("Content data not found for cells " + index.ToString());
    // The random tile is not stored, so each later call for this index logs again and draws anew.
    return ContentData::NewRandom();
}

std::optional<Index> MatchingData::GetBottomColumnIndex(int column) const {
    for (int row = 0; row < Board::Size; ++row)
        if (IsContains(Index(column, row)))
            return Index(column, row);
    return std::nullopt;
}
