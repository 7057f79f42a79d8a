/*
 * Checks two text forms of a duration in seconds, one that always shows hours and one that drops
 * them when they are zero. A single table holds both expected texts for each input, negative and
 * not-a-number values included.
 */
#include "foundation/FloatExtension.h"

#include <gtest/gtest.h>

#include <limits>

using Marvolt::FloatExtension;

namespace {

struct DurationCase {
    const char* name;
    float seconds;
    const char* full;             // ToTimeFormat
    const char* withoutNullHours; // ToTimeFormatWithoutNullHours
};

// Hours do not wrap into days: 90061 s is 25 * 3600 + 61, giving 25:01:01. Rounding to
// milliseconds comes before the fraction is cut, so 59.9996 becomes 60.000 and reads 00:01:00,
// while 59.4 stays at 59.
const DurationCase Cases[] = {
    {"zero", 0.0f, "00:00:00", "00:00"},
    {"one_hour_two_minutes_five", 3725.0f, "01:02:05", "01:02:05"},
    {"more_than_a_day", 90061.0f, "25:01:01", "25:01:01"},
    {"exactly_25_hours", 90000.0f, "25:00:00", "25:00:00"},
    {"minutes_only", 125.0f, "00:02:05", "02:05"},
    {"exactly_one_hour", 3600.0f, "01:00:00", "01:00:00"},
    {"just_below_an_hour", 3599.0f, "00:59:59", "59:59"},
    {"hundreds_of_hours", 360000.0f, "100:00:00", "100:00:00"},
    {"fraction_is_cut", 59.4f, "00:00:59", "00:59"},
    {"rounds_to_the_millisecond_first", 59.9996f, "00:01:00", "01:00"},
    {"run_out_reads_zero", -5.0f, "00:00:00", "00:00"},
    {"not_a_number_reads_zero", std::numeric_limits<float>::quiet_NaN(), "00:00:00", "00:00"},
};

TEST(FloatExtensionTest, DurationForms) {
    for (const auto& c : Cases) {
        EXPECT_EQ(FloatExtension::ToTimeFormat(c.seconds), c.full) << c.name;
        EXPECT_EQ(FloatExtension::ToTimeFormatWithoutNullHours(c.seconds), c.withoutNullHours) << c.name;
    }
}

} // namespace
