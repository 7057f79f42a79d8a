/*
 * Exercises the league kept on the device: building the tutorial table, taking scores, ranking
 * rows, drawing opponents and loading a saved league. The tests share the cache behind Cache(),
 * which League() reads and changes, so they edit its rows and pools directly to set up a case and
 * then look there for the result. Ids 2 to 119 belong to named opponents and 120 to 399 to those
 * not logged in. Drawing an opponent takes its id out of its pool, and rows that left the table
 * wait in CachedUsers to return. Pools have to be filled, by CreateTutorialData or by hand, before
 * opponents are drawn.
 */
#include "tournament/RestLeaderboard.h"

#include "LeagueTesting.h"
#include "TournamentRecordSamples.h"

#include "engine/Random.h"
#include "engine/Resources.h"
#include "foundation/Nrbf.h"
#include "foundation/Storage.h"
#include "heroes/HeroesController.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using Marvolt::Brickmoor::Tutorials::Tutorial;
using tournament_testing::LeagueFixture;
using tournament_testing::MarchFirst;

namespace {

class RestLeaderboardTest : public LeagueFixture {};

// Both ends are included, so Range(2, 119) holds 118 ids. A last below first gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

std::vector<int> Ids(const std::vector<int32_t>& pool) { return {pool.begin(), pool.end()}; }

// A file that cannot be opened gives an empty vector and no error, so the caller has to check for
// that.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(RestLeaderboardTest, TheTutorialTableHoldsTheMentorAboveThePlayerAndFillsThePoolsOnce) {
    // The line-up is set before the table is created because the player's row takes it then. One
    // equipped hero is padded with None to three slots.
    HeroesController::Instance().Data().EquippedHeroes = {HeroId::Hero02};
    League().CreateTutorialData();
    auto& cache = Cache();
    ASSERT_EQ(cache.Today.size(), 2u);
    const auto& mentor = *cache.Today[0];
    EXPECT_EQ(mentor.UserId, "mentor");
    EXPECT_EQ(mentor.DisplayedName, "Stone Bob");
    EXPECT_EQ(mentor.Score(), 10000);
    EXPECT_EQ(mentor.Rank, 1u);
    EXPECT_TRUE(mentor.IsBot);
    const auto& player = *cache.Today[1];
    // The same object, not an equal copy: a score set through PlayerToday is at once the score in
    // the table.
    EXPECT_EQ(&player, cache.PlayerToday.get()) << "the player's row is the table's";
    EXPECT_EQ(player.UserId, "0");
    EXPECT_EQ(player.DisplayedName, "you");
    EXPECT_EQ(player.PhotoUrl, "default");
    EXPECT_EQ(player.Rank, 2u);
    EXPECT_FALSE(player.IsBot);
    EXPECT_EQ(player.LeagueType, LeagueType::Bootcamp);
    EXPECT_EQ(player.Heroes->HeroList, (std::vector<HeroId>{HeroId::Hero02, HeroId::None, HeroId::None}));
    // The player's id 0 is in neither pool, nor is 1. The two ranges meet without a gap or an
    // overlap, 118 ids and then 280.
    EXPECT_EQ(Ids(cache.IdList), Range(2, 119));
    EXPECT_EQ(cache.IdList.size(), 118u);
    EXPECT_EQ(Ids(cache.NotAuthorizeID), Range(120, 399));
    EXPECT_EQ(cache.NotAuthorizeID.size(), 280u);
    EXPECT_EQ(Tournament::PlayerId(), "0");
    EXPECT_TRUE(Tutorial::TournamentDataCreated());

    // An id is removed and the score changed so that a rebuilt table would be noticed: it would
    // bring back the 118th id and lose the 77.
    cache.IdList.pop_back();
    cache.PlayerToday->SetScore(77);
    League().CreateTutorialData();
    EXPECT_EQ(cache.IdList.size(), 117u) << "a second call changes nothing";
    EXPECT_EQ(cache.PlayerToday->Score(), 77);
    EXPECT_EQ(cache.Today.size(), 2u);
}

