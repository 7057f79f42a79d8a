/*
 * Drives the rebuilds of the offline league table and checks what they leave in the shared cache:
 * the first table, a promotion, another round in the same league, the move into Ultimate and the
 * prestige reset. A typical test builds a first table, fixes the scores to give the player a
 * place, moves the clock on, backdates the tournament's start and calls one rebuild. League and
 * cache are shared state, so tests that loop over separate cases restart them and set up the
 * helper, timer and roster again. The fixture's checks on ids and row times then look for lost,
 * doubled or untimed rows.
 */
#include "tournament/RestLeaderboard.h"

#include "LeagueTesting.h"

#include "engine/Random.h"
#include "heroes/HeroesController.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

using tournament_testing::LeagueFixture;
using tournament_testing::MarchFirst;
using namespace std::chrono_literals;

namespace {

class LeagueRebuildTest : public LeagueFixture {
protected:
    // The opponents of today's table (the player's row left out).
    static RestLeaderboard::Rows Opponents() {
        // Today holds the player's row among the bots, while Users holds the opponents alone: 15
        // rows against 14 in the smaller leagues.
        RestLeaderboard::Rows rows;
        for (const auto& row : Cache().Today)
            if (row->IsBot)
                rows.push_back(row);
        return rows;
    }
    static std::set<std::string> IdsOf(const RestLeaderboard::Rows& rows) {
        // Opponents are compared by id and not by pointer, because a rebuild may carry a row over
        // as a copy.
        std::set<std::string> ids;
        for (const auto& row : rows)
            ids.insert(row->UserId);
        return ids;
    }
    // An opponent sits the tournament out: its next update lies a whole tournament away.
    static bool Inactive(const LeaderboardData& row) {
        // The minute taken off lets a row still count when its timer was set shortly before the
        // present moment.
        return row.StartTimerTime() >= Now() + std::chrono::hours(Tournament::TournamentLength()) - 1min;
    }
    // Scores that put the player at the given place among the opponents, re-sorted.
    static void PlacePlayer(uint32_t place) {
        // Hands out distinct scores downwards from 1,000,000, so no ties can blur the order. For
        // place 3 two opponents get 1,000,000 and 999,999, the player 999,998 and the next
        // opponent 999,997. With 14 opponents, place 15 is filled after the loop. A place of 0 or
        // beyond the last fails the rank check at the end.
        auto opponents = Cache().Users;
        int score = 1'000'000;
        for (size_t i = 0; i < opponents.size(); ++i) {
            if (i + 1 == place)
                Cache().PlayerToday->SetScore(score--);
            opponents[i]->SetScore(score--);
        }
        if (place > opponents.size())
            Cache().PlayerToday->SetScore(score);
        League().UpdateTodayTournament();
        ASSERT_EQ(League().GetPlayerRank(), place);
    }
    // The tournament being claimed started this long ago.
    static void ClaimedAfter(std::chrono::seconds ago) {
        // Reads the clock, so At must have set the moment of the claim before this is called.
        Tournament::Instance().SetStartTournamentTime(Now() - ago);
    }
};

TEST_F(LeagueRebuildTest, TheFirstQuellaTableStartsAtTheLastSixOClock) {
    // One minute on either side of 18:00. At 18:01 the tournament started today, a minute ago; at
    // 17:59 it started at 18:00 the day before.
    for (auto now : {MarchFirst(18, 1), MarchFirst(17, 59)}) {
        Restart();
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::GlobalTimer::Start();
        tournament_testing::UseRoster();
        At(now);
        League().CreateTutorialData();
        PastTheTutorial();
        int changes = 0;
        League().LeagueChanged.Add([&] { ++changes; });
        League().CreateFirstData(false);
        const bool evening = now == MarchFirst(18, 1);
        auto start = evening ? MarchFirst(18) : MarchFirst(18) - 24h;
        EXPECT_EQ(Tournament::Instance().StartTournamentTime(), start);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(League().GetNowLeagueType(), LeagueType::Quella);
        EXPECT_EQ(Cache().PlayerToday->Score(), 0);
        EXPECT_EQ(Tournament::Instance().CompletedTournamentPlaceList(), std::vector<int32_t>{1});
        auto opponents = Opponents();
        EXPECT_EQ(opponents.size(), 14u);
        EXPECT_EQ(Cache().Users.size(), 14u);
        EXPECT_EQ(std::count_if(opponents.begin(), opponents.end(),
                                [](const auto& r) { return r->SuperBotsCoff == 4; }),
                  2);
        // The same two bots as in the count above. Together the two counts show that the other
        // twelve have a factor of 1.
        EXPECT_EQ(std::count_if(opponents.begin(), opponents.end(),
                                [](const auto& r) { return r->SuperBotsCoff != 1; }),
                  2);
        EXPECT_EQ(Cache().Yesterday.size(), 14u);
        // Only this case lies within the first 120 seconds, during which no opponent may be marked
        // inactive and the count of inactive places stays at 3.
        if (evening) {
            for (const auto& row : opponents) {
                EXPECT_FALSE(Inactive(*row)) << "within 120 s: " << row->ToString();
                EXPECT_LE(row->Score(), 0) << "nobody has played yet";
            }
            EXPECT_EQ(Cache().NotActiveBots, 3) << "no inactive place used";
        }
        ExpectEveryIdOnce(evening ? "a minute in" : "a day in");
        ExpectEveryRowTimed(evening ? "a minute in" : "a day in");
        ASSERT_TRUE(Cache().TodayTournament->TournamentId);
        EXPECT_EQ(*Cache().TodayTournament->TournamentId, 0);
    }
}

TEST_F(LeagueRebuildTest, APromotionFromFirstPlaceTakesTheBotsPlacedTwoToSixAlong) {
    FirstLeague(MarchFirst(20));
    PlacePlayer(1);
    // Today is sorted and the player stands first, so indexes 1 to 5 are places 2 to 6. The shared
    // pointers keep the old rows alive past the rebuild, for comparison with their copies.
    std::vector<std::shared_ptr<LeaderboardData>> carried(Cache().Today.begin() + 1,
                                                          Cache().Today.begin() + 6);
    At(MarchFirst(20) + 24h);
    ClaimedAfter(30s);
    int changes = 0;
    League().LeagueChanged.Add([&] { ++changes; });
    League().CreateDataToNewTournament();
    EXPECT_EQ(League().GetNowLeagueType(), LeagueType::Medieval);
    EXPECT_EQ(League().GetPrevLeagueType(), LeagueType::Quella);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Cache().Users.size(), 14u);
    EXPECT_EQ(Cache().NotActiveBots, 1) << "clamp(4 - 3, 0, 10)";
    std::map<std::string, std::shared_ptr<LeaderboardData>> byId;
    for (const auto& row : Cache().Users)
        byId[row->UserId] = row;
    for (const auto& old : carried) {
        auto found = byId.find(old->UserId);
        ASSERT_NE(found, byId.end()) << old->ToString() << " came along";
        EXPECT_NE(found->second, old) << "a copy";
        // A row that has not started may store a score below 0, so the stored value is only
        // bounded, while NowScore must read exactly 0.
        EXPECT_LE(found->second->Score(), 0) << "from 0 (or not started)";
        EXPECT_EQ(found->second->NowScore(), 0);
        EXPECT_NE(found->second->Heroes, old->Heroes) << "a new line-up";
    }
    EXPECT_EQ(Cache().Users.size() - carried.size(), 9u) << "nine new opponents";
    ExpectEveryIdOnce("after the promotion");
    ExpectEveryRowTimed("after the promotion");
}

