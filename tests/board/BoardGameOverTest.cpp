// The end of a game on the board as start-up runs it: the two endings with their report and
// their windows, the wrap-up that deletes the saved progress before the board is cleared,
// the tournament that waits for its claim, the immediate league promotion, the clearing with
// its fall and the way back to a new game, and the restart dialog.

#include "board/Board.h"

#include "board/GameBoard.h"
#include "board/LevelInfo.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "foundation/HttpSettings.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/NetworkTestServer.h"
#include "foundation/Storage.h"
#include "foundation/TimeManager.h"
#include "heroes/HeroChooseTesting.h"
#include "heroes/UIHeroChoose.h"
#include "localization/Texts.h"
#include "screens/UIGameOverResults.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"
#include "tournament/TournamentResultWindow.h"
#include "tournament/TournamentWindowTesting.h"
#include "tournament/WindowCurrentTournamentInfo.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"
#include "ui/DialogData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using board_testing::Building;
using board_testing::P;
using board_testing::Tile;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using namespace std::chrono_literals;

// Level 1 pieces in two colours. Laid out as a checkerboard they leave no two equal neighbours,
// which is what makes the board stuck.
const P g1 = Tile(1, 1), y1 = Tile(2, 1);

// The board's events of a game end, in the order raised.
class EndEvents {
public:
    // Subscribes to five static events and to one event of the given board, each time with this
    // object as the owner. The handlers write into this object's fields, so the subscriptions must
    // not outlive it.
    explicit EndEvents(Board& board) : board_(board) {
        Board::GameFinished().Add(
            [this](const GameOverEventArgs& e) {
                names.push_back("GameFinished");
                finished.push_back(e);
            },
            this);
        Board::ResetGameNothigMatch().Add(
            [this](const GameOverEventArgs&) { names.push_back("ResetGameNothigMatch"); }, this);
        Board::ResetGameManually().Add(
            [this](const GameOverEventArgs&) { names.push_back("ResetGameManually"); }, this);
        Board::DropCellsOnTrashStarting().Add(
            [this](const DropCellsOnBoardEventArgs&) { names.push_back("DropCellsOnTrashStarting"); }, this);
        Board::GameStarting().Add([this](const GameStartEventArgs&) { names.push_back("GameStarting"); },
                                  this);
        board.OnGameRetry.Add(
            [this](Board&, const GameRetryEventArgs&) {
                names.push_back("OnGameRetry");
                // File and window are sampled inside the handler because later steps change both:
                // what counts is their state at the moment OnGameRetry is raised.
                progressAtRetry = std::filesystem::exists(Brickmoor::Progress::StepFilePath());
                windowAtRetry = WindowManager::Opened();
            },
            this);
    }
    // Takes off by owner everything the constructor added. An event added there and forgotten here
    // would go on calling a handler whose object is gone. The board must still exist at this
    // point, since OnGameRetry belongs to it.
    ~EndEvents() {
        Board::GameFinished().RemoveOwner(this);
        Board::ResetGameNothigMatch().RemoveOwner(this);
        Board::ResetGameManually().RemoveOwner(this);
        Board::DropCellsOnTrashStarting().RemoveOwner(this);
        Board::GameStarting().RemoveOwner(this);
        board_.OnGameRetry.RemoveOwner(this);
    }

    std::vector<std::string> names;
    std::vector<GameOverEventArgs> finished;
    // Starts as true, and the window below as Unregistered, so that an OnGameRetry that was never
    // raised can't look like one that found the progress gone or the results open.
    bool progressAtRetry = true;
    WindowID windowAtRetry = WindowID::Unregistered;

private:
    Board& board_;
};

