#include "foundation/MainThreadHelper.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Marvolt::MainThreadHelper;

namespace {

class MainThreadHelperTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MainThreadHelper::Instance()->Init();
        Step(); // the dispatcher takes part in frames from now on
    }
};

TEST_F(MainThreadHelperTest, PostsFromTwoThreadsRunOnTheMainThreadInPostingOrder) {
    // The two workers take turns, so the posting order is known: 0, 1, 2, … alternating.
    constexpr int PerThread = 50;
    std::mutex turnMutex;
    std::condition_variable turnChanged;
    int turn = 0;
    std::vector<int> ran;
    std::vector<bool> onMain;
    auto worker = [&](int parity) {
        for (int i = 0; i < PerThread; ++i) {
            std::unique_lock lock(turnMutex);
            turnChanged.wait(lock, [&] { return turn % 2 == parity; });
            int seq = turn;
            MainThreadHelper::Run([&, seq] {
                ran.push_back(seq);
                onMain.push_back(MainThreadHelper::IsMainThread());
            });
            ++turn;
            turnChanged.notify_all();
        }
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the next pass";
    Step();
    ASSERT_EQ(ran.size(), size_t(2 * PerThread)) << "every post ran in one frame";
    for (int i = 0; i < 2 * PerThread; ++i) {
        EXPECT_EQ(ran[i], i) << "position " << i;
        EXPECT_TRUE(onMain[i]) << "position " << i;
    }
}

TEST_F(MainThreadHelperTest, AWaitForActionsEndsWhenAWorkerPosts) {
    EXPECT_FALSE(MainThreadHelper::WaitForActions(std::chrono::milliseconds(0))) << "nothing is queued";
    bool ran = false;
    std::thread worker([&] { MainThreadHelper::Run([&] { ran = true; }); });
    EXPECT_TRUE(MainThreadHelper::WaitForActions(std::chrono::seconds(30)));
    worker.join();
    EXPECT_FALSE(ran) << "waiting does not run it";
    EXPECT_EQ(MainThreadHelper::PendingCount(), 1u);
    Step();
    EXPECT_TRUE(ran);
}

struct ThrowCase {
    const char* name;
    std::function<void()> thrower;
    const char* expectedLine;
};

class MainThreadHelperThrowTest : public MainThreadHelperTest,
                                  public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(MainThreadHelperThrowTest, AThrowingActionIsLoggedOnceAndTheNextStillRuns) {
    const ThrowCase& c = GetParam();
    std::vector<std::string> ran;
    MainThreadHelper::Run([&] { ran.push_back("before"); });
    MainThreadHelper::Run([&] {
        ran.push_back("thrower");
        c.thrower();
    });
    MainThreadHelper::Run([&] { ran.push_back("after"); });
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "thrower", "after"})) << c.name;
    EXPECT_EQ(logs->Texts(engine::LogLevel::Error).size(), 1u) << c.name;
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, c.expectedLine)) << c.name;
    Step(3);
    EXPECT_EQ(ran.size(), 3u) << c.name << ": a failed action does not stay queued";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, MainThreadHelperThrowTest,
    ::testing::Values(ThrowCase{"runtime_error", [] { throw std::runtime_error("no coffee"); }, "no coffee"},
                      ThrowCase{"logic_error", [] { throw std::out_of_range("index 7"); }, "index 7"},
                      ThrowCase{"not_an_exception", [] { throw 42; }, "A main-thread action failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainThreadHelperTest, ANestedPostIsNeverLostAndDoesNotHangTheFrame) {
    std::vector<std::string> ran;
    MainThreadHelper::Run([&] {
        ran.push_back("outer");
        MainThreadHelper::Run([&] { ran.push_back("inner"); });
    });
    MainThreadHelper::Run([&] { ran.push_back("second"); });
    Step(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "second", "inner"}));

    // An action that posts itself again runs once a frame instead of looping forever.
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        MainThreadHelper::Run(again);
    };
    MainThreadHelper::Run(again);
    Step(5);
    EXPECT_EQ(runs, 5);
}

TEST_F(MainThreadHelperTest, PostingFromAnActionWhileOthersPostDoesNotDeadlock) {
    constexpr int WorkerPosts = 2000;
    std::atomic<int> workerRuns{0};
    std::thread worker([&] {
        for (int i = 0; i < WorkerPosts; ++i)
            MainThreadHelper::Run([&] { ++workerRuns; });
    });
    int mainRuns = 0;
    for (int i = 0; i < 20; ++i) {
        MainThreadHelper::Run([&] {
            ++mainRuns;
            MainThreadHelper::Run([] {});
        });
        Step();
    }
    worker.join();
    Step(2);
    EXPECT_EQ(mainRuns, 20);
    EXPECT_EQ(workerRuns.load(), WorkerPosts);
    EXPECT_EQ(MainThreadHelper::PendingCount(), 0u);
}

