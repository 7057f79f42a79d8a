// The lifetime statistics and the achievements they unlock on a phone platform (none on the
// desktop), the game counters, the pieces ever seen, and the visit check of a run on a manual
// clock: its daily reward, back-home reward and the GameStart that follows them.

#include "services/StatisticsController.h"

#include "board/BuildDestroyEventArgs.h"
#include "board/GameOverEventArgs.h"
#include "board/GameRetryEventArgs.h"
#include "board/GameStartEventArgs.h"
#include "board/LevelInfo.h"
#include "board/LiveBoard.h"
#include "board/NewGameStartingEventArgs.h"
#include "board/SessionController.h"
#include "board/StepEventArgs.h"
#include "chests/ChestPopupScene.h"
#include "engine/Clock.h"
#include "engine/Platform.h"
#include "foundation/Loading.h"
#include "foundation/Storage.h"
#include "screens/GameOverDialog.h"
#include "services/AnalyticsCollector.h"
#include "services/GameService.h"
#include "services/LocalAccount.h"
#include "services/TestService.h"
#include "store/MembershipState.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using board_testing::P;
using board_testing::Tile;
using Marvolt::Brickmoor::Cell;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using namespace std::chrono_literals;
using DateTime = Marvolt::TimeManager::DateTime;

// The first number is the colour: the colour test pairs 1 with green, 2 with yellow and 3 with
// white.
const P g1 = Tile(1, 1), y1 = Tile(2, 1), w1 = Tile(3, 1);

// The daily reward as the test sets it: when it was last claimed, and what the check did.
class FakeDailyReward : public IDailyRewardCheck {
public:
    DateTime lastClaim{};
    // Starts away from 0, so a reset to day 0 through SetCurrentDayIndex can be told from no call
    // at all.
    int dayIndex = 3;
    int inits = 0;
    DateTime LastTimeGiveReward() const override { return lastClaim; }
    void SetCurrentDayIndex(int index) override { dayIndex = index; }
    void MakeInit() override { ++inits; }
};

// Two empty types, because a screen mark is given per type and each of the two window ids needs
// its own.
class DailyWindow : public Marvolt::UI::Window {};
class BackHomeWindow : public Marvolt::UI::Window {};

class StatisticsTest : public board_testing::LiveBoard {
protected:
    void SetUp() override {
        LiveBoard::SetUp();
        // Groups everywhere: the board is playable.
        Fill({{g1, g1, y1, y1}, {w1, w1, g1, g1}, {y1, y1, w1, w1}, {g1, g1, y1, y1}});
        Services::AnalyticsCollector::Instance().Initialize();
        // Analytics listens to the game once loading has completed.
        Marvolt::Brickmoor::Loading::Loading::OnStarted();
        Marvolt::Brickmoor::Loading::Loading::OnComplete();
        account().AchievementUnlocked.Add([this](const std::string& name) { unlocked.push_back(name); });
        // This is the controller's own GameStart, raised when the visit check lets play begin.
        // Board::GameStart, which the StartGame helper sends, comes before that check.
        StatisticsController::GameStart().Add([this] { ++gameStarts; });
    }
    void TearDown() override {
        // The platform is global and the tests change it, so it goes back to the desktop value
        // before the next test sees it.
        engine::Platform::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        LiveBoard::TearDown();
    }

    static Services::TestService& account() {
        // A cast to a reference throws std::bad_cast when the service is another type, so a wrong
        // set-up fails here.
        return dynamic_cast<Services::TestService&>(Services::GameService::Service());
    }
    // The controller, preloaded as the splash does on its first use in a run.
    static StatisticsController& statistics() {
        // Has to be asked before Instance(), after which an instance exists. A relaunch brings a
        // new controller, which is then preloaded in its turn.
        const bool first = !StatisticsController::HasInstance();
        StatisticsController& s = StatisticsController::Instance();
        if (first)
            s.Preload();
        return s;
    }
    // The names of the analytics events sent, in order.
    static std::vector<std::string> Sent(const std::string& name) {
        std::vector<std::string> lines;
        for (const auto& r : Services::AnalyticsCollector::Instance().Sent()) {
            if (r.name != name)
                continue;
            std::string line = r.name;
            // Parameters are appended in the order they were sent, as in "global_steps_complete
            // steps=0 scores=1234 hard=7", so a comparison pins their order too.
            for (const auto& [key, value] : r.params)
                line += " " + key + "=" + Services::ToString(value);
            lines.push_back(line);
        }
        return lines;
    }
    void StartGame(StartGameType type) {
        // Only the event is sent, with the board as its sender; the tiles stay as they are. Any
        // type other than New is sent as a resumed game.
        Board::GameStart().SafeInvoke(*board, type == StartGameType::New ? GameStartEventArgs::NewGame()
                                                                         : GameStartEventArgs::LastGame());
    }

