/*
 * Decodes the whole input to UTF-8 up front, then cuts it into lines, and lines into cells, as
 * rows are asked for. ReadRow takes a line from ReadLine, and the column readers move currPos
 * along it, stopping on a delimiter or at the line's end. A quoted cell that spans lines makes
 * ReadQuotedColumn fetch more lines itself, replacing currLine; an unset currLine then tells
 * ReadRow that the input ended inside the quotes.
 */
#include "foundation/CsvReader.h"

#include "foundation/Utf8.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Marvolt::Csv {

namespace {

std::string FromUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t i) -> char32_t {
        return bigEndian ? (char32_t(bytes[i]) << 8) | bytes[i + 1]
                         : (char32_t(bytes[i + 1]) << 8) | bytes[i];
    };
    size_t i = 0;
    while (i + 1 < bytes.size()) {
        char32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < bytes.size()) {
            char32_t low = unit(i);
            // The second unit is consumed only when it completes the pair; otherwise the next pass
            // decodes it by itself.
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                Utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        Utf8::Append(out, u); // a lone surrogate becomes the replacement character
    }
    // An odd byte left at the end cannot form a unit and becomes one replacement character.
    if (i < bytes.size())
        Utf8::Append(out, Utf8::Replacement);
    return out;
}

std::string FromUtf32(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4) {
        char32_t c = bigEndian ? (char32_t(bytes[i]) << 24) | (char32_t(bytes[i + 1]) << 16) |
                                     (char32_t(bytes[i + 2]) << 8) | bytes[i + 3]
                               : (char32_t(bytes[i + 3]) << 24) | (char32_t(bytes[i + 2]) << 16) |
                                     (char32_t(bytes[i + 1]) << 8) | bytes[i];
        Utf8::Append(out, c);
    }
    // One to three bytes left over give a single replacement character.
    if (i < bytes.size())
        Utf8::Append(out, Utf8::Replacement);
    return out;
}

std::vector<uint8_t> ReadAll(std::istream& in) {
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

std::string DecodeCsvText(std::span<const uint8_t> bytes) {
    const ByteOrderMark mark = FindByteOrderMark(bytes);
    std::span<const uint8_t> text = bytes.subspan(mark.length);
    switch (mark.encoding) {
    case TextEncoding::Utf8:
        break;
    case TextEncoding::Utf16LittleEndian:
        return FromUtf16(text, false);
    case TextEncoding::Utf16BigEndian:
        return FromUtf16(text, true);
    case TextEncoding::Utf32LittleEndian:
        return FromUtf32(text, false);
    case TextEncoding::Utf32BigEndian:
        return FromUtf32(text, true);
    }
    return std::string(text.begin(), text.end());
}

CsvReader::CsvReader(const std::string& path, EmptyLineBehavior emptyLineBehavior)
    : emptyLineBehavior(emptyLineBehavior) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("Could not find file '" + path + "'");
    text = DecodeCsvText(ReadAll(in));
}

CsvReader::CsvReader(std::istream& stream, EmptyLineBehavior emptyLineBehavior)
    : emptyLineBehavior(emptyLineBehavior) {
    text = DecodeCsvText(ReadAll(stream));
}

CsvReader::~CsvReader() { Dispose(); }

void CsvReader::Dispose() {
    text.clear();
    text.shrink_to_fit();
    textPos = 0;
    currLine.reset();
    currPos = 0;
}

bool CsvReader::ReadLine() {
    // A line break at the very end adds no empty line: after "a\n" is read, textPos is 2, the size
    // of the text.
    if (textPos >= text.size()) {
        currLine.reset();
        return false;
    }
    size_t end = text.find_first_of("\r\n", textPos);
    if (end == std::string::npos) {
        currLine = text.substr(textPos);
        textPos = text.size();
    } else {
        currLine = text.substr(textPos, end - textPos);
        textPos = end + 1;
        // CR LF counts as one break, while a lone CR or a lone LF also ends a line.
        if (text[end] == '\r' && textPos < text.size() && text[textPos] == '\n')
            ++textPos;
    }
    return true;
}

bool CsvReader::ReadRow(std::vector<std::string>& columns) {
    for (;;) {
        if (!ReadLine())
            return false;
        if (!currLine->empty())
            break;
        switch (emptyLineBehavior) {
        case EmptyLineBehavior::NoColumns:
            columns.clear();
            return true;
        case EmptyLineBehavior::Ignore:
            continue;
        case EmptyLineBehavior::EndOfFile:
            return false;
        case EmptyLineBehavior::EmptyColumn:
            break;
        }
        // Reached only for EmptyColumn, whose break above leaves just the switch. The empty line
        // is then parsed below and yields one empty cell.
        break;
    }

    currPos = 0;
    size_t count = 0;
    for (;;) {
        std::string column = currPos < currLine->size() && (*currLine)[currPos] == Quote()
                                 ? ReadQuotedColumn()
                                 : ReadUnquotedColumn();
        if (count < columns.size())
            columns[count] = std::move(column);
        else
            columns.push_back(std::move(column));
        ++count;
        // currLine is tested first because an unterminated quoted cell leaves it unset. A line
        // "a," gives two cells: currPos steps from 1 to 2, the line's size, where
        // ReadUnquotedColumn returns an empty text and the loop ends.
        if (!currLine || currPos == currLine->size())
            break;
        ++currPos; // the delimiter
    }
    // Drops entries left over from a longer earlier row.
    columns.resize(count);
    return true;
}

std::string CsvReader::ReadQuotedColumn() {
    const char quote = Quote();
    std::string column;
    ++currPos; // the opening quote
    for (;;) {
        // A loop and not a single test, since the next line may be empty too; each line crossed
        // adds one line feed, whatever break the input used.
        while (currPos == currLine->size()) {
            if (!ReadLine())
                return column; // unterminated: the rest of the input is the cell
            currPos = 0;
            column += '\n';
        }
        // In "a""b" the first inner quote is followed by another, so currPos skips to the second,
        // which is added as text: the cell is a"b.
        if ((*currLine)[currPos] == quote) {
            if (currPos + 1 < currLine->size() && (*currLine)[currPos + 1] == quote)
                ++currPos; // a doubled quote stands for one
            else
                break;
        }
        column += (*currLine)[currPos];
        ++currPos;
    }
    ++currPos; // the closing quote
    // Text between the closing quote and the next delimiter still belongs to the cell: "ab"cd
    // reads as abcd. This call also leaves currPos where ReadRow expects it.
    column += ReadUnquotedColumn();
    return column;
}

std::string CsvReader::ReadUnquotedColumn() {
    size_t start = currPos;
    // start may equal the line's size, which gives an empty cell.
    size_t end = currLine->find(Delimiter(), start);
    if (end == std::string::npos)
        end = currLine->size();
    currPos = end;
    return currLine->substr(start, end - start);
}

} // namespace Marvolt::Csv
