// The running tournament's window and its league table as the player meets them, on a
// manual clock: the opening's loads (the game's score sent, none for an ended game or in the
// tutorial) and the filled list (plate, group headers, the pinned player), the wait before
// the filling, the no-connection state, the login without a connection, the close after a
// game over with its interstitial, the way back from the league description, the
// tournament's end while the window is open, and the developer's button, shown only on a
// developer's device.

#include "LeagueTesting.h"

#include "tournament/LeaderboardData.h"
#include "tournament/LeaderboardGroupHeaderView.h"
#include "tournament/LeaderboardHeaderListView.h"
#include "tournament/LeaderboardRows.h"
#include "tournament/PromouteLeagueDescription.h"
#include "tournament/RewardView.h"
#include "tournament/TabFriendsItemView.h"
#include "tournament/TabGlobalItemView.h"
#include "tournament/TabView.h"
#include "tournament/TournamentPlayerInfoView.h"
#include "tournament/WindowCurrentTournamentInfo.h"

#include "screens/Monolog.h"
#include "tournament/TournamentResultWindow.h"

#include "board/Board.h"
#include "board/GameOverEventArgs.h"
#include "chests/ChestAnimationView.h"
#include "chests/ChestFigure.h"
#include "engine/AnimationSkeleton.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/Application.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "screens/UpdateDialog.h"
#include "services/AdvertisementService.h"
#include "services/Advertisements.h"
#include "services/Facebook.h"
#include "services/FakeLogins.h"
#include "services/Rest.h"
#include "settings/Settings.h"
#include "store/Store.h"
#include "text/Text.h"
#include "tournament/Leaderboard.h"
#include "ui/FrameTestScene.h"
#include "ui/ListView.h"
#include "ui/LoadingIndicator.h"
#include "ui/MonologData.h"
#include "ui/NoConnectIndicator.h"
#include "ui/PopupContainer.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using tournament_testing::MarchFirst;

// An interstitial that is loaded, and the shows asked of it.
class InterstitialAds : public Services::Advertisements {
public:
    // One entry for a show, holding the flag it was asked with. An empty list therefore means that
    // no interstitial was asked for.
    std::vector<bool> shown;
    void ShowInterstitial(bool withoutCheck) override { shown.push_back(withoutCheck); }
};

// Fixture for the window and its global tab, offline unless a derived fixture connects it. A test
// first fills the league with TutorialTable or LeagueTable, then calls Open and reads the result
// through ListText and NoticeShown.
class WindowCurrentTournamentInfoTest : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        tournament_testing::StartOfflineLeague();
        // The clock stands at a fixed hour, so the tournament's time left does not depend on when
        // the tests run.
        engine::Clock::Freeze(MarchFirst(10));
        // The templates are registered before the pool is set and initialised, since the pool's
        // lists refer to them by name.
        WindowCurrentTournamentInfo::Register();
        LeaderboardRows::Register();
        Marvolt::PoolObjects::RegisterTemplate(Monolog::TemplateName, &Monolog::BuildTemplate);
        UpdateDialog::Register();
        Marvolt::PoolObjects::RegisterTemplate(TournamentResultWindow::TemplateName,
                                               &TournamentResultWindow::BuildTemplate);
        nlohmann::json pool = {{"objects",
                                {{{"template", "TournamentPlayerInfoView"}, {"count", 0}},
                                 {{"template", "TournamentMarkedPlayerInfoView"}, {"count", 0}},
                                 {{"template", "LeaderboardGroupHeader"}, {"count", 0}},
                                 {{"template", "LeaderboardHeaderList"}, {"count", 0}}}},
                               {"PopupList", {"Monolog", "UpdateDialog"}},
                               {"WindowList", {"TournamentResult"}}};
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(pool));
        Marvolt::PoolObjects::Instance().Init(nullptr);
        auto fake = std::make_unique<InterstitialAds>();
        // The service takes ownership in the next line. The plain pointer is kept to read the
        // recorded shows and is valid as long as the service holds the fake.
        ads = fake.get();
        Services::AdvertisementService::Replace(std::move(fake));
        // A static flag, which would otherwise carry over from the test before.
        WindowCurrentTournamentInfo::IsGameOver = false;
        MakeWindowFrame();
        MakePopupFrame();
        Tournament::RankUpdatedFailure().Add([this] { ++failedRanks; }, this);
    }
    void TearDown() override {
        // The handler counts into this fixture, so it is removed before the base takes the scene
        // down.
        Tournament::RankUpdatedFailure().RemoveOwner(this);
        FrameScene::TearDown();
    }
    static RestLeaderboard& League() { return RestLeaderboard::Instance(); }

    // The tutorial tournament's table, before its gift.
    void TutorialTable() {
        League().CreateTutorialData();
        Tournament::SetPlayerId("0");
    }
    // A table of the league past the tutorial with `count` opponents scored 1000, 990, …
    // and the player's row with the given score.
    void LeagueTable(LeagueType league, int count, int playerScore) {
        // Starts from the tutorial's data and then replaces its table. The three flags mark the
        // tutorial as over, which is what makes the window use the league's way of loading.
        League().CreateTutorialData();
        Tutorial::SetIsGiftGiven(true);
        Tutorial::SetIsTournamentComplete(true);
        Tutorial::SetIsCompleted(true);
        auto& data = League().Data();
        data.Today.clear();
        data.NewPlayers.clear();
        for (int i = 0; i < count; ++i) {
            auto row = std::make_shared<LeaderboardData>();
            row->UserId = std::to_string(100 + i);
            row->DisplayedName = "bot " + std::to_string(i);
            // With 14 opponents the scores run from 1000 down to 870, so a player with 500 is 15th
            // and one with 5000 is first.
            row->SetScore(1000 - 10 * i);
            row->LeagueType = league;
            data.Today.push_back(row);
        }
        Tournament::SetPlayerId("0");
        auto player = tournament_testing::UsePlayer(league);
        player->SetScore(playerScore);
        // UsePlayer adds the row to the table only when it has to create it. Here the tutorial's
        // data has brought one already and the table was cleared, so the row is put back by hand.
        data.Today.push_back(player);
        // Copies the list but not the rows: both tables share the same row objects, so a score
        // changed in one is changed in the other.
        data.Yesterday = data.Today;
    }
    // Builds the window at the first call and returns the same one afterwards. Tests that
    // subscribe to the tab call this before Open, so that they don't miss the first load.
    WindowCurrentTournamentInfo* Window() {
        if (!window) {
            window = WindowCurrentTournamentInfo::BuildTemplate(nullptr)
                         ->GetComponent<WindowCurrentTournamentInfo>();
            Step();
        }
        return window;
    }
    TabGlobalItemView* Tab() { return Window()->TabView()->TabGlobal(); }
    // An opening without a game over passes no parameters at all, which is also how the window is
    // reopened after the league description. The second that follows covers the show and the wait
    // before the rows.
    void Open(bool gameOver) {
        Window();
        WindowManager::Open(WindowID::TournamentCurrentInfo,
                            gameOver ? std::make_shared<Marvolt::UI::ViewParam>("gameOver", true) : nullptr);
        Advance(1);
    }
    // The list as text: "P" the plate, "H1".."H4" headers, a row's rank, "*" the pinned row.
    std::string ListText() {
        // Walks the list in its display order and tells the items apart by type. For two players
        // in the tutorial this gives "P H1 1 *2": plate, first header, first place, and the
        // player's pinned row in second place.
        std::string out;
        ListView* list = Tab()->_listView.get();
        for (int i = 0; i < list->Count(); ++i) {
            ListItem* item = list->Item(i);
            if (!out.empty())
                out += " ";
            if (dynamic_cast<LeaderboardHeaderListView*>(item))
                out += "P";
            else if (auto* header = dynamic_cast<LeaderboardGroupHeaderView*>(item))
                out += "H" + std::to_string(header->Number());
            else if (auto* row = dynamic_cast<TournamentPlayerInfoView*>(item))
                out += (item == list->floatingItem.get() ? "*" : "") + std::to_string(row->PlayerInfo->Rank);
        }
        return out;
    }
    // The notice or its icon may not be there, which counts as not shown; otherwise the icon's
    // renderer decides.
    bool NoticeShown() {
        NoConnectIndicator* notice = Tab()->_noConnectIndicator.get();
        return notice && notice->spriteNetworkIcon && notice->spriteNetworkIcon->enabled();
    }

    WindowCurrentTournamentInfo* window = nullptr;
    InterstitialAds* ads = nullptr;
    int failedRanks = 0;
};