TEST_F(LeagueRebuildTest, StayingReplacesTheOpponentsPlacedOneToSixExceptInHitech) {
    for (LeagueType league : {LeagueType::Quella, LeagueType::Medieval, LeagueType::Hitech}) {
        Restart();
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::GlobalTimer::Start();
        tournament_testing::UseRoster();
        FirstLeague(MarchFirst(20));
        // The league is written straight into the player's row. The table stays the one built for
        // Quella, so the three cases start from the same kind of table.
        Cache().PlayerToday->LeagueType = league;
        PlacePlayer(9);
        // With the player ninth, the first six rows of Today are all opponents, the very ones that
        // must go.
        std::vector<std::shared_ptr<LeaderboardData>> top(Cache().Today.begin(), Cache().Today.begin() + 6);
        auto before = IdsOf(Cache().Users);
        At(MarchFirst(20) + 24h);
        ClaimedAfter(2h);
        int changes = 0;
        League().LeagueChanged.Add([&] { ++changes; });
        // In Hitech the flag is true and keeps the opponents in place; in the other leagues the
        // first six are exchanged.
        const bool last = league == LeagueType::Hitech;
        League().SetNowDataToNewTournament(last);
        std::string at = RestLeaderboard::GetStringLeagueTypeByID(static_cast<int>(league));
        EXPECT_EQ(changes, 0) << at;
        EXPECT_EQ(League().GetNowLeagueType(), league) << at;
        EXPECT_EQ(Cache().Users.size(), 14u) << at;
        EXPECT_EQ(Cache().Today.size(), 15u) << at << ": the opponents and the player";
        EXPECT_EQ(Cache().Yesterday.size(), 15u) << at;
        auto after = IdsOf(Cache().Users);
        for (const auto& row : top) {
            EXPECT_EQ(after.count(row->UserId), last ? 1u : 0u) << at << ": " << row->ToString();
        }
        if (last) {
            EXPECT_EQ(after, before) << at << ": all fourteen stay";
        }
        ExpectEveryIdOnce(at);
        ExpectEveryRowTimed(at);
    }
}

