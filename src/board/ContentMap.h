#pragma once
// A board map from position to piece that keeps its entries in the order they were added
// (the board's cell order), as the saved snapshots do. Keys are found by value; a null
// piece is an empty cell. Keys and pieces are shared with the snapshots they came from.

#include "board/ContentData.h"
#include "common/Index.h"
#include "foundation/Nrbf.h"

#include <memory>

struct IndexRefEqual {
    bool operator()(const std::shared_ptr<Index>& a, const std::shared_ptr<Index>& b) const {
        return a == b || (a && b && *a == *b);
    }
};

using ContentMap =
    Marvolt::Nrbf::Dictionary<std::shared_ptr<Index>, std::shared_ptr<ContentData>, IndexRefEqual>;

// The entry of the position, or null when it is absent.
const ContentMap::Entry* FindEntry(const ContentMap& map, const Index& index);
inline bool ContainsIndex(const ContentMap& map, const Index& index) {
    return FindEntry(map, index) != nullptr;
}
// Replaces the piece of a present position, else adds the position at the end.
void SetContent(ContentMap& map, const Index& index, std::shared_ptr<ContentData> content);