// While the tutorial's tournament runs, a score equal to or above the stored one is written to the
// row, raises the update event and refreshes the line-up. A lower one is answered with the
// unchanged row. Offline after the tutorial, the answer is a null row and nothing changes.
TEST_F(RestLeaderboardTest, ASubmittedScoreIsKeptWhenItIsNotBelowTheRowsOwn) {
    struct Case {
        const char* name;
        bool registered;
        bool tutorialOver; // offline in every case
        int stored, sent;
        // fromRow is the flag passed to the callback: true when the player already had a row,
        // false when this score created it or was refused.
        bool rowReported, fromRow;
        int storedAfter;
        int updates; // TournamentTodayUpdated
        bool lineUpRefreshed;
    };
    // With 5,000 stored, sending 5,000 still counts as an update, while 4,000 leaves 5,000 in
    // place and raises no event. Without a row, the 3,000 creates one.
    const Case cases[] = {
        {"higher", true, false, 5000, 9000, true, true, 9000, 1, true},
        {"equal", true, false, 5000, 5000, true, true, 5000, 1, true},
        {"lower", true, false, 5000, 4000, true, true, 5000, 0, false},
        {"no row yet", false, false, 0, 3000, true, false, 3000, 1, false},
        {"offline after the tutorial", true, true, 5000, 9000, false, false, 5000, 0, false},
    };
    for (const Case& c : cases) {
        // The cases change the singletons, so each begins with a restart, a new cache and its own
        // tutorial flag.
        Restart();
        Marvolt::MainThreadHelper::Instance()->Init();
        tournament_testing::UseRoster();
        Tutorial::SetIsTournamentComplete(c.tutorialOver);
        League().SetData(std::make_shared<RestLeaderBoardCache>());
        auto& cache = Cache();
        // The opponent's 5,000 is chosen to tie with the player in the equal case, which tests the
        // order of rows with the same score.
        auto bot =
            std::make_shared<LeaderboardData>(0, "7", "Iria Rookford", 5000, std::make_shared<Heroes>());
        cache.Today = {bot};
        if (c.registered) {
            League().RegistrationPlayer("0", "you", nullptr, "default");
            cache.PlayerToday->SetScore(c.stored);
            // The row's line-up is emptied while two heroes are equipped below, so a refresh can
            // be told from a line-up left alone.
            cache.PlayerToday->Heroes->SetHeroes({});
        }
        HeroesController::Instance().Data().EquippedHeroes = {HeroId::Hero03, HeroId::Hero01};
        int updates = 0;
        RestLeaderboard::TournamentTodayUpdated().Add([&] { ++updates; });
        int answers = 0;
        std::shared_ptr<LeaderboardData> answered;
        bool fromRow = false;
        League().SendScore("ignored", c.sent, [&](std::shared_ptr<LeaderboardData> row, bool cached) {
            ++answers;
            answered = row;
            fromRow = cached;
        });
        // The answer comes before SendScore returns, and it comes once even when the score is
        // refused.
        EXPECT_EQ(answers, 1) << c.name;
        EXPECT_EQ(answered != nullptr, c.rowReported) << c.name;
        EXPECT_EQ(fromRow, c.fromRow) << c.name;
        ASSERT_TRUE(cache.PlayerToday) << c.name;
        EXPECT_EQ(cache.PlayerToday->Score(), c.storedAfter) << c.name;
        EXPECT_EQ(updates, c.updates) << c.name;
        if (answered) {
            // The callback receives the league's own row, so a caller that changes it changes the
            // table.
            EXPECT_EQ(answered, cache.PlayerToday) << c.name;
        }
        if (!c.registered) {
            // The new row's name comes from the league's default and not from the "ignored" passed
            // to SendScore.
            EXPECT_EQ(cache.PlayerToday->UserId, "0") << c.name;
            EXPECT_EQ(cache.PlayerToday->DisplayedName, "you") << c.name;
            EXPECT_EQ(cache.PlayerToday->PhotoUrl, "default") << c.name;
        }
        if (c.registered) {
            auto expected = c.lineUpRefreshed
                                ? std::vector<HeroId>{HeroId::Hero03, HeroId::Hero01, HeroId::None}
                                : std::vector<HeroId>{HeroId::None, HeroId::None, HeroId::None};
            EXPECT_EQ(cache.PlayerToday->Heroes->HeroList, expected) << c.name;
        }
        // The table stays sorted, the player below an opponent of the same score.
        if (c.updates > 0 && c.registered) {
            ASSERT_EQ(cache.Today.size(), 2u) << c.name;
            EXPECT_GE(cache.Today[0]->Score(), cache.Today[1]->Score()) << c.name;
            if (c.sent == 5000) {
                EXPECT_EQ(cache.Today[1], cache.PlayerToday) << c.name << ": the player ranks below the bot";
            }
        }
    }
}

