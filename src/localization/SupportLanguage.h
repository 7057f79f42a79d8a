#pragma once
// The default language of the settings asset, and the automatic first choice of language:
// the device's system language when the table carries it, else the default.

#include "localization/LanguageId.h"

#include <string>
#include <string_view>
#include <vector>

namespace Marvolt::Localization {

class SupportLanguage {
public:
    LanguageId Default() const { return defaultLanguage; }
    std::string DefaultName() const { return ToString(defaultLanguage); }
    // Kept in the asset; the languages on offer come from the table, not from this list.
    const std::vector<LanguageId>& List() const { return list; }
    // A copy of the table's languages, in header order.
    std::vector<LanguageId> All() const;
    LanguageId DefaultAuto() const;
    bool Contains(LanguageId language) const;
    // False when the name is not a LanguageId name; nothing is logged.
    bool Contains(std::string_view languageName) const;
    // Sets language to the parsed name, or to Unknown when it does not parse.
    bool Contains(std::string_view languageName, LanguageId& language) const;

    LanguageId defaultLanguage = LanguageId::English;
    std::vector<LanguageId> list;
};

} // namespace Marvolt::Localization
