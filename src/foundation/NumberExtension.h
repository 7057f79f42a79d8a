#pragma once
// The texts of counts that every counter label shows: the short form with a "K", "M" or "B"
// suffix (three leading digits kept, never rounded up) and the whole number with commas.

#include <cstdint>
#include <string>

namespace Marvolt {

struct IntExtension {
    // A negative count is shown as its size, without a sign.
    static std::string ToStringKilloFormat(int value);
};

struct UintExtension {
    static std::string ToStringKilloFormat(uint32_t value);
    static std::string ToStringCommaDelimiter(uint32_t value);
};

struct UlongExtension {
    static std::string ToStringKilloFormat(uint64_t value);
    static std::string ToStringCommaDelimiter(uint64_t value);
};

struct DoubleExtension {
    static std::string ToStringKilloFormat(double value);
};

} // namespace Marvolt
