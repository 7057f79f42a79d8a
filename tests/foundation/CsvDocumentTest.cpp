/*
 * Covers the in-memory table: text becomes rows, rows hold cells, and a cell converts its text to
 * a requested type. Indexing outside the table throws out_of_range, while text that does not fit
 * the type throws invalid_argument. A local enum with its own TryParseName and a struct without
 * any conversion stand for the two ends of what a cell may be asked for.
 */
#include "foundation/CsvDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Marvolt::Csv;

namespace {
// The bytes live in a local vector that is gone on return, so the document must take what it needs
// from the span during construction.
CsvDocument FromText(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    return CsvDocument(std::span<const uint8_t>(bytes));
}
} // namespace

namespace fruit {
// A named type as the cell sees it: a TryParseName found next to it.
enum class Fruit { Apple, Pear };
// Matching is exact, so "pear" fails, and a failed match leaves the output untouched.
bool TryParseName(std::string_view name, Fruit& fruit) {
    if (name == "Apple")
        fruit = Fruit::Apple;
    else if (name == "Pear")
        fruit = Fruit::Pear;
    else
        return false;
    return true;
}
} // namespace fruit
using fruit::Fruit;

namespace {
// With no text conversion the cell's text is ignored and a default object comes back; the 7 tells
// that apart from zeroed memory.
struct NoConversion {
    int value = 7;
    bool operator==(const NoConversion&) const = default;
};
} // namespace

TEST(CsvDocumentTest, KeepsRowsInOrderAndIndexesRowsAndCells) {
    CsvDocument doc = FromText("k,v\n\n\"x,y\",z\n");
    // The blank middle line counts as a row without cells, and the final line end adds no fourth
    // row.
    ASSERT_EQ(doc.RowsCount(), 3);
    EXPECT_EQ(doc[0].CellCount(), 2);
    EXPECT_EQ(doc[1].CellCount(), 0);
    EXPECT_EQ(doc(2, 0).Data(), "x,y");
    EXPECT_EQ(doc(2, 1).ToString(), "z");
    EXPECT_THROW(doc[3], std::out_of_range);
    // Row 1 exists but is empty, so even column 0 is out of range.
    EXPECT_THROW(doc(1, 0), std::out_of_range);
    EXPECT_THROW(doc(-1, 0), std::out_of_range);
}

TEST(CsvDocumentTest, RowHoldsNewCellsOfTheGivenTexts) {
    Row row(std::vector<std::string>{"a", "", "c"});
    ASSERT_EQ(row.CellCount(), 3);
    EXPECT_EQ(row[1].Data(), "");
    EXPECT_EQ(row[2].Data(), "c");
    EXPECT_EQ(Cell().Data(), "");
}

TEST(CsvDocumentTest, GetDataConvertsByTheTypesTextConversion) {
    EXPECT_EQ(Cell("Pear").GetData<Fruit>(), Fruit::Pear);
    EXPECT_EQ(Cell("Apple").GetData<Fruit>(), Fruit::Apple);
    EXPECT_EQ(Cell("42").GetData<int>(), 42);
    EXPECT_EQ(Cell("-3").GetData<int>(), -3);
    EXPECT_DOUBLE_EQ(Cell("2.5").GetData<double>(), 2.5);
    EXPECT_EQ(Cell("True").GetData<bool>(), true);
    EXPECT_EQ(Cell("false").GetData<bool>(), false);
    EXPECT_EQ(Cell("plain").GetData<std::string>(), "plain");
    EXPECT_EQ(Cell("anything").GetData<NoConversion>(), NoConversion{});

    struct Rejected {
        const char* name;
        Cell cell;
        // Lambdas without captures convert to this plain pointer, which lets each entry of one
        // table ask for its own type.
        void (*read)(const Cell&);
    };
    const Rejected rejected[] = {
        {"wrong case of a name", Cell("pear"),
         [](const Cell& c) {
             c.GetData<Fruit>();
         }},
        {"unknown name", Cell("Plum"),
         [](const Cell& c) {
             c.GetData<Fruit>();
         }},
        {"empty name", Cell(""),
         [](const Cell& c) {
             c.GetData<Fruit>();
         }},
        {"number with text", Cell("12a"),
         [](const Cell& c) {
             c.GetData<int>();
         }},
        {"empty number", Cell(""),
         [](const Cell& c) {
             c.GetData<int>();
         }},
        {"not a bool", Cell("yes"),
         [](const Cell& c) {
             c.GetData<bool>();
         }},
    };
    for (const auto& r : rejected)
        EXPECT_THROW(r.read(r.cell), std::invalid_argument) << r.name;
}