class BoardGameOverTest : public board_testing::GameBoard {
protected:
    void SetUp() override {
        GameBoard::SetUp();
        // The windows of a game's end, made from the game's templates.
        for (auto build : {&UIGameOverResults::BuildTemplate, &TournamentResultWindow::BuildTemplate,
                           &WindowCurrentTournamentInfo::BuildTemplate})
            build(nullptr);
        // The way back to a new game leads through the hero choice, so the tests need this window
        // as well as the three above.
        UIHeroChoose::Build(nullptr);
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        // A stuck board the player has played on: the saved progress holds it.
        Arrange({{g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, y1, g1, y1}, {y1, g1, y1, Building(12)}});
        PopupManager::CloseLast();
        Step();
        // Saving may still be under way after the frame, so the writes are waited for before the
        // file is looked up. The check matters to the tests: finding the file gone after an ending
        // would prove nothing if it had never been there.
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(5s));
        ASSERT_TRUE(std::filesystem::exists(Brickmoor::Progress::StepFilePath()));
    }

    // Shared by the two tests below, so both endings are held to the same checks. They differ in
    // the call that ends the game, in the reset event and in RestartInProgress.
    void CheckEnding(bool manually);

    // Frames until no window is stacked, or the frames run out.
    static void ContinueOnTheTournamentWindow() { tournament_testing::ContinueOnTheTournamentWindow(); }
    // Frames until no window has been up for ten frames in a row (a window may open from
    // another's close a few frames later).
    void StepUntilNoWindow(int frames = 240) {
        int quiet = 0;
        for (int i = 0; i < frames && quiet < 10; ++i) {
            // Called in each frame because the tournament window may come up at any point of the
            // wait, not just at its start.
            ContinueOnTheTournamentWindow();
            Step();
            // An open window or one still waiting to open sets the count back to 0, so a short gap
            // between two windows doesn't end the wait. Running out of frames is not reported: a
            // test has to check afterwards the state it relies on.
            quiet = WindowManager::IsStackEmpty() && WindowManager::WaitingOpenCount() == 0 ? quiet + 1 : 0;
        }
    }

    // The player's continue on the tournament result once it is on top: it pays, claims and
    // closes; false when the result does not come within the frames.
    bool ContinueTheResult(int frames = 60) {
        // The wait comes first so that the click below finds a window that exists, has finished
        // opening and is on top.
        if (!WaitForTop(WindowID::TournamentResult, frames))
            return false;
        WindowManager::Get<TournamentResultWindow>(WindowID::TournamentResult)->ContinueOnClick();
        return true;
    }

    // Frames until the window is on top and at rest; false when it is not within the frames.
    bool WaitForTop(WindowID id, int frames = 60) {
        for (int i = 0; i < frames; ++i) {
            Marvolt::UI::Window* top = WindowManager::Get(id);
            // Being on top is not enough: the window must also have finished opening, with no
            // other one waiting to open. The check comes before the Step, so a window already at
            // rest costs no frame.
            if (WindowManager::Opened() == id && top && top->state == ViewState::Open &&
                WindowManager::WaitingOpenCount() == 0)
                return true;
            Step();
        }
        return false;
    }

    // Today's row of the player in a league with a score.
    static void PlayerToday(LeagueType league, int score) {
        auto row =
            std::make_shared<LeaderboardData>(1, "0", "you", score, std::make_shared<Heroes>(), "default");
        row->IsBot = false;
        row->LeagueType = league;
        // Replaces the row in the shared leaderboard data. It stays there until another call or
        // the test itself changes it.
        RestLeaderboard::Instance().Data().PlayerToday = row;
    }
};

