#pragma once
// The localization table: a CSV text whose header names one language per column from the
// third on, and whose other rows each give one key (second cell) its texts in those
// languages. An empty text falls back to the key's English text. A broken row is logged and
// skipped, and the rest of the table loads.

#include "foundation/CsvDocument.h"
#include "localization/LanguageId.h"
#include "localization/LocalizedDictionary.h"
#include "localization/TextFormat.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Marvolt::Localization {

class LocalizationDocument : public Csv::CsvDocument {
public:
    static constexpr int headerRowIndex = 0;
    static constexpr int keysColumnIndex = 1;

    LocalizationDocument() = default;
    explicit LocalizationDocument(std::span<const uint8_t> bytes);
    // A file that cannot be opened throws std::runtime_error.
    explicit LocalizationDocument(const std::string& filePath);

    // Builds the key and language maps from the rows.
    void CreateDictionary();

    // All texts of the key; a key the table lacks logs an error and gives no texts.
    const LocalizedText& operator[](std::string_view key) const;
    // The key's text in the language, or its English text when that is empty (or the row has
    // none for the language). A key the table lacks logs an error and gives "".
    const std::string& operator()(std::string_view key, LanguageId language) const;
    // The key's English text formatted with the arguments, whatever the language. A text
    // that does not fit the arguments logs an error and comes back unformatted.
    std::string operator()(std::string_view key, LanguageId language, std::span<const FormatArg> args) const;

    bool ContainsLanguage(LanguageId language) const;
    // Parses the name as a LanguageId name; a name that does not parse logs an error and
    // sets language to Unknown. True when the header names the language.
    bool ContainsLanguage(std::string_view languageName, LanguageId& language) const;
    // The key's text in the language is missing or empty.
    bool IsEmptyText(std::string_view key, LanguageId language) const;
    bool ContainsKey(std::string_view key) const { return localizedDictionary.Find(key) != nullptr; }

    // The header's languages in column order: the languages the game offers.
    const std::vector<LanguageId>& Languages() const { return languages; }
    const LocalizedDictionary& Dictionary() const { return localizedDictionary; }

private:
    LocalizedDictionary localizedDictionary;
    std::map<int, LanguageId> languageIndex;
    std::vector<LanguageId> languages;
};

// The text in the language, or the English text when that is missing or empty; "" when
// there is neither.
const std::string& TextWithFallback(const LocalizedText& texts, LanguageId language);

} // namespace Marvolt::Localization
