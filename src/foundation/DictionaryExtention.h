#pragma once
// Adding a key and value pair to a dictionary.

#include "engine/Log.h"

#include <utility>

namespace Marvolt::CollectionExtention {

struct DictionaryExtention {
    // Adds the pair; a key that is there already is an error: it is logged and the value
    // already stored is kept. True when the pair was added.
    template <class Map, class K, class V> static bool Add(Map& dictionary, const std::pair<K, V>& pair) {
        if (!dictionary.emplace(pair.first, pair.second).second) {
            engine::Log::Error("An item with the same key has already been added");
            return false;
        }
        return true;
    }
};

} // namespace Marvolt::CollectionExtention