TEST_F(LeagueRebuildTest, YesterdaysCopiesGainByTheirHalvedRankRoundedUp) {
    FirstLeague(MarchFirst(20));
    RestLeaderboard::Rows users;
    // The factor is 1 plus half the rank, rounded up. Rank 1 gives 500 * 2 = 1000, rank 3 gives
    // 100 * 3 = 300 and rank 5 gives 100 * 4 = 400. The last three tie on purpose, which shows
    // that the gain follows the rank and not the score.
    const int scores[] = {500, 200, 100, 100, 100};
    for (int i = 0; i < 5; ++i)
        users.push_back(std::make_shared<LeaderboardData>(0, std::to_string(300 + i), "player", scores[i],
                                                          std::make_shared<Heroes>(), "default"));
    League().CreateBaseData(users, true);
    std::map<std::string, int> yesterday;
    for (const auto& row : Cache().Yesterday)
        yesterday[row->UserId] = row->Score();
    EXPECT_EQ(yesterday["300"], 1000) << "1st doubles";
    EXPECT_EQ(yesterday["301"], 400) << "2nd doubles";
    EXPECT_EQ(yesterday["302"], 300) << "3rd triples";
    EXPECT_EQ(yesterday["303"], 300) << "4th triples";
    EXPECT_EQ(yesterday["304"], 400) << "5th: four times";
    // The gains change the order, since the fifth player's 400 now beats the 300 of the third and
    // fourth, so the ranks must be numbered anew.
    for (size_t i = 0; i < Cache().Yesterday.size(); ++i) {
        EXPECT_EQ(Cache().Yesterday[i]->Rank, i + 1);
    }
    EXPECT_EQ(Opponents().size(), 5u) << "no top-up for the Ultimate table";
}

TEST_F(LeagueRebuildTest, TheUltimateTableTakesFortyToFiftyNineNewOpponentsUntrimmed) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        Restart();
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::GlobalTimer::Start();
        tournament_testing::UseRoster();
        // Seeded after the restart and before the first table, so both builds draw from this seed.
        // The number of new opponents is random, and several seeds try several sizes.
        engine::Random::InitState(seed);
        FirstLeague(MarchFirst(20));
        Cache().PlayerToday->LeagueType = LeagueType::Hitech;
        // The player takes one of the six promoting places, which leaves five bots to come along.
        PlacePlayer(3);
        auto before = IdsOf(Cache().Users);
        At(MarchFirst(20) + 24h);
        ClaimedAfter(10s);
        League().CreateUltimateLeague();
        EXPECT_EQ(League().GetNowLeagueType(), LeagueType::Ultimate);
        size_t carried = 0;
        for (const auto& row : Cache().Users)
            carried += before.count(row->UserId);
        EXPECT_EQ(carried, 5u) << "seed " << seed << ": the bots placed 1, 2, 4, 5, 6";
        size_t fresh = Cache().Users.size() - carried;
        EXPECT_GE(fresh, 40u) << "seed " << seed;
        EXPECT_LE(fresh, 59u) << "seed " << seed;
        EXPECT_EQ(Cache().Today.size(), Cache().Users.size()) << "seed " << seed << ": not trimmed";
        EXPECT_EQ(Cache().SuperBots, 0) << "five super bots made";
        ExpectEveryIdOnce("Ultimate, seed " + std::to_string(seed));
        ExpectEveryRowTimed("Ultimate, seed " + std::to_string(seed));
    }
}

