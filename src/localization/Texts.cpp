/*
 * Looks up texts in a table that is loaded when the shared state is first used. Text lookups take
 * the language from Settings and give an empty text without a document, while the language queries
 * go through Table(), which puts an empty document in its place.
 */
#include "localization/Texts.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/Singleton.h"
#include "localization/Settings.h"

#include <memory>

namespace Marvolt::Localization {

namespace {

std::unique_ptr<LocalizationDocument> LoadTable() {
    auto bytes = engine::Resources::LoadBytes(Settings::AssetFilePath);
    if (!bytes) {
        engine::Log::Error("Text asset is missing");
        return nullptr;
    }
    return std::make_unique<LocalizationDocument>(std::span<const uint8_t>(*bytes));
}

struct TextsState : Singleton<TextsState> {
    TextsState() : document(LoadTable()) {}
    Texts::IngameHints ingameHints;
    Texts::LoadingHints loadingHints;
    std::unique_ptr<LocalizationDocument> document;
};

TextsState& State() { return TextsState::Instance(); }

// The table, or an empty one while none is loaded.
const LocalizationDocument& Table() {
    // Static because callers get a reference, and GetAvailableLanguages passes on a reference
    // obtained from it.
    static const LocalizationDocument empty;
    const auto& document = State().document;
    return document ? *document : empty;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

} // namespace

const LocalizationDocument* Texts::document() { return State().document.get(); }
Texts::IngameHints& Texts::ingameHints() { return State().ingameHints; }
Texts::LoadingHints& Texts::loadingHints() { return State().loadingHints; }

// The assignment destroys the previous table, so a pointer from document() must not be kept across
// this call. When loading fails, the state is left without a table.
void Texts::Rebuild_DontCall() { State().document = LoadTable(); }

const std::string& Texts::GetTextByKey(std::string_view key) {
    LanguageId language = Settings::Language();
    if (!document())
        return EmptyText();
    return (*document())(key, language);
}

bool Texts::ContainsLanguage(LanguageId language) { return Table().ContainsLanguage(language); }

bool Texts::ContainsLanguage(std::string_view languageName, LanguageId& language) {
    return Table().ContainsLanguage(languageName, language);
}

const std::vector<LanguageId>& Texts::GetAvailableLanguages() { return Table().Languages(); }

std::string Texts::FormatText(std::string_view key, std::initializer_list<FormatArg> args) {
    LanguageId language = Settings::Language();
    if (!document())
        return {};
    const std::string& text = (*document())(key, language);
    std::string out;
    std::string error;
    // The span only views the initializer list, whose elements live until this call returns.
    if (TryFormat(text, std::span<const FormatArg>(args.begin(), args.size()), out, error))
        return out;
    engine::Log::Error("[Localization] " + ToString(language) + " text of key \"" + std::string(key) +
                       "\" does not fit its " + std::to_string(args.size()) + " argument(s): " + error);
    // Whatever was already written to out is dropped. With one argument, "{0} of {1}" fails at {1}
    // and comes back as "{0} of {1}", braces included.
    return text;
}

} // namespace Marvolt::Localization
