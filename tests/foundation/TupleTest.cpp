/*
 * Checks the text form and the inheritance of tuples with two to four items. The first test builds
 * its table from finished ToString results, so its loop only compares strings. The second looks at
 * one four-item tuple through references to its shorter bases, then changes a copy to show that
 * the two share no items.
 */
#include "foundation/Tuple.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using Marvolt::Collections::Generic::Tuple;

namespace {

enum class Hero { Knight = 3 };
std::string ToString(Hero h) { return h == Hero::Knight ? "Knight" : "?"; }

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(TupleTest, PrintsItsItemsJoinedByAnd) {
    Named named;
    // A null pointer item prints as empty text but keeps its separator, hence " and named" with a
    // leading space. A non-null pointer prints through the object's own ToString.
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"two_ints", Tuple<int, int>(3, 4).ToString(), "3 and 4"},
        {"hero_and_count", Tuple<Hero, uint64_t>(Hero::Knight, 18446744073709551615ULL).ToString(),
         "Knight and 18446744073709551615"},
        {"two_floats", Tuple<float, float>(1.5f, 0.1f).ToString(), "1.5 and 0.1"},
        {"reference_and_int", Tuple<Named*, int>(&named, 2).ToString(), "named and 2"},
        {"missing_reference", Tuple<Named*, Named*>(nullptr, &named).ToString(), " and named"},
        {"three", Tuple<int, std::string, bool>(1, "two", true).ToString(), "1 and two and True"},
        {"four", Tuple<int, int, int, int>(1, 2, 3, 4).ToString(), "1 and 2 and 3 and 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST(TupleTest, LongerShapesDeriveFromShorterOnesAndCopy) {
    Tuple<int, int, int, int> four(1, 2, 3, 4);
    Tuple<int, int, int>& asThree = four;
    // Through this two-item reference ToString still prints item3 and item4, so the call must
    // dispatch on the real type.
    Tuple<int, int>& asTwo = four;
    EXPECT_EQ(asThree.item3, 3);
    EXPECT_EQ(asTwo.ToString(), "1 and 2 and 3 and 4") << "the text form is that of the whole tuple";

    Tuple<int, int, int, int> copy(four);
    copy.item4 = 9;
    EXPECT_EQ(four.item4, 4) << "a copy is a separate tuple";
    EXPECT_EQ(copy.ToString(), "1 and 2 and 3 and 9");
}

} // namespace