TEST_F(WindowCurrentTournamentInfoTest, TheTutorialTableFillsAtOnceWithItsTwoHeadersAndThePlayerPinned) {
    TutorialTable();
    int loaded = 0;
    Window();
    // Subscribed before the opening, so that the count covers the load the opening starts.
    Tab()->DataOnLoaded.Add([&] { ++loaded; });
    Open(false);
    EXPECT_EQ(loaded, 1);
    // The mentor's 10,000 against the player's 0; the player sits at the second place.
    EXPECT_EQ(ListText(), "P H1 1 *2");
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(Window()->CanCloseOpen());
}

TEST_F(WindowCurrentTournamentInfoTest, TheTutorialTablesSecondHeaderStandsBeforeItsSixthRow) {
    TutorialTable();
    // Six rows with 9000 down to 4000 go between the mentor's 10,000 and the player's 0, which
    // makes eight places.
    for (int i = 0; i < 6; ++i) {
        auto row = std::make_shared<LeaderboardData>();
        row->UserId = std::to_string(100 + i);
        row->DisplayedName = "bot " + std::to_string(i);
        row->SetScore(9000 - 1000 * i);
        League().Data().Today.push_back(row);
    }
    Open(false);
    // The tutorial's second header stands at place 6, while the standard groups put theirs at 7.
    EXPECT_EQ(ListText(), "P H1 1 2 3 4 5 H2 6 7 *8");
}

TEST_F(WindowCurrentTournamentInfoTest, TheGroupHeadersComeFromTheLeaguesPlaceGroups) {
    // A header carries the first place of its group, so 1, 7, 13 means that the first two groups
    // hold six places each.
    EXPECT_EQ(LeaderboardGroupHeaderView::GroupHeaderRanks(Leaderboard::StandardGroups()),
              (std::vector<uint32_t>{1, 7, 13, 17}));
    EXPECT_EQ(LeaderboardGroupHeaderView::GroupHeaderRanks(Leaderboard::UltimateGroups()),
              (std::vector<uint32_t>{1, 2, 5, 7}));
}

TEST_F(WindowCurrentTournamentInfoTest, OfflineAfterTheTutorialTheNoticeShowsAndTheRankFails) {
    LeagueTable(LeagueType::Quella, 14, 500);
    Open(false);
    EXPECT_TRUE(NoticeShown());
    // The league's data does hold 15 rows, but the offline load fails before they are listed. The
    // window can still be closed, so the player isn't held in it.
    EXPECT_EQ(ListText(), "");
    EXPECT_EQ(failedRanks, 1);
    EXPECT_FALSE(Tab()->PromouteDescPlate->gameObject()->activeSelf())
        << "no promotion plate without a table";
    EXPECT_TRUE(Window()->CanCloseOpen());
}

TEST_F(WindowCurrentTournamentInfoTest, TheNoticesRefreshIsOfferedOnlyToALoggedInPlayer) {
    struct Case {
        const char* name;
        const char* playerId;
        bool refresh;
    };
    // An empty player id stands for nobody logged in. Both cases show the notice; just the refresh
    // button differs.
    for (const Case c : {Case{"logged in, offline", "0", true}, Case{"not logged in", "", false}}) {
        LeagueTable(LeagueType::Quella, 14, 500);
        Tournament::SetPlayerId(c.playerId);
        Open(false);
        EXPECT_TRUE(NoticeShown()) << c.name;
        TouchItem* refresh = Tab()->_noConnectIndicator->buttonRefresh.get();
        ASSERT_TRUE(refresh && refresh->ItemRenderer()) << c.name;
        // The button's object stays in place in both cases; it is the renderer that is switched.
        EXPECT_EQ(refresh->ItemRenderer()->enabled(), c.refresh) << c.name;
        // Closes the window, so that the next case starts with an opening and a load of its own.
        Window()->ContinueButtonOnClick();
        Advance(1);
    }
}

