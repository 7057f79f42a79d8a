#pragma once
// The game started as the executable starts it, headless: the game's hooks and templates,
// its scenes, the first scene loaded, frames stepped by hand at 60 a second. A journal keeps
// what start-up did that a player or another part of the game notices, in order: the scenes
// loaded, the advertising started, the start-up events, analytics reports, the board's game
// start events, and the first playable board (the board's game start with taps allowed).

#include "DailyRewardClaimed.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameStartEventArgs.h"
#include "board/NewGameStartingEventArgs.h"
#include "board/Progress.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "foundation/Loading.h"
#include "foundation/Storage.h"
#include "foundation/startup/GameHooks.h"
#include "foundation/startup/PoolTemplates.h"
#include "foundation/startup/StartupScenes.h"
#include "heroes/HeroChooseTesting.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "support/EngineFixture.h"
#include "tournament/RestLeaderboard.h"
#include "tutorials/NewComics.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace startup_testing {

using Journal = std::vector<std::string>;

// The advertising service of a desktop, telling the journal when it is started.
class JournalAds : public Services::Advertisements {
public:
    explicit JournalAds(std::function<void(const std::string&)> note) : note_(std::move(note)) {}
    void Initialize() override { note_("ads initialized"); }

private:
    std::function<void(const std::string&)> note_;
};

class StartupFixture : public testing_support::EngineFixture {
protected:
    // The executable's start on the current data folder; with relaunch the engine starts
    // again first, the saves written (the player starts the game again).
    void Launch(bool relaunch = false) {
        if (relaunch) {
            ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
            Restart();
        }
        journal.clear();
        times.clear();
        playable = false;
        if (!offerDailyReward)
            DailyRewardClaimedNow();
        Marvolt::Brickmoor::Startup::InstallGameHooks();
        Marvolt::Brickmoor::Startup::RegisterPoolTemplates();
        Marvolt::Brickmoor::Startup::RegisterScenes();
        Services::AdvertisementService::Replace(
            std::make_unique<JournalAds>([this](const std::string& s) { Note(s); }));
        engine::SceneManager::RemoveSceneLoadedHandler(sceneHandler);
        sceneHandler = engine::SceneManager::AddSceneLoadedHandler(
            [this](engine::Scene& scene) { Note("scene " + scene.name()); });
        using Marvolt::Brickmoor::Loading::Loading;
        Unsubscribe();
        // The events outlive the engine's restart: each launch hooks them once, and the
        // fixture unhooks them when it ends.
        unhook.push_back(Hook(Loading::Started(), [this] { Note("Loading.Started"); }));
        unhook.push_back(Hook(Loading::Complete(), [this] { Note("Loading.Complete"); }));
        unhook.push_back(Hook(Loading::SabreAspectRatio(), [this] { Note("Loading.SabreAspectRatio"); }));
        unhook.push_back(Hook(Services::AnalyticsCollector::NewAnalyticsCreated(),
                              [this](const std::string& name, const Services::AnalyticsCollector::Params&) {
                                  Note("analytics " + name);
                              }));
        unhook.push_back(Hook(Board::GameStarting(), [this](const GameStartEventArgs& e) {
            Note("Board.GameStarting " + Type(e));
        }));
        unhook.push_back(Hook(Board::NewGameStarting(),
                              [this](const NewGameStartingEventArgs&) { Note("Board.NewGameStarting"); }));
        unhook.push_back(Hook(Board::GameStart(), [this](Board&, const GameStartEventArgs& e) {
            Note("Board.GameStart " + Type(e) + (Board::CanTap ? " CanTap" : ""));
            playable = playable || Board::CanTap;
        }));
        engine::SceneManager::LoadScene(Marvolt::Brickmoor::Startup::FirstScene);
    }

    // A later start (LaterStartToBoard) arms the position-up lesson.
    bool armPositionUp = false;
    // Unless set, the day's daily reward was claimed before the launch.
    bool offerDailyReward = false;

    static std::string Type(const GameStartEventArgs& e) {
        return e.startGameType == StartGameType::New ? "New" : "Last";
    }
    void Note(const std::string& what) {
        journal.push_back(what);
        times.push_back(engine::Time::time());
    }

