/*
 * Turns an analytics value into text, either the name of its kind or the value itself, by asking
 * the variant which alternative it holds.
 */
#include "services/AnalyticsValue.h"

#include <type_traits>

namespace Services {

const char* KindName(const AnalyticsValue& value) {
    // Indexed by the variant's alternative number, so the order must follow AnalyticsValue's type
    // list: a uint32_t has index 3 and gives "uint32". The assertion catches a differing count,
    // not two swapped names.
    static const char* const names[] = {"null",  "int",    "int64", "uint32", "uint64",
                                        "float", "double", "bool",  "text"};
    static_assert(std::size(names) == std::variant_size_v<AnalyticsValue>);
    return names[value.index()];
}

std::string ToString(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Bool needs its own branch before the numeric one, where std::to_string would promote
            // it to int and give "1" or "0".
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else
                return std::to_string(v);
        },
        value);
}

} // namespace Services