// An ending reports the game, opens the results and wraps up last, with the progress gone.
void BoardGameOverTest::CheckEnding(bool manually) {
    struct Case {
        const char* name;
        bool manually;
        const char* reset;
    };
    const Case c = manually ? Case{"a restart", true, "ResetGameManually"}
                            : Case{"no moves left", false, "ResetGameNothigMatch"};
    {
        // A bonus set by hand, since no level 24 building is made on this board. It must show up
        // in the reported score on top of the population.
        Board::Building24LevelScore = 7'000'000;
        EndEvents events(*board);
        c.manually ? board->GameOverManually() : board->GameOver();
        // Comparing the whole list fixes the order, and also rules out a second report or an early
        // clearing within the same call.
        EXPECT_EQ(events.names, (std::vector<std::string>{"GameFinished", c.reset, "OnGameRetry"})) << c.name;
        ASSERT_EQ(events.finished.size(), 1u) << c.name;
        const GameOverEventArgs& e = events.finished[0];
        // The arranged board holds 15 level 1 pieces and one level 12 building. The expected score
        // is therefore 15 times the population of level 1, plus that of level 12, plus the
        // 7,000,000 bonus.
        const uint64_t population = static_cast<uint64_t>(15 * LevelInfo::GetPopulationByLevel(1) +
                                                          LevelInfo::GetPopulationByLevel(12));
        EXPECT_EQ(e.ScoresWithoutHeroes, population + 7'000'000) << c.name << ": with the level-24 bonus";
        EXPECT_EQ(e.Scores, Board::LastScores) << c.name;
        EXPECT_EQ(e.MaxLevel, 12) << c.name;
        EXPECT_EQ(e.Heroes, HeroesController::Instance().EquippedHeroes()) << c.name;
        EXPECT_EQ(board->RestartInProgress, c.manually) << c.name;
        EXPECT_TRUE(board->IsGameOver) << c.name;
        EXPECT_FALSE(Board::CanTap) << c.name;
        EXPECT_EQ(events.windowAtRetry, WindowID::GameOverResult) << c.name << ": the results open before";
        Step();
        EXPECT_EQ(WindowManager::Opened(), WindowID::GameOverResult) << c.name;
        // Pending writes are waited for first, so the check sees what is finally left on disk and
        // not a state in between.
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(5s));
        EXPECT_FALSE(std::filesystem::exists(Brickmoor::Progress::StepFilePath()))
            << c.name << ": the ended game is never resumed";
        EXPECT_FALSE(events.names.back() == "DropCellsOnTrashStarting") << c.name << ": not cleared yet";
        // The pieces on the board are still the stuck ones, so the empty queue shows that the
        // ended game holds the test back, not that a move has turned up.
        board->CheckGameOver2();
        EXPECT_TRUE(PopupManager::IsQueueEmpty()) << c.name << ": an ended game is not tested again";
    }
}

TEST_F(BoardGameOverTest, NoMovesLeftReportsTheGameOpensTheResultsAndWrapsUpLastWithTheProgressGone) {
    CheckEnding(false);
}

TEST_F(BoardGameOverTest, ARestartReportsTheGameOpensTheResultsAndWrapsUpLastWithTheProgressGone) {
    CheckEnding(true);
}

TEST_F(BoardGameOverTest, ClosingTheResultsLeadsThroughTheTournamentWindowAndTheFallToANewGame) {
    EndEvents events(*board);
    board->GameOver();
    Step();
    ASSERT_EQ(WindowManager::Opened(), WindowID::GameOverResult);
    WindowManager::Close(WindowID::GameOverResult);
    // Looks through the recorded events, so it stays true once the clearing has begun, whatever is
    // raised after it.
    auto cleared = [&] {
        return std::find(events.names.begin(), events.names.end(), "DropCellsOnTrashStarting") !=
               events.names.end();
    };
    // Stops as soon as the clearing has started, so the checks after it see the board right then:
    // the cells must be empty without waiting for the pieces to finish falling.
    for (int i = 0; i < 60 && !cleared(); ++i) {
        ContinueOnTheTournamentWindow();
        Step();
    }
    EXPECT_TRUE(std::find(events.names.begin(), events.names.end(), "DropCellsOnTrashStarting") !=
                events.names.end())
        << "the tournament window's close clears the board";
    for (Board::Cell* cell : board->cells)
        EXPECT_EQ(cell->GetContent(), nullptr) << cell->index.ToString() << ": empty at once";
    EXPECT_FALSE(Board::CanTap) << "taps stay blocked until the next game is filled";
    StepUntilNoWindow();
    // The clearing being the last event means that GameStarting has not been raised: no new game
    // begins before the hero choice is answered.
    EXPECT_TRUE(events.names.back() == "DropCellsOnTrashStarting")
        << "the next game waits in the hero choice";
    ASSERT_TRUE(hero_choose_testing::StartThroughHeroChoose([this] { Step(); }));
    ASSERT_TRUE(Settle());
    // The full list shows that each event came exactly once on the whole way from the ending to
    // the new game.
    EXPECT_EQ(events.names, (std::vector<std::string>{"GameFinished", "ResetGameNothigMatch", "OnGameRetry",
                                                      "DropCellsOnTrashStarting", "GameStarting"}));
    EXPECT_FALSE(board->IsGameOver);
    int pieces = 0;
    for (Board::Cell* cell : board->cells)
        pieces += cell->GetContent() ? 1 : 0;
    EXPECT_EQ(pieces, 16) << "the hero choice's close dealt a new board";
}