    // Frames until the condition holds, at most the seconds of game time; whether it held.
    // The loading reads the saved game on a worker thread, which a busy machine may not run
    // before frames stepped by hand have all passed: each frame waits for that read to end, as
    // a player's frames would (its result comes at the dispatcher's next pass).
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (float passed = 0; passed < seconds; passed += 1.0f / 60) {
            if (condition())
                return true;
            ::Brickmoor::Progress::Instance().WaitForLoader();
            Step();
        }
        return condition();
    }
    // Frames until the board is playable; a later start without a saved board waits in the
    // hero choice, whose start button the player presses once it is open.
    bool RunToPlayableBoard(float seconds = 10) {
        return RunUntil(
            [this] {
                hero_choose_testing::PressStart();
                return playable;
            },
            seconds);
    }

    // A tap on the comics' continue button.
    bool TapContinue() {
        auto* comics = Marvolt::Brickmoor::Tutorials::NewComics::Instance();
        if (!comics || !comics->_continueButton)
            return false;
        const engine::Vector3 at = comics->_continueButton->transform()->position();
        Tap({at.x, at.y});
        return true;
    }
    static bool ComicsOpen() { return Marvolt::Brickmoor::Tutorials::NewComics::Instance() != nullptr; }
    // The comics' pages before the last continued, each once its button has shown.
    bool ToTheLastComicsPage() {
        for (int page = 1; page < 3; ++page) {
            if (!TapContinue())
                return false;
            Advance(0.6f);
        }
        return ComicsOpen();
    }
    // A first start played through: the comics' three pages, each continued once its button
    // has shown, and the loading to the first playable board.
    bool FirstStartToBoard() {
        Launch();
        if (!RunUntil(&ComicsOpen, 5))
            return false;
        Advance(0.6f);
        return ToTheLastComicsPage() && TapContinue() && RunToPlayableBoard();
    }
    // A start of a player who has played the first run through (the tutorial record
    // complete, saved before the launch), to the first playable board.
    bool LaterStartToBoard() {
        // The tutorial tournament's league, as the first run leaves it (its build saves the
        // tutorial record, which the complete one below replaces).
        if (!armPositionUp) {
            RestLeaderboard::Instance().CreateTutorialData();
            if (!Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)))
                return false;
        }
        auto tutorial = std::make_shared<TutorialData>();
        tutorial->SwipeCompleted = tutorial->IsGiftGiven = tutorial->IsComplete = true;
        tutorial->IsTournamentComplete = tutorial->TournamentDataCreated = true;
        tutorial->IsFirstStartGameBeforeTutorials = false;
        tutorial->TournamentFlag = 6;
        tutorial->IsTournamentPositionUpComplete = !armPositionUp;
        // The first free gift was taken (its guided gift would wait on the board).
        tutorial->IsMovieTutorialCompleted = true;
        // The position-up lesson's tests build their own league.
        tutorial->TournamentDataCreated = !armPositionUp;
        Marvolt::Storage::Save(tutorial, Marvolt::Brickmoor::Tutorials::Tutorial::Instance().FileName());
        if (!Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)))
            return false;
        Restart();
        Launch();
        return RunToPlayableBoard();
    }
    // One merge on the board: a tap on a cell that has a group, then frames until the step
    // has settled; false when no cell has a group.
    bool PlayOneMove() {
        Board* board = Board::Instance();
        Board::Cell* cell = board ? board->GetCellForMatching(0) : nullptr;
        if (!cell)
            return false;
        const engine::Vector3 at = cell->Position();
        Tap({at.x, at.y});
        Step();
        return RunUntil([] { return Board::CanTap; }, 5);
    }

    // The journal entries from the first one that starts with the text on.
    Journal From(const std::string& first) const {
        for (size_t i = 0; i < journal.size(); ++i)
            if (journal[i].rfind(first, 0) == 0)
                return Journal(journal.begin() + static_cast<long>(i), journal.end());
        return {};
    }

    // Adds the handler to the event; returns what removes it.
    template <class E, class H> static std::function<void()> Hook(E& event, H handler) {
        auto id = event.Add(std::move(handler));
        return [&event, id] {
            event.Remove(id);
        };
    }
    void Unsubscribe() {
        for (auto& remove : unhook)
            remove();
        unhook.clear();
    }

    // The engine starts again; the start-up events are made anew, so the handlers go first.
    void Restart() {
        Unsubscribe();
        EngineFixture::Restart();
    }

    void TearDown() override {
        Unsubscribe();
        engine::SceneManager::RemoveSceneLoadedHandler(sceneHandler);
        EngineFixture::TearDown();
    }

    Journal journal;
    std::vector<float> times;
    bool playable = false;
    int sceneHandler = 0;
    std::vector<std::function<void()>> unhook;
};

} // namespace startup_testing