TEST_F(WindowCurrentTournamentInfoTest, ALoginWithoutAConnectionSaysSoAndEndsInTheFailureState) {
    LeagueTable(LeagueType::Quella, 14, 500);
    Open(false);
    // Success and failure count into the same number, so 0 proves that neither was announced.
    int logins = 0;
    Tournament::LoginCompleteSuccess().Add([&] { ++logins; }, this);
    Tournament::LoginCompleteFailure().Add([&] { ++logins; }, this);
    Tab()->ButtonLogin_Click();
    // The login is marked as running within the click, before a frame has passed.
    EXPECT_TRUE(Tab()->IsLoginInProgress());
    Advance(1);
    const PopupContainer head = PopupManager::Head();
    const auto param = head.param();
    auto monolog = param ? param->Monolog() : nullptr;
    ASSERT_TRUE(monolog);
    EXPECT_EQ(monolog->Message, Marvolt::Localization::Texts::Monolog_no_connection());
    // The login's end is checked after the message has been closed, and the tab then shows the
    // notice again.
    PopupManager::CloseLast();
    Advance(1);
    EXPECT_FALSE(Tab()->IsLoginInProgress());
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(logins, 0) << "no tournament login offline";
    Tournament::LoginCompleteSuccess().RemoveOwner(this);
    Tournament::LoginCompleteFailure().RemoveOwner(this);
}

TEST_F(WindowCurrentTournamentInfoTest, AGameOverCloseShowsTheInterstitialWithTheRestartFlag) {
    TutorialTable();
    // During the first run no interstitial shows, so this flag has to be off for the ad to be
    // reached.
    Tutorial::SetIsFirstStartGameBeforeTutorials(false);
    int cleared = 0;
    Board::DropCellsOnTrashStarting().Add([&cleared](const DropCellsOnBoardEventArgs&) { ++cleared; }, this);
    for (bool restarted : {false, true}) {
        ads->SetIsInterstitialLoaded(true);
        ads->shown.clear();
        cleared = 0;
        Open(true);
        EXPECT_TRUE(WindowCurrentTournamentInfo::IsGameOver);
        GameOverEventArgs args;
        // Sent between the opening and the continue. A manual reset after the finish is what turns
        // the flag handed to the interstitial from false to true.
        Board::GameFinished().SafeInvoke(args);
        if (restarted)
            Board::ResetGameManually().SafeInvoke(args);
        Window()->ContinueButtonOnClick();
        Advance(1);
        EXPECT_FALSE(WindowManager::IsOpen(WindowID::TournamentCurrentInfo));
        // Compares the whole list, so a second show would fail as well as a wrong flag.
        EXPECT_EQ(ads->shown, (std::vector<bool>{restarted})) << "restarted " << restarted;
        EXPECT_EQ(cleared, 1) << "then the board is cleared; restarted " << restarted;
        // The close takes the state back, so an opening that follows without parameters doesn't
        // count as a game over.
        EXPECT_FALSE(WindowCurrentTournamentInfo::IsGameOver);
    }
    // From the rank button: neither.
    ads->shown.clear();
    cleared = 0;
    Open(false);
    Window()->ContinueButtonOnClick();
    Advance(1);
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(cleared, 0);
    // The handler refers to a local of this test and must be gone before the test ends.
    Board::DropCellsOnTrashStarting().RemoveOwner(this);
}

TEST_F(WindowCurrentTournamentInfoTest, DuringTheFirstRunOrWithoutALoadedInterstitialNoneShows) {
    TutorialTable();
    struct Case {
        const char* name;
        bool loaded, firstRun;
    };
    int cleared = 0;
    Board::DropCellsOnTrashStarting().Add([&cleared](const DropCellsOnBoardEventArgs&) { ++cleared; }, this);
    // Each case breaks a single condition: in the first the ad is not loaded, in the second it is
    // loaded but the first run forbids it.
    for (const Case c : {Case{"not loaded", false, false}, Case{"first run", true, true}}) {
        cleared = 0;
        ads->SetIsInterstitialLoaded(c.loaded);
        Tutorial::SetIsFirstStartGameBeforeTutorials(c.firstRun);
        ads->shown.clear();
        Open(true);
        Window()->ContinueButtonOnClick();
        Advance(1);
        EXPECT_TRUE(ads->shown.empty()) << c.name;
        EXPECT_EQ(cleared, 1) << c.name << ": the board is cleared all the same";
        EXPECT_FALSE(WindowCurrentTournamentInfo::IsGameOver) << c.name;
    }
    Board::DropCellsOnTrashStarting().RemoveOwner(this);
}

TEST_F(WindowCurrentTournamentInfoTest, ARoundTripThroughTheInfoButtonKeepsTheGameOverState) {
    TutorialTable();
    Tutorial::SetIsFirstStartGameBeforeTutorials(false);
    ads->SetIsInterstitialLoaded(true);
    Open(true);
    // Leaving for the league description and coming back without parameters.
    Window()->InfoButton->OnClick.SafeInvoke();
    // Closed by hand after the click; the description itself isn't opened on this path. The click
    // is what tells the window that it will come back, so the close neither shows an ad nor ends
    // the game-over state.
    WindowManager::Close(WindowID::TournamentCurrentInfo);
    Advance(1);
    EXPECT_TRUE(ads->shown.empty()) << "leaving for the description is no game-over close";
    // Opened with no parameters, yet the game over is still known. The interstitial held back at
    // the first close then shows once, at the real one.
    Open(false);
    EXPECT_TRUE(WindowCurrentTournamentInfo::IsGameOver);
    Window()->ContinueButtonOnClick();
    Advance(1);
    EXPECT_EQ(ads->shown.size(), 1u);
    EXPECT_FALSE(WindowCurrentTournamentInfo::IsGameOver);
}

TEST_F(WindowCurrentTournamentInfoTest, AResetBetweenForgetsTheWayOutThroughTheInfoButton) {
    TutorialTable();
    Open(true);
    Window()->InfoButton->OnClick.SafeInvoke();
    WindowManager::Close(WindowID::TournamentCurrentInfo);
    Advance(1);
    // The league's reset between the two openings drops the remembered way out, so the missing
    // parameter now means no game over.
    League().ResetComplete.SafeInvoke();
    Open(false);
    EXPECT_FALSE(WindowCurrentTournamentInfo::IsGameOver) << "the opening reads its own parameters";
}

