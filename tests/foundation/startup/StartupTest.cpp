// The whole start of the game, headless, as the executable runs it: the splash, the intro
// comics of a first start, the loading sequence and the first playable board.

#include "StartupFixture.h"

#include "board/Content.h"
#include "board/PoolContent.h"
#include "chests/ChestPopup.h"
#include "chests/DailyRewardController.h"
#include "chests/DailyRewardWindow.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "engine/Time.h"
#include "foundation/FadeScreen.h"
#include "foundation/Storage.h"
#include "foundation/startup/GameScene.h"
#include "foundation/startup/LoadingSequence.h"
#include "foundation/startup/SplashScreen.h"
#include "screens/UpdateDialog.h"
#include "screens/VisualEffect.h"
#include "services/Rest.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "tournament/RestLeaderBoardCache.h"
#include "tournament/RestLeaderboard.h"
#include "tutorials/NewComics.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialData.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using Marvolt::Brickmoor::SplashScreen;
using Marvolt::Brickmoor::Loading::LoadingSequence;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using startup_testing::Journal;

namespace fs = std::filesystem;

namespace {

// Adds lookups over the journal and the data folder to the fixture. Each test launches the game,
// steps frames until a stage is reached, and then compares what the journal, the clock, the logs
// or the saved files hold.
class StartupTest : public startup_testing::StartupFixture {
protected:
    // When the journal's entry was noted; -1 without it.
    float TimeOf(const std::string& entry) const {
        // Note appends to journal and times together and Launch clears both, so one index serves
        // both. An entry noted more than once gives its first time.
        for (size_t i = 0; i < journal.size(); ++i)
            if (journal[i] == entry)
                return times[i];
        // A missing entry fails a lower bound such as "at least 2 s" but would pass an upper
        // bound, so an upper bound needs a lower one beside it.
        return -1;
    }
    int CountOf(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    // The board's cells that hold a piece that has landed.
    static int PiecesOnTheBoard() {
        int pieces = 0;
        // Empty cells and pieces still flying in are left out, so a full count means the deal has
        // come to rest. The board must exist.
        for (Board::Cell* cell : Board::Instance()->cells)
            if (Content* piece = cell->GetContent(); piece && !piece->IsFlying())
                ++pieces;
        return pieces;
    }
    // The names under the data folder.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dataDir->path()))
            names.push_back(e.path().filename().string());
        // A directory iterator gives no promised order; sorting lets a test compare the names with
        // a fixed list. Only the top level is listed, so a folder counts as one name.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(StartupTest, ALaterStartRunsTheSplashTheLoadingAndResumesTheSavedBoard) {
    ASSERT_TRUE(LaterStartToBoard());
    ASSERT_TRUE(PlayOneMove()) << "a move, so that the board is saved";
    // The relaunch resumes a board only if one was saved. Without this wait it could stop in the
    // hero choice and note "New" instead of "Last".
    ASSERT_TRUE(RunUntil([] { return ::Brickmoor::Progress::Instance().GetLast() != nullptr; }, 3))
        << testing::PrintToString(journal);

    // Launch clears the journal and restarts the engine, so the entries and times below belong to
    // the second start alone.
    Launch(true);
    ASSERT_TRUE(RunToPlayableBoard()) << testing::PrintToString(journal);
    // The whole journal is compared, so an extra, missing or swapped entry fails, down to the
    // number of granted missions.
    EXPECT_EQ(journal, (Journal{"scene Splash", "scene Loading", "ads initialized", "Loading.Started",
                                "analytics global_session_start", "scene Game", "Loading.Complete",
                                "analytics splash_loader_loading", "analytics mission_mission_granted",
                                "analytics mission_mission_granted", "analytics mission_mission_granted",
                                "Board.GameStarting Last", "Board.GameStart Last CanTap"}));
    EXPECT_GE(TimeOf("scene Loading"), SplashScreen::MinimumSeconds) << "the splash stays up 2 s";
    // Together with the line above this leaves a window of 0.1 s, six frames at 60 a second, for
    // the scene change.
    EXPECT_LT(TimeOf("scene Loading"), SplashScreen::MinimumSeconds + 0.1f);
    // The 0.02 s taken off is a little more than one frame (1/60 is about 0.017 s), as entries are
    // timed on whole frames.
    EXPECT_GE(TimeOf("Loading.Started") - TimeOf("scene Loading"), 0.6f - 0.02f)
        << "the logo fades out, then the loading screen fades in";
    EXPECT_GE(TimeOf("Board.GameStart Last CanTap") - TimeOf("Board.GameStarting Last"), 0.5f - 0.02f)
        << "a saved board resumes half a second after its game starts";
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Splash")) << "the splash scene is unloaded";
    EXPECT_FALSE(LoadingSequence::Instance()) << "the loading screen is gone";
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Window"));
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Popup"));
    EXPECT_EQ(PiecesOnTheBoard(), 16) << "every cell holds a landed piece";
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Warning));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Error));
}

