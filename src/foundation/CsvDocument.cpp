/*
 * Both constructors drain a CsvReader into rows; NoColumns keeps empty lines, so row indices still
 * count them.
 */
#include "foundation/CsvDocument.h"

#include <sstream>

namespace Marvolt::Csv {

Row::Row(const std::vector<std::string>& row) {
    reserve(row.size());
    for (const std::string& text : row)
        emplace_back(text);
}

CsvDocument::CsvDocument(const std::string& filePath) {
    CsvReader reader(filePath, EmptyLineBehavior::NoColumns);
    ReadAll(reader);
}

CsvDocument::CsvDocument(std::span<const uint8_t> bytes) {
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    CsvReader reader(stream, EmptyLineBehavior::NoColumns);
    ReadAll(reader);
}

void CsvDocument::ReadAll(CsvReader& reader) {
    // One buffer serves the whole input: ReadRow overwrites it, after Row has copied its texts
    // into cells.
    std::vector<std::string> columns;
    while (reader.ReadRow(columns))
        rows.emplace_back(columns);
}

} // namespace Marvolt::Csv
