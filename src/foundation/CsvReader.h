#pragma once
// Reads comma-separated text row by row: cells in double quotes may hold delimiters, doubled
// quotes and line breaks; every cell is text. The input is UTF-8 unless it starts with a
// byte-order mark of UTF-8, UTF-16 or UTF-32 (the mark is not part of the text).

#include "foundation/CsvCommon.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Marvolt::Csv {

// What an empty line reads as.
enum class EmptyLineBehavior {
    NoColumns = 0,   // a row without cells
    EmptyColumn = 1, // a row of one empty cell
    Ignore = 2,      // skipped
    EndOfFile = 3,   // the end of the input
};

// The text of CSV bytes as UTF-8, following a byte-order mark if there is one.
std::string DecodeCsvText(std::span<const uint8_t> bytes);

class CsvReader : public CsvCommon {
public:
    // A file that cannot be opened throws std::runtime_error.
    CsvReader(const std::string& path, EmptyLineBehavior emptyLineBehavior);
    CsvReader(std::istream& stream, EmptyLineBehavior emptyLineBehavior);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Reads the next row into columns (reusing its entries) and returns true, or returns
    // false at the end of the input.
    bool ReadRow(std::vector<std::string>& columns);
    // Lets go of the input; later reads find its end.
    void Dispose();

private:
    bool ReadLine();
    std::string ReadQuotedColumn();
    std::string ReadUnquotedColumn();

    std::string text;   // the whole input as UTF-8
    size_t textPos = 0; // where the next line starts
    std::optional<std::string> currLine;
    size_t currPos = 0;
    EmptyLineBehavior emptyLineBehavior;
};

} // namespace Marvolt::Csv
