/*
 * Converts between LanguageId values and their English names through one table indexed by the
 * enumeration's value. ToString indexes it directly, while TryParseName searches it and turns the
 * position found back into a value. Both directions therefore depend on the table keeping the
 * order of the enumeration.
 */
#include "localization/LanguageId.h"

#include <array>

namespace Marvolt::Localization {

namespace {
// The position is the value: "Afrikaans" is 0, "English" 10 and "Unknown" 42. Inserting a name in
// the middle shifts all later ones, and nothing here checks the order. A list with fewer names
// would still compile, leaving empty names at its end.
constexpr std::array<std::string_view, 43> Names = {"Afrikaans",
                                                    "Arabic",
                                                    "Basque",
                                                    "Belarusian",
                                                    "Bulgarian",
                                                    "Catalan",
                                                    "Chinese",
                                                    "Czech",
                                                    "Danish",
                                                    "Dutch",
                                                    "English",
                                                    "Estonian",
                                                    "Faroese",
                                                    "Finnish",
                                                    "French",
                                                    "German",
                                                    "Greek",
                                                    "Hebrew",
                                                    "Hungarian",
                                                    "Icelandic",
                                                    "Indonesian",
                                                    "Italian",
                                                    "Japanese",
                                                    "Korean",
                                                    "Latvian",
                                                    "Lithuanian",
                                                    "Norwegian",
                                                    "Polish",
                                                    "Portuguese",
                                                    "Romanian",
                                                    "Russian",
                                                    "SerboCroatian",
                                                    "Slovak",
                                                    "Slovenian",
                                                    "Spanish",
                                                    "Swedish",
                                                    "Thai",
                                                    "Turkish",
                                                    "Ukrainian",
                                                    "Vietnamese",
                                                    "ChineseSimplified",
                                                    "ChineseTraditional",
                                                    "Unknown"};
} // namespace

std::string ToString(LanguageId language) {
    auto value = static_cast<int32_t>(language);
    if (value >= 0 && value < static_cast<int32_t>(Names.size()))
        return std::string(Names[static_cast<size_t>(value)]);
    // A value outside the table comes out as its digits, so 50 gives "50", which TryParseName does
    // not read back.
    return std::to_string(value);
}

// The match is exact and case-sensitive: "French" gives 14, "french" fails. "Unknown" is a name
// like the others and succeeds, so callers tell failure by the return value, not by the language.
bool TryParseName(std::string_view name, LanguageId& language) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) {
            language = static_cast<LanguageId>(i);
            return true;
        }
    // On failure language keeps what the caller had in it, which may be uninitialized.
    return false;
}

} // namespace Marvolt::Localization
