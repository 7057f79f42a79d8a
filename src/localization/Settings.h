#pragma once
// The current language: settled on first use from the stored preference, or chosen
// automatically on a first start, and changed by the player from the language window.
// ChangeLanguage tells every label and screen when it changes. The object itself is the
// "Localization/Settings" asset, which holds the default language.

#include "foundation/Event.h"
#include "localization/LanguageId.h"
#include "localization/SupportLanguage.h"

#include <string>

namespace Marvolt::Localization {

class Settings {
public:
    static constexpr const char* fileAssetPath = "Localization/Settings";
    // The resource path of the localization table.
    static constexpr const char* AssetFilePath = "Localization/Localization";
    // The stored preference that holds the chosen LanguageId as an integer.
    static constexpr const char* LanguagePreferenceKey = "Localization_language_index";

    // The settings asset, loaded on first use; defaults (English) and an error line when it
    // is missing or unreadable.
    static Settings& Instance();

    static LanguageId Language();
    // Chooses a language the table carries (storing it even when it is already current and
    // raising ChangeLanguage only when it changes); any other language logs a warning and
    // changes nothing.
    static void SetLanguage(LanguageId language);
    static Event<LanguageId>& ChangeLanguage();
    static void OnChangeLanguage(LanguageId language);

    static const Localization::SupportLanguage& SupportLanguage() { return Instance().supportLanguage; }
    // Authoring settings, not used by the running game.
    static const std::string& GoogleSpreadsheetId() { return Instance().googleSpreadsheetId; }
    static bool IsFoldingLocalizationKeyList() { return Instance().isFoldingLocalizationKeyList; }
    static std::string FilePath() { return "Assets/Resources/Localization/Localization.csv"; }

    Localization::SupportLanguage supportLanguage;
    std::string googleSpreadsheetId;
    bool isFoldingLocalizationKeyList = true;
};

} // namespace Marvolt::Localization