TEST_F(StartupTest, AStartWithTheDayDueOffersTheDailyRewardAndPlayBeginsAfterTheClaim) {
    // Has to be set before the first launch: Launch claims the day's reward when this is false,
    // and the claim would still stand after the relaunch, which keeps the data folder.
    offerDailyReward = true;
    ASSERT_TRUE(LaterStartToBoard());
    Launch(true);
    int gameStarts = 0;
    // Hooked after Launch(true), so that only the play of this start is counted. The handler is
    // added under this test as its owner, which is how it is removed at the end.
    StatisticsController::GameStart().Add([&gameStarts] { ++gameStarts; }, this);
    // No board was saved: the game starts from the hero choice, then the day's reward comes.
    ASSERT_TRUE(RunUntil(
        [] {
            // The condition runs before every frame, so the start button is pressed as soon as the
            // hero choice can take it, whenever that is.
            hero_choose_testing::PressStart();
            return WindowManager::Opened() == WindowID::DailyRewardWindow;
        },
        10))
        << testing::PrintToString(journal);
    auto* window = dynamic_cast<DailyRewardWindow*>(WindowManager::Get(WindowID::DailyRewardWindow));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentIndex, 0) << "a fresh calendar offers day 1";
    EXPECT_EQ(gameStarts, 0) << "play waits for the daily reward";
    // The manager names the window as opened before the window reports isOpened itself; the claim
    // is pressed after giving it up to 2 s to do so.
    RunUntil([window] { return window->isOpened; }, 2);
    // Read just before the click, so that the difference of 100 is the claim's own and not
    // something earned earlier in the start.
    const int coins = Store::Instance().AllCoin();
    window->ClaimButton->OnClick.SafeInvoke();
    EXPECT_EQ(Store::Instance().AllCoin(), coins + 100);
    ASSERT_TRUE(RunUntil([] { return !WindowManager::IsOpen(WindowID::DailyRewardWindow); }, 3));
    // Then a member's daily chest, if due, which the player takes card by card.
    ASSERT_TRUE(RunUntil(
        [&gameStarts] {
            // Taps only while the chest is the front popup and shows its tap prompt, at most once
            // a frame. With no chest due the condition just waits for the game start.
            if (auto* chest = PopupManager::Get<ChestPopup>();
                chest && PopupManager::Head().id() == PopupID::ChestPopup && chest->TapShown() &&
                chest->_tapButton)
                chest->_tapButton->OnClick.SafeInvoke();
            return gameStarts > 0;
        },
        60))
        << "the visit check goes on to play";
    // The calendar has moved from index 0, day 1, to index 1 through the claim above.
    EXPECT_EQ(DailyRewardController::Instance().CurrentDayIndex(), 1);
    // The handler writes to a counter that lives in this function, so it is taken off the event
    // before the function ends.
    StatisticsController::GameStart().RemoveOwner(this);
}

TEST_F(StartupTest, AnOutdatedVersionIsWarnedOfOnceAndTheStartGoesOnWhenTheWarningCloses) {
    ASSERT_TRUE(LaterStartToBoard());
    Launch(true);
    // Comes after Launch has asked for the first scene and before the frames below are stepped, so
    // the result is in place when the loading looks at it.
    Services::Rest::SetVersionCheck(true, false);
    ASSERT_TRUE(RunUntil([] { return PopupManager::Opened() == PopupID::UpdateDialog; }, 10))
        << testing::PrintToString(journal);
    EXPECT_FALSE(playable) << "the start waits for the warning";
    // Another 60 frames with the dialog left alone show that the start is really held, not merely
    // a few frames behind.
    Advance(1);
    EXPECT_FALSE(playable) << "the start waits for the warning";
    auto* dialog = PopupManager::Get<UpdateDialog>(PopupID::UpdateDialog);
    ASSERT_NE(dialog, nullptr);
    dialog->buttonNotNow->OnClick.SafeInvoke();
    ASSERT_TRUE(RunToPlayableBoard()) << testing::PrintToString(journal);
    EXPECT_TRUE(Services::Rest::IsShowedVersionWarning());
    // Closing the dialog must let the held start go on, not run its completion a second time.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Loading.Complete"), 1);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Error));
}