    std::vector<std::string> unlocked;
    int gameStarts = 0;
};

TEST_F(StatisticsTest, LifetimeBoosterUsesUnlockTheirRanksAtTheirThresholdsOnly) {
    engine::Platform::SetPlatform(engine::RuntimePlatform::Android);
    // The controller is made before the first use, since it counts by listening and would miss
    // what came earlier.
    statistics();
    Store& store = Store::Instance();
    // Twenty of each covers the 10, 4 and 3 uses below. Destroy is not bought, because its uses
    // are counted from the cell event and not from the store.
    store.BuyShuffle(20, "test");
    store.BuyChange(20, "test");
    store.BuyUndo(20, "test");
    struct Case {
        const char* name;
        std::function<void()> use;
        int uses;
        std::vector<std::string> expected; // after each use, what it unlocked ("" nothing)
    };
    // Position i holds what use i + 1 unlocks: for Shuffle the filled positions 0, 4 and 8 are the
    // uses 1, 5 and 9. The empty positions matter as much, since they show that no rank comes
    // early or twice.
    const Case cases[] = {
        {"Shuffle 1, 5, 9",
         [&] {
             UsedShuffleEventArgs args;
             store.UseShuffle(args);
         },
         10,
         {"brickmoor_achievement_shuffle_1", "", "", "", "brickmoor_achievement_shuffle_2", "", "", "",
          "brickmoor_achievement_shuffle_3", ""}},
        {"Destroy 1, 2, 5 as its pieces vanish",
         [] { Cell::BuildDestroyComplete().SafeInvoke(Marvolt::Brickmoor::BuildDestroyEventArgs(nullptr)); },
         6,
         {"brickmoor_achievement_destroy_1", "brickmoor_achievement_destroy_2", "", "",
          "brickmoor_achievement_destroy_3", ""}},
        {"Change 1, 2, 3",
         [&] {
             UsedChangeEventArgs args;
             store.UseChange(args);
         },
         4,
         {"brickmoor_achievement_change_1", "brickmoor_achievement_change_2",
          "brickmoor_achievement_change_3", ""}},
        {"Undo counts nothing",
         [&] {
             UsedUndoEventArgs args;
             store.UseUndo(args);
         },
         3,
         {"", "", ""}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.uses; ++i) {
            // Cleared before each use, so the comparison sees the unlocks of that use alone.
            unlocked.clear();
            c.use();
            // An empty text has to become an empty list here: a list holding one empty text would
            // not equal the empty list of a use that unlocked nothing.
            const std::vector<std::string> expected =
                c.expected[i].empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected[i]};
            EXPECT_EQ(unlocked, expected) << c.name << ", use " << i + 1;
        }
    }
    EXPECT_EQ(statistics().UseShuffleTotalCount(), 10);
    EXPECT_EQ(statistics().UseDestroyTotalCount(), 6);
    EXPECT_EQ(statistics().UseChangeTotalCount(), 4);
    EXPECT_EQ(Sent("game_achievment_collect").front(),
              "game_achievment_collect achievment name=brickmoor_achievement_shuffle_1");
    // Three ranks for each of Shuffle, Destroy and Change make 9 events; Undo adds none.
    EXPECT_EQ(Sent("game_achievment_collect").size(), 9u);

    // The counts are kept over a relaunch.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(5s));
    // The wait above has to come first: a relaunch with a write still pending could read older
    // counts.
    Restart();
    EXPECT_EQ(statistics().UseShuffleTotalCount(), 10);
    EXPECT_EQ(statistics().UseDestroyTotalCount(), 6);
}

