/*
 * Feeds small CSV tables to the localization document and checks what can be looked up afterwards
 * and what was logged. A table has a comment column, a key column and then one column for each
 * language, and an empty text falls back to English. Faults in the table are logged while the
 * remaining rows and columns still load, so most tests compare the texts and the captured log
 * together.
 */
#include "localization/LocalizationDocument.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Marvolt::Localization;
using engine::LogLevel;
using testing_support::LogCapture;

namespace {

// The byte buffer ends with this function while the document lives on, so a document that kept the
// span instead of its own copy would read freed memory.
LocalizationDocument Load(const std::string& csv) {
    std::vector<uint8_t> bytes(csv.begin(), csv.end());
    return LocalizationDocument(std::span<const uint8_t>(bytes));
}

// Keeps the table's log lines off the console; the tests read them through LogCapture.
class LocalizationDocumentTest : public ::testing::Test {
protected:
    // The console switch belongs to the whole log, not to one test, so the teardown turns it back
    // on for whatever runs next.
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }
};

} // namespace

TEST_F(LocalizationDocumentTest, HeaderOrderIsTheOrderOfLanguages) {
    auto doc = Load("c,k,French,English,Russian\n,hello,Bonjour,Hello,Привет\n");
    // French stands before English in the header and must stay first, so the list follows the file
    // and not the enumeration.
    EXPECT_EQ(doc.Languages(),
              (std::vector<LanguageId>{LanguageId::French, LanguageId::English, LanguageId::Russian}));
    EXPECT_EQ(doc("hello", LanguageId::French), "Bonjour");
    EXPECT_EQ(doc("hello", LanguageId::English), "Hello");
    EXPECT_TRUE(doc.ContainsLanguage(LanguageId::French));
    EXPECT_FALSE(doc.ContainsLanguage(LanguageId::German));
}

