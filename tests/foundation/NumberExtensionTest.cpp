/*
 * Checks the short texts with K, M and B and the comma-grouped texts that numbers are turned into.
 * One table of values runs through the int, uint32, uint64 and double forms, leaving out a form
 * where the value would not fit, so the widths are held to the same text. Separate tests cover
 * what the shared table cannot: negative counts, counts far past a billion, fractions and values
 * that are not finite.
 */
#include "foundation/NumberExtension.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

using namespace Marvolt;

namespace {

struct KiloCase {
    const char* name;
    int64_t value; // given to every form that can hold it
    const char* expected;
};

// Three leading digits are kept and the rest is cut, never rounded: 12345 is 12.345 thousand and
// gives 12.3K, and 1999 gives 1.99K rather than 2K. Zeros at the end of the fraction go, so
// 1000000 is 1M, while the inner zero of 1.05B stays.
const KiloCase KiloCases[] = {
    {"zero", 0, "0"},
    {"one", 1, "1"},
    {"largest_plain", 999, "999"},
    {"one_thousand", 1000, "1K"},
    {"cut_to_hundredths", 1234, "1.23K"},
    {"no_round_up_in_K", 1999, "1.99K"},
    {"tens_of_thousands", 12345, "12.3K"},
    {"hundreds_of_thousands", 123456, "123K"},
    {"largest_K", 999999, "999K"},
    {"one_million", 1000000, "1M"},
    {"never_2M", 1999999, "1.99M"},
    {"tenth_of_billion", 123456789, "123M"},
    {"one_billion", 1000000000, "1B"},
    {"largest_int", INT_MAX, "2.14B"},
    {"two_and_a_half_billion", 2500000000LL, "2.5B"},
    {"largest_uint", UINT32_MAX, "4.29B"},
    {"hundredth_of_billion", 1050000000, "1.05B"},
};

TEST(NumberExtensionTest, KiloFormOfEveryWidth) {
    for (const auto& c : KiloCases) {
        // The table holds no negative value, so the upper bound alone tells whether the cast keeps
        // the number. 2500000000 skips the int form but still runs through the uint one.
        if (c.value <= INT_MAX) {
            EXPECT_EQ(IntExtension::ToStringKilloFormat(static_cast<int>(c.value)), c.expected)
                << c.name << " (int)";
        }
        if (c.value <= UINT32_MAX) {
            EXPECT_EQ(UintExtension::ToStringKilloFormat(static_cast<uint32_t>(c.value)), c.expected)
                << c.name << " (uint)";
        }
        EXPECT_EQ(UlongExtension::ToStringKilloFormat(static_cast<uint64_t>(c.value)), c.expected)
            << c.name << " (ulong)";
        // All values of the table are far below 2^53, so a double holds them exactly and the same
        // text can be expected.
        EXPECT_EQ(DoubleExtension::ToStringKilloFormat(static_cast<double>(c.value)), c.expected)
            << c.name << " (double)";
    }
}

// The sign is dropped, so -1500 reads like 1500. INT_MIN has the size 2147483648, one more than
// INT_MAX, and negating it as an int would overflow.
TEST(NumberExtensionTest, IntKiloFormShowsTheSizeOfNegativeCounts) {
    struct Case {
        const char* name;
        int value;
        const char* expected;
    } cases[] = {
        {"minus_1500", -1500, "1.5K"},
        {"minus_one", -1, "1"},
        {"smallest_int", INT_MIN, "2.14B"}, // its size does not fit in an int
        {"minus_largest", -INT_MAX, "2.14B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntExtension::ToStringKilloFormat(c.value), c.expected) << c.name;
}

TEST(NumberExtensionTest, LargeAndFractionalCountsInTheWideForms) {
    struct UlongCase {
        const char* name;
        uint64_t value;
        const char* expected;
    } ulongs[] = {
        {"trillions", 12345678901234ULL, "12300B"},
        {"largest_ulong", UINT64_MAX, "18400000000B"},
        {"eighteen_digits_of_nines", 999999999999999999ULL, "999000000B"},
    };
    for (const auto& c : ulongs)
        EXPECT_EQ(UlongExtension::ToStringKilloFormat(c.value), c.expected) << c.name;

    struct DoubleCase {
        const char* name;
        double value;
        const char* expected;
    } doubles[] = {
        {"fraction_below_one", 0.75, "0"},
        {"fraction_is_cut", 999.9, "999"},
        {"fraction_above_thousand", 1234.9, "1.23K"},
        {"negative", -2500.0, "2.5K"},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(DoubleExtension::ToStringKilloFormat(c.value), c.expected) << c.name;
}

TEST(NumberExtensionTest, DoubleKiloFormOfANonNumberIsZeroWithAWarning) {
    testing_support::LogCapture logs;
    // The capture still gets both warnings with the console off, as the count of 2 shows. The
    // checks in between are EXPECT, not ASSERT, so the console is switched on again even after a
    // mismatch.
    engine::Log::SetConsoleEnabled(false);
    EXPECT_EQ(DoubleExtension::ToStringKilloFormat(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(DoubleExtension::ToStringKilloFormat(std::numeric_limits<double>::infinity()), "0");
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "not a finite number"), 2);
}

TEST(NumberExtensionTest, CommaForm) {
    struct Case {
        const char* name;
        uint64_t value;
        const char* expected;
    } cases[] = {
        {"zero", 0, "0"},
        {"below_a_thousand", 999, "999"},
        {"one_thousand", 1000, "1,000"},
        {"millions", 1234567, "1,234,567"},
        {"six_digits", 123456, "123,456"},
        {"largest_uint", UINT32_MAX, "4,294,967,295"},
        {"largest_ulong", UINT64_MAX, "18,446,744,073,709,551,615"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UlongExtension::ToStringCommaDelimiter(c.value), c.expected) << c.name << " (ulong)";
        // The largest uint64 goes through the ulong form only, as the cast would cut it.
        if (c.value <= UINT32_MAX) {
            EXPECT_EQ(UintExtension::ToStringCommaDelimiter(static_cast<uint32_t>(c.value)), c.expected)
                << c.name << " (uint)";
        }
    }
}

} // namespace
