// The daily tournament's lifecycle on a manual clock: the countdown kept over a relaunch, the
// end deferred while offline, during a game-over dialog or a finished game, the score
// submissions of a game with their rank events, the claim with its league rebuild and the
// next start, the social login and the display names it makes.

#include "LeagueTesting.h"

#include "board/Board.h"
#include "board/GameOverEventArgs.h"
#include "board/StepEventArgs.h"
#include "engine/GameObject.h"
#include "foundation/Application.h"
#include "foundation/HttpSettings.h"
#include "foundation/NetworkTestServer.h"
#include "foundation/Storage.h"
#include "screens/GameOverDialog.h"
#include "services/AnalyticsCollector.h"
#include "services/Facebook.h"
#include "services/FakeLogins.h"
#include "services/StatisticsController.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Marvolt::Brickmoor::App::Application;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using tournament_testing::MarchFirst;

// Writes each tournament event down as a line of text, with its place where it has one, so that a
// test can compare the whole sequence at once. Tests clear the list after their setup, which may
// raise events of its own.
class TournamentLifecycleTest : public tournament_testing::LeagueFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, so the handlers are added to the state it has prepared.
        LeagueFixture::SetUp();
        Tournament::Complete().Add(
            [this](uint32_t rank) { events.push_back("Complete " + std::to_string(rank)); });
        Tournament::Ended().Add([this] { events.push_back("Ended"); });
        Tournament::RankUpdatedStarted().Add([this] { events.push_back("RankUpdatedStarted"); });
        Tournament::RankUpdatedSuccess().Add(
            [this](uint32_t rank) { events.push_back("RankUpdatedSuccess " + std::to_string(rank)); });
        Tournament::RankUpdatedFailure().Add([this] { events.push_back("RankUpdatedFailure"); });
        Tournament::LoginCompleteSuccess().Add([this] { events.push_back("LoginCompleteSuccess"); });
        Tournament::LoginCompleteFailure().Add([this] { events.push_back("LoginCompleteFailure"); });
    }

    // The network time comes from the loopback time server; online from then on.
    void Online() {
        // The server is kept in the fixture because it has to go on answering until the test ends.
        // The callback lets the helper run frames while it waits for the time to arrive.
        server = tournament_testing::GoOnline([this] { Step(); });
    }
    static void SetReachable(bool reachable) { tournament_testing::SetReachable(reachable); }

    // Quella from 2026-03-01 00:00 with the player at the given place of today's table.
    void QuellaWithPlayerAt(uint32_t rank) {
        FirstLeague(MarchFirst(0));
        PlaceAt(rank);
    }
    // Gives the other rows 100000, 99900, 99800 and so on, and puts the player 50 points above the
    // row that would hold the wanted place. For rank 4 that is 99750: three rows lie above and the
    // next, with 99700, below. Ranks count from 1.
    static void PlaceAt(uint32_t rank) {
        auto& cache = Cache();
        int score = 100000;
        for (const auto& row : cache.Today)
            if (row != cache.PlayerToday) {
                // The row's own timer is stopped, so that the score given here is the one that
                // stays.
                row->StopTimer();
                row->SetScore(score);
                score -= 100;
            }
        // A table without a row for the player is allowed; then only the others are spread out.
        if (cache.PlayerToday)
            cache.PlayerToday->SetScore(100000 - static_cast<int>(rank - 1) * 100 + 50);
        // The places follow from the scores, so the table is brought up to date after all of them
        // are set.
        League().UpdateTodayTournament();
    }

    std::unique_ptr<network_test::TestServer> server;
    // The order matters: tests compare this list as a whole and not as a set.
    std::vector<std::string> events;
};

