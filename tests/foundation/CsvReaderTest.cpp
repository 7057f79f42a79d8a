/*
 * Pins down the dialect the reader accepts, mostly through a table of input texts and the rows
 * expected from them. A caller passes the same list to ReadRow again and again; each successful
 * call leaves one row in it, and false marks the end. Further tests cover changed separator
 * characters, a file that cannot be opened and a reader disposed before its input is used up.
 */
#include "foundation/CsvReader.h"
#include "foundation/CsvDocument.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Marvolt::Csv;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The one columns list is reused for each row, so its content is copied into rows before the next
// read replaces it.
Rows ReadAll(const std::string& text, EmptyLineBehavior behavior = EmptyLineBehavior::NoColumns) {
    std::istringstream in(text);
    CsvReader reader(in, behavior);
    Rows rows;
    std::vector<std::string> columns;
    while (reader.ReadRow(columns))
        rows.push_back(columns);
    return rows;
}

struct ReadCase {
    const char* name;
    std::string text;
    Rows rows;
    // The default lets most entries leave the behaviour out; only those about blank lines name
    // another one.
    EmptyLineBehavior behavior = EmptyLineBehavior::NoColumns;
};

// A quote opens a quoted cell only as the cell's first character: "ab"cd becomes abcd, while a"b
// keeps its quote. The UTF-16 entries give their length of 8 explicitly, because their embedded
// zero bytes would otherwise end the string early.
const ReadCase readCases[] = {
    {"empty middle cell", "a,,c", {{"a", "", "c"}}},
    {"trailing comma", "a,", {{"a", ""}}},
    {"a lone comma", ",", {{"", ""}}},
    {"empty line is a row without cells", "a\n\nb\n", {{"a"}, {}, {"b"}}},
    {"last line without line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
    {"no input, no rows", "", {}},
    {"line ends LF CR and CRLF", "a\nb\rc\r\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
    {"quoted comma", "\"a,b\",c", {{"a,b", "c"}}},
    {"doubled quotes", "\"\"\"hi\"\"\"", {{"\"hi\""}}},
    {"quoted cell over two lines", "\"one\ntwo\",x\ny", {{"one\ntwo", "x"}, {"y"}}},
    {"quoted cell over CRLF lines joined with LF", "\"one\r\ntwo\"", {{"one\ntwo"}}},
    {"quoted cell with an empty line inside", "\"a\n\nb\"", {{"a\n\nb"}}},
    {"text after the closing quote stays in the cell", "\"ab\"cd,e", {{"abcd", "e"}}},
    {"quote inside an unquoted cell", "a\"b,c", {{"a\"b", "c"}}},
    {"unterminated quote takes the rest", "\"open,\nnext line", {{"open,\nnext line"}}},
    {"empty quoted cell", "\"\",x", {{"", "x"}}},
    {"utf-8 text", "ключ,текст", {{"ключ", "текст"}}},
    {"utf-8 byte-order mark is not text",
     "\xEF\xBB\xBF"
     "a,b",
     {{"a", "b"}}},
    {"utf-16 LE byte-order mark",
     std::string("\xFF\xFE"
                 "a\0,\0\x16\x04",
                 8),
     {{"a", "\xD0\x96"}}},
    {"utf-16 BE byte-order mark", std::string("\xFE\xFF\0a\0,\0b", 8), {{"a", "b"}}},
    {"empty line as one empty cell", "a\n\nb", {{"a"}, {""}, {"b"}}, EmptyLineBehavior::EmptyColumn},
    {"empty line ignored", "a\n\n\nb", {{"a"}, {"b"}}, EmptyLineBehavior::Ignore},
    {"empty line ends the input", "a\n\nb", {{"a"}}, EmptyLineBehavior::EndOfFile},
};

} // namespace

TEST(CsvReaderTest, ReadsEveryCaseOfTheDialect) {
    for (const ReadCase& c : readCases) {
        EXPECT_EQ(ReadAll(c.text, c.behavior), c.rows) << c.name;
    }
}

TEST(CsvReaderTest, AReusedListKeepsOnlyTheCellsOfTheLastRow) {
    std::istringstream in("a,b,c\nd,e\n");
    CsvReader reader(in, EmptyLineBehavior::NoColumns);
    std::vector<std::string> columns;
    ASSERT_TRUE(reader.ReadRow(columns));
    EXPECT_EQ(columns.size(), 3u);
    // The second row is shorter than the first, so a reader that appended, or overwrote without
    // shrinking, would leave a stale cell behind.
    ASSERT_TRUE(reader.ReadRow(columns));
    EXPECT_EQ(columns, (std::vector<std::string>{"d", "e"}));
    EXPECT_FALSE(reader.ReadRow(columns));
}

TEST(CsvReaderTest, AChangedDelimiterAndQuoteAreWhatTheReaderSplitsOn) {
    std::istringstream in("'a;b';c,d");
    CsvReader reader(in, EmptyLineBehavior::NoColumns);
    // Both characters are set before the first read. The comma is then ordinary text, so c,d stays
    // one cell, while the quoted semicolon does not split a;b.
    reader.SetDelimiter(';');
    reader.SetQuote('\'');
    std::vector<std::string> columns;
    ASSERT_TRUE(reader.ReadRow(columns));
    EXPECT_EQ(columns, (std::vector<std::string>{"a;b", "c,d"}));
}

TEST(CsvReaderTest, AMissingFileIsAnErrorForTheCaller) {
    // The constructor itself throws, so a caller never holds a reader over a file that did not
    // open, and the document passes the same error on.
    EXPECT_THROW(CsvReader("/nonexistent/table.csv", EmptyLineBehavior::NoColumns), std::runtime_error);
    EXPECT_THROW(CsvDocument("/nonexistent/table.csv"), std::runtime_error);
}

TEST(CsvReaderTest, ADisposedReaderIsAtTheEnd) {
    std::istringstream in("a\nb");
    CsvReader reader(in, EmptyLineBehavior::NoColumns);
    std::vector<std::string> columns;
    ASSERT_TRUE(reader.ReadRow(columns));
    // Row b is still unread here, so the false that follows comes from Dispose and not from the
    // end of the input.
    reader.Dispose();
    EXPECT_FALSE(reader.ReadRow(columns));
}
