// The spawn caps by move count, tutorial, league and the easy-matching switches.

#include "board/SpawnCaps.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace
// beside SpawnCaps. Moved into the unnamed namespace below it would not be picked up, and a failed
// comparison would print raw bytes instead of the two caps.
void PrintTo(const SpawnCaps& caps, std::ostream* out) {
    *out << "(" << caps.maxType << ", " << caps.maxLevel << ")";
}

namespace {

struct CapsCase {
    const char* name;
    SpawnCaps::Rules rules;
    SpawnCaps expected;
};

// The count is not worked out from the league: a row for another league has to pass its own, as
// Medieval does with 25.
SpawnCaps::Rules Moves(int moves, LeagueType league = LeagueType::Bootcamp, int count = 35) {
    SpawnCaps::Rules r;
    r.moves = moves;
    r.league = league;
    r.easyMatchingCount = count;
    return r;
}
// Every row from here has an easy-matching count of 30, so at move 40 the count alone would allow
// the third colour. That makes the group level visible: level 9 holds the result at {2, 3}, while
// nullopt falls back to the moves and gives {3, 3}.
SpawnCaps::Rules InQuella(int moves, std::optional<int> maxGroupLevel) {
    SpawnCaps::Rules r = Moves(moves, LeagueType::Quella, 30);
    r.maxGroupLevel = maxGroupLevel;
    return r;
}
// The rules come in by value, so the change touches this copy only and a table row can alter its
// fields inside one expression.
template <class F> SpawnCaps::Rules With(SpawnCaps::Rules r, F change) {
    change(r);
    return r;
}

// The expected pair is {maxType, maxLevel}. From move 3 on, the plain rows fit a level cap of 3 +
// moves / 100, stopped at 9: move 599 gives 3 + 5 = 8, and moves 600 and 5000 both give 9.
const CapsCase kCases[] = {
    {"a new game", Moves(0), {2, 2}},
    {"move 2", Moves(2), {2, 2}},
    {"move 2 with the dealer's high level",
     With(Moves(2), [](auto& r) { r.highBuildingFromDealer = true; }),
     {2, 2}},
    {"move 3", Moves(3), {2, 3}},
    {"move 34 in Bootcamp", Moves(34), {2, 3}},
    {"move 35 in Bootcamp", Moves(35), {3, 3}},
    {"move 29 before the first game start", Moves(29, LeagueType::Bootcamp, 30), {2, 3}},
    {"move 30 before the first game start", Moves(30, LeagueType::Bootcamp, 30), {3, 3}},
    {"move 25 in Medieval", Moves(25, LeagueType::Medieval, 25), {3, 3}},
    {"move 10 in Ultimate", Moves(10, LeagueType::Ultimate, 10), {3, 3}},
    {"move 99", Moves(99), {3, 3}},
    {"move 100", Moves(100), {3, 4}},
    {"move 200", Moves(200), {3, 5}},
    {"move 599", Moves(599), {3, 8}},
    {"move 600", Moves(600), {3, 9}},
    {"move 650", Moves(650), {3, 9}},
    {"move 5000", Moves(5000), {3, 9}},
    {"the tutorial keeps the level cap of the first moves",
     With(Moves(50), [](auto& r) { r.tutorialComplete = false; }),
     {2, 2}},
    {"the tutorial keeps whatever cap it found",
     With(Moves(300),
          [](auto& r) {
              // By moves alone, 300 would open the third colour and a level cap of 6. The expected
              // {2, 4} shows the tutorial overriding both.
              r.tutorialComplete = false;
              r.maxLevel = 4;
          }),
     {2, 4}},
    {"Quella at move 500 with groups up to level 13", InQuella(500, 13), {2, 8}},
    {"Quella at move 3 with a group of level 14", InQuella(3, 14), {3, 3}},
    {"Quella at move 40 with groups up to level 9", InQuella(40, 9), {2, 3}},
    {"Quella without readable groups goes by moves", InQuella(40, std::nullopt), {3, 3}},
    {"Quella with the debug switch", With(InQuella(40, 14), [](auto& r) { r.easyMatching = true; }), {2, 9}},
    {"Quella with the dealer's easy matching",
     With(InQuella(40, 14), [](auto& r) { r.easyMatchingFromDealer = true; }),
     {2, 3}},
    {"Quella with the dealer's high level",
     With(InQuella(40, 14), [](auto& r) { r.highBuildingFromDealer = true; }),
     {3, 9}},
    {"the dealer's easy matching after move 35",
     With(Moves(40), [](auto& r) { r.easyMatchingFromDealer = true; }),
     {2, 3}},
    {"the dealer's high level from move 3",
     With(Moves(3), [](auto& r) { r.highBuildingFromDealer = true; }),
     {2, 9}},
    {"both dealer rewards",
     With(Moves(100),
          [](auto& r) {
              // The two rewards act on different caps: easy matching holds the colours at two
              // though move 100 is past 35, and the high level lifts the level cap from 4 to 9.
              r.easyMatchingFromDealer = true;
              r.highBuildingFromDealer = true;
          }),
     {2, 9}},
    {"the debug switch", With(Moves(40), [](auto& r) { r.easyMatching = true; }), {2, 9}},
};

TEST(SpawnCapsTest, TheCapsFollowTheTable) {
    for (const CapsCase& c : kCases)
        EXPECT_EQ(SpawnCaps::After(c.rules), c.expected) << c.name;
}

TEST(SpawnCapsTest, TheThirdColourComesFiveMovesEarlierPerLeague) {
    // Slot 0 is only a filler so that the league number indexes the array directly. The values
    // follow 35 - 5 * (league - 1), so league 3 gives 25.
    const int expected[] = {0, 35, 30, 25, 20, 15, 10};
    for (int league = 1; league <= 6; ++league)
        EXPECT_EQ(SpawnCaps::EasyMatchingCountFor(league), expected[league]) << "league " << league;
}

TEST(SpawnCapsTest, AFinishedGameLeavesTwoColoursAndLevelsUpToTwo) {
    // The parentheses keep the macro from reading the comma inside the braces as an argument
    // separator.
    EXPECT_EQ(SpawnCaps::AfterRetry(), (SpawnCaps{2, 3}));
}

} // namespace