TEST_F(WindowCurrentTournamentInfoTest,
       TheTournamentsEndClosesTheWindowAndOpensTheResultsUnlessTheGameIsOver) {
    TutorialTable();
    for (bool over : {false, true}) {
        // The board's own state decides here, not the window's parameter, which is absent in both
        // rounds.
        Board::Instance()->IsGameOver = over;
        Open(false);
        std::vector<WindowID> opened;
        // Added after Open, so the list leaves out the tournament window's own opening and holds
        // just what its end opens.
        WindowManager::OnOpenWindow().Add([&](WindowID id) { opened.push_back(id); }, this);
        Window()->TournamentOnComplete(3);
        Advance(1);
        EXPECT_FALSE(WindowManager::IsOpen(WindowID::TournamentCurrentInfo)) << "over " << over;
        EXPECT_EQ(opened, over ? std::vector<WindowID>{} : std::vector<WindowID>{WindowID::TournamentResult})
            << "over " << over;
        // The list is a local of this round, so its handler is removed before the round ends.
        WindowManager::OnOpenWindow().RemoveOwner(this);
        // The results stay until their continue; close them before the next case.
        WindowManager::Close(WindowID::TournamentResult);
        Advance(1);
    }
}

TEST_F(WindowCurrentTournamentInfoTest, APopupOverTheWindowClosesFirstWhenTheTournamentEnds) {
    TutorialTable();
    Open(false);
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(
                                             std::make_shared<Marvolt::UI::MonologData>(std::string("hi"))));
    Advance(1);
    ASSERT_FALSE(PopupManager::IsQueueEmpty());
    // The call returns with the window still open, because the popup has to go first. A second
    // later both are closed.
    Window()->TournamentOnComplete(3);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::TournamentCurrentInfo)) << "not under the popup";
    Advance(1);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::TournamentCurrentInfo));
}

TEST_F(WindowCurrentTournamentInfoTest, TheDevelopersStepShrinksWithTheTimeLeft) {
    struct Case {
        float left;
        int minutes;
    };
    // The limits belong to the larger step: exactly 3600 s left still gives -60 minutes and
    // exactly 600 s still -10. With 300 s left the step is a single minute.
    for (const Case c : {Case{3700, -60}, Case{3600, -60}, Case{700, -10}, Case{600, -10}, Case{300, -1}}) {
        EXPECT_EQ(WindowCurrentTournamentInfo::RemoveHourStep(c.left), c.minutes) << c.left << " s left";
    }
}

TEST_F(WindowCurrentTournamentInfoTest, TheTutorialTableGetsNoScoreOfTheGame) {
    TutorialTable();
    // If this score were sent, the player would stand first and the list would read "P H1 *1 2".
    Board::LastScores = 20000; // above the mentor's 10,000
    Open(false);
    EXPECT_EQ(League().Data().PlayerToday->Score(), 0);
    EXPECT_EQ(ListText(), "P H1 1 *2");
    Board::LastScores = 0;
}

TEST_F(WindowCurrentTournamentInfoTest, TheDevelopersButtonShowsOnlyOnADevelopersDevice) {
    auto* app = Marvolt::Brickmoor::App::Application::Instance();
    ASSERT_NE(app, nullptr);
    // The false round comes first, because cheats once enabled stay on for the life of the
    // application object.
    for (bool developer : {false, true}) {
        if (developer)
            app->EnableCheats();
        // The button's visibility is checked on a window built afresh in each round and destroyed
        // after it, so the shared window of the fixture isn't used.
        auto* built =
            WindowCurrentTournamentInfo::BuildTemplate(nullptr)->GetComponent<WindowCurrentTournamentInfo>();
        Step();
        ASSERT_TRUE(built->_removeHourButton) << developer;
        EXPECT_EQ(built->_removeHourButton->gameObject()->activeSelf(), developer) << developer;
        engine::Destroy(built->gameObject());
        Step();
    }
    engine::Destroy(app->gameObject()); // the flag starts false at every launch
    Step();
}

TEST_F(WindowCurrentTournamentInfoTest, TheDevelopersButtonMovesTheTournamentsStartBack) {
    TutorialTable();
    Tournament& tournament = Tournament::Instance();
    // The frozen hour minus the tournament's length plus 3700 s leaves 3700 s to run. That is more
    // than an hour, so the step is the full 60 minutes.
    tournament.SetStartTournamentTime(MarchFirst(10) - std::chrono::hours(Tournament::TournamentLength()) +
                                      std::chrono::seconds(3700));
    const auto start = tournament.StartTournamentTime();
    Window()->RemoveHourButtonClicked();
    EXPECT_EQ(tournament.StartTournamentTime(), start - std::chrono::minutes(60));
}

TEST_F(WindowCurrentTournamentInfoTest, ALeagueWithoutPromotionHidesThePromotionPlate) {
    TutorialTable();
    Window();
    for (auto [league, shown] :
         {std::pair{LeagueType::Quella, true}, std::pair{LeagueType::Ultimate, false}}) {
        tournament_testing::UsePlayer(league);
        // The event is fired without opening the window or loading a table, so the plate's change
        // comes from the league change alone.
        League().LeagueChanged.SafeInvoke();
        EXPECT_EQ(Tab()->PromouteDescPlate->gameObject()->activeSelf(), shown) << static_cast<int>(league);
    }
}

} // namespace

// Online, past the tutorial: the tables come from the league.
class OnlineTableTest : public WindowCurrentTournamentInfoTest {
protected:
    void SetUp() override {
        WindowCurrentTournamentInfoTest::SetUp();
        // Kept in the fixture, so that the server lives as long as the test that loads from it.
        server = tournament_testing::GoOnline([this] { Step(); });
    }
    // Unlike Open, this returns as soon as the window is open and doesn't run a further second, so
    // a test can look at the time before the rows come.
    void OpenWithoutWaiting(bool gameOver) {
        Window();
        WindowManager::Open(WindowID::TournamentCurrentInfo,
                            gameOver ? std::make_shared<Marvolt::UI::ViewParam>("gameOver", true) : nullptr);
        // Until the window's show has ended, which starts the load.
        for (int i = 0; i < 120 && Window()->state != ViewState::Open; ++i)
            Step();
    }
    std::unique_ptr<network_test::TestServer> server;
};

