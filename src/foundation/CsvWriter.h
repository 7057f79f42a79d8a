#pragma once
// Writes rows of text as comma-separated lines: a cell that holds the delimiter, the quote
// or a line break is written in quotes with its quotes doubled, any other cell as it is.
// Lines end with a line feed.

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

    std::ofstream file;
    std::ostream* writer = nullptr;
    char quoteBuiltFor = 0; // the quote that the three texts below were made for
    std::string oneQuote;
    std::string twoQuotes;
};

} // namespace Marvolt::Csv
