#pragma once
// A list of text keys handed out in random order: each pass gives every key once, in a fresh
// order. The order is not kept across runs.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Marvolt::Localization {

class TextArray {
public:
    virtual ~TextArray() = default;

    virtual std::span<const std::string_view> Array() const = 0;
    // The current-language text of the i-th key.
    virtual const std::string& operator[](int i) const;
    // The current-language text of RandomNextKey().
    virtual const std::string& RandomNext();

    std::string_view RandomNextKey();
    // The key at the current position, without moving on.
    std::string_view RandomCurrentKey();
    int Count() const { return static_cast<int>(Array().size()); }
    // A new random order of the current positions.
    std::vector<int> Shuffle() const;

protected:
    // Subclasses call this once their key array is set.
    void InitIndexes();

    int cursorRandom = -1;
    std::vector<int> indexes;
};

} // namespace Marvolt::Localization