TEST_F(OnlineTableTest, TheListFillsAfterItsWaitWithTheGroupsHeadersAndThePlayerPinned) {
    struct Case {
        const char* name;
        LeagueType league;
        int opponents, playerScore;
        const char* list;
    };
    // The Ultimate's groups start at places 1, 2, 5 and 7. With eight opponents the player is
    // ninth, in the last group, so four headers show; 15 rows of Quella reach only the third of
    // the standard groups, as the fourth starts at 17.
    const Case cases[] = {
        {"Quella, player last", LeagueType::Quella, 14, 500,
         "P H1 1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 *15"},
        {"Quella, player first", LeagueType::Quella, 14, 5000,
         "P H1 *1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 15"},
        {"Ultimate", LeagueType::Ultimate, 8, 500, "P H1 1 H2 2 3 4 H3 5 6 H4 7 8 *9"},
    };
    for (const Case& c : cases) {
        LeagueTable(c.league, c.opponents, c.playerScore);
        int loaded = 0;
        Window();
        Tab()->DataOnLoaded.Add([&] { ++loaded; }, this);
        OpenWithoutWaiting(false);
        // The plate is there at once, while headers and rows wait for the delay. During that wait
        // the window refuses to close.
        EXPECT_EQ(ListText(), "P") << c.name << ": the rows wait";
        EXPECT_FALSE(Window()->CanCloseOpen()) << c.name << ": not while filling";
        // The extra 0.05 s takes the clock past the delay, so the check doesn't hang on a frame at
        // its very edge.
        Advance(TabGlobalItemView::FillDelay + 0.05f);
        EXPECT_EQ(ListText(), c.list) << c.name;
        EXPECT_EQ(loaded, 1) << c.name;
        EXPECT_TRUE(Window()->CanCloseOpen()) << c.name;
        EXPECT_FALSE(NoticeShown()) << c.name;
        // The counter is local to this round and the tab outlives it, so the handler has to be
        // removed here.
        Tab()->DataOnLoaded.RemoveOwner(this);
        Window()->ContinueButtonOnClick();
        Advance(1);
        // The next round rebuilds the table, which needs a closed window, so an open one ends the
        // test.
        ASSERT_FALSE(WindowManager::IsOpen(WindowID::TournamentCurrentInfo)) << c.name;
    }
}

TEST_F(OnlineTableTest, AWindowClosedWhileItsRowsWaitStaysEmptyAndEndsItsLoad) {
    LeagueTable(LeagueType::Quella, 14, 500);
    OpenWithoutWaiting(false);
    ASSERT_TRUE(Tab()->IsLoadingInProgress());
    // Closed between the load and the filling. The waiting fill must not run afterwards, and the
    // load must not stay marked as running, or the next opening could not fill the list.
    WindowManager::Close(WindowID::TournamentCurrentInfo);
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::TournamentCurrentInfo));
    EXPECT_EQ(ListText(), "");
    EXPECT_FALSE(Tab()->IsLoadingInProgress());
    Open(false);
    EXPECT_EQ(ListText(), "P H1 1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 *15") << "the next opening fills";
}

TEST_F(OnlineTableTest, EqualScoresKeepTheirOrderAndNewRowsShowTheirMarkOnce) {
    LeagueTable(LeagueType::Quella, 14, 500);
    auto& data = League().Data();
    // The scores were 1000, 990, 980, 970; now the third and fourth rows both have 980. The one
    // that stood first has to stay first.
    data.Today[3]->SetScore(data.Today[2]->Score());
    // The ids are copied before the openings, so the checks don't depend on places in the league's
    // table.
    const std::string third = data.Today[2]->UserId, fourth = data.Today[3]->UserId;
    data.NewPlayers = {data.Today[5]};
    const std::string newcomer = data.Today[5]->UserId;
    // Two openings of the same table: in the first the new row has its mark, in the second no row
    // has one, because showing it uses the mark up.
    for (bool first : {true, false}) {
        Open(false);
        ListView* list = Tab()->_listView.get();
        std::vector<std::string> order;
        for (int i = 0; i < list->Count(); ++i)
            if (auto* row = dynamic_cast<TournamentPlayerInfoView*>(list->Item(i))) {
                const std::string& id = row->PlayerInfo->UserId;
                order.push_back(id);
                EXPECT_EQ(row->_newSprite->activeSelf(), first && id == newcomer) << id << " first " << first;
            }
        ASSERT_GE(order.size(), 4u);
        EXPECT_EQ(order[2], third);
        EXPECT_EQ(order[3], fourth);
        Window()->ContinueButtonOnClick();
        Advance(1);
    }
}

TEST_F(OnlineTableTest, AfterAGameOverThePlatesMoreButtonHides) {
    LeagueTable(LeagueType::Quella, 14, 500);
    // The game-over opening comes first, so the second round also proves that the hidden button
    // comes back. The promotion plate is not affected.
    for (bool gameOver : {true, false}) {
        Open(gameOver);
        EXPECT_EQ(Tab()->LeaderBoardHeader()->_buttonMore->gameObject()->activeSelf(), !gameOver) << gameOver;
        EXPECT_TRUE(Tab()->PromouteDescPlate->gameObject()->activeSelf()) << "Quella promotes";
        Window()->ContinueButtonOnClick();
        Advance(1);
    }
}

TEST_F(OnlineTableTest, TheRowsShowTheirEntriesTheHeadersTheirRewardsAndThePlateTheScore) {
    LeagueTable(LeagueType::Quella, 14, 500);
    Open(false);
    ListView* list = Tab()->_listView.get();
    // The pinned row is the list's floating item and has to be of the marked type, not an ordinary
    // row.
    auto* pinned = dynamic_cast<TournamentMarkedPlayerInfoView*>(list->floatingItem.get());
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->TextName->TextValue(), Marvolt::Localization::Texts::Tournament_label_you());
    EXPECT_EQ(pinned->TextRank->TextValue(), "15.");
    EXPECT_TRUE(pinned->spriteBackground->enabled()) << "the player's row on its highlight";
    TournamentPlayerInfoView* top = nullptr;
    std::vector<LeaderboardGroupHeaderView*> headers;
    for (int i = 0; i < list->Count(); ++i) {
        // Collects the headers and keeps the first ordinary row, which is the top of the table
        // because the items are in display order.
        if (auto* header = dynamic_cast<LeaderboardGroupHeaderView*>(list->Item(i)))
            headers.push_back(header);
        else if (auto* row = dynamic_cast<TournamentPlayerInfoView*>(list->Item(i)); row && !top)
            top = row;
    }
    ASSERT_TRUE(top);
    EXPECT_EQ(top->TextName->TextValue(), "bot 0");
    EXPECT_EQ(top->TextScores->TextValue(), PlayerInfoView::ScoreText(1000));
    EXPECT_EQ(top->TextRank->TextValue(), "1.");
    // Fifteen rows reach the groups that start at 1, 7 and 13; the one at 17 is out of range and
    // gets no header.
    ASSERT_EQ(headers.size(), 3u);
    for (LeaderboardGroupHeaderView* header : headers) {
        const int n = header->Number();
        // The expected amounts come from the results window's own functions, so a header promises
        // what the results later pay.
        EXPECT_EQ(header->_softCount->TextValue(), std::to_string(TournamentResultWindow::GetSoftCount(n)))
            << n;
        EXPECT_EQ(header->_hardCount->gameObject()->activeSelf(), TournamentResultWindow::GetHardCount(n) > 0)
            << n;
        // The chest belongs to the first group's header; the other two show none.
        EXPECT_EQ(header->_chestAnimation->gameObject()->activeSelf(), n == 1) << n;
    }
    EXPECT_EQ(headers[0]->_chestAnimation->skeleton->skin(),
              ChestAnimationView::GetChestSkinString(ChestType::Gold));
    PromouteLeagueDescription* plate = Tab()->PromouteDescPlate.get();
    ASSERT_TRUE(plate->gameObject()->activeSelf());
    EXPECT_EQ(plate->NowValue(), 500) << "the player's score on the promotion bar";
    EXPECT_EQ(plate->EndValue(), League().GetPromouteScoreForLeague());
}