TEST_F(StatisticsTest, TheIphoneUnlocksWithItsOwnIds) {
    engine::Platform::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    statistics();
    // Move 100 reaches the first move rank. On Android the same rank is
    // brickmoor_achievement_moves_1; here dots replace the first two underscores.
    SessionController::StepComplete().SafeInvoke(100);
    EXPECT_EQ(unlocked, std::vector<std::string>{"brickmoor.achievement.moves_1"});
}

TEST_F(StatisticsTest, ATappedTileTakingNineOthersOfItsColourUnlocksThatColour) {
    engine::Platform::SetPlatform(engine::RuntimePlatform::Android);
    statistics();
    // OnMatching is an event of one board, unlike the static step events, so the game start, which
    // carries the board, is sent before the first match.
    StartGame(StartGameType::Last);
    struct Case {
        const char* name;
        P tapped;
        // Counted without the tapped tile itself: 9 others make a group of ten.
        size_t others;
        std::vector<std::string> expected;
    };
    // The size has to match exactly: with yellow tapped, 8 others and 10 others unlock nothing
    // while 9 do. A building with 9 others unlocks nothing either.
    const Case cases[] = {
        {"Yellow + 9", y1, 9, {"brickmoor_achievement_ten_yellow"}},
        {"Yellow + 8", y1, 8, {}},
        {"Yellow + 10", y1, 10, {}},
        {"Green + 9", g1, 9, {"brickmoor_achievement_ten_green"}},
        {"White + 9", w1, 9, {"brickmoor_achievement_ten_white"}},
        {"a building + 9", board_testing::Building(12), 9, {}},
    };
    for (const Case& c : cases) {
        // The single tile lands in At(0, 3), the cell tapped below, as Fill lists row 3 first. The
        // other cells are left empty, so the colour can come from the tapped cell alone and the
        // group gives just its size.
        Fill({{c.tapped}}, false);
        std::vector<Cell*> group;
        for (Cell* cell : board->cells)
            if (cell != At(0, 3) && group.size() < c.others)
                group.push_back(cell);
        unlocked.clear();
        board->OnMatching.SafeInvoke(*At(0, 3), group);
        EXPECT_EQ(unlocked, c.expected) << c.name;
    }
    unlocked.clear();
    // Nine cells again, the size that unlocks, so the empty tapped cell is what keeps the
    // achievement away.
    std::vector<Cell*> nine(board->cells.begin(), board->cells.begin() + 9);
    board->OnMatching.SafeInvoke(*At(3, 0), nine);
    EXPECT_TRUE(unlocked.empty()) << "an empty tapped cell picks nothing";
}

TEST_F(StatisticsTest, TheMoveCountReportsEveryTenthAndUnlocksAtHundreds) {
    engine::Platform::SetPlatform(engine::RuntimePlatform::Android);
    statistics();
    // 7 crystals and a score of 1234 can be recognised in the events as hard=7 and scores=1234.
    // The coins are read from the store further down, since this test does not set them.
    Store::Instance().BuyCrystal(7, "test", AccrualType::Earned);
    Board::LastScores = 1234;
    // Multiples of ten are reported, 0 included, so 5, 99 and 301 send nothing. 150 is reported
    // but is no hundred; 100, 200 and 300 unlock ranks one to three, and 0 unlocks nothing.
    for (int moves : {0, 5, 10, 99, 100, 150, 200, 300, 301})
        SessionController::StepComplete().SafeInvoke(moves);
    const int coins = Store::Instance().AllCoin();
    const std::string tail = " scores=1234 hard=7 soft=" + std::to_string(coins);
    EXPECT_EQ(Sent("global_steps_complete"),
              (std::vector<std::string>{
                  "global_steps_complete steps=0" + tail, "global_steps_complete steps=10" + tail,
                  "global_steps_complete steps=100" + tail, "global_steps_complete steps=150" + tail,
                  "global_steps_complete steps=200" + tail, "global_steps_complete steps=300" + tail}));
    EXPECT_EQ(unlocked,
              (std::vector<std::string>{"brickmoor_achievement_moves_1", "brickmoor_achievement_moves_2",
                                        "brickmoor_achievement_moves_3"}));
}

