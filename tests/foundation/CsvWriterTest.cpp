/*
 * Checks the text the writer produces and that the reader gets the same cells back from it. A cell
 * is quoted only when its content needs it: the delimiter, the quote character or a line break
 * inside, or a byte-order mark at the very start of the output. Separator characters can change
 * between rows, and each row is written with those in force at that moment. Most tests write to a
 * string stream, then compare the text directly or feed it to a reader.
 */
#include "foundation/CsvWriter.h"
#include "foundation/CsvReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Marvolt::Csv;

TEST(CsvWriterTest, QuotesOnlyTheCellsThatNeedIt) {
    struct Case {
        const char* name;
        std::vector<std::string> row;
        std::string line;
    };
    // Three empty cells need only their two commas, while a row without cells is a bare line end.
    // In the second case each inner quote is doubled and the cell is wrapped in one more pair.
    const Case cases[] = {
        {"comma quoted, plain bare", {"a,b", "plain"}, "\"a,b\",plain\n"},
        {"quote doubled inside quotes", {"say \"hi\""}, "\"say \"\"hi\"\"\"\n"},
        {"line breaks quoted", {"one\ntwo", "cr\rhere"}, "\"one\ntwo\",\"cr\rhere\"\n"},
        {"empty cells", {"", "", ""}, ",,\n"},
        {"no cells", {}, "\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        CsvWriter writer(out);
        writer.WriteRow(c.row);
        EXPECT_EQ(out.str(), c.line) << c.name;
    }
}

TEST(CsvWriterTest, WhatIsWrittenReadsBackTheSame) {
    // The second cell serves as the label in failure messages, so each row needs at least two
    // cells.
    const std::vector<std::vector<std::string>> rows = {
        {"Comment", "Key", "English", "Russian"},
        {"note, with comma", "dialog_yes", "Yes", "Да"},
        {"", "quote", "He said \"go\"", "\"\""},
        {"multi\nline", "k2", "{0} coins\nfor you", "текст, с запятой"},
        {"", "trailing", "\"quoted\"tail", ""},
    };
    std::ostringstream out;
    {
        // The inner scope ends the writer's life before the stream's text is taken.
        CsvWriter writer(out);
        for (const auto& row : rows)
            writer.WriteRow(row);
    }
    std::istringstream in(out.str());
    CsvReader reader(in, EmptyLineBehavior::NoColumns);
    std::vector<std::string> columns;
    for (const auto& row : rows) {
        ASSERT_TRUE(reader.ReadRow(columns)) << row[1];
        EXPECT_EQ(columns, row) << row[1];
    }
    // The line end after the last row must not be read as one more, empty row.
    EXPECT_FALSE(reader.ReadRow(columns));
}

TEST(CsvWriterTest, AChangedQuoteIsTheOneTheWriterDoubles) {
    std::ostringstream out;
    CsvWriter writer(out);
    writer.WriteRow({"it's"});
    writer.SetQuote('\'');
    // The apostrophe is now the quote character, so it's is wrapped and doubled to 'it''s', while
    // the double quote in a"b has become ordinary text.
    writer.WriteRow({"it's", "a\"b"});
    writer.SetDelimiter(';');
    // With the semicolon as delimiter a;b needs quotes and a,b no longer does.
    writer.WriteRow({"a;b", "a,b"});
    EXPECT_EQ(out.str(), "it's\n'it''s',a\"b\n'a;b';a,b\n");
}

TEST(CsvWriterTest, AFirstCellThatLooksLikeAByteOrderMarkReadsBackExactly) {
    struct Case {
        const char* name;
        std::vector<std::string> row;
    };
    using namespace std::string_literals;
    // The UTF-32 entries are std::string literals, whose suffix keeps the zero bytes that a plain
    // C string would stop at.
    const Case cases[] = {
        {"UTF-8 mark before a key", {"\xEF\xBB\xBFKey", "English"}},
        {"UTF-8 mark alone", {"\xEF\xBB\xBF"}},
        {"UTF-16 little-endian mark", {"\xFF\xFEx", "y"}},
        {"UTF-16 big-endian mark", {"\xFE\xFFx"}},
        {"UTF-32 little-endian mark", {"\xFF\xFE\0\0x"s, "y"}},
        {"UTF-32 big-endian mark", {"\0\0\xFE\xFFx"s}},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        {
            CsvWriter writer(out);
            writer.WriteRow(c.row);
            // A second row shows that protecting the first cell does not disturb what follows.
            writer.WriteRow({"second", "row"});
        }
        std::istringstream in(out.str());
        CsvReader reader(in, EmptyLineBehavior::NoColumns);
        std::vector<std::string> columns;
        ASSERT_TRUE(reader.ReadRow(columns)) << c.name;
        EXPECT_EQ(columns, c.row) << c.name;
        ASSERT_TRUE(reader.ReadRow(columns)) << c.name;
        EXPECT_EQ(columns, (std::vector<std::string>{"second", "row"})) << c.name;
    }
}

TEST(CsvWriterTest, OnlyTheStartOfTheOutputIsGuardedAgainstAByteOrderMark) {
    struct Case {
        const char* name;
        std::string before; // already in the stream
        std::vector<std::vector<std::string>> rows;
        std::string written;
    };
    // The protection is a pair of quotes, which puts a quote character ahead of the mark so that
    // the output no longer begins with it. Anywhere else a mark is written bare, and so is a first
    // cell holding only part of one.
    const Case cases[] = {
        {"the first cell of the output",
         "",
         {{"\xEF\xBB\xBF"
           "a",
           "b"}},
         "\"\xEF\xBB\xBF"
         "a\",b\n"},
        {"a mark in a later row",
         "",
         {{"a"},
          {"\xEF\xBB\xBF"
           "b"}},
         "a\n\xEF\xBB\xBF"
         "b\n"},
        {"a mark in a later cell", "", {{"a", "\xFF\xFE"}}, "a,\xFF\xFE\n"},
        {"a stream that holds text already", "x,", {{"\xFE\xFF"}}, "\xFE\xFF\n"},
        {"a first cell that only starts like a mark",
         "",
         {{"\xEF\xBB"
           "c"}},
         "\xEF\xBB"
         "c\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        // Text goes in before the writer is constructed, so the writer's first cell is not the
        // start of the stream.
        out << c.before;
        CsvWriter writer(out);
        for (const auto& row : c.rows)
            writer.WriteRow(row);
        EXPECT_EQ(out.str(), c.before + c.written) << c.name;
    }
}
