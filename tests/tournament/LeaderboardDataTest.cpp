/*
 * Checks how opponents in the tournament table are created, play simulated games on a timer, rank
 * against the player, and survive a restart. A row's running score grows by random gains, its best
 * game becomes its score, and a game that passes the row's cap ends and draws a new cap. Tests
 * share the RestLeaderboard and Tournament singletons and the current player, so the league and
 * the quotas must be set before a row is made or its timer started. Time passes either in frames,
 * which run the timers, or by moving the clock alone, which stands for time away.
 */
#include "tournament/LeaderboardData.h"

#include "TournamentTesting.h"

#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"

#include "foundation/GlobalTimer.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/TimeManager.h"
#include "support/EngineFixture.h"

#include "foundation/Storage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>

using Marvolt::TimeManager;
using tournament_testing::UsePlayer;
using tournament_testing::UseRoster;

namespace {

class LeaderboardDataTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The main thread helper and the global timer are running before a test can start a row's
        // timer, as the updates checked below arrive through the global tick.
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::GlobalTimer::Start();
        UseRoster();
    }
    // Seconds of game time in half-second frames; the global tick follows.
    void Seconds(float seconds) { Advance(seconds, 0.5f); }

    // A named opponent in today's table.
    std::shared_ptr<LeaderboardData> Opponent(const char* name, int score) {
        // The full constructor takes a super bot place from the shared quota if one is left, so a
        // test that wants a super row sets SuperBots before calling this.
        auto row = std::make_shared<LeaderboardData>(0, name, name, score, std::make_shared<Heroes>(3));
        // Appended without sorting; ranks are settled by a later table update.
        RestLeaderboard::Instance().Data().Today.push_back(row);
        return row;
    }
    static TimeManager::DateTime Now() { return TimeManager::GetCurrentDateTime(); }
};

struct GameCase {
    const char* name;
    int cap, score, running; // before
    int gain;
    int scoreAfter, runningAfter;
    int newCapMin, newCapMax; // 0, 0: the cap stays
};

// In the first case 9000 + 2000 = 11000 passes the cap of 10000, so the score becomes 10000 and
// the running game restarts at 0. The new cap lies between 0.98 and 1.09 times the resulting
// score: 9800 to 10900 for 10000, and 11760 to 13080 for the better best of 12000. Landing exactly
// on the cap, 9000 + 1000, does not end the game.
const GameCase kGames[] = {
    {"passing the cap ends the game at the cap", 10000, 8000, 9000, 2000, 10000, 0, 9800, 10900},
    {"a game past the cap keeps a better best", 10000, 12000, 9000, 2000, 12000, 0, 11760, 13080},
    {"a better game raises the score", 10000, 3000, 4000, 1000, 5000, 5000, 0, 0},
    {"a weaker game keeps the best", 10000, 8000, 4000, 1000, 8000, 5000, 0, 0},
    {"reaching the cap exactly goes on", 10000, 8000, 9000, 1000, 10000, 10000, 0, 0},
};

TEST_F(LeaderboardDataTest, AnOpponentsGameEndsAtItsCapAndItsBestGameIsItsScore) {
    for (const auto& c : kGames) {
        // The new cap is random, so each case is repeated to try the range more than once.
        for (int i = 0; i < 30; ++i) {
            LeaderboardData row;
            // The cap goes in first, because setting a running score already compares it with the
            // cap.
            row.SetMaxScore(c.cap);
            row.SetScore(c.score);
            row.SetNowScore(c.running);
            row.SetNowScore(row.NowScore() + c.gain);
            EXPECT_EQ(row.Score(), c.scoreAfter) << c.name;
            EXPECT_EQ(row.NowScore(), c.runningAfter) << c.name;
            if (c.newCapMax == 0) {
                EXPECT_EQ(row.MaxScore(), c.cap) << c.name;
            } else {
                EXPECT_GE(row.MaxScore(), c.newCapMin) << c.name;
                EXPECT_LE(row.MaxScore(), c.newCapMax) << c.name;
            }
        }
    }
}

struct CapCase {
    const char* name;
    LeagueType league;
    int min, max;
};

