#pragma once
// Picking from lists: a uniformly random element and the last index.

#include "engine/Log.h"
#include "engine/Random.h"

#include <vector>

namespace Marvolt::Collections::Generic {

struct ListExtention {
    // The element at an index drawn from the engine's random source. An empty list has no
    // element: the error is logged and a default value is given instead.
    template <class T> static T Random(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Log::Error("A random element was asked of an empty list");
            return T{};
        }
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    // count − 1, or 0 for an empty list.
    template <class T> static int GetLastIndex(const std::vector<T>& list) {
        return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
    }
};

} // namespace Marvolt::Collections::Generic