TEST_F(BoardGameOverTest, TheClearingDropsEveryPieceBelowItsCellAndCompletesOnAnEmptyBoardToo) {
    // Puts the board by hand into the state an ending leaves, over and with taps held, so that
    // Clear can be tested without the results and the tournament window before it.
    board->IsGameOver = true;
    Board::HoldTaps();
    // Positions and pieces are noted before Clear, because afterwards the cells no longer hold the
    // pieces.
    std::vector<engine::Vector3> starts;
    std::vector<Content*> falling;
    for (Board::Cell* cell : board->cells) {
        starts.push_back(cell->Position());
        falling.push_back(cell->GetContent());
    }
    int heroChoices = 0;
    WindowManager::Opening().Add([&](WindowID id) { heroChoices += id == WindowID::HeroChoose; });
    board->Clear();
    for (Board::Cell* cell : board->cells)
        EXPECT_EQ(cell->GetContent(), nullptr) << cell->index.ToString() << ": empty at once";
    // Time moves in two parts. After 0.1 seconds each piece is more than one unit below its start,
    // and none has gone to the pool yet. After 0.25 seconds in all, the last one has gone and the
    // hero choice has opened.
    Advance(0.1f);
    for (size_t i = 0; i < falling.size(); ++i)
        EXPECT_LT(falling[i]->transform()->position().y, starts[i].y - 1) << i << ": falling";
    EXPECT_EQ(heroChoices, 0) << "not before the last piece has gone";
    EXPECT_EQ(PoolContent::Count(), 0);
    Advance(0.15f);
    EXPECT_EQ(heroChoices, 1) << "the hero choice once the last piece has gone";
    // Answers the hero choice and lets a new game fill the board, so that the second half starts
    // from a normal game and heroChoices stands at 1.
    ASSERT_TRUE(hero_choose_testing::StartThroughHeroChoose([this] { Step(); }));
    ASSERT_TRUE(Settle());

    // An empty board: the clearing still leads on, at once.
    board->IsGameOver = true;
    for (Board::Cell* cell : board->cells)
        if (Content* piece = cell->GetContent()) {
            // The piece is taken off its cell before it goes to the pool. In the other order the
            // cell would still hold a piece that the pool already has.
            cell->SetContent(nullptr);
            PoolContent::SetContent(piece);
        }
    int trash = 0;
    Board::DropCellsOnTrashStarting().Add([&](const DropCellsOnBoardEventArgs&) { ++trash; });
    // No frame runs between this call and the checks. With no piece to wait for, the completion
    // has to run inside Clear itself; if it hung on the last piece to land, an empty board would
    // never lead on to the hero choice.
    board->Clear();
    EXPECT_EQ(trash, 1);
    EXPECT_EQ(heroChoices, 2) << "the completion ran at once";
}

TEST_F(BoardGameOverTest, BeforeTheFirstGameAfterTheTutorialsTheClearingLoadsTheLastTutorialLevel) {
    // With this flag set, the clearing leads to the last tutorial level and not to the hero
    // choice. The test recognises that level by its pointing finger.
    Tutorial::SetIsFirstStartGameBeforeTutorials(true);
    board->GameOver();
    Step();
    WindowManager::Close(WindowID::GameOverResult);
    // The finger ends the loop early; 120 frames is the limit for closing the results, passing the
    // tournament window, clearing the board and loading the level.
    for (int i = 0; i < 120 && !Tutorial::Instance().Finger; ++i) {
        ContinueOnTheTournamentWindow();
        Step();
    }
    EXPECT_TRUE(Tutorial::Instance().Finger) << "the pointing finger of the last tutorial level";
    EXPECT_NE(WindowManager::Opened(), WindowID::GameOverResult);
}

