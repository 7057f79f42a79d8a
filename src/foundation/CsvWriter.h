#pragma once
// Writes rows of text as comma-separated lines: a cell that holds the delimiter, the quote
// or a line break is written in quotes with its quotes doubled, any other cell as it is;
// so is a first cell of the output whose bytes would read as a byte-order mark. Lines end
// with a line feed.

#include "foundation/CsvCommon.h"

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace Marvolt::Csv {

class CsvWriter : public CsvCommon {
public:
    explicit CsvWriter(std::ostream& stream);
    // A file that cannot be created throws std::runtime_error.
    explicit CsvWriter(const std::string& path);
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void WriteRow(const std::vector<std::string>& columns);
    // Flushes and closes the output; later rows are dropped.
    void Dispose();

private:
    void RebuildQuotes();
    void AppendCell(std::string& line, const std::string& column, bool quote);

    std::ofstream file;
    std::ostream* writer = nullptr;
    bool atStart = true;    // no row written yet
    char quoteBuiltFor = 0; // the quote that the texts below were made for
    std::string oneQuote;
    std::string twoQuotes;
};

} // namespace Marvolt::Csv
