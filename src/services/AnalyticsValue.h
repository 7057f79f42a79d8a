#pragma once
// What an analytics report carries: named parameters in the order they were added, each a
// value of one of the kinds the analytics services know (or null).

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

using AnalyticsValue =
    std::variant<std::monostate, int32_t, int64_t, uint32_t, uint64_t, float, double, bool, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// The kind's name: "null", "int", "int64", "uint32", "uint64", "float", "double", "bool" or
// "text".
const char* KindName(const AnalyticsValue& value);
// A value as text, as the log shows it: a bool as "True" or "False", null as "null".
std::string ToString(const AnalyticsValue& value);

} // namespace Services
