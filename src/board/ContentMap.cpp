#include "board/ContentMap.h"

const ContentMap::Entry* ContentMap::Find(const Index& index) const {
    for (const Entry& e : entries_)
        if (e.first && *e.first == index)
            return &e;
    return nullptr;
}

void ContentMap::Set(std::shared_ptr<Index> index, std::shared_ptr<ContentData> content) {
    for (Entry& e : entries_)
        if (e.first && *e.first == *index) {
            e.second = std::move(content);
            return;
        }
    Add(std::move(index), std::move(content));
}

void ContentMap::Set(const Index& index, std::shared_ptr<ContentData> content) {
    Set(std::make_shared<Index>(index), std::move(content));
}

void ContentMap::Add(std::shared_ptr<Index> index, std::shared_ptr<ContentData> content) {
    entries_.emplace_back(std::move(index), std::move(content));
}