TEST_F(LeaderboardDataTest, ANewOpponentsFirstCapFollowsTheLeague) {
    // Both bounds are inclusive and hold for an ordinary row; the check on SuperBotsCoff below
    // confirms that no super bot slipped in with its larger cap.
    const CapCase cases[] = {
        {"first league", LeagueType::Bootcamp, 5750, 16099},
        {"third league", LeagueType::Medieval, 11500, 32199},
        {"fourth league", LeagueType::Modern, 1250000, 3499995},
        {"top league", LeagueType::Ultimate, 2250000, 6299991},
    };
    for (const auto& c : cases) {
        UsePlayer(c.league);
        for (int i = 0; i < 50; ++i) {
            LeaderboardData row(0, "7", "Ann Lee", 0, std::make_shared<Heroes>(3));
            EXPECT_GE(row.MaxScore(), c.min) << c.name;
            EXPECT_LE(row.MaxScore(), c.max) << c.name;
            EXPECT_EQ(row.SuperBotsCoff, 1) << c.name;
            EXPECT_EQ(row.Prestige(), 0) << c.name;
        }
    }
}

TEST_F(LeaderboardDataTest, SuperBotsAreMadeWhileTheLeagueStillWantsThem) {
    UsePlayer(LeagueType::Modern, 2);
    // Each constructed row uses up one place: the first two rows become super bots, the third
    // finds 0 left and is ordinary.
    RestLeaderboard::Instance().Data().SuperBots = 2;
    for (int i = 0; i < 3; ++i) {
        LeaderboardData row(0, std::to_string(10 + i), "Bo Dean", 0, std::make_shared<Heroes>(3));
        bool super = i < 2;
        EXPECT_EQ(row.SuperBotsCoff, super ? 6 : 1) << "row " << i;
        if (super) {
            // A super row's cap here runs from 3400000 to 5599996, while an ordinary row in the
            // same league gets 1250000 to 3499995.
            EXPECT_GE(row.MaxScore(), 4 * 850000) << "row " << i;
            EXPECT_LE(row.MaxScore(), 4 * 1399999) << "row " << i;
            EXPECT_GE(row.Prestige(), 1) << "row " << i;
            EXPECT_LE(row.Prestige(), 4) << "row " << i;
            // The line-up was made before the row and is not marked.
            EXPECT_FALSE(row.Heroes->PrestigePlayer) << "row " << i;
        } else {
            EXPECT_EQ(row.Prestige(), 0) << "row " << i;
        }
    }
    EXPECT_EQ(RestLeaderboard::Instance().Data().SuperBots, 0);
}

TEST_F(LeaderboardDataTest, NewRowsShowWhatTheyWereMadeWith) {
    UsePlayer(LeagueType::Quella);
    auto heroes = std::make_shared<Heroes>();
    heroes->SetHeroes({HeroId::Hero01, HeroId::Hero02});
    LeaderboardData named(3, "7", "Ann Lee", -1, heroes);
    EXPECT_EQ(named.ToString(), "rank: 3, name: Ann Lee, score: -1, Hero01Hero02None");
    EXPECT_FALSE(named.PhotoUrl.has_value());
    EXPECT_TRUE(named.IsBot);
    EXPECT_EQ(named.NowScore(), -1); // not started yet

    LeaderboardData anonymous(0, "120", "player 14760", 0, heroes, "default");
    EXPECT_EQ(anonymous.PhotoUrl.value_or("none"), "default");
    EXPECT_EQ(anonymous.Heroes, heroes);

    // With the trailing flag the row has a score but no running game and no cap: both stay 0,
    // although the score is 900.
    LeaderboardData mentor(2, "mentor", "Mentor", 900, heroes, true);
    EXPECT_EQ(mentor.Score(), 900);
    EXPECT_EQ(mentor.NowScore(), 0);
    EXPECT_EQ(mentor.MaxScore(), 0);
}

