#pragma once
// A board map from position to piece that keeps its entries in the order they were added
// (the board's cell order), as the saved snapshots do. Keys are found by value; a null
// piece is an empty cell. Keys and pieces are shared with the snapshots they came from.

#include "board/ContentData.h"
#include "board/Index.h"

#include <memory>
#include <utility>
#include <vector>

class ContentMap {
public:
    using Entry = std::pair<std::shared_ptr<Index>, std::shared_ptr<ContentData>>;

    const std::vector<Entry>& Entries() const { return entries_; }
    size_t Count() const { return entries_.size(); }
    bool ContainsKey(const Index& index) const { return Find(index) != nullptr; }
    // The entry of the key, or null when the key is absent.
    const Entry* Find(const Index& index) const;
    // Replaces the value of a present key, else adds the entry at the end.
    void Set(std::shared_ptr<Index> index, std::shared_ptr<ContentData> content);
    void Set(const Index& index, std::shared_ptr<ContentData> content);
    void Add(std::shared_ptr<Index> index, std::shared_ptr<ContentData> content);

private:
    std::vector<Entry> entries_;
};
