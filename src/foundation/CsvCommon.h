#pragma once
// What the CSV reader and writer share: the four characters that shape a cell (the
// delimiter, the quote, carriage return and line feed, in that order). A changed delimiter
// or quote is what both the reader and the writer look for from then on.

#include <array>

namespace Marvolt::Csv {

class CsvCommon {
public:
    char Delimiter() const { return specialChars[delimiterIndex]; }
    void SetDelimiter(char delimiter) { specialChars[delimiterIndex] = delimiter; }
    char Quote() const { return specialChars[quoteIndex]; }
    void SetQuote(char quote) { specialChars[quoteIndex] = quote; }

protected:
    static constexpr int delimiterIndex = 0;
    static constexpr int quoteIndex = 1;
    std::array<char, 4> specialChars{',', '"', '\r', '\n'};
};

} // namespace Marvolt::Csv