TEST_F(LeaderboardDataTest, ACopyForANewTableKeepsTheRowsFaceButStartsItsGrowthAfresh) {
    UsePlayer(LeagueType::Medieval);
    auto heroes = std::make_shared<Heroes>();
    heroes->SetHeroes({HeroId::Hero01, HeroId::Hero02});
    LeaderboardData row(4, "7", "Ann Lee", 6000, heroes);
    row.IsSubscribed = true;
    row.LeagueType = LeagueType::Medieval;
    row.SuperBotsCoff = 5;
    row.SetMaxScore(20000);
    // Setting prestige on an opponent writes into the shared line-up, so the empty third slot of
    // heroes now holds Hero08.
    row.SetPrestige(3);
    EXPECT_EQ(heroes->ToString(), "Hero01Hero02Hero08") << "an opponent's prestige shows the reset hero";

    struct Case {
        const char* name;
        bool cached;
        int score;
    };
    // A plain copy starts both its score and its running game at 6000, a cached one starts both at
    // 0. The cap, rank, name, membership and prestige carry over in both, while the league and the
    // super bot factor fall back to their defaults.
    for (const auto& c : {Case{"copy", false, 6000}, Case{"cached copy", true, 0}}) {
        LeaderboardData copy(row, c.cached);
        EXPECT_EQ(copy.Score(), c.score) << c.name;
        EXPECT_EQ(copy.NowScore(), c.score) << c.name;
        EXPECT_EQ(copy.MaxScore(), 20000) << c.name;
        EXPECT_EQ(copy.Rank, 4u) << c.name;
        EXPECT_EQ(copy.DisplayedName, "Ann Lee") << c.name;
        EXPECT_TRUE(copy.IsSubscribed) << c.name;
        EXPECT_EQ(copy.Prestige(), 3) << c.name;
        // The copy holds the same Heroes object, not a duplicate, so a change to the line-up
        // through one row shows in the other.
        EXPECT_EQ(copy.Heroes, heroes) << c.name;
        EXPECT_EQ(copy.LeagueType, LeagueType::None) << c.name;
        EXPECT_EQ(copy.SuperBotsCoff, 1) << c.name;
    }
}

TEST_F(LeaderboardDataTest, ThePlayersPrestigeLeavesItsLineUpAlone) {
    auto player = UsePlayer(LeagueType::Quella);
    player->Heroes = std::make_shared<Heroes>();
    player->Heroes->SetHeroes({HeroId::Hero01});
    player->SetPrestige(2);
    EXPECT_EQ(player->Prestige(), 2);
    // For an opponent the same call would have put Hero08 in the last slot; the player's line-up
    // is neither changed nor marked.
    EXPECT_EQ(player->Heroes->ToString(), "Hero01NoneNone");
    EXPECT_FALSE(player->Heroes->PrestigePlayer);
}

TEST_F(LeaderboardDataTest, RowsCompareByRankAndAnyRowIsGreaterThanNone) {
    LeaderboardData first, second;
    first.Rank = 1;
    second.Rank = 2;
    EXPECT_LT(first.CompareTo(&second), 0);
    EXPECT_GT(second.CompareTo(&first), 0);
    EXPECT_EQ(first.CompareTo(&first), 0);
    EXPECT_GT(first.CompareTo(nullptr), 0);
}

TEST_F(LeaderboardDataTest, AnOpponentGainsEveryFewSecondsAndClimbsTheTable) {
    auto player = UsePlayer(LeagueType::Bootcamp);
    player->SetScore(9000);
    auto row = Opponent("Ann Lee", 0);
    // A cap far above the gains keeps the game from ending, so the score moves only upward during
    // the test.
    row->SetMaxScore(1000000);
    int updates = 0;
    RestLeaderboard::TournamentTodayUpdated().Add([&] { ++updates; });
    row->SetStartTimerTime(Now());
    EXPECT_TRUE(row->IsTimerRunning());

    Seconds(7); // the shortest delay is 8 s
    EXPECT_EQ(row->Score(), 0);
    EXPECT_EQ(updates, 0);

    // At 15 s exactly one update is due: the first comes after 8 to 14 s, and a second cannot come
    // before 16 s.
    Seconds(8); // the longest delay below the threshold is 14 s
    EXPECT_GE(row->Score(), 5000);
    EXPECT_LE(row->Score(), 8499);
    EXPECT_EQ(updates, 1);

    // At 30 s exactly two updates are due. The second comes by 28 s at the latest and lifts the
    // running score to at least 10000, where delays grow to 15 s or more, so a third cannot come
    // before 16 + 15 = 31 s.
    Seconds(15); // a second update: past the player now
    EXPECT_GE(row->Score(), 10000);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(row->Rank, 1u);
    EXPECT_EQ(player->Rank, 2u);
    const auto& today = RestLeaderboard::Instance().Data().Today;
    ASSERT_EQ(today.size(), 2u);
    EXPECT_EQ(today[0], row);
}