TEST_F(StatisticsTest, ANewGameSendsItsZeroMoves) {
    statistics();
    // A count other than 0 first, so the zero in the event has to come from the new game and not
    // from the starting state.
    SessionController::Instance().SetMoves(37);
    SessionController::Instance().OnGameLoad();
    Board::NewGameStarting().SafeInvoke(NewGameStartingEventArgs());
    // Guards the next line, as back() on an empty vector is undefined.
    ASSERT_FALSE(Sent("global_steps_complete").empty());
    // rfind limited to position 0 is a starts-with test; the blank after the 0 ends the number, so
    // the scores behind it do not matter.
    EXPECT_EQ(Sent("global_steps_complete").back().rfind("global_steps_complete steps=0 ", 0), 0u);
}

TEST_F(StatisticsTest, OnTheDesktopNothingUnlocks) {
    engine::Platform::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    statistics();
    // Four causes follow that each unlock something on Android: a first shuffle, a first destroy,
    // move 100 and a yellow tile with nine others.
    Store::Instance().BuyShuffle(2, "test");
    UsedShuffleEventArgs args;
    Store::Instance().UseShuffle(args);
    Cell::BuildDestroyComplete().SafeInvoke(Marvolt::Brickmoor::BuildDestroyEventArgs(nullptr));
    SessionController::StepComplete().SafeInvoke(100);
    Fill({{y1}}, false);
    std::vector<Cell*> nine(board->cells.begin() + 1, board->cells.begin() + 10);
    StartGame(StartGameType::Last);
    board->OnMatching.SafeInvoke(*At(0, 3), nine);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_TRUE(Sent("game_achievment_collect").empty());
    EXPECT_EQ(statistics().UseShuffleTotalCount(), 1) << "the uses are still counted";
}

TEST_F(StatisticsTest, GamesAreCountedAndEveryLevelSeenIsKeptInOrder) {
    StatisticsController& s = statistics();
    std::vector<int> buildings;
    s.BuildingUnlocked.Add([&](int level) { buildings.push_back(level); });
    StartGame(StartGameType::New);
    StartGame(StartGameType::Last);
    EXPECT_EQ(s.Data()._startSessionsCount, 1) << "a resumed game is no start";

    Store::Instance().BuyShuffle(3, "test");
    UsedShuffleEventArgs args;
    Store::Instance().UseShuffle(args);
    // A destroy is counted when its pieces have vanished, so this event stands for one use.
    Cell::BuildDestroyComplete().SafeInvoke(Marvolt::Brickmoor::BuildDestroyEventArgs(nullptr));
    ASSERT_EQ(s.Data()._useShuffleInOneGame, 1);
    ASSERT_TRUE(s.Data()._usingDestroy);
    // A retry clears what belongs to one game (both counts and the destroy flag), leaves the
    // lifetime counts alone and adds one to the resets.
    board->OnGameRetry.SafeInvoke(*board, GameRetryEventArgs());
    EXPECT_EQ(s.Data()._useShuffleInOneGame, 0);
    EXPECT_EQ(s.Data()._useDestroyInOneGame, 0);
    EXPECT_FALSE(s.Data()._usingDestroy);
    EXPECT_EQ(s.Data()._useShuffleTotal, 1) << "the lifetime count stays";
    EXPECT_EQ(s.Data()._resetSessionsCount, 1);
    Board::GameFinished().SafeInvoke(GameOverEventArgs());
    EXPECT_EQ(s.Data()._endSessionsCount, 1);

    StepEventArgs step;
    step.Levels = {3, 1, 9, 10, 2};
    Board::StepComplete().SafeInvoke(step);
    // 1 and 10 were seen in the first step and are not added again; 12, 11 and 4 join the end in
    // the order of this list.
    step.Levels = {12, 1, 10, 11, 4};
    Board::StepComplete().SafeInvoke(step);
    EXPECT_EQ(s.GetOpenLevels(), (std::vector<int32_t>{3, 1, 9, 10, 2, 12, 11, 4}));
    // Of the levels seen, 10, 11 and 12 are announced as buildings, while 1, 2, 3, 4 and 9 are
    // not. The 10 in the second step is not announced again.
    EXPECT_EQ(buildings, (std::vector<int>{10, 12, 11}));

    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(5s));
    Restart();
    // The order of first sight has to survive the relaunch, not just the set of levels.
    EXPECT_EQ(statistics().GetOpenLevels(), (std::vector<int32_t>{3, 1, 9, 10, 2, 12, 11, 4}));
    EXPECT_EQ(statistics().Data()._startSessionsCount, 1);
}