TEST_F(BoardGameOverTest, WhileTheTournamentWaitsForItsClaimOnlyItsResultOpensAndItsContinuationClears) {
    // Together the two flags give the waiting state: the tutorial's part of the tournament is
    // done, and the tournament has ended but is not yet claimed.
    Tutorial::SetIsTournamentComplete(true);
    Tournament::Instance().SetIsTournamentEnded(true);
    // The board is the stuck one from the set-up, yet no popup may be queued while the tournament
    // waits.
    board->CheckGameOver2();
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "the tournament's end takes the game over";
    EndEvents events(*board);
    board->GameOverManually();
    EXPECT_EQ(events.names, (std::vector<std::string>{"GameFinished", "OnGameRetry"}))
        << "no ResetGameManually while the tournament waits";
    EXPECT_EQ(events.windowAtRetry, WindowID::TournamentResult);
    Step();
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::GameOverResult)) << "no results";
    EXPECT_TRUE(ContinueTheResult());
    StepUntilNoWindow();
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "no chest for a place outside the first group";
    // Counted, not just searched for: if both the continue click and the closing of the window
    // cleared the board, the count would be 2.
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "DropCellsOnTrashStarting"), 1)
        << "the result's continuation clears the board once";
}

TEST_F(BoardGameOverTest, ReachingTheLeaguesPromotionScoreOnlineOpensTheTournamentResultBehindTheResults) {
    // Answers every request with the same Date header, so the network time the game learns doesn't
    // depend on the machine's own clock.
    network_test::TestServer server("server", [](const std::string&) {
        return network_test::Answer(200, "Date: Sun, 01 Mar 2026 09:00:00 GMT\r\n");
    });
    // A reference to the shared settings: the address and the certificate file set below redirect
    // the game's own time request to the test server.
    auto& endpoint = Marvolt::HttpSettings::TimeServer();
    endpoint.url = server.Url();
    endpoint.caFile = network_test::DataFile("ca.pem");
    Marvolt::MainThreadHelper::Instance()->Init();
    // Lowers the earliest accepted date to the default value of the clock, so the fixed date sent
    // by the server can't be turned down as too old.
    Marvolt::TimeManager::SetEarliestPlausibleDate(Marvolt::TimeManager::DateTime{});
    // The platform has to report a connection before the time is asked for below.
    engine::Platform::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Marvolt::TimeManager::CheckDateTimeDistinction();
    // The answer reaches the game as an action for the main thread. The wait lets it arrive and
    // the Step after it lets it run; only then is the time known, which the cases build on when
    // they set the tournament's start.
    ASSERT_TRUE(Marvolt::MainThreadHelper::WaitForActions(30s));
    Step();
    ASSERT_TRUE(Marvolt::TimeManager::IsTimeKnown());

    struct Case {
        const char* name;
        LeagueType league;
        int score;
        bool online;
        bool promoted;
    };
    // A promotion needs both the score and a connection. Medieval is promoted at 17,000,000 and
    // not at 16,999,999, so reaching the limit is enough. Hitech stands right at its limit and is
    // held back by being offline.
    const Case cases[] = {
        {"Medieval at its promotion score, online", LeagueType::Medieval, 17'000'000, true, true},
        {"Quella above it", LeagueType::Quella, 4'500'000, true, true},
        {"Medieval just below it", LeagueType::Medieval, 16'999'999, true, false},
        {"Hitech at it, offline", LeagueType::Hitech, 45'000'000, false, false},
        {"Ultimate promotes nobody", LeagueType::Ultimate, 999'999'998, true, false},
    };
    for (const Case& c : cases) {
        PlayerToday(c.league, c.score);
        engine::Platform::SetInternetReachability(
            c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                     : engine::NetworkReachability::NotReachable);
        Tournament& tournament = Tournament::Instance();
        // Today's tournament started just now on the network clock.
        tournament.SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime());
        const auto start = tournament.StartTournamentTime();
        // The start as the tournament ended (the result window's close then claims it).
        std::optional<Marvolt::TimeManager::DateTime> startAtEnd;
        Tournament::Ended().Add([&] { startAtEnd = tournament.StartTournamentTime(); }, this);
        board->IsGameOver = false;
        board->GameOver();
        EXPECT_TRUE(WaitForTop(WindowID::GameOverResult))
            << c.name << ": the results on top, " << WindowManager::StackToString();
        const std::string stack = WindowManager::StackToString();
        EXPECT_EQ(stack.find("TournamentResult") != std::string::npos, c.promoted) << c.name << ": " << stack;
        // The text names the upper window first, so the smaller position is the one on top.
        // Without a tournament result, find gives npos, the largest value, and the comparison
        // still holds for the cases with no promotion.
        EXPECT_LT(stack.find("GameOverResult"), stack.find("TournamentResult"))
            << c.name << ": behind the results";
        EXPECT_EQ(startAtEnd.has_value(), c.promoted) << c.name;
        if (startAtEnd) {
            // The tournament is ended early by moving its start back by its full length: one that
            // began at t and lasts L hours now counts from t - L, so its time is up at t.
            EXPECT_EQ(*startAtEnd, start - std::chrono::hours(Tournament::TournamentLength()))
                << c.name << ": the tournament's time is up";
        }
        if (!c.promoted) {
            EXPECT_EQ(tournament.StartTournamentTime(), start) << c.name;
        }
        // Removed in each pass, because the handler writes to startAtEnd, which exists only within
        // the pass. A handler left behind would also be called in the next case.
        Tournament::Ended().RemoveOwner(this);
        // The windows go; the board is cleared and a new game waits in the hero choice.
        WindowManager::Close(WindowID::GameOverResult);
        // Without a promotion this runs through its 60 frames and returns false, which is the
        // expected answer there.
        EXPECT_EQ(ContinueTheResult(), c.promoted) << c.name << ": the result comes back to be claimed";
        StepUntilNoWindow();
        ASSERT_TRUE(hero_choose_testing::StartThroughHeroChoose([this] { Step(); })) << c.name;
        ASSERT_TRUE(Settle()) << c.name << ": a new game after the hero choice";
        EXPECT_FALSE(tournament.IsTournamentEnded()) << c.name << ": an ended tournament is claimed";
        EXPECT_TRUE(WindowManager::IsStackEmpty()) << c.name << ": " << WindowManager::StackToString();
        // The tournament object is shared by all cases. Its flag and start are put back even after
        // a failed expectation, so one case can't spoil the next.
        tournament.SetIsTournamentEnded(false);
        tournament.SetStartTournamentTime(start);
    }
    // Without a row in today's table there is no promotion.
    RestLeaderboard::Instance().Data().PlayerToday = nullptr;
    // The last case leaves the platform online, so it is the missing row and not the connection
    // that rules the promotion out.
    EXPECT_FALSE(Board::IsPromotionDue());
}