TEST_F(LeaderboardDataTest, StrongerGamesUpdateLessOftenAndTheThresholdFallsInHigherLeagues) {
    struct Case {
        const char* name;
        LeagueType league;
        int running;
        float min, max;
    };
    // Each pair sits on both sides of the threshold: 9999 and 10000 in the first league, 2499 and
    // 2500 in the fourth. The threshold value itself already counts as a strong game.
    const Case cases[] = {
        {"first league, early in a game", LeagueType::Bootcamp, 9999, 8, 14},
        {"first league, a strong game", LeagueType::Bootcamp, 10000, 15, 24},
        {"fourth league, early in a game", LeagueType::Modern, 2499, 8, 14},
        {"fourth league, a strong game", LeagueType::Modern, 2500, 15, 24},
    };
    for (const auto& c : cases) {
        UsePlayer(c.league);
        LeaderboardData row;
        row.SetMaxScore(100000000);
        row.SetNowScore(c.running);
        row.SetStartTimerTime(Now());
        row.StopTimer();
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) {
            float left = row.SecondsLeft();
            EXPECT_GE(left, c.min) << c.name;
            EXPECT_LE(left, c.max) << c.name;
            // Cut to whole seconds, so more than three different values means the delay really
            // varies and not just in its fraction.
            seen.insert(static_cast<int>(left));
        }
        EXPECT_GT(seen.size(), 3u) << c.name << ": the delay is drawn anew every time";
    }
}

TEST_F(LeaderboardDataTest, ALateStarterWaitsBeforeItsFirstGame) {
    UsePlayer(LeagueType::Bootcamp);
    auto row = Opponent("Ann Lee", -1);
    row->StartBotTimer(300);
    Seconds(300);
    EXPECT_EQ(row->Score(), -1) << "not started yet";
    // Longer than the longest early delay of 14 s, so the first game must have begun by now. A
    // score of 0 is enough, since only the start is checked.
    Seconds(15);
    EXPECT_GE(row->Score(), 0);
}

TEST_F(LeaderboardDataTest, EqualScoresKeepTheirOrderAndThePlayerRanksBelow) {
    auto player = UsePlayer(LeagueType::Bootcamp);
    player->SetScore(5000);
    auto a = Opponent("Ann", 5000);
    auto b = Opponent("Bo", 7000);
    auto c = Opponent("Cy", 5000);
    // Bo leads with 7000. Ann and Cy tie at 5000 and keep the order they were added in, and the
    // player with the same 5000 comes after both.
    RestLeaderboard::Instance().UpdateTodayTournament();
    EXPECT_EQ(b->Rank, 1u);
    EXPECT_EQ(a->Rank, 2u);
    EXPECT_EQ(c->Rank, 3u);
    EXPECT_EQ(player->Rank, 4u);
}

TEST_F(LeaderboardDataTest, SomeOpponentsStopForTheRestOfTheTournamentButNeverSuperBots) {
    UsePlayer(LeagueType::Bootcamp);
    auto& data = RestLeaderboard::Instance().Data();
    data.SuperBots = 1;
    auto super = Opponent("Super", 0);
    // Made while the quota was 1, so this row took the only super place and the twelve below are
    // ordinary.
    ASSERT_EQ(super->SuperBotsCoff, 3);
    std::vector<std::shared_ptr<LeaderboardData>> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back(Opponent("Bot", 0));
    // The number of opponents that may still drop out. Each one that stops takes 1 from it, which
    // the last checks compare with the rows found stopped.
    data.NotActiveBots = 100;
    super->SetStartTimerTime(Now());
    for (auto& row : rows)
        row->SetStartTimerTime(Now());
    Seconds(30);

    int stopped = 0;
    // A stopped row is recognised by its planned start, which is pushed more than 23 hours ahead;
    // a row still playing has its next update seconds away.
    auto later = Now() + std::chrono::hours(23);
    for (auto& row : rows)
        stopped += row->StartTimerTime() > later;
    EXPECT_GT(stopped, 0);
    EXPECT_EQ(data.NotActiveBots, 100 - stopped);
    EXPECT_LT(super->StartTimerTime(), later);
}

TEST_F(LeaderboardDataTest, NothingGrowsOnceTheTournamentHasEnded) {
    UsePlayer(LeagueType::Modern);
    auto row = Opponent("Ann Lee", 20000);
    row->SetMaxScore(100000000);
    // The running score equals the best, so even the smallest gain would show in Score().
    row->SetNowScore(20000);
    row->SetStartTimerTime(Now());
    // Ended as a promotion ends it: its start moved back by its length.
    auto& tournament = Tournament::Instance();
    tournament.SetStartTournamentTime(tournament.StartTournamentTime() - std::chrono::hours(24));
    tournament.SetIsTournamentEnded(true);
    // Far longer than the longest delay of 24 s, so a timer still at work would have added
    // something.
    Seconds(60);
    EXPECT_EQ(row->Score(), 20000);
    // Starting the timer again after the end must have no effect either, neither at once nor over
    // the next minute.
    row->StartBotTimer(0);
    Seconds(60);
    EXPECT_EQ(row->Score(), 20000);
    EXPECT_FALSE(row->IsTimerRunning());
}