TEST(StatisticsDataTest, AMoveKeepsTheEraOfItsHighestLevelWhenNew) {
    StatisticsData data;
    const int era1 = LevelInfo(1).Age, era12 = LevelInfo(12).Age;
    // The test needs levels 1 and 12 to lie in different eras; were they equal, the later move
    // could bring no new one.
    ASSERT_NE(era1, era12);
    MoveData first = data.Move(500, 1);
    EXPECT_EQ(first.Age, era1);
    // MaxAge carries the era only on the move that first reaches it: the first move at level 1
    // gives era1, the second gives 0.
    EXPECT_EQ(first.MaxAge, era1) << "a new era";
    EXPECT_EQ(first.Scores, 0);
    EXPECT_FALSE(first.UsingDestroy);
    EXPECT_EQ(data.Move(0, 1).MaxAge, 0) << "an era seen before";
    data.UseDestroy();
    MoveData later = data.Move(0, 12);
    EXPECT_EQ(later.Age, era12);
    EXPECT_TRUE(later.UsingDestroy);
    EXPECT_EQ(data._maxAge, era12);
    // Three moves leave two entries, because the era of the repeated level 1 is not entered twice.
    EXPECT_EQ(data._openAges, (std::vector<int32_t>{era1, era12}));
    EXPECT_EQ(data.UnlockCharacter(4), 4);
    EXPECT_EQ(data._unlockedCharacters, 4);
}

// The visit check with the daily reward and back-home windows standing.
class VisitCheckTest : public StatisticsTest {
protected:
    void SetUp() override {
        StatisticsTest::SetUp();
        daily = std::make_shared<FakeDailyReward>();
        // The fake goes in before a test first asks for statistics(), so the controller's check
        // works with it from the start.
        StatisticsController::InstallDailyReward(daily);
        dailyWindow = MakeWindow<DailyWindow>("DailyRewardWindow");
        backHomeWindow = MakeWindow<BackHomeWindow>("BackHomeRewardWindow");
        Step();
        // Added after the windows were built, so opened holds what the test itself causes to open,
        // in order.
        WindowManager::OnOpenWindow().Add([this](WindowID id) { opened.push_back(ToString(id)); });
    }
    template <class T> T* MakeWindow(const char* name) {
        // Created inactive and switched on once the component is there, so the window does not
        // start up half built.
        auto* go = engine::GameObject::Create(name, nullptr, false);
        T* window = go->AddComponent<T>();
        go->SetActive(true);
        return window;
    }
    // The player was last here `away` ago; the daily reward was claimed `claimed` ago.
    void Away(std::chrono::seconds away, std::chrono::seconds claimed) {
        // Read once, so both spans are measured from the same instant. The statistics() call below
        // also makes the controller when none stands yet.
        const DateTime now = Marvolt::TimeManager::GetCurrentDateTime();
        statistics().SetLastVisit(now - away);
        daily->lastClaim = now - claimed;
    }
    // Frames until the window is on top; then it is closed and the frames run until it is gone.
    bool CloseWhenOpen(WindowID id) {
        // The limit of 60 frames turns a window that never comes into a false result instead of an
        // endless loop.
        for (int i = 0; i < 60 && WindowManager::Opened() != id; ++i)
            Step();
        if (WindowManager::Opened() != id)
            return false;
        // A few frames with the window open, so it is not closed in the very frame it appears.
        Step(5);
        WindowManager::Close(id);
        for (int i = 0; i < 60 && WindowManager::IsOpen(id); ++i)
            Step();
        // One more frame, so that what follows the close, the next window or GameStart, can come
        // before the caller looks.
        Step();
        return !WindowManager::IsOpen(id);
    }

    // Members are built before SetUp runs, so both ids are already tied to their types when SetUp
    // creates the windows.
    Marvolt::UI::ScopedScreen<DailyWindow> dailyMark{
        Marvolt::UI::WindowRegisterAttribute(WindowID::DailyRewardWindow)};
    Marvolt::UI::ScopedScreen<BackHomeWindow> backHomeMark{
        Marvolt::UI::WindowRegisterAttribute(WindowID::BackHomeRewardWindow)};
    std::shared_ptr<FakeDailyReward> daily;
    DailyWindow* dailyWindow = nullptr;
    BackHomeWindow* backHomeWindow = nullptr;
    std::vector<std::string> opened;
};

