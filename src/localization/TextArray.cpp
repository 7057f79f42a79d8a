/*
 * Walks a shuffled list of positions, with cursorRandom as the place in it and -1 before the first
 * pass. RandomNextKey moves the cursor and reshuffles at the start of a pass.
 */
#include "localization/TextArray.h"

#include "engine/Random.h"
#include "localization/Texts.h"

#include <algorithm>
#include <numeric>

namespace Marvolt::Localization {

// Array() is pure virtual in the base, so this has to run from the subclass's constructor, not
// from TextArray's own.
void TextArray::InitIndexes() {
    cursorRandom = -1;
    indexes.resize(Array().size());
    std::iota(indexes.begin(), indexes.end(), 0);
}

const std::string& TextArray::operator[](int i) const {
    return Texts::GetTextByKey(Array()[static_cast<size_t>(i)]);
}

const std::string& TextArray::RandomNext() { return Texts::GetTextByKey(RandomNextKey()); }

std::vector<int> TextArray::Shuffle() const {
    std::vector<int> order = indexes;
    std::shuffle(order.begin(), order.end(), engine::Random::Engine());
    return order;
}

std::string_view TextArray::RandomNextKey() {
    const int n = Count();
    if (n == 0)
        return {};
    ++cursorRandom;
    // With 3 keys the cursor goes 0, 1, 2, then 3 wraps to 0 with a new order.
    if (cursorRandom >= n) {
        cursorRandom = 0;
        indexes = Shuffle();
    } else if (cursorRandom == 0) {
        indexes = Shuffle();
    }
    return Array()[static_cast<size_t>(indexes[static_cast<size_t>(cursorRandom)])];
}

std::string_view TextArray::RandomCurrentKey() {
    const int n = Count();
    if (n == 0)
        return {};
    if (cursorRandom == -1) {
        indexes = Shuffle();
        return Array()[static_cast<size_t>(indexes[0])];
    }
    if (cursorRandom < n)
        return Array()[static_cast<size_t>(indexes[static_cast<size_t>(cursorRandom)])];
    return Array()[static_cast<size_t>(indexes[0])];
}

} // namespace Marvolt::Localization