TEST_F(TournamentLifecycleTest, TheCountdownRunsToTheEndAndAnEndedTournamentStaysEndedUntilClaimed) {
    At(MarchFirst(10));
    Tournament& tournament = Tournament::Instance();
    // A tournament lasts 24 hours, so one that began 24 hours less 3 seconds ago has 3 seconds
    // left.
    tournament.SetStartTournamentTime(MarchFirst(10) - 24h + 3s);
    EXPECT_FLOAT_EQ(tournament.SecondsLeft(), 3.0f);
    tournament.SetStartTournamentTime(MarchFirst(9, 30));
    // The clock stands at 10:00 and the start at 9:30, which leaves 23.5 hours. Dividing by 1.0s
    // turns the duration into a plain number, 84600.
    EXPECT_FLOAT_EQ(tournament.SecondsLeft(), (23h + 30min) / 1.0s);
    EXPECT_EQ(tournament.EndTournamentTime(), MarchFirst(9, 30) + 24h);

    std::vector<float> ticks;
    Tournament::TimerTick().Add([&](float s) { ticks.push_back(s); });
    // The checks above moved the start, so the three-second countdown is set up again before the
    // timer runs.
    tournament.SetStartTournamentTime(MarchFirst(10) - 24h + 3s);
    tournament.StartTimer();
    Advance(4.0f);
    // The first tick comes after a second and carries 2, not 3. Four seconds are played but only
    // three ticks arrive, so the countdown stops at zero and never reports a negative time.
    EXPECT_EQ(ticks, (std::vector<float>{2, 1, 0}));
    EXPECT_TRUE(tournament.IsTournamentEnded());
    EXPECT_EQ(events.front(), "Ended");

    // Storage writes in the background. Without this wait the relaunch could read the records from
    // before the end.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(5s));
    Restart();
    EXPECT_TRUE(Tournament::Instance().IsTournamentEnded()) << "still ended after a relaunch";
    EXPECT_EQ(Tournament::Instance().StartTournamentTime(), MarchFirst(10) - 24h + 3s);
    // The relaunch starts from the stored records, so the roster is supplied again before the
    // claim builds the next table.
    tournament_testing::UseRoster();
    Tournament::Instance().Claim();
    EXPECT_FALSE(Tournament::Instance().IsTournamentEnded());
}

// When the scene object starts: after the first-run tutorial at the next GameStart, during
// it once the tournament tutorial's gift was given, else not at all; online only.
struct StartCase {
    const char* name;
    bool tutorialDone, giftGiven, online;
    // The first flag means ticks within two seconds of the scene object's start, the second ticks
    // that begin only after the GameStart event.
    bool runsAtOnce, runsAfterGameStart;
};

class TournamentStartTest : public TournamentLifecycleTest, public testing::WithParamInterface<StartCase> {};

TEST_P(TournamentStartTest, StartsTheCountdownWhenItsTurnComes) {
    const StartCase& c = GetParam();
    // Going online makes the network reachable, so the case's own setting has to come after it.
    Online();
    SetReachable(c.online);
    Tutorial::SetIsCompleted(c.tutorialDone);
    Tutorial::SetIsGiftGiven(c.giftGiven);
    int ticks = 0;
    Tournament::TimerTick().Add([&](float) { ++ticks; });
    Tournament& tournament = Tournament::Instance();
    // With a start one hour ago 23 hours are left, so the few seconds played here cannot end the
    // tournament. The last expectation relies on that.
    tournament.SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() - 1h);
    Step(); // the scene object starts
    Advance(2.0f);
    EXPECT_EQ(ticks > 0, c.runsAtOnce);
    StatisticsController::GameStart().SafeInvoke();
    Advance(2.0f);
    // The tick count is never set back, so a countdown that ran before the event still counts
    // here. That is why the two flags are joined.
    EXPECT_EQ(ticks > 0, c.runsAtOnce || c.runsAfterGameStart);
    // For the offline case the network now returns, and the countdown must start on its own
    // without another GameStart.
    if (!c.online) {
        SetReachable(true);
        ASSERT_TRUE(Application::CheckInternetConnection());
        Advance(2.0f);
        EXPECT_EQ(ticks > 0, c.tutorialDone || c.giftGiven) << "the network is back";
    }
    EXPECT_FALSE(tournament.IsTournamentEnded());
}