TEST_F(LeaderboardDataTest, TimeMissedWhileAwayIsCreditedOnlyUpToTheTournamentsEnd) {
    UsePlayer(LeagueType::Bootcamp);
    auto& tournament = Tournament::Instance();
    // 100 s of the tournament are left.
    tournament.SetStartTournamentTime(Now() - std::chrono::hours(24) + std::chrono::seconds(100));
    auto row = Opponent("Ann Lee", 20000);
    row->SetMaxScore(100000000);
    row->SetNowScore(20000);
    row->SetStartTimerTime(Now());
    row->StopTimer();
    // Moves the clock without running frames, so the missed time is still uncredited when
    // StartBotTimer is called.
    engine::Clock::Advance(std::chrono::hours(2)); // the game was closed
    tournament.SetIsTournamentEnded(true);

    row->StartBotTimer(0);
    int credited = row->Score() - 20000;
    // Credit is 1 to 50 times 0.023 points a second. For the 100 s that were left this gives 2 to
    // about 115 points. Counting the full two hours would give at least 165, so the upper bound
    // below fails if the tournament's end is ignored.
    EXPECT_GE(credited, static_cast<int>(100 * 1 * 0.023f));
    EXPECT_LE(credited, static_cast<int>(100 * 50 * 0.023f) + 1);

    engine::Clock::Advance(std::chrono::hours(2));
    int before = row->Score();
    row->StartBotTimer(0);
    EXPECT_EQ(row->Score(), before) << "a second look after the end credits nothing more";
}

TEST_F(LeaderboardDataTest, RowsComeBackAfterARestartAndCatchUp) {
    UsePlayer(LeagueType::Bootcamp);
    auto heroes = std::make_shared<Heroes>();
    heroes->SetHeroes({HeroId::Hero04, HeroId::Hero02, HeroId::Hero06});
    auto row = std::make_shared<LeaderboardData>(0, "7", "Ann Lee", 15000, heroes);
    row->IsSubscribed = true;
    row->SetPrestige(2);
    row->SetMaxScore(100000000);
    row->SetNowScore(15000);
    RestLeaderboard::Instance().Data().Today.push_back(row);
    row->SetStartTimerTime(Now());
    RestLeaderboard::Instance().Save();
    // The tournament started now, and its record is kept too.
    Tournament::Instance().SetStartTournamentTime(Now());
    // Writes finish in the background, so the restart has to wait for them or it might read an
    // older record.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    row.reset();
    Restart();
    // The roster is put back after the restart and before the table is read, so the line-ups can
    // be resolved against it.
    UseRoster();
    engine::Clock::Advance(std::chrono::hours(1));

    auto& today = RestLeaderboard::Instance().Data().Today;
    ASSERT_EQ(today.size(), 2u);
    // The table holds the player and Ann Lee, and the test does not depend on which comes first.
    auto back = today[0]->UserId == "7" ? today[0] : today[1];
    EXPECT_EQ(back->DisplayedName, "Ann Lee");
    EXPECT_EQ(back->Score(), 15000);
    EXPECT_EQ(back->Prestige(), 2);
    EXPECT_TRUE(back->IsSubscribed);
    // The line-up was made with Hero06 last; setting prestige 2 replaced it with Hero08 before the
    // save.
    EXPECT_EQ(back->Heroes->ToString(), "Hero04Hero02Hero08");
    EXPECT_FALSE(back->IsTimerRunning());

    back->StartBotTimer(0);
    int credited = back->Score() - 15000;
    // One hour is 3600 s, so the credit lies between about 82 and 4140 points, with 1 spared for
    // rounding. It also shows that the running score came back: a game restarted from 0 could not
    // lift a best of 15000 with so few points.
    EXPECT_GE(credited, static_cast<int>(3600 * 1 * 0.023f) - 1);
    EXPECT_LE(credited, static_cast<int>(3600 * 50 * 0.023f) + 1);
    EXPECT_TRUE(back->IsTimerRunning() || back->StartTimerTime() > Now()) << "the next update is planned";
}

} // namespace
