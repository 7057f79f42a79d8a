/*
 * Turns the rows read by CsvDocument into a dictionary from key to texts by language, and answers
 * lookups from it. CreateDictionary runs once the base class has its rows: it first maps header
 * columns to languages, then reads each later row through that map. Lookups with a language go
 * through TextWithFallback, which drops to English. Failures in the table or in a lookup are
 * logged and answered with empty or unformatted text, so callers can go on.
 */
#include "localization/LocalizationDocument.h"

#include "engine/Log.h"

#include <algorithm>

namespace Marvolt::Localization {

namespace {
const std::string& EmptyText() {
    // Static because lookups return references; a local string would be gone before the caller
    // read it.
    static const std::string empty;
    return empty;
}
const LocalizedText& EmptyTexts() {
    static const LocalizedText empty;
    return empty;
}
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
} // namespace

const std::string& TextWithFallback(const LocalizedText& texts, LanguageId language) {
    if (const std::string* text = texts.Find(language); text && !text->empty())
        return *text;
    // English is returned even when it is itself empty, so the result can be "" for a key that
    // exists.
    if (const std::string* english = texts.Find(LanguageId::English))
        return *english;
    return EmptyText();
}

LocalizationDocument::LocalizationDocument(std::span<const uint8_t> bytes) : CsvDocument(bytes) {
    CreateDictionary();
}

LocalizationDocument::LocalizationDocument(const std::string& filePath) : CsvDocument(filePath) {
    CreateDictionary();
}

void LocalizationDocument::CreateDictionary() {
    // Clearing first lets this run again on changed rows. References handed out by earlier lookups
    // into the dictionary are invalid afterwards.
    localizedDictionary.clear();
    languageIndex.clear();
    languages.clear();
    if (rows.empty()) {
        engine::Log::Error("[Localization] The table has no header row");
        return;
    }

    const Csv::Row& header = rows[headerRowIndex];
    for (int j = 2; j < header.CellCount(); ++j) {
        LanguageId language = LanguageId::Unknown;
        const std::string& name = header[static_cast<size_t>(j)].Data();
        try {
            language = header[static_cast<size_t>(j)].GetData<LanguageId>();
        } catch (const std::invalid_argument& e) {
            engine::Log::Error("[Localization] Column " + std::to_string(j) +
                               " of the header does not name a language (" + e.what() +
                               "); its texts are skipped");
            continue;
        }
        // The first column of a language wins; a second one would otherwise put the language twice
        // in the list on offer.
        if (std::find(languages.begin(), languages.end(), language) != languages.end()) {
            engine::Log::Error("[Localization] Column " + std::to_string(j) + " of the header names " + name +
                               " again; its texts are skipped");
            continue;
        }
        // The real column number is kept, so skipped columns leave gaps: with English in column 2,
        // a bad name in 3 and French in 4, the map is {2: English, 4: French}.
        languageIndex.emplace(j, language);
        languages.push_back(language);
    }
    if (std::find(languages.begin(), languages.end(), LanguageId::English) == languages.end())
        engine::Log::Error("[Localization] The header does not name English; empty texts stay empty");

    for (int i = headerRowIndex + 1; i < RowsCount(); ++i) {
        const Csv::Row& row = rows[static_cast<size_t>(i)];
        const std::string where = "[Localization] Row " + std::to_string(i);
        if (row.CellCount() == 0) {
            engine::Log::Warning(where + " is empty; it is skipped");
            continue;
        }
        // The cell count is tested first, since a row with a single cell has no key cell to read.
        if (row.CellCount() <= keysColumnIndex || row[keysColumnIndex].Data().empty()) {
            engine::Log::Error(where + " has no key; it is skipped");
            continue;
        }
        const std::string& key = row[keysColumnIndex].Data();
        // Surplus cells have no language column, so the whole row is dropped. Its key is not
        // taken, and a later sound row with the same key still loads.
        if (row.CellCount() > header.CellCount()) {
            engine::Log::Error(where + " (key " + Quoted(key) + ") has " + std::to_string(row.CellCount()) +
                               " cells, more than the header's " + std::to_string(header.CellCount()) +
                               "; it is skipped");
            continue;
        }
        // The first row with a key wins. Checking before emplace matters because emplace would
        // ignore the duplicate silently.
        if (localizedDictionary.Find(key)) {
            engine::Log::Error(where + ": key " + Quoted(key) +
                               " stands in an earlier row; this row is skipped");
            continue;
        }
        if (row.CellCount() < header.CellCount())
            engine::Log::Warning(where + " (key " + Quoted(key) + ") has " + std::to_string(row.CellCount()) +
                                 " cells, fewer than the header's " + std::to_string(header.CellCount()) +
                                 "; its missing texts fall back to English");
        LocalizedText texts;
        // Every loaded row gets an entry for every mapped language. With a five-cell header and a
        // four-cell row, column 4 gets "", which lookups treat as untranslated.
        for (const auto& [j, language] : languageIndex)
            texts.emplace(language, j < row.CellCount() ? row[static_cast<size_t>(j)].Data() : std::string());
        localizedDictionary.emplace(key, std::move(texts));
    }
}

const LocalizedText& LocalizationDocument::operator[](std::string_view key) const {
    if (const LocalizedText* texts = localizedDictionary.Find(key))
        return *texts;
    engine::Log::Error("[Localization] Key " + Quoted(key) + " is not in the table");
    return EmptyTexts();
}

const std::string& LocalizationDocument::operator()(std::string_view key, LanguageId language) const {
    const LocalizedText* texts = localizedDictionary.Find(key);
    if (!texts) {
        engine::Log::Error("[Localization] Key " + Quoted(key) + " is not in the table");
        return EmptyText();
    }
    return TextWithFallback(*texts, language);
}

std::string LocalizationDocument::operator()(std::string_view key, LanguageId,
                                             std::span<const FormatArg> args) const {
    // The plain lookup has already logged a missing key and given "", which then goes through
    // formatting like any other text.
    const std::string& text = (*this)(key, LanguageId::English);
    std::string out;
    std::string error;
    if (TryFormat(text, args, out, error))
        return out;
    engine::Log::Error("[Localization] English text of key " + Quoted(key) + " does not fit its " +
                       std::to_string(args.size()) + " argument(s): " + error);
    return text;
}

bool LocalizationDocument::ContainsLanguage(LanguageId language) const {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

bool LocalizationDocument::ContainsLanguage(std::string_view languageName, LanguageId& language) const {
    try {
        // Goes through a CSV cell so that a name is parsed exactly as the header's names are.
        language = Csv::Cell(std::string(languageName)).GetData<LanguageId>();
    } catch (const std::invalid_argument& e) {
        language = LanguageId::Unknown;
        engine::Log::Error(e.what());
        return false;
    }
    // A name that parses but has no column returns false with language set to the parsed value,
    // unlike a name that does not parse.
    return ContainsLanguage(language);
}

// Looks at the language alone, without the English fallback and without logging: a key with only
// English text is empty for German.
bool LocalizationDocument::IsEmptyText(std::string_view key, LanguageId language) const {
    const LocalizedText* texts = localizedDictionary.Find(key);
    if (!texts)
        return true;
    const std::string* text = texts->Find(language);
    return !text || text->empty();
}

} // namespace Marvolt::Localization