TEST(MainThreadHelperThreadTest, IsMainThreadOnlyOnTheRecordedThreadAfterInit) {
    testing_support::TempDir data;
    engine::EngineConfig config;
    config.dataDir = data.str();
    engine::Log::SetConsoleEnabled(false);
    ASSERT_TRUE(engine::Engine::Start(config));
    auto onWorker = [] {
        bool result = true;
        std::thread t([&] { result = MainThreadHelper::IsMainThread(); });
        t.join();
        return result;
    };
    EXPECT_FALSE(MainThreadHelper::IsMainThread()) << "main thread before Init";
    EXPECT_FALSE(onWorker()) << "worker before Init";
    MainThreadHelper::Instance()->Init();
    EXPECT_TRUE(MainThreadHelper::IsMainThread()) << "main thread after Init";
    EXPECT_FALSE(onWorker()) << "worker after Init";
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    EXPECT_FALSE(MainThreadHelper::IsMainThread()) << "after a reset";
    engine::Log::SetConsoleEnabled(true);
}

TEST_F(MainThreadHelperTest, ActionsStillQueuedAtQuitAreDropped) {
    int ran = 0;
    MainThreadHelper::Run([&] { ++ran; });
    engine::Engine::Stop();
    MainThreadHelper::HandleActions();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(MainThreadHelper::PendingCount(), 0u);
    ASSERT_TRUE(engine::Engine::Start(Config())); // for the fixture's own stop
}

engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await engine::WaitForNextFrame();
    }
}

// What happens to the screen that asked for a routine, and whether the routine goes on.
struct ScreenGoneCase {
    const char* name;
    std::function<void(engine::GameObject* screen)> end;
};

class MainThreadHelperRoutineTest : public MainThreadHelperTest,
                                    public ::testing::WithParamInterface<ScreenGoneCase> {};

TEST_P(MainThreadHelperRoutineTest, ARoutineOnTheDispatcherOutlivesTheScreenThatStartedIt) {
    const ScreenGoneCase& c = GetParam();
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    auto* screen = engine::GameObject::Create("Screen");
    auto* screenPart = screen->AddComponent<engine::Component>();
    int onDispatcher = 0, onScreen = 0;
    engine::RoutineHandle kept = MainThreadHelper::StartRoutineFromMainThread(CountFrames(&onDispatcher));
    engine::RoutineHandle own = engine::StartRoutine(screenPart, CountFrames(&onScreen));
    EXPECT_EQ(onDispatcher, 1) << c.name << ": runs at once up to its first wait";
    EXPECT_EQ(engine::Routines::RunningOn(MainThreadHelper::Instance()), 1) << c.name;
    Step(2);
    c.end(screen);
    Step(3);
    EXPECT_TRUE(kept.IsRunning()) << c.name;
    EXPECT_EQ(onDispatcher, 6) << c.name << ": once a frame";
    EXPECT_FALSE(own.IsRunning()) << c.name << ": the screen's own routine ended with it";
}

INSTANTIATE_TEST_SUITE_P(ScreenGone, MainThreadHelperRoutineTest,
                         ::testing::Values(ScreenGoneCase{"Deactivated",
                                                          [](engine::GameObject* s) {
                                                              s->SetActive(false);
                                                          }},
                                           ScreenGoneCase{"Destroyed",
                                                          [](engine::GameObject* s) {
                                                              engine::World::Destroy(s);
                                                          }},
                                           ScreenGoneCase{"SceneChanged",
                                                          [](engine::GameObject*) {
                                                              engine::SceneManager::LoadScene("Next");
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainThreadHelperTest, AStoppedRoutineIsNotResumedAndStoppingAgainIsHarmless) {
    int frames = 0, other = 0;
    engine::RoutineHandle h = MainThreadHelper::StartRoutineFromMainThread(CountFrames(&frames));
    engine::RoutineHandle h2 = MainThreadHelper::StartRoutineFromMainThread(CountFrames(&other));
    Step(2);
    MainThreadHelper::StopRoutineFromMainThread(h);
    EXPECT_FALSE(h.IsRunning());
    Step(3);
    EXPECT_EQ(frames, 3) << "no step after the stop";
    EXPECT_EQ(other, 6) << "the other routine goes on";
    MainThreadHelper::StopRoutineFromMainThread(h);
    MainThreadHelper::StopRoutineFromMainThread(engine::RoutineHandle{});
    Step();
    EXPECT_TRUE(h2.IsRunning());
    EXPECT_EQ(other, 7);
}

TEST_F(MainThreadHelperTest, OnceQuittingARoutineIsDroppedUnstarted) {
    engine::World::BroadcastQuit();
    int frames = 0;
    engine::RoutineHandle h = MainThreadHelper::StartRoutineFromMainThread(CountFrames(&frames));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(h.id(), 0u);
    Step(2);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(engine::Routines::RunningCount(), 0);
}

} // namespace
