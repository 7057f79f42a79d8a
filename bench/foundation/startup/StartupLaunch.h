#pragma once
// A later start of the game as the executable runs it (the intro comics were seen at an
// earlier launch), from loading the first scene to the first playable board, one frame
// at a time through the given frame function; with the times a player waits and the
// processor time loading takes behind the splash. The player is in the tutorial tournament
// (its first game starts at once) or past the tutorial (a start without a saved board goes
// through the hero choice, whose start is pressed once it is open).

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "foundation/Loading.h"
#include "foundation/Manager.h"
#include "foundation/Storage.h"
#include "foundation/startup/GameHooks.h"
#include "foundation/startup/PoolTemplates.h"
#include "foundation/startup/StartupScenes.h"
#include "heroes/HeroChooseTesting.h"
#include "tutorials/TutorialData.h"
#include "ui/WindowManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>

namespace bench {

struct LaunchTimes {
    bool playable = false;
    int frames = 0;
    // Seconds on the engine's unscaled clock from launch to the first playable board.
    double toBoard = 0;
    // Seconds on the same clock to Loading::Complete, which the board's game start follows.
    double toComplete = 0;
    // Processor seconds of the whole process from the start of loading's work to the board,
    // the hero choice's left out.
    double loadingCpu = 0;
    // Seconds on the same clock from the hero choice's opening to its close (its open and
    // close animations: the player presses start at once); 0 when the start resumed a board.
    double heroChoice = 0;
    // Processor seconds of the whole process over the same span (its pictures' first reads
    // among them).
    double heroChoiceCpu = 0;
};

enum class Player {
    // Only the swipe of the intro seen: the tutorial tournament's first game starts at once.
    InTheTutorialTournament,
    // The first run played through: a new game starts through the hero choice.
    PastTheTutorial,
};

// The waits of a later start that are the game's design, not work: the splash's 2 s floor,
// the logo's fade (0.3 s), the loading screen's fade (0.3 s) and the game screen's fade out
// before loading completes (0.2 s).
inline constexpr double FixedWaits = 2.0 + 0.3 + 0.3 + 0.2;

inline double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The engine has started on an empty data folder; the frame function runs one frame or more
// (at most until the board is playable) and returns how many it ran.
inline LaunchTimes LaunchToFirstBoard(const std::function<int()>& frame,
                                      Player player = Player::InTheTutorialTournament, int maxFrames = 1200) {
    auto tutorial = std::make_shared<TutorialData>();
    tutorial->SwipeCompleted = true;
    if (player == Player::PastTheTutorial) {
        tutorial->IsGiftGiven = tutorial->IsComplete = tutorial->IsTournamentComplete = true;
        tutorial->IsTournamentPositionUpComplete = tutorial->IsMovieTutorialCompleted = true;
        tutorial->IsFirstStartGameBeforeTutorials = false;
        tutorial->TournamentFlag = 6;
    }
    Marvolt::Storage::Save(tutorial, Marvolt::detail::RecordFilePath(TutorialData::NrbfClass().fullName));
    Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));

    LaunchTimes times;
    double loadingStarted = 0;
    auto started = Marvolt::Brickmoor::Loading::Loading::Started().Add(
        [&loadingStarted] { loadingStarted = ProcessCpuSeconds(); });
    auto complete = Marvolt::Brickmoor::Loading::Loading::Complete().Add(
        [&times] { times.toComplete = engine::Time::realtimeSinceStartup(); });
    auto gameStart = Board::GameStart().Add([&times, &loadingStarted](Board&, const GameStartEventArgs&) {
        if (!Board::CanTap || times.playable)
            return;
        times.playable = true;
        times.toBoard = engine::Time::realtimeSinceStartup();
        times.loadingCpu = ProcessCpuSeconds() - loadingStarted - times.heroChoiceCpu;
    });
    // The hero choice's time and processor time (its animations drawn) are kept apart.
    double heroChoiceOpened = 0, heroChoiceCpuOpened = 0;
    auto heroOpening = WindowManager::Opening().Add([&](WindowID id) {
        if (id != WindowID::HeroChoose)
            return;
        heroChoiceOpened = engine::Time::realtimeSinceStartup();
        heroChoiceCpuOpened = ProcessCpuSeconds();
    });
    auto heroClosed = WindowManager::OnClose().Add([&](WindowID id) {
        if (id != WindowID::HeroChoose)
            return;
        times.heroChoice += engine::Time::realtimeSinceStartup() - heroChoiceOpened;
        times.heroChoiceCpu += ProcessCpuSeconds() - heroChoiceCpuOpened;
    });
    Marvolt::Brickmoor::Startup::InstallGameHooks();
    Marvolt::Brickmoor::Startup::RegisterPoolTemplates();
    Marvolt::Brickmoor::Startup::RegisterScenes();
    engine::SceneManager::LoadScene(Marvolt::Brickmoor::Startup::FirstScene);
    while (!times.playable && times.frames < maxFrames) {
        // Without a saved board the game starts from the hero choice: the player presses its
        // start button as soon as it is open.
        hero_choose_testing::PressStart();
        times.frames += frame();
    }
    Board::GameStart().Remove(gameStart);
    WindowManager::Opening().Remove(heroOpening);
    WindowManager::OnClose().Remove(heroClosed);
    Marvolt::Brickmoor::Loading::Loading::Started().Remove(started);
    Marvolt::Brickmoor::Loading::Loading::Complete().Remove(complete);
    return times;
}

// The times as the benchmark's counters.
inline void ReportLaunch(benchmark::State& state, const LaunchTimes& times) {
    state.counters["to_board_s"] = times.toBoard;
    state.counters["over_2s_floor_ms"] = (times.toBoard - 2.0) * 1000;
    // Beyond every required wait (the hero choice's animations among them): what the goal of
    // at most 300 ms counts.
    state.counters["beyond_waits_ms"] = (times.toBoard - FixedWaits - times.heroChoice) * 1000;
    state.counters["hero_choice_ms"] = times.heroChoice * 1000;
    state.counters["hero_choice_cpu_ms"] = times.heroChoiceCpu * 1000;
    // The time to Loading::Complete beyond the fixed waits: loading's own frames.
    state.counters["loading_beyond_waits_ms"] = (times.toComplete - FixedWaits) * 1000;
    // From Loading::Complete to the playable board: the board deals or resumes its game
    // (through the hero choice).
    state.counters["board_start_ms"] = (times.toBoard - times.toComplete) * 1000;
    state.counters["loading_cpu_ms"] = times.loadingCpu * 1000;
    state.counters["frames"] = times.frames;
}

} // namespace bench
