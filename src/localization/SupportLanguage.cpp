/*
 * Answers which languages can be chosen by searching the list Texts takes from the loaded table;
 * the asset's own list plays no part. Without a table nothing is found, so DefaultAuto falls back
 * to defaultLanguage.
 */
#include "localization/SupportLanguage.h"

#include "engine/Platform.h"
#include "localization/Texts.h"

#include <algorithm>

namespace Marvolt::Localization {

std::vector<LanguageId> SupportLanguage::All() const { return Texts::GetAvailableLanguages(); }

LanguageId SupportLanguage::DefaultAuto() const {
    LanguageId system = LanguageId::Unknown;
    if (!TryParseName(engine::Platform::systemLanguage(), system))
        system = LanguageId::Unknown;
    const auto& languages = Texts::GetAvailableLanguages();
    if (std::find(languages.begin(), languages.end(), system) != languages.end())
        return system;
    return defaultLanguage;
}

bool SupportLanguage::Contains(LanguageId language) const {
    const auto& languages = Texts::GetAvailableLanguages();
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

bool SupportLanguage::Contains(std::string_view languageName) const {
    LanguageId language;
    return Contains(languageName, language);
}

bool SupportLanguage::Contains(std::string_view languageName, LanguageId& language) const {
    language = LanguageId::Unknown;
    LanguageId parsed;
    if (!TryParseName(languageName, parsed))
        return false;
    // Set before the table is searched, so false can still come with a real language: a valid name
    // the table lacks is reported through language, while a name that does not parse leaves
    // Unknown.
    language = parsed;
    return Contains(parsed);
}

} // namespace Marvolt::Localization