TEST_F(BoardGameOverTest, TheRestartDialogAsksInPanicAndItsAnswersEndTheGameOrTestTheBoardAgain) {
    board->RetryDialog();
    ASSERT_EQ(PopupManager::Head().id(), PopupID::Dialog);
    // The dialog data is held on its own because the negative answer brings another popup to the
    // head of the queue. The positive answer is later given on this same data.
    auto dialog = PopupManager::Head().param()->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Message, Marvolt::Localization::Texts::Dialog_restart());
    EXPECT_EQ(dialog->Emotion, MentorEmotion::Panic);
    EXPECT_EQ(dialog->Align, MentorAlign::Center);
    // Declining keeps the game running and has the board tested once more. As it is still stuck, a
    // popup about that comes up; either of the two kinds is accepted.
    dialog->ClickNegative();
    EXPECT_FALSE(board->IsGameOver);
    EXPECT_TRUE(PopupManager::Head().id() == PopupID::GameOverDialog ||
                PopupManager::Head().id() == PopupID::Dialog)
        << "the stuck board offers no moves again";
    // Created only now, so the recorded events belong to the positive answer alone and its first
    // two can be checked by position.
    EndEvents events(*board);
    dialog->ClickPositive();
    EXPECT_TRUE(board->RestartInProgress);
    EXPECT_EQ(events.names.front(), "GameFinished");
    EXPECT_EQ(events.names[1], "ResetGameManually");
}

TEST_F(BoardGameOverTest, TheTutorialTournamentsEndWrapsTheGameUpAndClearsTheBoard) {
    EndEvents events(*board);
    board->GameOverAfterTutorialTournament();
    EXPECT_TRUE(board->IsGameOver);
    // This ending raises neither GameFinished nor a reset event. It goes straight to the wrap-up
    // and the clearing, both within the call, as no frame has run before this check.
    EXPECT_EQ(events.names, (std::vector<std::string>{"OnGameRetry", "DropCellsOnTrashStarting"}));
    // Fails only if the file was there when OnGameRetry was raised and is still there now; being
    // gone at either moment is enough.
    EXPECT_FALSE(events.progressAtRetry && std::filesystem::exists(Brickmoor::Progress::StepFilePath()));
}

} // namespace