TEST_F(VisitCheckTest, ThreeDaysAwayOpensTheDailyRewardThenBackHomeThenPlayBegins) {
    Tutorial::SetIsCompleted(true);
    // Both rewards are due: the claim is more than three days old, and 72 hours away is just
    // enough for the back-home reward, as the cases below show with 71 and 72.
    Away(72h, 80h);
    StartGame(StartGameType::Last);
    Step();
    // The board's start has been sent, yet the controller holds its own GameStart back until both
    // windows are closed.
    EXPECT_EQ(gameStarts, 0);
    ASSERT_TRUE(CloseWhenOpen(WindowID::DailyRewardWindow));
    EXPECT_EQ(gameStarts, 0) << "the back-home reward comes first";
    ASSERT_TRUE(CloseWhenOpen(WindowID::BackHomeRewardWindow));
    EXPECT_EQ(opened, (std::vector<std::string>{"DailyRewardWindow", "BackHomeRewardWindow"}));
    EXPECT_EQ(gameStarts, 1);

    // Later starts go straight on.
    StartGame(StartGameType::New);
    EXPECT_EQ(gameStarts, 2);
    // Five frames more, in which a window opened late would show up in opened.
    Step(5);
    EXPECT_EQ(opened.size(), 2u);
    // LastVisit moved to the check: the next run measures from here.
    EXPECT_LT(Marvolt::TimeManager::GetCurrentDateTime() - statistics().LastVisit(), 5min);
}

// One run's visit check: now (after 2027-03-10 00:00), how long the player was away, since
// the daily reward's claim, and whether the tutorial is complete; the windows it opens in
// turn (each closed by the test) and whether the calendar starts again.
struct VisitCase {
    // Also becomes the last part of the test's name, where googletest takes letters, digits and
    // underscores only.
    const char* name;
    // The time of day as a span from midnight: 12h is noon.
    std::chrono::seconds now;
    bool tutorialDone;
    std::chrono::seconds away, claimed;
    std::vector<std::string> windows;
    bool calendarRestarts;
};

class VisitCheckCases : public VisitCheckTest, public testing::WithParamInterface<VisitCase> {};

TEST_P(VisitCheckCases, OpensItsWindowsInTurnThenPlayBegins) {
    const VisitCase& c = GetParam();
    // Frozen before Away, which counts back from the current time; the other way round the claim
    // could fall on another day than the row means.
    engine::Clock::Freeze(DateTime{std::chrono::sys_days{std::chrono::year{2027} / 3 / 10}} + c.now);
    Tutorial::SetIsCompleted(c.tutorialDone);
    Away(c.away, c.claimed);
    StartGame(StartGameType::Last);
    for (const std::string& name : c.windows) {
        // Asked before each window, so a start that slips in between the two windows is caught.
        EXPECT_EQ(gameStarts, 0) << "before " << name;
        ASSERT_TRUE(CloseWhenOpen(name == "DailyRewardWindow" ? WindowID::DailyRewardWindow
                                                              : WindowID::BackHomeRewardWindow))
            << name;
    }
    // Frames to spare: a window or a second start beyond the expected ones would come now.
    Step(3);
    EXPECT_EQ(opened, c.windows);
    EXPECT_EQ(gameStarts, 1);
    // A restarted calendar sets day 0; otherwise the fake still holds its initial 3.
    EXPECT_EQ(daily->dayIndex, c.calendarRestarts ? 0 : 3);
}

// A claim on day D: 2027-03-08 at 18:30 is 29 h 30 min before 03-10 00:00.
constexpr std::chrono::seconds ClaimOnD = 29h + 30min;