TEST_F(StartupTest, TheSplashReadsTheSavedRecordsInItsOrder) {
    // A later start whose other records are damaged: each read logs the record's class.
    auto tutorial = std::make_shared<TutorialData>();
    // With the swipe done this counts as a later start, so no comics hold back the loading scene
    // awaited below.
    tutorial->SwipeCompleted = true;
    Marvolt::Storage::Save(tutorial, Tutorial::Instance().FileName());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    for (const char* record :
         {"SettingsData", "StoreData", "StatisticsData", "HeroesData", "BuildingsData"}) {
        // A record's file is named by the MD5 of its class name. The stream closes at the end of
        // each pass, so the damaged bytes are written before the engine restarts.
        std::ofstream out(dataDir->path() / Marvolt::StringExtensions::ToMD5(record), std::ios::binary);
        out << "damaged";
    }
    Restart();
    Launch();
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetSceneByName("Loading") != nullptr; }, 3));
    // Six more frames, so that a read made just after the scene change would also show up in the
    // list.
    Advance(0.1f);
    std::vector<std::string> read;
    // Keeps the lines that end in a colon and cuts it off: "StoreData:" becomes "StoreData". The
    // test for empty comes first because back() needs at least one character.
    for (const std::string& line : logs->Texts(engine::LogLevel::Info))
        if (!line.empty() && line.back() == ':')
            read.push_back(line.substr(0, line.size() - 1));
    EXPECT_EQ(read, (std::vector<std::string>{"SettingsData", "StoreData", "StatisticsData", "HeroesData",
                                              "BuildingsData"}));
}

TEST_F(StartupTest, AFirstStartShowsTheComicsAndStartsANewGameWhenTheyClose) {
    Launch();
    ASSERT_TRUE(RunUntil(&ComicsOpen, 5));
    // While the comics are open the two flags differ: the start is marked as coming from the
    // comics, but the first launch is not yet recorded as done.
    EXPECT_TRUE(Tutorial::AfterComics());
    EXPECT_FALSE(Tutorial::SwipeCompleted());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Loading")) << "no loading before the comics close";
    EXPECT_GE(engine::Time::time(), SplashScreen::MinimumSeconds + SplashScreen::LogoFadeDuration - 0.02f);
    const engine::Vector3 button =
        Marvolt::Brickmoor::Tutorials::NewComics::Instance()->_continueButton->transform()->position();
    // The bounds are half the width and half the height of the area around the origin that counts
    // as on the screen.
    EXPECT_TRUE(std::abs(button.x) < 5.4f && std::abs(button.y) < 9.6f)
        << "the comics stand on the splash's screen, not where the pool keeps its templates";
    Advance(5);
    EXPECT_TRUE(ComicsOpen()) << "the comics wait for the player";
    EXPECT_EQ(CountOf("Loading.Started"), 0);

    int gameLoads = 0;
    // The board already exists while the comics are open, so the counter is hooked before any game
    // load and would catch a second one.
    Board::Instance()->OnGameLoaded.Add([&gameLoads] { ++gameLoads; });
    ASSERT_TRUE(ToTheLastComicsPage());
    EXPECT_EQ(CountOf("Loading.Started"), 0) << "the comics' pages before the last keep loading back";
    ASSERT_TRUE(TapContinue());
    const float closed = engine::Time::time();
    TapContinue(); // a second tap while they go changes nothing
    EXPECT_TRUE(Tutorial::SwipeCompleted());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    // Read back from the data folder after the writes have ended, so it proves the save and not
    // just the flag in memory.
    auto saved = Marvolt::Storage::Load<TutorialData>(Tutorial::Instance().FileName());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->SwipeCompleted) << "closing the comics saves the first launch as done";

    ASSERT_TRUE(RunToPlayableBoard()) << testing::PrintToString(journal);
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(TimeOf("scene Loading") - closed, SplashScreen::ComicsToLoadingDelay, 0.05f)
        << "\"Loading\" is loaded a second after the comics close";
    EXPECT_EQ(CountOf("Board.GameStarting New"), 1) << "the first game after the comics starts once";
    EXPECT_EQ(CountOf("Board.NewGameStarting"), 1);
    EXPECT_NEAR(TimeOf("Loading.Complete") - TimeOf("Board.GameStarting New"), 0.2f, 0.03f)
        << "LoadComplete follows 0.2 s after the first game started";
    EXPECT_EQ(gameLoads, 1) << "the board's game load comes once, not again from LoadComplete";
    // From cuts the journal at the completion and the rest is compared exactly, so a second deal,
    // or one without taps allowed, fails here.
    EXPECT_EQ(From("Loading.Complete"),
              (Journal{"Loading.Complete", "analytics splash_loader_loading", "Board.GameStart New CanTap",
                       "analytics onboarding_tutorial_step"}))
        << "the board is dealt once start-up is complete, never held, and the tutorial tournament "
           "begins on it (the missions wait for the end of the first run)";
    EXPECT_FALSE(ComicsOpen());
}

