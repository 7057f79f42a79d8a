// The push reward's parameter string: braces and blanks ignored, the four known rewards with a
// whole number from 0 to 100,000 each, and any other entry rejecting the whole string.

#include "chests/PushReward.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Feeds a table of strings to PushReward::Parse and compares both outcomes, the optional reward
// and the error text. An accepted string must leave the error empty, and a refused one must fill
// it.
struct ParseCase {
    const char* text;
    std::optional<PushReward> reward; // none: refused
};

// The order is coins, common cards, crystals, rare cards, so Of(0, 4, 5, 0) means four common
// cards and five crystals.
PushReward Of(int coins, int common, int crystals, int rare) { return {coins, common, crystals, rare}; }

class PushRewardParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(PushRewardParseTest, ParsesOrRefusesTheWholeString) {
    const ParseCase& c = GetParam();
    std::string error;
    const std::optional<PushReward> reward = PushReward::Parse(c.text, error);
    // A fatal check, because the branch below dereferences both optionals and may do so only when
    // they agree on holding a value.
    ASSERT_EQ(reward.has_value(), c.reward.has_value()) << "\"" << c.text << "\": " << error;
    if (reward) {
        EXPECT_EQ(*reward, *c.reward) << "\"" << c.text << "\"";
        EXPECT_EQ(error, "") << "\"" << c.text << "\"";
    } else {
        EXPECT_NE(error, "") << "\"" << c.text << "\" is refused with a reason";
    }
}

// An empty brace as the second value means refused, while Of(0, 0, 0, 0) is an accepted reward of
// nothing. The pair 100000 and 100001 marks the upper bound.
INSTANTIATE_TEST_SUITE_P(
    Strings, PushRewardParseTest,
    testing::Values(ParseCase{"{coins = 100 ; rare = 2}", Of(100, 0, 0, 2)}, ParseCase{"", Of(0, 0, 0, 0)},
                    ParseCase{"{}", Of(0, 0, 0, 0)}, ParseCase{"crystals=0", Of(0, 0, 0, 0)},
                    ParseCase{"coins=100;;common=3;", Of(100, 3, 0, 0)},
                    ParseCase{"\tcommon =\n 4 ; crystals=5", Of(0, 4, 5, 0)},
                    ParseCase{"coins=100000", Of(100000, 0, 0, 0)}, ParseCase{"coins=abc;crystals=5", {}},
                    ParseCase{"crystals=5;coins=abc", {}}, ParseCase{"coins=100;gems=5", {}},
                    ParseCase{"Coins=100", {}}, ParseCase{"coins", {}}, ParseCase{"coins=", {}},
                    ParseCase{"=5", {}}, ParseCase{"coins=-5", {}}, ParseCase{"coins=+5", {}},
                    ParseCase{"coins=100001", {}}, ParseCase{"coins=99999999999", {}},
                    ParseCase{"coins=1.5", {}}, ParseCase{"rare=2=3", {}}, ParseCase{"coins=1;coins=2", {}}));

} // namespace