// The cases' names become parts of the test names, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, TournamentStartTest,
    testing::Values(StartCase{"AfterTheTutorialAtTheGameStart", true, true, true, false, true},
                    StartCase{"DuringTheTutorialAfterTheGiftAtOnce", false, true, true, true, false},
                    StartCase{"BeforeTheGiftNever", false, false, true, false, false},
                    StartCase{"OfflineWaitsForTheNetwork", true, true, false, false, false}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(TournamentLifecycleTest, AFreshRecordsTournamentIsLongOver) {
    At(MarchFirst(10));
    Tournament& tournament = Tournament::Instance();
    EXPECT_EQ(tournament.StartTournamentTime(), Marvolt::TimeManager::DateTime{})
        << "1970, not year 1 overflowed";
    // From 1970 to the clock's 2026 is about 1.77 billion seconds, so the time left lies well
    // below minus one billion.
    EXPECT_LT(tournament.SecondsLeft(), -1e9f);
    EXPECT_TRUE(tournament.CompletedTournamentPlaceList().empty());
    EXPECT_FALSE(Tournament::IsLogined());
}

TEST_F(TournamentLifecycleTest, OfflineTheEndKeepsASnapshotAndCompletesWhenTheNetworkIsBack) {
    QuellaWithPlayerAt(4);
    Online();
    // The board is set to a running game, so that the missing network is the one thing left to
    // hold the end back.
    Board::Instance()->IsGameOver = false;
    Tournament& tournament = Tournament::Instance();
    SetReachable(false);
    // Going online and building the league may have raised events, which do not belong to the
    // sequence under test.
    events.clear();
    tournament.TournamentComplete();
    EXPECT_EQ(events, std::vector<std::string>{"Ended"});
    EXPECT_TRUE(tournament.IsTournamentEnded());
    // Ended and complete are separate states: time has run out, but the place is not settled until
    // the network is there.
    EXPECT_FALSE(tournament.IsTournamentComplete());
    EXPECT_EQ(Cache().TodayResult.size(), Cache().Today.size()) << "the table as it stood";

    SetReachable(true);
    ASSERT_TRUE(Application::CheckInternetConnection());
    // The waiter runs the whole completion again from its beginning, so "Ended" is raised a second
    // time before the place is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"Ended", "Ended", "Complete 4"}));
    EXPECT_TRUE(tournament.IsTournamentComplete());
    // A second successful check must add nothing. A waiter left in place would report the same
    // place twice.
    ASSERT_TRUE(Application::CheckInternetConnection());
    EXPECT_EQ(events.size(), 3u) << "the waiter is gone";
}

TEST_F(TournamentLifecycleTest, TheEndWaitsForTheGameOverDialogsChangeOrTheNextStep) {
    QuellaWithPlayerAt(2);
    Online();
    // The object is created inactive and switched on only once the dialog is attached. The step
    // then lets the dialog start, so the popup manager can find it.
    auto* go = engine::GameObject::Create("GameOverDialog", nullptr, false);
    auto* dialog = go->AddComponent<GameOverDialog>();
    go->SetActive(true);
    Step();
    ASSERT_EQ(PopupManager::Get<GameOverDialog>(PopupID::GameOverDialog), dialog);
    Board::Instance()->IsGameOver = false;
    Tournament& tournament = Tournament::Instance();
    // Both ways out run on the same dialog and tournament. The second pass therefore also shows
    // that a completed tournament can go through the end again.
    for (bool byStep : {false, true}) {
        SCOPED_TRACE(byStep ? "the next step" : "the dialog's change");
        events.clear();
        dialog->GameOverInProgress = true;
        tournament.TournamentComplete();
        EXPECT_EQ(events, std::vector<std::string>{"Ended"});
        // The flag is cleared before either signal is raised, because the waiting end looks at the
        // dialog again and would otherwise be held back once more.
        dialog->GameOverInProgress = false;
        if (byStep)
            Board::StepComplete().SafeInvoke(StepEventArgs());
        else
            dialog->GameOverInProgressChanged.SafeInvoke();
        EXPECT_EQ(events, (std::vector<std::string>{"Ended", "Ended", "Complete 2"}));
        // Both signals are raised again, whichever one ended the wait. Finishing through one of
        // them has to remove the handler on the other too.
        dialog->GameOverInProgressChanged.SafeInvoke();
        Board::StepComplete().SafeInvoke(StepEventArgs());
        EXPECT_EQ(events.size(), 3u) << "both waiters are gone";
    }
}

TEST_F(TournamentLifecycleTest, AFinishedGameDefersTheEndToTheNextGameStart) {
    QuellaWithPlayerAt(5);
    Online();
    Tournament& tournament = Tournament::Instance();
    // A start 25 hours ago means the end passed an hour ago, so StartTimer finds the tournament
    // over at once and no tick is needed.
    tournament.SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() - 25h);
    Board::Instance()->IsGameOver = true;
    events.clear();
    tournament.StartTimer();
    EXPECT_EQ(events, std::vector<std::string>{"Ended"});
    // The order counts: with the board still marked as finished, the retry at GameStart would meet
    // the same obstacle again.
    Board::Instance()->IsGameOver = false;
    StatisticsController::GameStart().SafeInvoke();
    EXPECT_EQ(events, (std::vector<std::string>{"Ended", "Ended", "Complete 5"}));
    EXPECT_EQ(tournament.RankInLastTournament(), 5u);
}