// A new player's first start, clicked through the comics, leaves the tutorial tournament's
// league in the data folder: the mentor above the player, and every opponent id free.
TEST_F(StartupTest, AFirstStartSavesTheTutorialLeague) {
    // The steps are those of FirstStartToBoard, asserted one by one so that a failure shows which
    // stage was not reached.
    Launch();
    ASSERT_TRUE(RunUntil(&ComicsOpen, 5));
    Advance(0.6f);
    ASSERT_TRUE(ToTheLastComicsPage());
    ASSERT_TRUE(TapContinue());
    ASSERT_TRUE(RunToPlayableBoard()) << testing::PrintToString(journal);
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    auto saved = Marvolt::Storage::Load<RestLeaderBoardCache>(RestLeaderboard::Instance().FileName());
    ASSERT_TRUE(saved) << "the league is saved";
    ASSERT_EQ(saved->Today.size(), 2u);
    EXPECT_EQ(saved->Today[0]->UserId, "mentor");
    EXPECT_EQ(saved->Today[0]->DisplayedName, "Stone Bob");
    EXPECT_EQ(saved->Today[0]->Score(), 10000);
    EXPECT_EQ(saved->Today[0]->Rank, 1u);
    EXPECT_EQ(saved->Today[1]->UserId, "0");
    EXPECT_EQ(saved->Today[1]->DisplayedName, "you");
    EXPECT_EQ(saved->Today[1]->Rank, 2u);
    // Compares the pointers, not the fields: after loading, the table's row and PlayerToday must
    // be one object, or a change to one would not show in the other.
    EXPECT_EQ(saved->Today[1], saved->PlayerToday) << "the player's row is the table's, once";
    // Ids 2 to 119 are 118 numbers and ids 120 to 399 are 280, so the two lists join without a gap
    // or an overlap.
    ASSERT_EQ(saved->IdList.size(), 118u);
    EXPECT_EQ(saved->IdList.front(), 2);
    EXPECT_EQ(saved->IdList.back(), 119);
    ASSERT_EQ(saved->NotAuthorizeID.size(), 280u);
    EXPECT_EQ(saved->NotAuthorizeID.front(), 120);
    EXPECT_EQ(saved->NotAuthorizeID.back(), 399);
    EXPECT_TRUE(saved->Users.empty());
    EXPECT_EQ(saved->PrevLeagueType, LeagueType::Bootcamp);
}

TEST_F(StartupTest, AResetWipesTheDataFolderAndStartsAsAFirstStart) {
    ASSERT_TRUE(LaterStartToBoard());
    ASSERT_TRUE(PlayOneMove());
    // Pending writes end here, so the list taken below is of a settled folder.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    // A file two folders deep checks that the wipe goes down into folders and does not stop at
    // plain files.
    fs::create_directories(dataDir->path() / "folder" / "inner");
    std::ofstream(dataDir->path() / "folder" / "inner" / "file") << "kept?";
    // The request is kept in the preferences and acted on at the next start.
    engine::PlayerPrefs::SetInt(SplashScreen::ResetKey, 1);
    const auto before = DataFiles();
    // Makes sure there are files to lose; otherwise the comparison after the wipe would prove
    // little.
    ASSERT_GT(before.size(), 4u) << testing::PrintToString(before);

    Launch(true);
    ASSERT_TRUE(RunUntil(&ComicsOpen, 5)) << "the wiped tutorial record makes this a first start";
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"analytics.log", "prefs.json"}))
        << "nothing of the old files is left; the preferences are written again, the analytics log anew";
    {
        std::ifstream log(dataDir->path() / "analytics.log");
        // Each start writes one Initialize report. A count of 2 would mean the old log had
        // survived and been added to.
        int starts = 0;
        for (std::string line; std::getline(log, line);)
            starts += line.find("\"report\":\"Initialize\"") != std::string::npos;
        EXPECT_EQ(starts, 1) << "the analytics log holds this start only";
    }
    // The default of -1 tells a key written back as 0 from a key that is gone.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashScreen::ResetKey, -1), 0);
    std::ifstream prefs(dataDir->path() / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"reset\": 0"), std::string::npos) << text;
}