TEST_F(LeagueRebuildTest, APrestigeResetRebuildsQuellaAndGivesEveryIdBack) {
    FirstLeague(MarchFirst(20));
    Cache().PlayerToday->LeagueType = LeagueType::Ultimate;
    // Equipped before the reset, so the new table's player row must show this hero first.
    HeroesController::Instance().Data().EquippedHeroes = {HeroId::Hero05};
    int resets = 0;
    League().ResetComplete.Add([&] { ++resets; });
    At(MarchFirst(20) + 30h);
    League().CreateFirstData(true);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(League().PlayerPrestigeValue(), 1);
    EXPECT_EQ(League().GetNowLeagueType(), LeagueType::Quella);
    EXPECT_EQ(Cache().PlayerToday->Heroes->HeroList[0], HeroId::Hero05);
    EXPECT_EQ(Cache().Users.size(), 14u);
    ExpectEveryIdOnce("after the reset");
}

// Many claims of every kind, at random moments of the tournament: no id is lost or held
// twice, and no row counts its time from year 1.
TEST_F(LeagueRebuildTest, AfterTwoHundredMixedClaimsEveryIdIsHeldOnce) {
    // A fixed seed makes the mix of claims the same in each run, so a failure can be repeated.
    engine::Random::InitState(2026);
    FirstLeague(MarchFirst(20));
    auto now = MarchFirst(20);
    std::map<std::string, int> builds;
    for (int claim = 0; claim < 200; ++claim) {
        now += 24h;
        At(now);
        // About a quarter of the claims come within the first 120 seconds after the start, the
        // rest between 121 seconds and just under six hours, so both the early and the late way of
        // starting rows are used.
        const int draw = engine::Random::Range(0, 4);
        ClaimedAfter(draw == 0 ? std::chrono::seconds(engine::Random::Range(0, 121))
                               : std::chrono::seconds(engine::Random::Range(121, 6 * 3600)));
        const LeagueType league = League().GetNowLeagueType();
        if (league == LeagueType::Ultimate) {
            if (engine::Random::Range(0, 10) == 0) {
                League().CreateFirstData(true);
                ++builds["reset"];
            } else {
                League().CreateUltimateLeagueWithCurrentData();
                ++builds["Ultimate again"];
            }
        } else {
            // Draws 1 to 15, the upper bound being left out: with 14 opponents and the player
            // there is no place 16, and PlacePlayer would fail on it.
            const uint32_t place = static_cast<uint32_t>(engine::Random::Range(1, 16));
            PlacePlayer(place);
            if (place <= 6 && league == LeagueType::Hitech) {
                League().CreateUltimateLeague();
                ++builds["into Ultimate"];
            } else if (place <= 6) {
                League().CreateDataToNewTournament();
                ++builds["one up"];
            } else {
                League().SetNowDataToNewTournament(league == LeagueType::Hitech);
                ++builds["the same league"];
            }
        }
        const std::string when = "claim " + std::to_string(claim);
        ExpectEveryIdOnce(when);
        ExpectEveryRowTimed(when);
        // Stops at the first broken claim, as the later ones build on its table and would only
        // repeat the failure.
        if (HasFailure())
            break;
    }
    // Guards the test itself: a kind that was never drawn reads as 0 from the map and fails here.
    for (const char* kind : {"reset", "Ultimate again", "into Ultimate", "one up", "the same league"}) {
        EXPECT_GT(builds[kind], 0) << kind << " was tried";
    }
}

} // namespace