// An empty window is enough here, as the test only needs something that can be open or closed
// under the offer's id.
class OfferWindow : public Marvolt::UI::Window {};

TEST_F(TournamentLifecycleTest, TheEndWaitsForTheSpecialOfferToClose) {
    // The registration lasts as long as this object, so it is declared first and covers the whole
    // test.
    Marvolt::UI::ScopedScreen<OfferWindow> mark{
        Marvolt::UI::WindowRegisterAttribute(WindowID::SpecialOfferWindow)};
    QuellaWithPlayerAt(2);
    Online();
    Board::Instance()->IsGameOver = false;
    auto* go = engine::GameObject::Create("SpecialOfferWindow", nullptr, false);
    go->AddComponent<OfferWindow>();
    go->SetActive(true);
    Step();
    WindowManager::Open(WindowID::SpecialOfferWindow, nullptr);
    // Opening takes a number of frames that the test does not fix. The limit of 60 keeps it from
    // hanging, and the assertion below reports a window that never opened.
    for (int i = 0; i < 60 && !WindowManager::IsOpen(WindowID::SpecialOfferWindow); ++i)
        Step();
    ASSERT_TRUE(WindowManager::IsOpen(WindowID::SpecialOfferWindow));
    Step(5);
    events.clear();
    Tournament::Instance().TournamentComplete();
    EXPECT_EQ(events, std::vector<std::string>{"Ended"});
    WindowManager::Close(WindowID::SpecialOfferWindow);
    for (int i = 0; i < 60 && WindowManager::IsOpen(WindowID::SpecialOfferWindow); ++i)
        Step();
    // One more frame after the close gives the waiting end its chance to run.
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Ended", "Ended", "Complete 2"}));
}

