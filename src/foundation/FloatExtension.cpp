#include "foundation/FloatExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Marvolt {

namespace {

struct Parts {
    int64_t hours; // in total
    int minutes;
    int seconds;
};

// Rounded to the nearest millisecond, then split. A countdown that has run out (or a value
// that is not a number) reads as zero rather than as negative parts.
Parts Split(float seconds) {
    constexpr double MaxSeconds = 9.0e15; // far beyond any countdown; keeps the milliseconds in range
    double s = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, MaxSeconds);
    auto ms = static_cast<int64_t>(std::llround(s * 1000.0));
    int64_t whole = ms / 1000;
    return {whole / 3600, static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60)};
}

std::string Format(const char* pattern, int64_t a, int b, int c = 0) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, pattern, static_cast<long long>(a), b, c);
    return buffer;
}

} // namespace

std::string FloatExtension::ToTimeFormat(float seconds) {
    Parts p = Split(seconds);
    return Format("%02lld:%02d:%02d", p.hours, p.minutes, p.seconds);
}

std::string FloatExtension::ToTimeFormatWithoutNullHours(float seconds) {
    Parts p = Split(seconds);
    if (p.hours >= 1)
        return Format("%02lld:%02d:%02d", p.hours, p.minutes, p.seconds);
    return Format("%02lld:%02d", p.minutes, p.seconds);
}

} // namespace Marvolt
