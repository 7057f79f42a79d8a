/*
 * Pins the rules that turn a tournament place into a reward group, and the behaviour of request
 * signatures. The group list in use is shared static state: a lookup picks it by the current
 * player's league, so the tests set the player first and then ask for the place. Bounds are
 * inclusive, and a place outside the groups gives -1. A signature depends on its arguments and on
 * the day of the engine's clock, which the last test moves by hand.
 */
#include "tournament/Leaderboard.h"

#include "TournamentTesting.h"

#include "engine/Clock.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

using tournament_testing::UsePlayer;

namespace {

class LeaderboardTest : public testing_support::EngineFixture {};

struct PlaceCase {
    const char* name;
    LeagueType league;
    uint32_t place;
    int group;
};

// The rows stand on both sides of the groups' edges. Outside Ultimate, place 6 closes group 0 and
// 7 opens group 1; in Ultimate, group 0 holds place 1 alone and 5 already falls in group 2. Place
// 0 and the place after the last group (101, or 301 in Ultimate) both give -1.
const PlaceCase kPlaces[] = {
    {"first place promotes", LeagueType::Quella, 1, 0},
    {"sixth place still promotes", LeagueType::Quella, 6, 0},
    {"seventh place", LeagueType::Quella, 7, 1},
    {"twelfth place in the second group", LeagueType::Medieval, 12, 1},
    {"thirteenth place", LeagueType::Medieval, 13, 2},
    {"sixteenth place in the third group", LeagueType::Modern, 16, 2},
    {"fiftieth place in the fourth group", LeagueType::Modern, 50, 3},
    {"hundredth place", LeagueType::Hitech, 100, 4},
    {"beyond the groups", LeagueType::Hitech, 101, -1},
    {"no place", LeagueType::Bootcamp, 0, -1},
    {"top league first place", LeagueType::Ultimate, 1, 0},
    {"top league second place", LeagueType::Ultimate, 2, 1},
    {"top league fourth place", LeagueType::Ultimate, 4, 1},
    {"top league fifth place", LeagueType::Ultimate, 5, 2},
    {"top league sixth place", LeagueType::Ultimate, 6, 2},
    {"top league seventh place", LeagueType::Ultimate, 7, 3},
    {"top league 200th place", LeagueType::Ultimate, 200, 3},
    {"top league 300th place", LeagueType::Ultimate, 300, 4},
    {"top league beyond the groups", LeagueType::Ultimate, 301, -1},
};

TEST_F(LeaderboardTest, PlacesFallInTheFirstGroupOfTheirLeagueThatHoldsThem) {
    for (const auto& c : kPlaces) {
        UsePlayer(c.league);
        EXPECT_EQ(Leaderboard::PlaceToGroupIndex(c.place), c.group) << c.name;
    }
}

TEST_F(LeaderboardTest, OnlyTheWinnersGroupEarnsTheGoldChest) {
    for (const auto* list : {&Leaderboard::StandardGroups(), &Leaderboard::UltimateGroups()}) {
        ASSERT_EQ(list->size(), 5u);
        EXPECT_EQ((*list)[0].chestType, ChestType::Gold);
        for (size_t i = 1; i < list->size(); ++i)
            EXPECT_EQ((*list)[i].chestType, ChestType::Gift) << "group " << i;
    }
}

TEST_F(LeaderboardTest, AfterLeavingTheTopLeagueTheStandardGroupsCountAgain) {
    UsePlayer(LeagueType::Ultimate);
    EXPECT_EQ(Leaderboard::PlaceToGroupIndex(6), 2);
    UsePlayer(LeagueType::Bootcamp); // prestige reset
    EXPECT_EQ(Leaderboard::PlaceToGroupIndex(6), 0);
    // Forces the Ultimate list while the player is in Bootcamp. The next lookup must put the
    // standard list back, so that place 6 falls in group 0 and not in group 2.
    Leaderboard::SetGroupsForUltimate();
    EXPECT_EQ(Leaderboard::groups()[0].placeMax, 1u);
    EXPECT_EQ(Leaderboard::PlaceToGroupIndex(6), 0);
    EXPECT_EQ(Leaderboard::groups()[0].placeMax, 6u);
}

TEST_F(LeaderboardTest, GroupsHoldBothOfTheirBounds) {
    Group group(6, 12, ChestType::Gift);
    EXPECT_FALSE(group.Contains(5));
    EXPECT_TRUE(group.Contains(6));
    EXPECT_TRUE(group.Contains(12));
    EXPECT_FALSE(group.Contains(13));
}

TEST_F(LeaderboardTest, RequestSignaturesAreLowerHexAndChangeWithArgumentsAndDay) {
    std::string today = Leaderboard::GetHashCode({"0", "5000"});
    EXPECT_TRUE(std::regex_match(today, std::regex("[0-9a-f]{32}"))) << today;
    EXPECT_EQ(Leaderboard::GetHashCode({"0", "5000"}), today);
    // The order of the arguments counts too.
    EXPECT_NE(Leaderboard::GetHashCode({"5000", "0"}), today);
    engine::Clock::Advance(std::chrono::hours(13)); // 23:00 the same day
    EXPECT_EQ(Leaderboard::GetHashCode({"0", "5000"}), today);
    engine::Clock::Advance(std::chrono::hours(1)); // the next day
    EXPECT_NE(Leaderboard::GetHashCode({"0", "5000"}), today);
}

} // namespace
