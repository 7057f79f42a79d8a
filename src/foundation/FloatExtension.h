#pragma once
// The texts of durations that countdown labels show, from seconds.

#include <string>

namespace Marvolt {

struct FloatExtension {
    // "HH:MM:SS" with the whole hours in total (24 and more shown in full).
    static std::string ToTimeFormat(float seconds);
    // "MM:SS" while less than an hour is left, else as ToTimeFormat.
    static std::string ToTimeFormatWithoutNullHours(float seconds);
};

} // namespace Marvolt