// The back-home reward begins at 72 hours sharp; 71 give nothing. The daily reward goes by
// calendar days: a claim one second before midnight is due again at midnight, one made at midnight
// is not. The calendar restarts only after the second midnight following the claim: claimed on
// 03-08 at 18:30, it goes on at 03-10 00:00:00 and restarts at 00:00:01. An unfinished tutorial
// holds back the daily reward but not the back-home one.
INSTANTIATE_TEST_SUITE_P(
    Away, VisitCheckCases,
    testing::Values(
        VisitCase{"TwoDays23Hours", 12h, true, 71h, 1h, {}, false},
        VisitCase{"ThreeDays", 12h, true, 72h, 1h, {"BackHomeRewardWindow"}, false},
        VisitCase{
            "ThreeDaysDailyDue", 12h, true, 72h, 49h, {"DailyRewardWindow", "BackHomeRewardWindow"}, true},
        VisitCase{"ThreeDaysTutorialRunning", 12h, false, 72h, 49h, {"BackHomeRewardWindow"}, false},
        VisitCase{"AnHourTutorialRunning", 12h, false, 1h, 49h, {}, false},
        VisitCase{"ClaimedTodayAtMidnight", 0s, true, 1h, 0s, {}, false},
        VisitCase{"ClaimedYesterdayJustBeforeMidnight", 0s, true, 1h, 1s, {"DailyRewardWindow"}, false},
        VisitCase{"AtTheSecondMidnightAfterTheClaim", 0s, true, 1h, ClaimOnD, {"DailyRewardWindow"}, false},
        VisitCase{"JustAfterTheSecondMidnight", 1s, true, 1h, ClaimOnD + 1s, {"DailyRewardWindow"}, true}),
    [](const testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });

TEST_F(VisitCheckTest, AGameOverAtTheFirstStartWaitsForTheNextStep) {
    Tutorial::SetIsCompleted(true);
    Away(1h, 1h);
    // No group anywhere.
    Fill({{g1, y1, g1, y1}, {y1, g1, y1, g1}, {g1, y1, g1, y1}, {y1, g1, y1, g1}});
    // No two neighbours are equal, so the board counts as over and the first start leaves the
    // check waiting for a step.
    StartGame(StartGameType::Last);
    Step(3);
    EXPECT_EQ(gameStarts, 0) << "the check waits while the board is over";
    Fill({{g1, g1, y1, y1}, {w1, w1, g1, g1}, {y1, y1, w1, w1}, {g1, g1, y1, y1}});
    // The groups are back before this event is sent, so the waiting check finds a playable board
    // and goes on.
    Board::StepComplete().SafeInvoke(StepEventArgs());
    EXPECT_EQ(gameStarts, 1);
    Board::StepComplete().SafeInvoke(StepEventArgs());
    EXPECT_EQ(gameStarts, 1) << "the waiter is gone";
    // The check is done for this run, so a later start goes straight through and adds one.
    StartGame(StartGameType::New);
    EXPECT_EQ(gameStarts, 2);
}

TEST_F(VisitCheckTest, AGameOverDialogInProgressDefersTheCheckToItsChange) {
    Tutorial::SetIsCompleted(true);
    Away(1h, 1h);
    auto* go = engine::GameObject::Create("GameOverDialog", nullptr, false);
    auto* dialog = go->AddComponent<GameOverDialog>();
    go->SetActive(true);
    Step();
    // The popup manager has to know the dialog before the check runs; the frame above gives it
    // time to register.
    ASSERT_EQ(PopupManager::Get<GameOverDialog>(PopupID::GameOverDialog), dialog);
    dialog->GameOverInProgress = true;
    // (A game start ends the dialog's decision itself: the check runs with it pending.)
    statistics().CheckLastVisit();
    EXPECT_EQ(gameStarts, 0) << "the dialog's decision is pending";
    dialog->GameOverInProgress = false;
    // Changing the field does not raise the event, so the test sends it once the new value is in
    // place.
    dialog->GameOverInProgressChanged.SafeInvoke();
    EXPECT_EQ(gameStarts, 1);
    // Both events are sent again, because a waiter left on either of them would start play a
    // second time.
    Board::StepComplete().SafeInvoke(StepEventArgs());
    dialog->GameOverInProgressChanged.SafeInvoke();
    EXPECT_EQ(gameStarts, 1) << "both waiters are gone";
}

