/*
 * Looks up and writes board entries by a linear scan that compares positions by value and skips
 * null keys.
 */
#include "board/ContentMap.h"

const ContentMap::Entry* FindEntry(const ContentMap& map, const Index& index) {
    for (const ContentMap::Entry& e : map.entries())
        if (e.first && *e.first == index)
            return &e;
    return nullptr;
}

void SetContent(ContentMap& map, const Index& index, std::shared_ptr<ContentData> content) {
    for (ContentMap::Entry& e : map)
        if (e.first && *e.first == index) {
            e.second = std::move(content);
            return;
        }
    // The new key is the map's own copy of index.
    map.Add(std::make_shared<Index>(index), std::move(content));
}
