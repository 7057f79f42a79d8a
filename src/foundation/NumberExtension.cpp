#include "foundation/NumberExtension.h"

#include "engine/Log.h"

#include <cmath>
#include <cstdio>

namespace Marvolt {

namespace {

// value with at most two decimals, trailing zeros dropped ("0.##").
std::string UpToTwoDecimals(double value) {
    char buffer[512]; // room for the largest double
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    if (auto dot = text.find('.'); dot != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// The suffix step, given the count already cut to three leading digits.
std::string WithSuffix(double cut) {
    if (cut >= 1e9)
        return UpToTwoDecimals(cut / 1e9) + "B";
    if (cut >= 1e6)
        return UpToTwoDecimals(cut / 1e6) + "M";
    if (cut >= 1e3)
        return UpToTwoDecimals(cut / 1e3) + "K";
    // Below a thousand no group separator can appear.
    return UpToTwoDecimals(std::floor(cut));
}

std::string KilloFormat(uint64_t value) {
    // Keep the three leading digits: drop (digit count − 3) trailing ones.
    int digits = 1;
    for (uint64_t v = value; v >= 10; v /= 10)
        ++digits;
    uint64_t factor = 1;
    for (int i = 3; i < digits; ++i)
        factor *= 10;
    uint64_t cut = value / factor * factor;
    if (cut >= 1'000'000'000ULL) {
        // Split so that counts beyond a double's exact range still print their digits.
        uint64_t whole = cut / 1'000'000'000ULL;
        uint64_t hundredths = cut % 1'000'000'000ULL / 10'000'000ULL;
        std::string text = std::to_string(whole);
        if (hundredths) {
            char frac[4];
            std::snprintf(frac, sizeof frac, "%02u", static_cast<unsigned>(hundredths));
            std::string f = frac;
            if (f.back() == '0')
                f.pop_back();
            text += "." + f;
        }
        return text + "B";
    }
    return WithSuffix(static_cast<double>(cut));
}

std::string CommaDelimiter(uint64_t value) {
    std::string digits = std::to_string(value);
    std::string out;
    int lead = static_cast<int>(digits.size() % 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i && (static_cast<int>(i) - lead) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

std::string IntExtension::ToStringKilloFormat(int value) {
    // Widened first: the size of the smallest int does not fit in an int.
    int64_t wide = value;
    return KilloFormat(static_cast<uint64_t>(wide < 0 ? -wide : wide));
}

std::string UintExtension::ToStringKilloFormat(uint32_t value) { return KilloFormat(value); }
std::string UintExtension::ToStringCommaDelimiter(uint32_t value) { return CommaDelimiter(value); }

std::string UlongExtension::ToStringKilloFormat(uint64_t value) { return KilloFormat(value); }
std::string UlongExtension::ToStringCommaDelimiter(uint64_t value) { return CommaDelimiter(value); }

std::string DoubleExtension::ToStringKilloFormat(double value) {
    if (!std::isfinite(value)) {
        engine::Log::Warning("A count that is not a finite number is shown as 0");
        return "0";
    }
    double size = std::fabs(value);
    double d = size > 0 ? std::trunc(std::max(std::log10(size) - 2.0, 0.0)) : 0.0;
    double factor = std::pow(10.0, d);
    double cut = std::floor(size / factor) * factor;
    return WithSuffix(cut);
}

} // namespace Marvolt