TEST_F(OnlineTableTest, TheFirstFillingSlidesThePlatesNamesAndWaitsLonger) {
    LeagueTable(LeagueType::Quella, 14, 500);
    Window();
    // Set between building and opening, because the filling that the opening starts reads it and
    // clears it afterwards.
    Tab()->ShowPlayersWithLoading = true;
    OpenWithoutWaiting(false);
    LeaderboardHeaderListView* plate = Tab()->LeaderBoardHeader();
    Advance(TabGlobalItemView::FillDelay + 0.05f);
    // The usual delay has passed and the rows are still missing, while the plate's names have
    // already reached their slid places. The slide thus ends before the rows arrive.
    EXPECT_EQ(ListText(), "P") << "the first filling waits 0.7 s";
    EXPECT_NEAR(plate->_textTransform->localPosition().x, LeaderboardHeaderListView::SlideX, 1e-3f);
    // After the slide the two leagues have changed roles: the current one is narrow and half
    // transparent, the next one has the size and full alpha of the current.
    EXPECT_FLOAT_EQ(plate->NowLeagueText->horizontalScaleSize, LeaderboardHeaderListView::NextWidth);
    EXPECT_FLOAT_EQ(plate->NextLeagueText->size, LeaderboardHeaderListView::NowSize);
    EXPECT_NEAR(plate->NowLeagueText->GetColor32().a, 128, 1);
    EXPECT_EQ(plate->NextLeagueText->GetColor32().a, 255);
    // The outer names are swapped by sorting order: the previous league's name comes into view as
    // the new next one goes out of it.
    EXPECT_EQ(plate->NewNextLeagueText->SortingOrder(), LeaderboardHeaderListView::HiddenOrder);
    EXPECT_EQ(plate->PrevLeagueText->SortingOrder(), LeaderboardHeaderListView::ShownOrder);
    // Added to the time already run, this makes the first delay plus 0.05 s since the window
    // opened, just past the longer wait.
    Advance(TabGlobalItemView::FirstFillDelay - TabGlobalItemView::FillDelay);
    EXPECT_EQ(ListText(), "P H1 1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 *15");
    EXPECT_FALSE(Tab()->ShowPlayersWithLoading) << "only the first filling";

    // The close puts the names back at rest.
    Window()->ContinueButtonOnClick();
    Advance(1);
    EXPECT_FLOAT_EQ(plate->_textTransform->localPosition().x, 0);
    EXPECT_FLOAT_EQ(plate->NowLeagueText->horizontalScaleSize, LeaderboardHeaderListView::NowWidth);
    EXPECT_FLOAT_EQ(plate->NowLeagueText->size, LeaderboardHeaderListView::NowSize);
    EXPECT_FLOAT_EQ(plate->NextLeagueText->size, LeaderboardHeaderListView::NextSize);
    EXPECT_EQ(plate->NowLeagueText->GetColor32().a, 255);
    EXPECT_NEAR(plate->NextLeagueText->GetColor32().a, 128, 1);
    EXPECT_EQ(plate->PrevLeagueText->SortingOrder(), LeaderboardHeaderListView::HiddenOrder);
    EXPECT_EQ(plate->NewNextLeagueText->SortingOrder(), LeaderboardHeaderListView::ShownOrder);

    // The next opening waits the usual time and does not slide.
    OpenWithoutWaiting(false);
    // The flag was used up by the first filling, so the usual delay is enough here and the plate
    // stays at 0.
    Advance(TabGlobalItemView::FillDelay + 0.05f);
    EXPECT_EQ(ListText(), "P H1 1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 *15");
    EXPECT_FLOAT_EQ(plate->_textTransform->localPosition().x, 0);
}

TEST_F(OnlineTableTest, TheInfoButtonPutsTheSlidNamesBack) {
    LeagueTable(LeagueType::Quella, 14, 500);
    Window();
    Tab()->ShowPlayersWithLoading = true;
    OpenWithoutWaiting(false);
    Advance(1);
    LeaderboardHeaderListView* plate = Tab()->LeaderBoardHeader();
    ASSERT_NEAR(plate->_textTransform->localPosition().x, LeaderboardHeaderListView::SlideX, 1e-3f);
    // The click alone resets the plate, within a tenth of a second and without a close by the
    // test. Otherwise the slid names would still be there on the way back.
    Window()->InfoButton->OnClick.SafeInvoke();
    Advance(0.1f);
    EXPECT_FLOAT_EQ(plate->_textTransform->localPosition().x, 0);
    EXPECT_EQ(plate->NowLeagueText->GetColor32().a, 255);
}

