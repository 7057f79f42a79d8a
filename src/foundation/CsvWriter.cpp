/*
 * Builds each row as a complete line in memory, then sends it through one pointer, either to the
 * caller's stream or to the file the writer owns. Dispose sets that pointer to null, which is how
 * later rows are turned away.
 */
#include "foundation/CsvWriter.h"

#include <stdexcept>

namespace Marvolt::Csv {

CsvWriter::CsvWriter(std::ostream& stream) : writer(&stream) {}

CsvWriter::CsvWriter(const std::string& path) : file(path, std::ios::binary | std::ios::trunc) {
    if (!file)
        throw std::runtime_error("Could not create file '" + path + "'");
    writer = &file;
}

CsvWriter::~CsvWriter() { Dispose(); }

void CsvWriter::Dispose() {
    if (!writer)
        return;
    // The caller's stream is flushed but stays open; only an owned file is closed.
    writer->flush();
    if (file.is_open())
        file.close();
    writer = nullptr;
}

void CsvWriter::RebuildQuotes() {
    // SetQuote can change the quote between rows, so WriteRow calls this before any AppendCell,
    // which relies on these texts.
    if (quoteBuiltFor == Quote() && !oneQuote.empty())
        return;
    quoteBuiltFor = Quote();
    oneQuote = std::string(1, quoteBuiltFor);
    twoQuotes = oneQuote + oneQuote;
}

void CsvWriter::AppendCell(std::string& line, const std::string& column, bool quote) {
    const std::string_view special(specialChars.data(), specialChars.size());
    if (!quote && column.find_first_of(special) == std::string::npos) {
        line += column;
        return;
    }
    line += oneQuote;
    size_t from = 0;
    // Copies the stretches between quotes and doubles each quote: a"b is written as "a""b".
    for (size_t q = column.find(quoteBuiltFor); q != std::string::npos;
         q = column.find(quoteBuiltFor, from)) {
        line.append(column, from, q - from);
        line += twoQuotes;
        from = q + 1;
    }
    line.append(column, from, std::string::npos);
    line += oneQuote;
}

void CsvWriter::WriteRow(const std::vector<std::string>& columns) {
    if (!writer)
        return;
    RebuildQuotes();
    auto build = [&](bool quoteFirst) {
        std::string line;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                line += Delimiter();
            AppendCell(line, columns[i], quoteFirst && i == 0);
        }
        line += '\n';
        return line;
    };
    // Tried without forced quotes first. In the test below, tellp gives 0 for fresh output and -1
    // when the stream cannot tell; a positive position means that something was written earlier.
    std::string line = build(false);
    // At the start of the output, text that reads as a byte-order mark would be taken for
    // one and dropped: the first cell goes in quotes then.
    if (atStart && writer->tellp() <= 0 &&
        FindByteOrderMark(std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size())).length > 0)
        line = build(true);
    atStart = false;
    *writer << line;
}

} // namespace Marvolt::Csv