TEST_F(RestLeaderboardTest, DuringTheTutorialTournamentAnOfflineScoreIsTaken) {
    Tutorial::SetIsTournamentComplete(false);
    League().CreateTutorialData();
    std::shared_ptr<LeaderboardData> answered;
    League().SendScore("0", 12000, [&](auto row, bool) { answered = row; });
    // The row already has its new rank when SendScore returns: 12,000 beats 10,000, so the player
    // moves from second to first.
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->Score(), 12000);
    EXPECT_EQ(answered->Rank, 1u) << "above the mentor's 10,000";
}

TEST_F(RestLeaderboardTest, TheRankWithoutAPlayerRowIsZeroByCallbackAndOneDirect) {
    int failures = 0;
    std::vector<uint32_t> ranks;
    // The two forms differ when the player has no row: the callback gets 0, which is not a
    // failure, and the direct call returns 1. Once the tutorial table exists both give 2.
    League().GetPlayerRank([&](uint32_t rank) { ranks.push_back(rank); }, [&] { ++failures; });
    EXPECT_EQ(ranks, std::vector<uint32_t>{0});
    EXPECT_EQ(League().GetPlayerRank(), 1u);
    League().CreateTutorialData();
    League().GetPlayerRank([&](uint32_t rank) { ranks.push_back(rank); }, [&] { ++failures; });
    EXPECT_EQ(ranks, (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(League().GetPlayerRank(), 2u);
    EXPECT_EQ(failures, 0);
}

TEST_F(RestLeaderboardTest, TodaysTableGivesTheOfflineSnapshotOnceThenTheLiveTable) {
    League().CreateTutorialData();
    // The snapshot is taken while the mentor leads. The score is raised afterwards and the table
    // sorted again, so the first row tells which of the two was returned.
    League().SetTodayResult();
    Cache().PlayerToday->SetScore(50000);
    League().UpdateTodayTournament();
    std::vector<std::string> firsts;
    // Counts success and failure alike, so 1 means that exactly one of the two callbacks ran. They
    // capture a local count by reference, which works because they run before GetTable returns.
    auto read = [&](LeaderboardType type) {
        int calls = 0;
        League().GetTable(
            type,
            [&](const RestLeaderboard::Rows& rows) {
                ++calls;
                firsts.push_back(rows.empty() ? "" : rows[0]->UserId);
            },
            [&] { ++calls; });
        return calls;
    };
    EXPECT_EQ(read(LeaderboardType::Today), 1);
    EXPECT_EQ(read(LeaderboardType::Today), 1);
    EXPECT_EQ(firsts, (std::vector<std::string>{"mentor", "0"})) << "the snapshot, then the live table";
    EXPECT_EQ(read(LeaderboardType::Total), 0) << "Total calls nothing";
    EXPECT_EQ(read(LeaderboardType::Yesterday), 1);
    // Starting from -1 proves that the callback ran, since the id it delivers is 0.
    int64_t id = -1;
    League().GetTournamentId([&](int64_t value) { id = value; });
    EXPECT_EQ(id, 0);
}

TEST_F(RestLeaderboardTest, TheLeagueValuesTable) {
    struct Row {
        int id;
        LeagueType next;
        int promotion;
        float scoreCoff;
        int leagueCoff;
        const char* name;
        const char* key;
    };
    // Ids 0 and 7 lie just outside the real leagues, 1 to 6. They get the same coefficients and
    // promotion score as Bootcamp, but no name, no text key and None as the next league. Ultimate
    // is its own next league.
    const Row rows[] = {
        {0, LeagueType::None, 999'999'999, 0.023f, 1, "", ""},
        {1, LeagueType::Quella, 999'999'999, 0.023f, 1, "Bootcamp", "tournament_league_bootcamp"},
        {2, LeagueType::Medieval, 4'000'000, 0.023f, 1, "Quella", "tournament_league_quella"},
        {3, LeagueType::Modern, 17'000'000, 0.046f, 6, "Medieval", "tournament_league_medieval"},
        {4, LeagueType::Hitech, 40'000'000, 5.0f, 100, "Modern", "tournament_league_modern"},
        {5, LeagueType::Ultimate, 45'000'000, 7.0f, 200, "Hitech", "tournament_league_hitech"},
        {6, LeagueType::Ultimate, 999'999'999, 9.0f, 300, "Ultimate", "tournament_league_ultimate"},
        {7, LeagueType::None, 999'999'999, 0.023f, 1, "", ""},
    };
    EXPECT_EQ(League().GetNowLeagueTypeString(), "Bootcamp") << "without a player row";
    EXPECT_EQ(League().GetNowLeagueType(), LeagueType::Bootcamp);
    for (const Row& r : rows) {
        auto league = static_cast<LeagueType>(r.id);
        // The calls without an argument read the league from the player's row, so the row is set
        // up anew for each id. The static lookups take the id or the league directly.
        tournament_testing::UsePlayer(league);
        std::string at = "league " + std::to_string(r.id);
        EXPECT_EQ(League().GetNextLeagueType(), r.next) << at;
        EXPECT_EQ(League().GetPromouteScoreForLeague(), r.promotion) << at;
        EXPECT_FLOAT_EQ(League().GetNowLeagueScoreCoff(), r.scoreCoff) << at;
        EXPECT_EQ(League().GetNowLeagueCoff(), r.leagueCoff) << at;
        EXPECT_EQ(League().GetNowLeagueTypeString(), r.name) << at;
        EXPECT_EQ(RestLeaderboard::GetStringLeagueTypeByID(r.id), r.name) << at;
        bool real = r.id >= 1 && r.id <= 6;
        // An unknown league gives id 0 and an unknown id gives None, so 7 comes back as 0 in one
        // direction and as None in the other.
        EXPECT_EQ(RestLeaderboard::GetLeagueIDByName(league), real ? r.id : 0) << at;
        EXPECT_EQ(RestLeaderboard::GetLeagueTypeByID(r.id), real ? league : LeagueType::None) << at;
        EXPECT_EQ(std::string(RestLeaderboard::ValuesOf(league).textKey), r.key) << at;
        if (real) {
            EXPECT_FALSE(RestLeaderboard::GetLocalizedLeague(r.id).empty()) << at;
        } else
            EXPECT_EQ(RestLeaderboard::GetLocalizedLeague(r.id), "") << at;
    }
}

// ---- The opponent generator ------------------------------------------------------------------

class OpponentGeneratorTest : public LeagueFixture {
protected:
    void SetUp() override {
        LeagueFixture::SetUp();
        // A fixed seed makes the draws repeat from run to run. The tutorial data fills the pools,
        // the player is then put in Quella, and lastly the table is cut down to the player so the
        // mentor takes no part.
        engine::Random::InitState(40);
        At(MarchFirst(12));
        League().CreateTutorialData();
        tournament_testing::UsePlayer(LeagueType::Quella);
        Cache().Today = {Cache().PlayerToday};
    }
    // The start is set relative to the fixture's clock, so a test can choose how long the
    // tournament has been running.
    static void StartedAgo(std::chrono::seconds ago) {
        Tournament::Instance().SetStartTournamentTime(Now() - ago);
    }
    // The photo tells the two kinds apart: an opponent who is not logged in has "default", a named
    // one does not.
    static bool Named(const LeaderboardData& row) { return row.PhotoUrl != "default"; }
};

TEST_F(OpponentGeneratorTest, WithinTheFirstTwoMinutesEveryNewOpponentHasNotStarted) {
    // The limit itself is included: at exactly 120 seconds a new opponent still has -1, which is
    // distinct from a score of 0.
    for (int ago : {0, 60, 120}) {
        StartedAgo(std::chrono::seconds(ago));
        for (const auto& row : League().GetUsersForTournament(20)) {
            EXPECT_EQ(row->Score(), -1) << ago << " s after the start";
        }
    }
    // The lowest product is 3,600 × 0.1 × 0.023 = 8.28, cut to 8 for the bound below, and the
    // highest is 3,600 × 20 × 0.023 = 1,656.
    StartedAgo(std::chrono::seconds(3600));
    for (const auto& row : League().GetUsersForTournament(20)) {
        // 3,600 s × [0.1, 20] × 0.023 in Quella.
        EXPECT_GE(row->Score(), 8) << "an hour in";
        EXPECT_LE(row->Score(), 1656) << "an hour in";
        EXPECT_EQ(row->StartTimerTime(), Tournament::Instance().StartTournamentTime())
            << "a new row counts from the tournament's start";
    }
    // A count of zero or less gives an empty list.
    EXPECT_TRUE(League().GetUsersForTournament(0).empty());
    EXPECT_TRUE(League().GetUsersForTournament(-3).empty());
}

TEST_F(OpponentGeneratorTest, ThreeInFourAreNamedWhileNamedIdsRemainThenHalfAreNotLoggedIn) {
    StartedAgo(std::chrono::seconds(600));
    auto& cache = Cache();
    auto first = League().GetUsersForTournament(100);
    ASSERT_EQ(first.size(), 100u);
    long named = std::count_if(first.begin(), first.end(), [](const auto& row) { return Named(*row); });
    // Three quarters of 100 is 75, and the bounds allow 12 either way for chance.
    EXPECT_GE(named, 63);
    EXPECT_LE(named, 87);
    for (const auto& row : first) {
        int id = std::stoi(row->UserId);
        if (Named(*row)) {
            EXPECT_TRUE(id >= 2 && id <= 119) << row->ToString();
            EXPECT_NE(row->DisplayedName.find(' '), std::string::npos) << "a first name and a surname";
        } else {
            EXPECT_TRUE(id >= 120 && id <= 399) << row->ToString();
            EXPECT_EQ(row->DisplayedName, "player " + std::to_string(id * 123));
        }
    }
    // The named ids run out; the named opponents that left wait to come back.
    cache.IdList.clear();
    // With the named ids gone, a named row in the next draw can come only from these sixty. Their
    // ids, 2 to 61, do not overlap the pool of those not logged in.
    for (int i = 0; i < 60; ++i)
        cache.CachedUsers.push_back(std::make_shared<LeaderboardData>(0, std::to_string(2 + i), "Iria Vale",
                                                                      0, std::make_shared<Heroes>()));
    auto later = League().GetUsersForTournament(40);
    ASSERT_EQ(later.size(), 40u);
    long notLoggedIn =
        std::count_if(later.begin(), later.end(), [](const auto& row) { return !Named(*row); });
    // Half of 40 is 20, with 9 allowed either way.
    EXPECT_GE(notLoggedIn, 11);
    EXPECT_LE(notLoggedIn, 29);
    // Each named row drawn leaves the waiting pool. With 22 not logged in, for example, 18
    // returned and 42 remain.
    EXPECT_EQ(cache.CachedUsers.size(), 60u - static_cast<size_t>(40 - notLoggedIn))
        << "the returning rows left the pool";
    for (const auto& row : later)
        if (Named(*row)) {
            // A newly generated row ten minutes in would have at least 600 × 0.1 × 0.023, about
            // 1.4, so the 0 shows that no score was worked out for it.
            EXPECT_EQ(row->Score(), 0) << "a returning opponent keeps its stored score";
        }
}

TEST_F(OpponentGeneratorTest, IdOneHundredTwentyIsPlayerFourteenThousandSevenHundredSixty) {
    // The draw's upper bound is exclusive, so with two ids the first is the only possible result,
    // whatever the seed.
    Cache().NotAuthorizeID = {120, 121};
    auto row = League().GenerateNotLoginedBot(55);
    EXPECT_EQ(row->UserId, "120") << "the last entry is drawn only when it is alone";
    EXPECT_EQ(row->DisplayedName, "player 14760");
    EXPECT_EQ(row->PhotoUrl, "default");
    EXPECT_EQ(row->Score(), 55);
    EXPECT_EQ(Ids(Cache().NotAuthorizeID), std::vector<int>{121});
    // GetFreeID removes the id it returns, so the second call finds the pool empty. A caller has
    // to expect -1.
    EXPECT_EQ(League().GetFreeID(), 121);
    EXPECT_EQ(League().GetFreeID(), -1) << "an empty pool gives no id";
}

TEST_F(OpponentGeneratorTest, TheLastEntryOfEachNameTableNeverAppears) {
    auto json = engine::Resources::LoadJson("Tournament/OpponentNames");
    ASSERT_TRUE(json);
    auto firsts = (*json)["FirstNames"].get<std::vector<std::string>>();
    auto lasts = (*json)["Surnames"].get<std::vector<std::string>>();
    ASSERT_EQ(firsts.size(), 220u);
    ASSERT_EQ(lasts.size(), 150u);
    std::set<std::string> firstSeen, lastSeen;
    // In 6,000 draws each of the 219 possible first names is expected about 27 times and each of
    // the 149 surnames about 40 times, so a name that never appears is practically certain to be
    // out of reach.
    for (int i = 0; i < 6000; ++i) {
        std::string name = League().RandomDisplayedName();
        auto space = name.find(' ');
        ASSERT_NE(space, std::string::npos) << name;
        firstSeen.insert(name.substr(0, space));
        lastSeen.insert(name.substr(space + 1));
    }
    EXPECT_EQ(firstSeen.count(firsts.back()), 0u);
    EXPECT_EQ(lastSeen.count(lasts.back()), 0u);
    EXPECT_EQ(firstSeen.size(), 219u) << "every other first name is drawn";
    EXPECT_EQ(lastSeen.size(), 149u) << "every other surname is drawn";
    EXPECT_FALSE(logs->Has(engine::LogLevel::Error, "opponent names"));
}

TEST_F(OpponentGeneratorTest, ANameShownInTodaysTableIsDrawnAgain) {
    std::set<std::string> shown;
    // Every drawn name goes into the table before the next draw. With 219 × 149 = 32,631
    // combinations, 300 unchecked draws would give about 1.4 repeats on average. The rows share
    // the id "5" because the test compares names.
    for (int i = 0; i < 300; ++i) {
        auto name = League().RandomDisplayedName();
        EXPECT_EQ(shown.count(name), 0u) << name << " is in the table already";
        shown.insert(name);
        auto row = std::make_shared<LeaderboardData>(0, "5", name, 0, std::make_shared<Heroes>());
        Cache().Today.push_back(row);
    }
}

TEST_F(OpponentGeneratorTest, AMissingOrShortNameListIsAnErrorAndNamesComeFromWhatThereIs) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Tournament");
    struct Case {
        const char* name;
        const char* json;     // none: no file
        const char* expected; // a name every draw gives
    };
    // Each case leaves one possible result. A single entry can be drawn, and with two surnames the
    // last is out of reach, so "Vale" is certain. A part that is absent or not a list is left out
    // together with the space.
    const Case cases[] = {
        {"no file", nullptr, ""},
        {"one of each", R"({"FirstNames": ["Ann"], "Surnames": ["Vale"]})", "Ann Vale"},
        {"no surnames", R"({"FirstNames": ["Ann"]})", "Ann"},
        {"not a list", R"({"FirstNames": 3, "Surnames": ["Vale", "Moss"]})", "Vale"},
    };
    const std::string root = engine::Resources::Root();
    for (const Case& c : cases) {
        // The previous case's file is removed first, otherwise a case without a file would read
        // it.
        std::filesystem::remove(assets.path() / "Tournament" / "OpponentNames.json");
        if (c.json)
            std::ofstream(assets.path() / "Tournament" / "OpponentNames.json") << c.json;
        // The test folder is set, and loaded resources dropped, on both sides of Restart, so the
        // folder is in force during the restart and after it.
        engine::Resources::SetRoot(assets.str());
        engine::Resources::Forget();
        Restart();
        engine::Resources::SetRoot(assets.str());
        engine::Resources::Forget();
        // Clearing the log after the restart means that the single error comes from the two draws
        // below: the first logs it and the second does not repeat it.
        logs->Clear();
        Cache().Today.clear();
        EXPECT_EQ(League().RandomDisplayedName(), c.expected) << c.name;
        EXPECT_EQ(League().RandomDisplayedName(), c.expected) << c.name;
        EXPECT_EQ(logs->Count(engine::LogLevel::Error, "opponent names"), 1) << c.name << ": logged once";
    }
    // The root outlives this test, so it is put back and the test's name list dropped from the
    // loaded resources.
    engine::Resources::SetRoot(root);
    engine::Resources::Forget();
}

TEST_F(OpponentGeneratorTest, AReturningOpponentIsDrawnInsideThePoolAndAnEmptyPoolGivesWay) {
    StartedAgo(std::chrono::seconds(600));
    auto& cache = Cache();
    // Without free named ids, an opponent either returns from CachedUsers or comes from
    // NotAuthorizeID, and the cases decide how much each can give.
    cache.IdList.clear();
    struct Case {
        const char* name;
        int cached, notLoggedIn, count;
        size_t expected;
    };
    // When one source is empty the other fills the list: five ids and no cached rows still give
    // five. In the last case two rows and one id can give only 3 of the 6 asked for.
    const Case cases[] = {
        {"one more cached row than asked for", 4, 0, 3, 3}, {"a single cached row", 1, 0, 1, 1},
        {"no cached rows: not logged in", 0, 5, 5, 5},      {"no free ids: returning", 5, 0, 5, 5},
        {"both pools dry: fewer opponents", 2, 1, 6, 3},
    };
    for (const Case& c : cases) {
        // Chance picks the source and the row, so each case runs under twenty seeds to reach
        // different picks, including those at the edge of a pool.
        for (int seed = 0; seed < 20; ++seed) {
            engine::Random::InitState(static_cast<uint64_t>(seed));
            cache.CachedUsers.clear();
            for (int i = 0; i < c.cached; ++i)
                cache.CachedUsers.push_back(std::make_shared<LeaderboardData>(
                    0, std::to_string(10 + i), "Ann Vale", 0, std::make_shared<Heroes>()));
            cache.NotAuthorizeID.clear();
            for (int i = 0; i < c.notLoggedIn; ++i)
                cache.NotAuthorizeID.push_back(200 + i);
            auto rows = League().GetUsersForTournament(c.count);
            EXPECT_EQ(rows.size(), c.expected) << c.name << ", seed " << seed;
            // Cached rows count up from id 10 and free ids from 200, so a repeated id would mean
            // that a row or an id was drawn without being removed.
            std::set<std::string> ids;
            for (const auto& row : rows)
                ids.insert(row->UserId);
            EXPECT_EQ(ids.size(), rows.size()) << c.name << ": no id twice";
        }
    }
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "no free opponent left"));
}