TEST_F(OnlineTableTest, AFailedOrTimedOutLoginSaysSoThenReloads) {
    struct Case {
        const char* name;
        std::shared_ptr<Facebook::Sdk> sdk;
        float wait;
    };
    // The refusing service answers at once and needs no wait. The silent one gives no answer, so
    // the login ends when the tournament's own limit runs out.
    const Case cases[] = {
        {"refused", std::make_shared<services_testing::RefusingSdk>(), 0},
        {"no answer", std::make_shared<services_testing::SilentSdk>(),
         Tournament::Instance().MAX_TIME_TO_CONNECT},
    };
    const std::string full = "P H1 1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 *15";
    for (const Case& c : cases) {
        LeagueTable(LeagueType::Quella, 14, 500);
        Facebook::SetSdk(c.sdk);
        Open(false);
        ASSERT_TRUE(Tab()->ButtonLogin->gameObject()->activeSelf())
            << c.name << ": the local player may log in";
        Tab()->ButtonLogin_Click();
        // No frame has passed since the click: the list is emptied in the same call that starts
        // the login.
        EXPECT_EQ(ListText(), "") << c.name << ": the list empties while the login runs";
        Advance(c.wait + 0.5f);
        auto param = PopupManager::Head().param();
        auto monolog = param ? param->Monolog() : nullptr;
        ASSERT_TRUE(monolog) << c.name;
        EXPECT_EQ(monolog->Message, Marvolt::Localization::Texts::Store_label_error_occured()) << c.name;
        // The message holds back the reload. It starts when the player closes the message, and
        // then the login is over as well.
        EXPECT_EQ(ListText(), "") << c.name << ": no reload before the mentor is gone";
        PopupManager::CloseLast();
        Advance(1);
        EXPECT_FALSE(Tab()->IsLoginInProgress()) << c.name;
        EXPECT_EQ(ListText(), full) << c.name << ": the table loads again";
        Window()->ContinueButtonOnClick();
        Advance(1);
    }
    // The service is held in a static place, so the test's own one is taken out at the end.
    Facebook::SetSdk(nullptr);
}

TEST_F(OnlineTableTest, TheLocalAccountsLoginReloadsAndHidesTheLoginButton) {
    LeagueTable(LeagueType::Quella, 14, 500);
    // Without a service of the test's own the local account logs in, and this login succeeds.
    Facebook::SetSdk(nullptr);
    Open(false);
    ASSERT_TRUE(Tab()->ButtonLogin->gameObject()->activeSelf());
    Tab()->ButtonLogin_Click();
    Advance(1);
    // The login replaces the local "0" with another id. The player's row has to follow it, or
    // nothing would be pinned below.
    EXPECT_NE(Tournament::PlayerId(), "0");
    EXPECT_FALSE(Tab()->ButtonLogin->gameObject()->activeSelf()) << "a registered player has no login button";
    EXPECT_FALSE(Tab()->IsLoginInProgress());
    EXPECT_EQ(ListText(), "P H1 1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 *15")
        << "the login emptied the list; the table loads again with the registered player pinned";
    EXPECT_FALSE(Tab()->IsLoadingInProgress());
}

TEST_F(WindowCurrentTournamentInfoTest, TheRefreshOfAnOutdatedVersionOpensTheUpdateDialogInstead) {
    LeagueTable(LeagueType::Quella, 14, 500);
    Open(false);
    ASSERT_TRUE(NoticeShown());
    // The two calls in this test differ in the second argument: false makes the version outdated,
    // true makes it valid. It is set after the opening, so the first load has already failed in
    // the usual way.
    Services::Rest::SetVersionCheck(true, false);
    // Cleared beforehand, so that the check after the dialog proves that its close has set it.
    Services::Rest::SetIsShowedVersionWarning(false);
    Tab()->NoConnectIndicator_ClickRefresh();
    Advance(1);
    EXPECT_EQ(PopupManager::Head().id(), PopupID::UpdateDialog);
    // Still the one failure from the opening: the dialog takes the place of the reload.
    EXPECT_EQ(failedRanks, 1) << "no load";
    PopupManager::CloseLast();
    Advance(1);
    EXPECT_TRUE(Services::Rest::IsShowedVersionWarning()) << "the dialog's close records it";

    // A valid version reloads instead.
    Services::Rest::SetVersionCheck(true, true);
    Tab()->NoConnectIndicator_ClickRefresh();
    Advance(1);
    EXPECT_NE(PopupManager::Head().id(), PopupID::UpdateDialog);
    EXPECT_EQ(failedRanks, 2) << "offline, the reload fails again";
}

TEST_F(OnlineTableTest, TheRefreshReloadsEveryTenSecondsUntilTheWindowCloses) {
    LeagueTable(LeagueType::Quella, 14, 500);
    Open(false);
    int loads = 0;
    // Added after the opening, so the count starts at 0 and holds the refreshes alone.
    Tournament::RankUpdatedSuccess().Add([&](uint32_t) { ++loads; }, this);
    Tab()->StartRefresh();
    Advance(TabGlobalItemView::RefreshSeconds - 0.5f);
    EXPECT_EQ(loads, 0);
    // Together with the step before, this runs one period plus the filling delay plus 0.1 s,
    // enough for the first refresh to load and fill the list.
    Advance(0.5f + TabGlobalItemView::FillDelay + 0.1f);
    EXPECT_EQ(loads, 1) << "the first refresh";
    EXPECT_EQ(ListText(), "P H1 1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 *15") << "the list filled again";
    Advance(TabGlobalItemView::RefreshSeconds);
    EXPECT_EQ(loads, 2) << "and again";
    Window()->ContinueButtonOnClick();
    // Three further periods would bring three more loads if the timer outlived the window.
    Advance(3 * TabGlobalItemView::RefreshSeconds);
    EXPECT_EQ(loads, 2) << "none after the close";
    Tournament::RankUpdatedSuccess().RemoveOwner(this);
}

TEST_F(OnlineTableTest, TheOpeningSendsTheRunningGamesScoreButNoneForAnEndedGame) {
    struct Case {
        const char* name;
        bool over;
        int playerScore;
        const char* list;
    };
    const Case cases[] = {
        {"a game going on", false, 5000, "P H1 *1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 15"},
        {"the game over", true, 500, "P H1 1 2 3 4 5 6 H2 7 8 9 10 11 12 H3 13 14 *15"},
    };
    for (const Case& c : cases) {
        LeagueTable(LeagueType::Quella, 14, 500);
        Board::Instance()->IsGameOver = c.over;
        // Both cases set the same 5000. While the game runs it replaces the row's 500 and beats
        // the best opponent's 1000; once the game is over it is not sent and the player stays
        // last.
        Board::LastScores = 5000;
        Open(false);
        EXPECT_EQ(League().Data().PlayerToday->Score(), c.playerScore) << c.name;
        EXPECT_EQ(ListText(), c.list) << c.name;
        Window()->ContinueButtonOnClick();
        Advance(1);
    }
    // The board's state and the last score outlast the window, so both are put back.
    Board::Instance()->IsGameOver = false;
    Board::LastScores = 0;
}