TEST_F(TournamentLifecycleTest, ScoresAreSentAtGameStartAndOnTheFirstAndEverySecondStep) {
    QuellaWithPlayerAt(3);
    Online();
    Tournament& tournament = Tournament::Instance();
    tournament.OnGameLoad();
    // The other rows have at most 100000 points, so this score lifts the player from third place
    // to first. The change in rank proves that the new score was sent.
    Board::LastScores = 99'000'000; // the best of the day: first place
    events.clear();
    StatisticsController::GameStart().SafeInvoke();
    EXPECT_EQ(events, (std::vector<std::string>{"RankUpdatedStarted", "RankUpdatedSuccess 1"}));
    std::vector<int> sentAt;
    // The list is cleared before each step, so any event in it belongs to that step and marks it
    // as one that sent the score.
    for (int step = 0; step < 6; ++step) {
        events.clear();
        Board::StepComplete().SafeInvoke(StepEventArgs());
        if (!events.empty()) {
            EXPECT_EQ(events, (std::vector<std::string>{"RankUpdatedStarted", "RankUpdatedSuccess 1"}));
            sentAt.push_back(step);
        }
    }
    EXPECT_EQ(sentAt, (std::vector<int>{0, 2, 4})) << "Count 0, 2, 4; not 1";
    EXPECT_EQ(Cache().PlayerToday->Score(), 99'000'000);

    // A finished game sets the step counter back to 0, and a step at 0 submits, so the next game
    // need not wait for its second step.
    Board::GameFinished().SafeInvoke(GameOverEventArgs());
    EXPECT_EQ(Tournament::Count, 0);
    events.clear();
    Board::StepComplete().SafeInvoke(StepEventArgs());
    EXPECT_FALSE(events.empty()) << "the first step of the next game submits";

    Tournament::SetPlayerId("");
    events.clear();
    // Without an id the submission fails straight away: "RankUpdatedStarted" is not raised, and
    // the failure is the only event.
    Tournament::SendScores();
    EXPECT_EQ(events, std::vector<std::string>{"RankUpdatedFailure"}) << "no player id";
}

// One claim: the league and place before it, and the league, list of places and rank update
// expected after it.
struct ClaimCase {
    const char* name;
    LeagueType league;
    uint32_t rank; // 0: no row of the player's
    LeagueType after;
    std::vector<int32_t> places; // after the claim, from {1}
    bool rankUpdate;
};

class TournamentClaimTest : public TournamentLifecycleTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(TournamentClaimTest, RebuildsTheLeagueByThePlace) {
    const ClaimCase& c = GetParam();
    // Rank 0 needs a table too, so the player is placed first and the row is taken out afterwards.
    QuellaWithPlayerAt(c.rank == 0 ? 1 : c.rank);
    // Only the player's row is given the case's league, while the table stays the one built for
    // Quella. The claim must therefore read the league from that row.
    Cache().PlayerToday->LeagueType = c.league;
    if (c.rank == 0) {
        // The row leaves the table, but PlayerToday is not cleared. The claim has to notice that
        // the table itself holds no row for the player.
        Cache().Today.erase(std::remove(Cache().Today.begin(), Cache().Today.end(), Cache().PlayerToday),
                            Cache().Today.end());
    }
    Tournament& tournament = Tournament::Instance();
    tournament.SetIsTournamentComplete(true);
    events.clear();
    tournament.Claim();
    EXPECT_FALSE(tournament.IsTournamentEnded());
    EXPECT_EQ(League().GetNowLeagueType(), c.after);
    EXPECT_EQ(tournament.CompletedTournamentPlaceList(), c.places);
    // Only the presence of a rank update is compared, as the claim may raise other events around
    // it.
    const bool updated = std::find(events.begin(), events.end(), "RankUpdatedStarted") != events.end();
    EXPECT_EQ(updated, c.rankUpdate);
    EXPECT_EQ(Services::AnalyticsCollector::Instance().Sent().back().name, "global_league_end");
}

