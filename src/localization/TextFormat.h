#pragma once
// Composite formatting of a text with arguments: "{0}" takes the first argument, "{1}" the
// second, "{{" and "}}" stand for one brace, every other character is copied. A placeholder
// is an index in braces and nothing else.

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Marvolt::Localization {

// The text form of one argument: integers in plain decimal, other numbers in their shortest
// form, true and false as "True" and "False", a character and texts as they are.
class FormatArg {
public:
    FormatArg(const char* text) : text(text ? text : "") {}
    FormatArg(std::string_view text) : text(text) {}
    FormatArg(const std::string& text) : text(text) {}
    FormatArg(bool value) : text(value ? "True" : "False") {}
    FormatArg(char value) : text(1, value) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T value)
        : text(std::to_string(value)) {}
    FormatArg(double value);
    FormatArg(float value) : FormatArg(static_cast<double>(value)) {}

    const std::string& Text() const { return text; }

private:
    std::string text;
};

// Formats into out and returns true; on a malformed text or an index beyond the arguments
// returns false and says why in error (out is then unspecified).
bool TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out,
               std::string& error);

// The indexes of the placeholders of a text, or nothing when its braces are malformed.
std::optional<std::set<int>> FormatPlaceholders(std::string_view format);

} // namespace Marvolt::Localization
