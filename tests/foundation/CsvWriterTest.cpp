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
    const std::vector<std::vector<std::string>> rows = {
        {"Comment", "Key", "English", "Russian"},
        {"note, with comma", "dialog_yes", "Yes", "Да"},
        {"", "quote", "He said \"go\"", "\"\""},
        {"multi\nline", "k2", "{0} coins\nfor you", "текст, с запятой"},
        {"", "trailing", "\"quoted\"tail", ""},
    };
    std::ostringstream out;
    {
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
    EXPECT_FALSE(reader.ReadRow(columns));
}

TEST(CsvWriterTest, AChangedQuoteIsTheOneTheWriterDoubles) {
    std::ostringstream out;
    CsvWriter writer(out);
    writer.WriteRow({"it's"});
    writer.SetQuote('\'');
    writer.WriteRow({"it's", "a\"b"});
    writer.SetDelimiter(';');
    writer.WriteRow({"a;b", "a,b"});
    EXPECT_EQ(out.str(), "it's\n'it''s',a\"b\n'a;b';a,b\n");
}
