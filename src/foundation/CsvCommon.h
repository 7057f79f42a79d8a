#pragma once
// What the CSV reader and writer share: the four characters that shape a cell (the
// delimiter, the quote, carriage return and line feed, in that order). A changed delimiter
// or quote is what both the reader and the writer look for from then on.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Marvolt::Csv {

// The encodings that a byte-order mark at the start of CSV bytes names.
enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

struct ByteOrderMark {
    TextEncoding encoding = TextEncoding::Utf8;
    size_t length = 0; // 0: the bytes start with no mark
};

// The mark the bytes start with, as the reader takes it.
inline ByteOrderMark FindByteOrderMark(std::span<const uint8_t> bytes) {
    auto startsWith = [&](std::initializer_list<uint8_t> mark) {
        return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
    };
    if (startsWith({0xEF, 0xBB, 0xBF}))
        return {TextEncoding::Utf8, 3};
    if (startsWith({0xFF, 0xFE, 0x00, 0x00}))
        return {TextEncoding::Utf32LittleEndian, 4};
    if (startsWith({0x00, 0x00, 0xFE, 0xFF}))
        return {TextEncoding::Utf32BigEndian, 4};
    if (startsWith({0xFF, 0xFE}))
        return {TextEncoding::Utf16LittleEndian, 2};
    if (startsWith({0xFE, 0xFF}))
        return {TextEncoding::Utf16BigEndian, 2};
    return {};
}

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