// ---- Saved leagues -------------------------------------------------------------------------

TEST_F(RestLeaderboardTest, ALeagueSavedInTheFiveFieldFormLoadsAndGetsItsPoolsBack) {
    auto bytes = ReadBytes(std::string(BRICKMOOR_TEST_DATA) +
                           "/earlier-records/RestLeaderBoardCache-five-fields.nrbf");
    ASSERT_FALSE(bytes.empty());
    // The file is decoded apart from the league first, so the checks see what it really holds,
    // with IdList still empty, before SetData fills in the rest.
    auto cache = Marvolt::Nrbf::Decode<RestLeaderBoardCache>(Marvolt::Nrbf::Parse(bytes));
    ASSERT_TRUE(cache);
    ASSERT_EQ(cache->Today.size(), 2u);
    EXPECT_EQ(cache->Today[0]->UserId, "120");
    EXPECT_EQ(cache->PrevLeagueType, LeagueType::Quella);
    EXPECT_EQ(cache->NotActiveBots, 3);
    EXPECT_TRUE(cache->IdList.empty());
    // SetData does the mending: it creates the tournament the old form lacks, rebuilds both pools
    // without the ids already in use, and lists the table's opponent among the league's users.
    League().SetData(cache);
    auto& mended = Cache();
    ASSERT_TRUE(mended.TodayTournament);
    EXPECT_FALSE(mended.TodayTournament->TournamentId.has_value());
    auto expectedNotLoggedIn = Range(121, 399);
    EXPECT_EQ(Ids(mended.IdList), Range(2, 119));
    EXPECT_EQ(Ids(mended.NotAuthorizeID), expectedNotLoggedIn) << "120 is held by the table's opponent";
    ASSERT_EQ(mended.Users.size(), 1u) << "the table's opponent is the league's";
    EXPECT_EQ(mended.Users[0]->UserId, "120");
    ExpectEveryIdOnce("after the load");

    // Saved again, it is the thirteen-field league.
    League().Save();
    // Saving writes in the background, so the write has to finish before Preload reads the league
    // back.
    Marvolt::Storage::WaitForWrites(std::chrono::seconds(30));
    League().Preload();
    // The 280 ids less the one held by the opponent make 279. The same count after a second load
    // shows that the pools were neither filled again nor given 120 back.
    EXPECT_EQ(Cache().NotAuthorizeID.size(), 279u);
    EXPECT_EQ(Cache().Users.size(), 1u);
}

TEST_F(RestLeaderboardTest, AFreshLeagueKeepsItsPoolsEmpty) {
    // The pools of a new league start empty and are filled when the tutorial data is created. The
    // tournament object and the starting league are there from the beginning.
    auto& cache = Cache();
    EXPECT_TRUE(cache.IdList.empty());
    EXPECT_TRUE(cache.NotAuthorizeID.empty());
    ASSERT_TRUE(cache.TodayTournament);
    EXPECT_EQ(cache.PrevLeagueType, LeagueType::Bootcamp);
}

} // namespace
