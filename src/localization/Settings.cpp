/*
 * Holds the game's localization settings and the current language, both in one singleton state
 * filled on first use. Instance loads the settings asset, with defaults for what is missing or
 * invalid. Language answers from memory, then from the stored preference, then from the supported
 * languages' default. SetLanguage stores a new choice and tells the listeners of ChangeLanguage.
 */
#include "localization/Settings.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "foundation/Singleton.h"
#include "localization/Texts.h"

#include <memory>
#include <optional>

namespace Marvolt::Localization {

namespace {

struct SettingsState : Singleton<SettingsState> {
    std::unique_ptr<Settings> instance;
    // Unknown means that no language has been settled yet, so Language() still has to look one up.
    LanguageId language = LanguageId::Unknown;
    Event<LanguageId> changeLanguage;
};

SettingsState& State() { return SettingsState::Instance(); }

// A language written as its name or as its number.
std::optional<LanguageId> ReadLanguage(const nlohmann::json& value) {
    LanguageId language;
    if (value.is_string() && TryParseName(value.get<std::string>(), language))
        return language;
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        // The range is checked in 64 bits before the cast, so a huge number is refused instead of
        // wrapping onto a real language. Unknown itself (42) passes.
        if (number >= 0 && number <= static_cast<int64_t>(LanguageId::Unknown))
            return static_cast<LanguageId>(number);
    }
    return std::nullopt;
}

std::unique_ptr<Settings> LoadAsset() {
    auto settings = std::make_unique<Settings>();
    auto json = engine::Resources::LoadJson(Settings::fileAssetPath);
    if (!json || !json->is_object()) {
        engine::Log::Error(std::string("[Localization] The settings asset \"") + Settings::fileAssetPath +
                           "\" is not found; English is the default language");
        // Instance keeps this default object, so a missing asset is not looked for again.
        return settings;
    }
    auto bad = [](const std::string& field) {
        engine::Log::Error("[Localization] The settings asset's " + field +
                           " is not valid; its default is used");
    };
    if (auto support = json->find("supportLanguage"); support != json->end()) {
        if (!support->is_object()) {
            bad("supportLanguage");
        } else {
            if (auto d = support->find("defaultLanguage"); d != support->end()) {
                // ReadLanguage accepts Unknown, but as a default it would name no language, so it
                // is refused here.
                if (auto language = ReadLanguage(*d); language && *language != LanguageId::Unknown)
                    settings->supportLanguage.defaultLanguage = *language;
                else
                    bad("defaultLanguage");
            }
            if (auto list = support->find("list"); list != support->end()) {
                if (!list->is_array())
                    bad("list");
                else
                    for (const auto& entry : *list) {
                        // A bad entry is logged and left out; the good ones around it stay in
                        // their order.
                        if (auto language = ReadLanguage(entry))
                            settings->supportLanguage.list.push_back(*language);
                        else
                            bad("list entry " + entry.dump());
                    }
            }
        }
    }
    if (auto id = json->find("googleSpreadsheetId"); id != json->end() && id->is_string())
        settings->googleSpreadsheetId = id->get<std::string>();
    if (auto folding = json->find("isFoldingLocalizationKeyList");
        folding != json->end() && folding->is_boolean())
        settings->isFoldingLocalizationKeyList = folding->get<bool>();
    return settings;
}

} // namespace

Settings& Settings::Instance() {
    auto& state = State();
    if (!state.instance)
        state.instance = LoadAsset();
    return *state.instance;
}

LanguageId Settings::Language() {
    auto& state = State();
    if (state.language != LanguageId::Unknown)
        return state.language;
    if (engine::PlayerPrefs::HasKey(LanguagePreferenceKey)) {
        auto stored = static_cast<LanguageId>(engine::PlayerPrefs::GetInt(LanguagePreferenceKey));
        // A stored language that the texts do not contain falls through to the default, which then
        // overwrites the preference.
        if (Texts::ContainsLanguage(stored)) {
            state.language = stored;
            return stored;
        }
    }
    LanguageId chosen = SupportLanguage().DefaultAuto();
    engine::PlayerPrefs::SetInt(LanguagePreferenceKey, static_cast<int>(chosen));
    state.language = chosen;
    return chosen;
}

void Settings::SetLanguage(LanguageId language) {
    // An unsupported language changes nothing: neither the preference nor the current language.
    if (!Texts::ContainsLanguage(language)) {
        engine::Log::Warning("[Localization] " + ToString(language) + " is unsupported language");
        return;
    }
    // Written even when the language stays the same; only the event is held back in that case.
    engine::PlayerPrefs::SetInt(LanguagePreferenceKey, static_cast<int>(language));
    auto& state = State();
    if (state.language == language)
        return;
    // Set before the event, so a listener that calls Language() gets the new language.
    state.language = language;
    OnChangeLanguage(language);
}

Event<LanguageId>& Settings::ChangeLanguage() { return State().changeLanguage; }

void Settings::OnChangeLanguage(LanguageId language) { State().changeLanguage.SafeInvoke(language); }

} // namespace Marvolt::Localization