TEST_F(OnlineTableTest, APlayerNotLoggedInSeesTheNoticeAndTheRankFails) {
    LeagueTable(LeagueType::Quella, 14, 500);
    // The server can be reached here, so the failure comes from the empty id and not from the
    // connection.
    Tournament::SetPlayerId("");
    Open(false);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(ListText(), "");
    EXPECT_EQ(failedRanks, 1);
    EXPECT_FALSE(Tab()->PromouteDescPlate->gameObject()->activeSelf());
    EXPECT_FALSE(Tab()->_noConnectIndicator->buttonRefresh->ItemRenderer()->enabled())
        << "no refresh without a login";
}

// A login service with a user logged in, whose invitations fail.
class LoggedInSdk : public services_testing::RefusingSdk {
public:
    bool IsLoggedIn() const override { return true; }
    std::optional<std::string> UserId() const override { return "777"; }
};

TEST_F(WindowCurrentTournamentInfoTest, TheFriendsTabOffersTheLoginOrTheInviteAndRewardsItsFirstFilling) {
    TutorialTable();
    auto* root = engine::GameObject::Create("Friends");
    auto* friends = root->AddComponent<TabFriendsItemView>();
    // The tab is put together by hand, field by field, with two bare touch items for its buttons,
    // and gets a frame before it is opened.
    auto button = [root](const char* name) {
        auto* object = engine::GameObject::Create(name, root->transform());
        return object->AddComponent<TouchItem>();
    };
    friends->buttonLogin = button("Login");
    friends->buttonInvite = button("Invite");
    friends->listView = ListView::Build(root->transform(), 9.4f, 6, -5);
    friends->loadingIndicator = LoadingIndicator::Build(root->transform());
    friends->noConnectionIndicator = NoConnectIndicator::Build(root->transform());
    Step();

    // Nobody logged in: the login button, which does nothing.
    Facebook::SetSdk(std::make_shared<services_testing::RefusingSdk>());
    // Opened once for each login state. The service alone decides which of the two buttons shows,
    // so it is set before this call.
    friends->OnOpenView();
    EXPECT_TRUE(friends->IsCanClose());
    EXPECT_TRUE(friends->buttonLogin->gameObject()->activeSelf());
    EXPECT_FALSE(friends->buttonInvite->gameObject()->activeSelf());
    EXPECT_FALSE(friends->IsLoadingInProgress());
    friends->buttonLogin->OnClick.SafeInvoke();
    Advance(1);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());

    // Logged in: the invite, whose failure the mentor tells.
    Facebook::SetSdk(std::make_shared<LoggedInSdk>());
    friends->OnOpenView();
    EXPECT_FALSE(friends->buttonLogin->gameObject()->activeSelf());
    EXPECT_TRUE(friends->buttonInvite->gameObject()->activeSelf());
    // Opening marks a load but starts none, so the mark stays until FillingList ends it.
    EXPECT_TRUE(friends->IsLoadingInProgress()) << "a load is marked, nothing fetched";
    // The service's user is logged in, but its base class refuses, so the invitation fails and the
    // message appears.
    friends->buttonInvite->OnClick.SafeInvoke();
    Advance(1);
    auto param = PopupManager::Head().param();
    ASSERT_TRUE(param && param->Monolog());
    EXPECT_EQ(param->Monolog()->Message, Marvolt::Localization::Texts::Faceboook_invite_error());
    PopupManager::CloseLast();
    Advance(1);

    // No friends: the notice with its refresh.
    friends->FillingList({});
    EXPECT_TRUE(friends->noConnectionIndicator->spriteNetworkIcon->enabled());
    EXPECT_FALSE(friends->IsLoadingInProgress());

    // The first filling with friends thanks for the login, once.
    Marvolt::Brickmoor::Settings::SetIsRewardedForLoginFacebook(false);
    const int undo = Store::Instance().UndoCount(), shuffle = Store::Instance().ShuffleCount();
    auto friendOf = [](const char* id) {
        auto row = std::make_shared<LeaderboardData>();
        row->UserId = id;
        row->DisplayedName = "Ann Lee";
        row->SetScore(10);
        return row;
    };
    auto one = friendOf("501"), two = friendOf("502");
    for (int filling = 0; filling < 2; ++filling) {
        // Emptied so that the count of 2 is that of this filling alone.
        friends->listView->Clear();
        friends->FillingList({one, two});
        EXPECT_EQ(friends->listView->Count(), 2) << filling;
        Advance(1);
        if (filling == 0) {
            auto thanks = PopupManager::Head().param();
            ASSERT_TRUE(thanks && thanks->Monolog());
            EXPECT_EQ(thanks->Monolog()->Message, Marvolt::Localization::Texts::Monolog_reward_facebook());
            EXPECT_EQ(Store::Instance().UndoCount(), undo) << "granted at the mentor's close";
            PopupManager::CloseLast();
            Advance(1);
        } else {
            EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "no thanks the second time";
        }
        // Checked in both rounds against the balances from before the loop, so a second grant
        // would show as twice the reward.
        EXPECT_EQ(Store::Instance().UndoCount(), undo + TabFriendsItemView::RewardUndo);
        EXPECT_EQ(Store::Instance().ShuffleCount(), shuffle + TabFriendsItemView::RewardShuffle);
    }
    EXPECT_TRUE(Marvolt::Brickmoor::Settings::IsRewardedForLoginFacebook());
    friends->listView->Clear();
    Facebook::SetSdk(nullptr);
}

TEST_F(WindowCurrentTournamentInfoTest, TheRewardViewWritesItsCountsAndSwitchesItsIndicators) {
    auto* go = engine::GameObject::Create("Reward");
    auto* view = go->AddComponent<TournamentUI::RewardView>();
    auto* undo = engine::GameObject::Create("Undo", go->transform())
                     ->AddComponent<TournamentUI::ConsumableIndicatorView>();
    auto* shuffle = engine::GameObject::Create("Shuffle", go->transform())
                        ->AddComponent<TournamentUI::ConsumableIndicatorView>();
    view->undoIndicator = undo;
    view->shuffleIndicator = shuffle;
    // The first number goes to the undo indicator and the second to the shuffle one.
    view->SetReward(Tournament::Reward(5, 1500));
    EXPECT_EQ(undo->Count(), 5);
    EXPECT_EQ(shuffle->Count(), 1500);
    // An empty reward is not a reward of zero: the indicators keep the 5 and 1500 they had.
    view->SetReward(std::nullopt);
    EXPECT_EQ(undo->Count(), 5) << "no reward leaves the counts";
    // The view passes the switch on to both of its indicators.
    view->SetIsActive(false);
    EXPECT_FALSE(undo->IsActive());
    EXPECT_FALSE(shuffle->IsActive());
}