TEST_F(StartupTest, ATallScreenIsAnnouncedAtBothChecksAndTightensTheBoard) {
    struct Case {
        int width, height;
        bool tall;
    };
    // The limit lies at a ratio of 2: 2160/1080 is exactly 2 and counts as tall, 2159/1080 is just
    // under and does not.
    const Case cases[] = {{1080, 2160, true}, {1080, 2159, false}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        // Each case is the first start of a new player.
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        Restart();
        for (const auto& e : fs::directory_iterator(dataDir->path()))
            fs::remove_all(e.path());
        // Set after the restart and before the launch, so every check of the ratio in this start
        // sees the same size.
        engine::Screen::SetSize(c.width, c.height);
        ASSERT_TRUE(FirstStartToBoard()) << name;
        EXPECT_EQ(CountOf("Loading.SabreAspectRatio"), c.tall ? 2 : 0) << name;
        EXPECT_EQ(Tutorial::Instance().IsSabre, c.tall) << name;
        EXPECT_FLOAT_EQ(Board::aspectRatioKoef, c.tall ? 0.8f : 1.0f) << name;
        // The shown scale shrinks by 0.85, while aspectRatioKoef above is 0.8; they are separate
        // values and change independently.
        const float shown = Marvolt::Brickmoor::Startup::GameScene::BoardScale * (c.tall ? 0.85f : 1.0f);
        EXPECT_FLOAT_EQ(Board::Instance()->transform()->localScale().x, shown) << name;
        EXPECT_FLOAT_EQ(PoolContent::Instance()->transform()->localScale().y, shown) << name;
    }
}

TEST_F(StartupTest, LoadingCompletesWhenAPartNeverReports) {
    // The game scene cannot be loaded: the routine waits for it for good.
    ASSERT_TRUE(LaterStartToBoard());
    Launch(true);
    // Must follow Launch, which registers the scenes and would put the real one back, and must
    // come before the frames that reach the game scene.
    engine::SceneManager::Register("Game", nullptr);
    ASSERT_TRUE(RunUntil([this] { return CountOf("Loading.Started") == 1; }, 5));
    const float started = engine::Time::time();
    ASSERT_TRUE(RunUntil([this] { return CountOf("Loading.Complete") == 1; }, 15));
    // The warning names 10 s, so completion has to come no sooner than about 9 s and within the 15
    // s waited above.
    EXPECT_GE(engine::Time::time() - started, LoadingSequence::PartTimeout - 1);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "the loading routine has not reported within 10 s"));
}

TEST_F(StartupTest, LoadingCompletesWithoutItsFadePictures) {
    ASSERT_TRUE(LaterStartToBoard());
    Launch(true);
    ASSERT_TRUE(RunUntil([] { return LoadingSequence::Instance() != nullptr; }, 5));
    if (auto* fade = LoadingSequence::Instance()->fadeScreen.get())
        engine::Destroy(fade->gameObject());
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetSceneByName("Game") != nullptr; }, 5));
    Step();
    // Cleared only after the game scene is loaded and one frame has passed, when VisualEffect has
    // its instance. The loading's own fade was destroyed earlier, so both are missing.
    VisualEffect::Instance()->fadeScreen = nullptr;
    ASSERT_TRUE(RunToPlayableBoard()) << testing::PrintToString(journal);
    EXPECT_EQ(CountOf("Loading.Complete"), 1);
    // A missing fade costs a warning, not the start: the board above still became playable.
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "FadeScreenFX object not found"));
}

// The pictures the splash reads in its wait are those the game scene and the hero choose
// window draw: a renamed picture would leave its read to the first frame that draws it.
TEST_F(StartupTest, ThePicturesReadAheadAreDrawnByTheGameSceneAndTheHeroChoice) {
    ASSERT_TRUE(LaterStartToBoard());
    std::set<std::string> drawn;
    // Gathers the picture of each sprite renderer once the board is playable, after the hero
    // choice has been passed.
    for (const engine::SpriteRenderer* picture : engine::FindObjectsOfType<engine::SpriteRenderer>(true))
        drawn.insert(picture->sprite);
    for (const std::string& picture : Marvolt::Brickmoor::Startup::GameScene::FirstFramePictures()) {
        // The first check catches a name that no sprite has, the second a sprite that exists but
        // is not used here. Pictures drawn but not read ahead are allowed.
        EXPECT_TRUE(engine::Sprites::IsDefined(picture)) << picture;
        EXPECT_TRUE(drawn.contains(picture)) << picture;
    }
}

} // namespace