// Places up to six promote and add themselves to the list: sixth in Quella turns {1} into {1, 6}.
// From seventh on, both the league and the list stay as they were. Ultimate has no league above
// it, so even second place changes nothing there.
INSTANTIATE_TEST_SUITE_P(
    Places, TournamentClaimTest,
    testing::Values(
        ClaimCase{"SixthPromotes", LeagueType::Quella, 6, LeagueType::Medieval, {1, 6}, true},
        ClaimCase{"SeventhStays", LeagueType::Quella, 7, LeagueType::Quella, {1}, true},
        ClaimCase{"HitechSixthGoesUltimate", LeagueType::Hitech, 6, LeagueType::Ultimate, {1, 6}, true},
        ClaimCase{"HitechFirstGoesUltimate", LeagueType::Hitech, 1, LeagueType::Ultimate, {1, 1}, true},
        ClaimCase{"HitechSeventhStays", LeagueType::Hitech, 7, LeagueType::Hitech, {1}, true},
        ClaimCase{
            "UltimateStaysWithoutRankUpdate", LeagueType::Ultimate, 2, LeagueType::Ultimate, {1}, false},
        ClaimCase{"NoRowNoPlace", LeagueType::Quella, 0, LeagueType::Quella, {1}, true}),
    [](const testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

TEST_F(TournamentLifecycleTest, AClaimMovesTheStartOnOrAfterMissedDaysToTheLast1800) {
    struct Case {
        const char* name;
        std::chrono::system_clock::time_point now, start, expected;
    };
    // 25 hours before 10:00 is 9:00 the day before, and one length on gives 9:00 today, which is
    // still running. After 50 hours one length on would already be over, so the latest 18:00 that
    // has passed is taken: yesterday's at 10:00, today's at 20:00.
    const Case cases[] = {
        {"ended an hour ago: one length on", MarchFirst(10), MarchFirst(10) - 25h, MarchFirst(9)},
        {"two missed days, morning: yesterday's 18:00", MarchFirst(10), MarchFirst(10) - 50h,
         MarchFirst(18) - 24h},
        {"two missed days, evening: today's 18:00", MarchFirst(20), MarchFirst(20) - 50h, MarchFirst(18)},
    };
    for (const Case& c : cases) {
        // Building the league sets the clock to midnight, so the case's own time is set after it.
        // Ninth place does not promote, which leaves the new start as the only point of interest.
        QuellaWithPlayerAt(9);
        At(c.now);
        Tournament& tournament = Tournament::Instance();
        tournament.SetStartTournamentTime(c.start);
        tournament.Claim();
        EXPECT_EQ(tournament.StartTournamentTime(), c.expected) << c.name;
    }
}

TEST_F(TournamentLifecycleTest, TheTutorialsClaimAppendsItsPlaceAndBuildsQuella) {
    At(MarchFirst(12));
    League().CreateTutorialData();
    Tutorial::SetIsGiftGiven(true);
    auto& cache = Cache();
    // With 20000 points the player leads the tutorial's table, so the claim has first place to
    // append.
    cache.PlayerToday->SetScore(20000); // above the mentor's 10,000
    League().UpdateTodayTournament();
    Tournament& tournament = Tournament::Instance();
    tournament.SetIsTournamentComplete(true);
    tournament.Claim();
    // The list was empty before, so its first entry comes from the tutorial. This is the {1} that
    // the later leagues build on.
    EXPECT_EQ(tournament.CompletedTournamentPlaceList(), std::vector<int32_t>{1});
    EXPECT_EQ(League().GetNowLeagueType(), LeagueType::Quella);
    // The index counts from 0, and an index past the end gives 0, which is no valid place.
    EXPECT_EQ(tournament.GetPlaceCompletedTournamentLeague(0), 1);
    EXPECT_EQ(tournament.GetPlaceCompletedTournamentLeague(1), 0) << "no entry";
}

TEST_F(TournamentLifecycleTest, DisplayNamesKeepLettersDigitsAndSingleSeparators) {
    struct Case {
        const char* nickname;
        const char* name;
    };
    // A run of one separator shrinks to a single one, even at the start: two spaces become one and
    // "--" becomes "-". Other signs such as "!" are dropped, so a name made of them ends up empty.
    // Letters turn to capitals, and the 40 letters of the third case are cut to 30.
    const Case cases[] = {
        {"  a--b__c''d!!", " A-B_C'D"},
        {"Anna Maria 2", "ANNA MARIA 2"},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmn", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
        {"!!!", ""},
        {"-a-", "-A-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tournament::DisplayName(c.nickname), c.name) << c.nickname;
}

TEST_F(TournamentLifecycleTest, TheLocalAccountsLoginRegistersItsRowAndKeepsThePlayerId) {
    QuellaWithPlayerAt(3);
    events.clear();
    Tournament::Login();
    // Only the first event is fixed here; a rank update may follow the login.
    ASSERT_EQ(events.front(), "LoginCompleteSuccess");
    const std::string id = Tournament::PlayerId();
    // The player had the id "0" before the login. The row must take over the new id as well, or
    // the table would no longer recognise the player.
    EXPECT_NE(id, "0");
    EXPECT_EQ(Cache().PlayerToday->UserId, id);
    EXPECT_EQ(Cache().PlayerToday->DisplayedName, "PLAYER");
    EXPECT_EQ(Cache().PlayerToday->LeagueType, LeagueType::Quella) << "the row keeps its league";
    int reported = 0;
    for (const auto& r : Services::AnalyticsCollector::Instance().Sent()) {
        // Other events may have been sent too, so the list is searched, and the count below makes
        // sure that the login was reported exactly once.
        if (r.name == "tournament_wechat_login_success") {
            ++reported;
            // An assertion and not an expectation, since the next line reads the first parameter
            // and must not run on an empty list.
            ASSERT_EQ(r.params.size(), 1u) << "no profile detail is reported";
            EXPECT_EQ(Services::ToString(r.params[0].second), Services::AnalyticsCollector::HashedUserId(id))
                << "only the salted digest of the account's id";
        }
    }
    EXPECT_EQ(reported, 1);

    // The id has to be on disk before the relaunch, which knows only what was stored.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(5s));
    Restart();
    EXPECT_EQ(Tournament::PlayerId(), id);

    // A second login finds the row.
    tournament_testing::UseRoster();
    // The relaunch dropped the handlers from SetUp, so new ones are added. Their different wording
    // shows that none of the old ones is still listening.
    Tournament::RankUpdatedSuccess().Add(
        [this](uint32_t rank) { events.push_back("rank " + std::to_string(rank)); });
    Tournament::LoginCompleteSuccess().Add([this] { events.push_back("found"); });
    events.clear();
    Tournament::Login();
    // The player is still third, so the login went to the existing row and did not add a second
    // one to the table.
    EXPECT_EQ(events, (std::vector<std::string>{"found", "rank 3"}));
}

// A login service that answers only when the test says.
class SilentSdk : public services_testing::RefusingSdk {
public:
    // Holds the callback of the last login and stays empty until one is made, so a test checks it
    // before calling it.
    std::function<void()> pending;
    bool loggedIn = false;
    // The callback is stored and not called, which leaves the login open for as long as the test
    // likes.
    void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()> result) override {
        pending = std::move(result);
    }
    bool IsLoggedIn() const override { return loggedIn; }
    // No id is given before the test sets loggedIn, so the service agrees with itself at every
    // moment.
    std::optional<std::string> UserId() const override {
        return loggedIn ? std::optional<std::string>("777") : std::nullopt;
    }
    // Profile requests are answered at once, inside the call, whatever is asked for. Only the
    // login itself is held back.
    void GraphRequest(const std::string&, HttpMethod,
                      std::function<void(const GraphResult&)> result) override {
        GraphResult answer;
        answer.rawResult = R"({"name": "Late Comer", "id": "777"})";
        result(answer);
    }
    void AppRequest(const std::string&, std::function<void(const AppRequestResult&)>) override {}
    void LogOut() override { loggedIn = false; }
};

TEST_F(TournamentLifecycleTest, ALoginWithoutAnswerFailsOnceAfterFiveSecondsAndALateAnswerIsDropped) {
    QuellaWithPlayerAt(3);
    auto sdk = std::make_shared<SilentSdk>();
    Facebook::SetSdk(sdk);
    Step();
    events.clear();
    Tournament::Login();
    // The time limit is five seconds: after 4.5 nothing may have happened, and one more second
    // brings the total to 5.5, past the limit.
    Advance(4.5f);
    EXPECT_TRUE(events.empty()) << "still waiting";
    Advance(1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"LoginCompleteFailure"});
    // Ten more seconds would show a timer that goes on repeating its failure.
    Advance(10.0f);
    EXPECT_EQ(events.size(), 1u) << "once";

    // Calling an empty std::function throws, so the test first makes sure that the login reached
    // the service.
    ASSERT_TRUE(sdk->pending);
    // The service now reports a logged-in account, so the late answer is a real success and is
    // dropped only because its time has passed.
    sdk->loggedIn = true;
    sdk->pending();
    Step();
    EXPECT_EQ(events.size(), 1u) << "the late answer is dropped";
    EXPECT_EQ(Tournament::PlayerId(), "0") << "no row was registered";
}

TEST_F(TournamentLifecycleTest, TheIdCheckKeepsTheTablesIdAndRunsOncePerTournament) {
    QuellaWithPlayerAt(3);
    Tournament& tournament = Tournament::Instance();
    // A reference to the live record, so values written here are seen by the tournament and the
    // claim's changes show up in it.
    auto& data = tournament.Data();
    data.TournamentIdCompleted = 5; // the table's id (0) lies below it
    // The table's id of 0 is below the completed id of 5, so the check pulls the completed id down
    // to 0 and keeps the table's.
    tournament.CheckTournamentById();
    EXPECT_EQ(data.TournamentId, 0);
    EXPECT_EQ(data.TournamentIdCompleted, 0);
    // The same mismatch is set up again. That it stays at 7 shows that the second check did not
    // run.
    data.TournamentIdCompleted = 7;
    tournament.CheckTournamentById();
    EXPECT_EQ(data.TournamentIdCompleted, 7) << "once per tournament";
    tournament.SetIsTournamentComplete(true);
    tournament.Claim();
    EXPECT_EQ(data.TournamentIdCompleted, 0) << "the claim copies the running id";
    data.TournamentIdCompleted = 7;
    tournament.CheckTournamentById();
    // The claim made the check available again, so this time the 7 is corrected to 0.
    EXPECT_EQ(data.TournamentIdCompleted, 0) << "the next tournament checks again";
    Tournament::SetPlayerId("");
    data.TournamentIdCompleted = 7;
    tournament.SetIsTournamentComplete(true);
    tournament.Claim();
    // The claim has just overwritten the completed id, so the 7 is written once more before the
    // check that must leave it alone.
    data.TournamentIdCompleted = 7;
    tournament.CheckTournamentById();
    EXPECT_EQ(data.TournamentIdCompleted, 7) << "not logged in: no check";
}

TEST_F(TournamentLifecycleTest, ALoginStoppedByItsTabDropsItsAnswerWithoutAFailure) {
    QuellaWithPlayerAt(3);
    auto sdk = std::make_shared<SilentSdk>();
    Facebook::SetSdk(sdk);
    events.clear();
    Tournament::Login();
    // The login is stopped before any time passes. The six seconds played next go beyond the
    // five-second limit, so a timer still running would show itself.
    Tournament::Instance().StopToTryConnect();
    Advance(6.0f);
    EXPECT_TRUE(events.empty()) << "no failure after the tab closed";
    // The account then logs in successfully, so that the dropped answer is one that would
    // otherwise have registered a row.
    sdk->loggedIn = true;
    sdk->pending();
    Step();
    EXPECT_TRUE(events.empty()) << "the answer is dropped";
    EXPECT_EQ(Tournament::PlayerId(), "0");
}

TEST(TournamentRewardTest, RewardsAddUpAndAbsentOnesCountAsNothing) {
    using Reward = Tournament::Reward;
    std::optional<Reward> none;
    // Each side brings a different kind, so the sum must keep both: 2 undos and 3 shuffles.
    auto sum = std::optional<Reward>(Reward::Undo(2)) + std::optional<Reward>(Reward::Shuffle(3));
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->undoCount, 2u);
    EXPECT_EQ(sum->shuffleCount, 3u);
    // An absent reward beside a present one leaves the present one unchanged.
    auto one = none + std::optional<Reward>(Reward(1, 1));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->undoCount, 1u);
    // Two absent rewards give an absent one, not a reward of zero, so a caller can still tell that
    // there is nothing to give.
    EXPECT_FALSE(none + none);
}

} // namespace
