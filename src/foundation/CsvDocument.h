#pragma once
// A whole CSV text in memory: rows of text cells in input order (an empty line is a row
// without cells). A cell converts its text to another type only when asked.

#include "foundation/CsvReader.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Marvolt::Csv {

// A type T takes part in Cell::GetData<T>() by name when a function
// `bool TryParseName(std::string_view, T&)` is found for it (as LanguageId has).
template <class T>
concept ParsableByName = requires(std::string_view text, T& value) {
    { TryParseName(text, value) } -> std::same_as<bool>;
};

class Cell {
public:
    Cell() = default;
    explicit Cell(std::string data) : data(std::move(data)) {}

    const std::string& Data() const { return data; }
    void SetData(std::string value) { data = std::move(value); }
    const std::string& ToString() const { return data; }

    // The text converted to T: a text type as it is, a named type by its member's name,
    // numbers and "True"/"False" by their usual text forms. A text the conversion rejects
    // throws std::invalid_argument; a T without a conversion from text gives T{}.
    template <class T> T GetData() const;

private:
    std::string data;
};

class Row : public std::vector<Cell> {
public:
    Row() = default;
    explicit Row(const std::vector<std::string>& row);
    int CellCount() const { return static_cast<int>(size()); }
};

class CsvDocument {
public:
    CsvDocument() = default;
    // A file that cannot be opened throws std::runtime_error.
    explicit CsvDocument(const std::string& filePath);
    explicit CsvDocument(std::span<const uint8_t> bytes);
    virtual ~CsvDocument() = default;

    int RowsCount() const { return static_cast<int>(rows.size()); }
    // An index outside the rows or cells throws std::out_of_range.
    Row& operator[](int i) { return rows.at(static_cast<size_t>(i)); }
    const Row& operator[](int i) const { return rows.at(static_cast<size_t>(i)); }
    Cell& operator()(int i, int j) { return (*this)[i].at(static_cast<size_t>(j)); }
    const Cell& operator()(int i, int j) const { return (*this)[i].at(static_cast<size_t>(j)); }

protected:
    void ReadAll(CsvReader& reader);

    std::vector<Row> rows;
};

template <class T> T Cell::GetData() const {
    if constexpr (std::is_same_v<T, std::string>) {
        return data;
    } else if constexpr (ParsableByName<T>) {
        T value{};
        if (!TryParseName(std::string_view(data), value))
            throw std::invalid_argument("Requested value '" + data + "' was not found.");
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        auto lower = [](std::string_view s) {
            std::string out(s);
            for (char& c : out)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            return out;
        };
        std::string text = lower(data);
        if (text == "true")
            return true;
        if (text == "false")
            return false;
        throw std::invalid_argument("String '" + data + "' was not recognized as a valid Boolean.");
    } else if constexpr (std::is_arithmetic_v<T>) {
        T value{};
        const char* first = data.data();
        const char* last = data.data() + data.size();
        if (first != last && *first == '+')
            ++first;
        auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last || first == last)
            throw std::invalid_argument("Input string '" + data + "' was not in a correct format.");
        return value;
    } else {
        return T{};
    }
}

} // namespace Marvolt::Csv