TEST_F(LocalizationDocumentTest, EmptyTextsFallBackToEnglishOnly) {
    LogCapture logs;
    // Each row has as many cells as the header, with the empty ones written out. None counts as a
    // short row, which is why the log can be expected to stay empty.
    auto doc = Load("c,k,English,Russian,French\n"
                    ",only_english,Hello,,\n"
                    ",spaces,Hello,   ,x\n"
                    ",nothing,,,\n"
                    ",english_empty,,Привет,\n");
    struct Case {
        const char* name;
        const char* key;
        LanguageId language;
        std::string text;
    };
    // The fallback takes one step, to English. If English is empty too the result is empty, and no
    // other language is tried, as the row with only a Russian text shows.
    const Case cases[] = {
        {"empty cell gives English", "only_english", LanguageId::Russian, "Hello"},
        {"spaces are a text", "spaces", LanguageId::Russian, "   "},
        {"both empty give empty", "nothing", LanguageId::Russian, ""},
        {"English empty stays empty", "english_empty", LanguageId::French, ""},
        {"own text when there is one", "english_empty", LanguageId::Russian, "Привет"},
        {"a language the table lacks gives English", "only_english", LanguageId::Thai, "Hello"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc(c.key, c.language), c.text) << c.name;
    // Looks at the language's own cell before any fallback, so it is true here although the lookup
    // gives "Hello". A missing key counts as empty too.
    EXPECT_TRUE(doc.IsEmptyText("only_english", LanguageId::Russian));
    EXPECT_FALSE(doc.IsEmptyText("spaces", LanguageId::Russian));
    EXPECT_TRUE(doc.IsEmptyText("missing_key", LanguageId::English));
    // The message after the check is built only when the check fails, so taking the first line is
    // never done on an empty list.
    EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front().text;
}

TEST_F(LocalizationDocumentTest, FormattedLookupFormatsEnglishWhateverTheLanguage) {
    LogCapture logs;
    auto doc = Load("c,k,English,Russian\n,steps,Hold {0} steps of {1},Продержись {0}\n,bad,{2} steps,\n");
    std::vector<FormatArg> args{5, "ten"};
    // The row has a Russian text, yet the lookup with arguments formats the English one: 5 goes
    // into {0} and "ten" into {1}.
    EXPECT_EQ(doc("steps", LanguageId::Russian, args), "Hold 5 steps of ten");
    // Two arguments fill only {0} and {1}, so {2} has nothing to take. The text then comes back
    // unformatted.
    EXPECT_EQ(doc("bad", LanguageId::English, args), "{2} steps");
    EXPECT_TRUE(logs.Has(LogLevel::Error, "\"bad\"")) << "a text that does not fit logs its key";
}

TEST_F(LocalizationDocumentTest, CommentColumnHasNoEffect) {
    // The quoted comment holds a comma, a line break and doubled quotes. Splitting it at any of
    // them would shift the key or start a false row.
    auto doc = Load("Comment,Key,English\n\"a, b\nc \"\"d\"\"\",key,Text\n");
    EXPECT_TRUE(doc.ContainsKey("key"));
    EXPECT_EQ(doc("key", LanguageId::English), "Text");
    EXPECT_EQ(doc.Dictionary().size(), 1u);
}

TEST_F(LocalizationDocumentTest, KeysAreCaseSensitive) {
    auto doc = Load("c,k,English\n,dialog_yes,yes\n,Dialog_yes,YES\n");
    EXPECT_EQ(doc("dialog_yes", LanguageId::English), "yes");
    EXPECT_EQ(doc("Dialog_yes", LanguageId::English), "YES");
}

TEST_F(LocalizationDocumentTest, ALanguageNameMustBeWrittenAsTheEnumerationWritesIt) {
    LogCapture logs;
    auto doc = Load("c,k,English,Russian\n");
    struct Case {
        const char* name;
        bool contains;
        LanguageId language;
        bool logsError;
    };
    // A correct name that the table lacks is a plain no: Thai is still handed back and nothing is
    // logged. A name that matches no enumerator, even by a lower-case first letter, gives Unknown
    // and an error.
    const Case cases[] = {
        {"Russian", true, LanguageId::Russian, false}, {"Thai", false, LanguageId::Thai, false},
        {"english", false, LanguageId::Unknown, true}, {"Klingon", false, LanguageId::Unknown, true},
        {"", false, LanguageId::Unknown, true},
    };
    for (const Case& c : cases) {
        logs.Clear();
        // Starts at a language no case expects, which proves that the call writes the result even
        // when it returns false.
        LanguageId language = LanguageId::Afrikaans;
        EXPECT_EQ(doc.ContainsLanguage(c.name, language), c.contains) << c.name;
        EXPECT_EQ(language, c.language) << c.name;
        EXPECT_EQ(logs.Count(LogLevel::Error, "'" + std::string(c.name) + "'"), c.logsError ? 1 : 0)
            << c.name;
    }
}

TEST_F(LocalizationDocumentTest, MissingKeyLogsAnErrorAndGivesNoText) {
    LogCapture logs;
    auto doc = Load("c,k,English\n,present,Text\n");
    EXPECT_EQ(doc("absent", LanguageId::English), "");
    EXPECT_TRUE(doc["absent"].empty());
    // Two lookups of the missing key, one with a language and one by key alone, log one error
    // each.
    EXPECT_EQ(logs.Count(LogLevel::Error, "\"absent\""), 2);
    EXPECT_FALSE(doc.ContainsKey("absent"));
}

// A broken row costs only itself; the rest of the table loads.
TEST_F(LocalizationDocumentTest, ABrokenRowIsSkippedAndLoggedAndTheRestLoads) {
    struct Case {
        const char* name;
        std::string csv;
        std::vector<std::pair<std::string, std::string>> english; // key -> English text after the load
        std::vector<std::string> absent;
        LogLevel level;
        std::string logged;
    };
    const std::string header = "c,k,English,Russian\n";
    // Rows and columns are counted from zero in the log: the header is row 0, so the empty line
    // after one data row is row 2, and the language after English is column 3. A row with too many
    // cells is dropped whole, while one with too few is kept and its missing texts come from
    // English. A lone cell is a comment and does not become a key.
    const Case cases[] = {
        {"duplicate key keeps the first row",
         header + ",a,first,\n,a,second,\n,b,B,\n",
         {{"a", "first"}, {"b", "B"}},
         {},
         LogLevel::Error,
         "key \"a\" stands in an earlier row"},
        {"more cells than the header",
         header + ",a,A,,extra\n,b,B,\n",
         {{"b", "B"}},
         {"a"},
         LogLevel::Error,
         "more than the header"},
        {"empty line",
         header + ",a,A,\n\n,b,B,\n",
         {{"a", "A"}, {"b", "B"}},
         {},
         LogLevel::Warning,
         "Row 2 is empty"},
        {"row with an empty key",
         header + ",,no key,\n,b,B,\n",
         {{"b", "B"}},
         {""},
         LogLevel::Error,
         "has no key"},
        {"row of one cell",
         header + "just a note\n,b,B,\n",
         {{"b", "B"}},
         {"just a note"},
         LogLevel::Error,
         "Row 1 has no key"},
        {"short row falls back to English",
         header + ",a,A\n,b,B,\n",
         {{"a", "A"}, {"b", "B"}},
         {},
         LogLevel::Warning,
         "fall back to English"},
        {"header cell that is no language",
         "c,k,English,Klingon,Russian\n,a,A,K,R\n",
         {{"a", "A"}},
         {},
         LogLevel::Error,
         "Column 3 of the header does not name a language"},
        {"language named twice",
         "c,k,English,Russian,Russian\n,a,A,R1,R2\n",
         {{"a", "A"}},
         {},
         LogLevel::Error,
         "names Russian again"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so lines from an earlier table cannot add to the count.
        LogCapture logs;
        auto doc = Load(c.csv);
        for (const auto& [key, text] : c.english) {
            EXPECT_TRUE(doc.ContainsKey(key)) << c.name << ": " << key;
            EXPECT_EQ(doc(key, LanguageId::English), text) << c.name << ": " << key;
        }
        for (const auto& key : c.absent)
            EXPECT_FALSE(doc.ContainsKey(key)) << c.name << ": " << key;
        // Exactly one matching line, so a fault must be neither silent nor reported twice.
        EXPECT_EQ(logs.Count(c.level, c.logged), 1) << c.name;
    }
}

TEST_F(LocalizationDocumentTest, ShortRowsAndBrokenColumnsStillGiveTheRightLanguageTexts) {
    LogCapture logs;
    auto doc = Load("c,k,English,Klingon,Russian,Russian\n,a,A,K,R1,R2\n,short,S\n");
    EXPECT_EQ(doc.Languages(), (std::vector<LanguageId>{LanguageId::English, LanguageId::Russian}));
    // Russian reads R1 from the fifth column. The unknown column before it does not shift the
    // texts, and the repeated Russian column does not replace the first.
    EXPECT_EQ(doc("a", LanguageId::Russian), "R1");
    // The short row ends after English, so Russian gives "S" through the fallback, while its own
    // text still counts as empty.
    EXPECT_EQ(doc("short", LanguageId::Russian), "S");
    EXPECT_TRUE(doc.IsEmptyText("short", LanguageId::Russian));
}

TEST_F(LocalizationDocumentTest, ATableWithoutRowsOrEnglishLoadsWhatItCan) {
    {
        LogCapture logs;
        auto doc = Load("");
        EXPECT_TRUE(doc.Languages().empty());
        EXPECT_TRUE(logs.Has(LogLevel::Error, "no header row"));
    }
    {
        LogCapture logs;
        // Without an English column the fallback has nothing to offer, so an empty Russian cell
        // stays empty and the error explains why.
        auto doc = Load("c,k,Russian\n,a,\n");
        EXPECT_EQ(doc("a", LanguageId::Russian), "");
        EXPECT_TRUE(logs.Has(LogLevel::Error, "does not name English"));
    }
}

TEST_F(LocalizationDocumentTest, AByteOrderMarkDoesNotChangeTheTable) {
    // The literal is split after the mark because the "c" of the header is a hex digit and would
    // be read as part of the last escape.
    auto doc = Load("\xEF\xBB\xBF"
                    "c,k,English\n,a,A\n");
    EXPECT_EQ(doc("a", LanguageId::English), "A");
}

TEST_F(LocalizationDocumentTest, LanguageNamesRoundTrip) {
    // The range includes Unknown at 42, which therefore also has a name that can be parsed back.
    for (int value = 0; value <= 42; ++value) {
        auto language = static_cast<LanguageId>(value);
        LanguageId parsed = LanguageId::Unknown;
        EXPECT_TRUE(TryParseName(ToString(language), parsed)) << value;
        EXPECT_EQ(parsed, language) << value;
    }
    EXPECT_EQ(ToString(LanguageId::English), "English");
    // Pins the numbers themselves, so inserting or reordering a language before these two is
    // noticed.
    EXPECT_EQ(static_cast<int>(LanguageId::Russian), 30);
    EXPECT_EQ(static_cast<int>(LanguageId::Unknown), 42);
    // A value outside the enumeration has no name and is written as its number.
    EXPECT_EQ(ToString(static_cast<LanguageId>(99)), "99");
}
