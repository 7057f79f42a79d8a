/*
 * Fills numbered placeholders in one pass from left to right. Scan does the parsing for both
 * public functions and hands plain characters and indexes to their callbacks: TryFormat appends to
 * out, FormatPlaceholders collects the indexes. The first malformed brace or refused index ends
 * the scan.
 */
#include "localization/TextFormat.h"

#include <charconv>

namespace Marvolt::Localization {

FormatArg::FormatArg(double value) {
    char buffer[64];
    // to_chars ignores the locale, so 1.5 is written with a point everywhere. It adds no
    // terminating null, which is why the string is built from the two pointers.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text = error == std::errc() ? std::string(buffer, end) : std::string();
}

namespace {

// Walks the text; calls literal(char) and placeholder(index). False with a reason on a
// malformed text.
template <class Literal, class Placeholder>
bool Scan(std::string_view format, std::string& error, Literal literal, Placeholder placeholder) {
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                literal('}');
                i += 2;
                continue;
            }
            error = "a closing brace at " + std::to_string(i) + " has no opening brace";
            return false;
        }
        if (c != '{') {
            literal(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            literal('{');
            i += 2;
            continue;
        }
        // For "{12}" at i = 0, close is 3, digits is "12" and the scan goes on at 4.
        size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            error = "an opening brace at " + std::to_string(i) + " is not closed";
            return false;
        }
        std::string_view digits = format.substr(i + 1, close - i - 1);
        int index = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // from_chars stops at the first character it cannot read, so end is compared too: "1:N"
        // yields 1 but leaves ":N" over and is refused. "-1" parses whole and falls to the sign
        // test.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || index < 0) {
            error = "\"{" + std::string(digits) + "}\" is not a placeholder";
            return false;
        }
        if (!placeholder(index)) {
            error = "placeholder {" + std::to_string(index) + "} is beyond the arguments";
            return false;
        }
        i = close + 1;
    }
    return true;
}

} // namespace

bool TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out,
               std::string& error) {
    out.clear();
    out.reserve(format.size() + 16);
    return Scan(
        format, error, [&](char c) { out += c; },
        [&](int index) {
            // Scan has already refused negative indexes, so the cast cannot wrap.
            if (static_cast<size_t>(index) >= args.size())
                return false;
            out += args[static_cast<size_t>(index)].Text();
            return true;
        });
}

std::optional<std::set<int>> FormatPlaceholders(std::string_view format) {
    std::set<int> indexes;
    std::string error;
    // This callback accepts any index, so only the braces can fail; "{1} {0} {1}" gives 0 and 1.
    bool ok = Scan(
        format, error, [](char) {},
        [&](int index) {
            indexes.insert(index);
            return true;
        });
    if (!ok)
        return std::nullopt;
    return indexes;
}

} // namespace Marvolt::Localization
