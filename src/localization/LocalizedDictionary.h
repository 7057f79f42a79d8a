#pragma once
// The loaded texts: for each key (case-sensitive) its text in every language of the table.

#include "localization/LanguageId.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Marvolt::Localization {

// One key's texts, by language.
class LocalizedText : public std::unordered_map<LanguageId, std::string> {
public:
    // The text in the language, or null when the key's row has no text for it.
    const std::string* Find(LanguageId language) const {
        auto it = find(language);
        return it == end() ? nullptr : &it->second;
    }
};

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

class LocalizedDictionary : public std::unordered_map<std::string, LocalizedText, KeyHash, std::equal_to<>> {
public:
    const LocalizedText* Find(std::string_view key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
};

} // namespace Marvolt::Localization