TEST_F(VisitCheckTest, AMemberGetsTheDailyChestOnceADayThroughTheChestOpener) {
    // The chest popup and the popup frame have to stand before the check, for a given chest is
    // shown in a popup that the test then collects.
    chests_testing::InstallChestPopup();
    Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr)->SetActive(true);
    Step();
    Tutorial::SetIsCompleted(true);
    Away(1h, 1h);
    const DateTime now = Marvolt::TimeManager::GetCurrentDateTime();
    struct Case {
        const char* name;
        bool member;
        std::chrono::seconds since;
        bool given;
    };
    const Case cases[] = {
        {"a member, a day since", true, 24h, true},
        {"a member, 23 h since", true, 23h, false},
        {"not a member", false, 48h, false},
    };
    for (const Case& c : cases) {
        MembershipState::Instance().SetIsMember(c.member);
        // Set in each row to a time before now, so finding it equal to now after the check means
        // that a chest was given. The comparison needs a clock that stands still over the frames
        // in between.
        statistics().SetSubscriberLastGiveTime(now - c.since);
        logs->Clear();
        const int starts = gameStarts;
        statistics().CheckLastVisit();
        // The chest popup opens; the check goes on once the chest is collected.
        EXPECT_EQ(chests_testing::ChestShown(), c.given) << c.name;
        ASSERT_TRUE(chests_testing::CollectShownChests([this] { Step(); })) << c.name;
        EXPECT_EQ(logs->Has(engine::LogLevel::Info, "DailyRewardSubscription"), c.given) << c.name;
        EXPECT_EQ(statistics().SubscriberLastGiveTime() == now, c.given) << c.name;
        // Row one goes from 0 to 1. In the later rows starts is above 0 and nothing is given, so
        // the count has to stay.
        EXPECT_EQ(gameStarts, starts + (c.given || starts == 0 ? 1 : 0)) << c.name;
        if (c.given) {
            // Once a run.
            statistics().SetSubscriberLastGiveTime(now - 48h);
            logs->Clear();
            statistics().CheckLastVisit();
            EXPECT_FALSE(logs->Has(engine::LogLevel::Info, "DailyRewardSubscription")) << c.name;
        }
    }
}

TEST_F(VisitCheckTest, AWindowNotBuiltLetsTheCheckGoOnAtOnce) {
    Tutorial::SetIsCompleted(true);
    // 100 hours make both rewards due, so both windows would open if they stood.
    Away(100h, 100h);
    engine::Destroy(dailyWindow->gameObject());
    engine::Destroy(backHomeWindow->gameObject());
    // Frames for the destroyed windows to be gone before the check looks for them.
    Step(2);
    StartGame(StartGameType::Last);
    // No Step lies between the start and this line, so the check has to go through inside the
    // event itself.
    EXPECT_EQ(gameStarts, 1);
    EXPECT_TRUE(opened.empty());
}

} // namespace

namespace {

class GameServicesAccountTest : public testing_support::EngineFixture {};

TEST_F(GameServicesAccountTest, TheLocalAccountSignsInAsPlayerWithAnIdKeptInTheDataFolder) {
    auto& account = dynamic_cast<Services::TestService&>(Services::GameService::Service());
    int successes = 0;
    account.LoginSuccess.Add([&] { ++successes; });
    EXPECT_FALSE(account.IsConnected());
    account.Login();
    EXPECT_EQ(successes, 1) << "at once";
    EXPECT_TRUE(account.IsConnected());
    EXPECT_EQ(account.PlayerName(), "Player");
    const std::string id = account.PlayerId();
    // Comes before the digit test, which an empty id would pass as well.
    ASSERT_FALSE(id.empty());
    // npos means that no character outside 0 to 9 was found.
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    EXPECT_TRUE(std::filesystem::exists(Services::LocalAccount::IdFilePath()));

    Restart();
    // The service is fetched again, since the first reference belongs to the run that has ended.
    auto& again = dynamic_cast<Services::TestService&>(Services::GameService::Service());
    again.Login();
    EXPECT_EQ(again.PlayerId(), id) << "the same id after a relaunch";
    std::vector<std::string> names;
    again.AchievementUnlocked.Add([&](const std::string& name) { names.push_back(name); });
    // Asks the account directly, with no controller in between, and the name has to come back
    // unchanged in the event.
    again.AchievementUnlock("brickmoor_achievement_moves_1");
    EXPECT_EQ(names, std::vector<std::string>{"brickmoor_achievement_moves_1"});
}

} // namespace
