/*
 * Checks coroutines that run across frames: when each kind of wait resumes, and what ends a
 * routine early. Small routines write frame numbers, names or tick counts through pointers to the
 * test's own variables, which therefore have to outlive them. A test starts a routine on a host
 * component, moves frames on with Step or Advance, and compares the record. Starting runs the body
 * at once up to its first wait, so many expected counts are one higher than the number of frames.
 * Stopping a handle, deactivating the host's object, destroying the host and stopping the engine
 * each end a routine for good.
 */
#include "engine/Routine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class RoutineTest : public testing_support::EngineFixture {
protected:
    Component* Host(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Component>(); }
};

// The frame number is recorded after the wait, so an empty list means that the routine is still
// waiting.
Routine WaitSeconds(float seconds, std::vector<int64_t>* resumedAt) {
    co_await WaitForSeconds(seconds);
    resumedAt->push_back(Time::frameCount());
}

struct WaitCase {
    const char* name;
    float seconds;
    float dt;
    int64_t frame; // the first frame at or after the time
};

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFirstFrameAtOrAfterTheTime) {
    // With 0.3 s frames, three make 0.9 s and four make 1.2 s, so a wait of one second ends on
    // frame 4. Sixty frames of 1/60 s have to count as a full second even if their float sum falls
    // just short.
    const WaitCase cases[] = {
        {"one second at 60 fps", 1.0f, 1.0f / 60, 60}, {"one second at 30 fps", 1.0f, 1.0f / 30, 30},
        {"one second in 0.3 s frames", 1.0f, 0.3f, 4}, {"half a second in 0.1 s frames", 0.5f, 0.1f, 5},
        {"zero waits one frame", 0.0f, 0.5f, 1},       {"0.7 s in 0.7 s frames", 0.7f, 0.7f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart sets the frame count back to 0, so the expected frames can be absolute
        // numbers.
        Restart();
        std::vector<int64_t> resumed;
        StartRoutine(Host(), WaitSeconds(c.seconds, &resumed));
        // Stops one frame short of the expected one to show that the wait does not end early. For
        // the zero wait this is no step at all.
        Step(static_cast<int>(c.frame) - 1, c.dt);
        EXPECT_TRUE(resumed.empty());
        Step(1, c.dt);
        ASSERT_EQ(resumed.size(), 1u);
        EXPECT_EQ(resumed[0], c.frame);
    }
}

Routine Steps(std::vector<std::string>* log) {
    log->push_back("start " + std::to_string(Time::frameCount()));
    co_await WaitForNextFrame();
    log->push_back("next frame " + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame();
    log->push_back("end of frame " + std::to_string(Time::frameCount()));
    co_await WaitForSecondsRealtime(0.5f);
    log->push_back("real time " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, RunsAtOnceThenWaitsFrameByFrame) {
    std::vector<std::string> log;
    RoutineHandle h = StartRoutine(Host(), Steps(&log));
    // The first entry appears before any Step, because StartRoutine itself runs the body to its
    // first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"start 0"}));
    EXPECT_TRUE(h.IsRunning());
    Time::SetTimeScale(0); // real-time waits go on
    Step(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "next frame 1", "end of frame 1"}));
    // The wait begins at the end of frame 1. Two frames of 0.25 s make the 0.5 s, so it ends on
    // frame 3 although scaled time stands still.
    Step(2, 0.25f);
    EXPECT_EQ(log.back(), "real time 3");
    EXPECT_FALSE(h.IsRunning());
}

// Ticks once when started and once in each later frame, so n frames give n + 1 ticks while it
// runs.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await WaitForNextFrame();
    }
}

TEST_F(RoutineTest, StopsWithItsHost) {
    struct Case {
        const char* name;
        void (*end)(GameObject*);
    };
    const Case cases[] = {
        {"object deactivated",
         [](GameObject* go) {
             go->SetActive(false);
         }},
        {"parent deactivated",
         [](GameObject* go) {
             go->transform()->parent()->gameObject()->SetActive(false);
         }},
        {"object destroyed",
         [](GameObject* go) {
             Destroy(go);
         }},
        {"host component destroyed",
         [](GameObject* go) {
             // The host was added last, so it is the last component of the object.
             Destroy(go->components().back().get());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = GameObject::Create("Parent");
        auto* go = GameObject::Create("Host", parent->transform());
        auto* host = go->AddComponent<Component>();
        Ref<GameObject> alive(go); // a destroyed object is freed: it cannot be woken
        int ticks = 0;
        RoutineHandle h = StartRoutine(host, Forever(&ticks));
        Step(3);
        EXPECT_EQ(ticks, 4);
        c.end(go);
        Step(3);
        EXPECT_FALSE(h.IsRunning());
        // One tick more than the 4 so far is accepted, but no steady ticking.
        EXPECT_LE(ticks, 5);
        int after = ticks;
        // After the two destroy cases, waking applies only to what is left. The object pointer
        // must not be used once the Ref has gone empty.
        if (alive)
            go->SetActive(true);
        parent->SetActive(true);
        Step(3);
        // Activating the object again must not revive a routine that ended with it.
        EXPECT_EQ(ticks, after);
    }
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItRunning) {
    auto* host = Host();
    int ticks = 0;
    RoutineHandle h = StartRoutine(host, Forever(&ticks));
    host->SetEnabled(false);
    Step(2);
    // One tick at the start and two frames make 3. Disabling the host component, unlike
    // deactivating its object, stops nothing.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(h.IsRunning());
}

TEST_F(RoutineTest, StopThroughTheHandle) {
    auto* host = Host();
    int a = 0, b = 0;
    RoutineHandle ha = StartRoutine(host, Forever(&a));
    RoutineHandle hb = StartRoutine(host, Forever(&b));
    Step(1);
    ha.Stop();
    Step(2);
    // Routine a ticks at the start and in one frame, then is stopped. Routine b goes on for two
    // more frames and reaches 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(Routines::RunningOn(host), 1);
    StopAllRoutines(host);
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, AnInactiveHostRefuses) {
    auto* go = GameObject::Create("Hidden", nullptr, false);
    auto* host = go->AddComponent<Component>();
    int ticks = 0;
    RoutineHandle h = StartRoutine(host, Forever(&ticks));
    EXPECT_FALSE(h.IsRunning());
    // The body of a refused routine does not even run to its first wait.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "inactive"));
}

// The flag is read through a pointer, so the test can change it between frames. The operation is
// held by a shared pointer in the routine itself.
Routine Conditions(bool* flag, std::shared_ptr<AsyncOperation> op, std::vector<int64_t>* at) {
    co_await WaitUntil([flag] { return *flag; });
    at->push_back(Time::frameCount());
    co_await WaitWhile([flag] { return *flag; });
    at->push_back(Time::frameCount());
    co_await WaitForAsync(op);
    at->push_back(Time::frameCount());
}

TEST_F(RoutineTest, WaitsForConditionsAndAsyncOperations) {
    bool flag = false;
    auto op = std::make_shared<AsyncOperation>();
    std::vector<int64_t> at;
    StartRoutine(Host(), Conditions(&flag, op, &at));
    Step(2);
    EXPECT_TRUE(at.empty());
    // Conditions are looked at once a frame, so a change made between steps is seen in the next
    // one: frame 3 for the first wait and frame 4 for the second.
    flag = true;
    Step(1);
    EXPECT_EQ(at, (std::vector<int64_t>{3}));
    flag = false;
    Step(1);
    EXPECT_EQ(at, (std::vector<int64_t>{3, 4}));
    Step(2);
    // Frames 5 and 6 pass with the operation unfinished, so completing it now resumes the routine
    // on frame 7.
    op->Complete();
    Step(1);
    EXPECT_EQ(at, (std::vector<int64_t>{3, 4, 7}));
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await WaitForSeconds(0.5f);
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent after child");
    co_await Child(log);
    log->push_back("parent end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    std::vector<std::string> log;
    auto* host = Host();
    RoutineHandle h = StartRoutine(host, Parent(&log));
    Advance(0.5f, 0.25f);
    // When the child ends, its parent goes on in the same frame and starts the second child there,
    // with no frame lost between them.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child",
                                             "child start"}));
    Advance(0.5f, 0.25f);
    EXPECT_EQ(log.back(), "parent end");
    EXPECT_FALSE(h.IsRunning());

    log.clear();
    h = StartRoutine(host, Parent(&log));
    // One frame of 0.25 s leaves the child halfway through its wait when the host is deactivated.
    Step(1, 0.25f);
    host->gameObject()->SetActive(false); // the nested child goes with its parent
    host->gameObject()->SetActive(true);
    // A whole run takes about 1 s, so 2 s would be enough for any remaining part to show in the
    // log.
    Advance(2, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
}

Routine DeactivatesItsHost(Component* host, int* after) {
    host->gameObject()->SetActive(false);
    ++*after; // goes on to its next wait
    co_await WaitForNextFrame();
    ++*after;
}

TEST_F(RoutineTest, DeactivatingItsOwnHostEndsItAtTheNextWait) {
    auto* host = Host();
    int after = 0;
    RoutineHandle h = StartRoutine(host, DeactivatesItsHost(host, &after));
    // The routine deactivates its host while StartRoutine is still running it, so it has already
    // ended when the handle comes back. The count stays at 1 because the part after the wait is
    // not reached.
    EXPECT_FALSE(h.IsRunning());
    Step(2);
    EXPECT_EQ(after, 1);
}

Routine Throws() {
    co_await WaitForNextFrame();
    throw std::runtime_error("broken step");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    RoutineHandle h = StartRoutine(Host("Thrower"), Throws());
    // The throw happens in the first frame. The second shows that later frames still run.
    Step(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(logs->Has(LogLevel::Error, "broken step"));
}

TEST_F(RoutineTest, EngineStopEndsEveryRoutine) {
    int ticks = 0;
    // With no host there is no object whose end could stop the routine, so only the engine's stop
    // can.
    StartRoutine(nullptr, Forever(&ticks)); // hostless
    Step(1);
    Restart();
    Step(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(Routines::RunningCount(), 0);
}

} // namespace

Routine AtEveryFrameEnd(const char* name, std::vector<std::string>* log, std::function<void()> then = {}) {
    for (;;) {
        co_await WaitForEndOfFrame();
        log->push_back(name);
        // Calling an empty std::function throws, so the optional callback is tested first.
        if (then)
            then();
    }
}

TEST_F(RoutineTest, EndOfFrameRoutinesSeeStopsAndStartsMadeDuringThePass) {
    auto* host = Host();
    std::vector<std::string> log;
    RoutineHandle second;
    bool started = false;
    // The callback holds second by reference and runs only at a frame's end, by which time the
    // handle has been assigned below. It calls Stop again in the next frame, on a routine that has
    // already ended.
    StartRoutine(host, AtEveryFrameEnd("first", &log, [&] {
                     second.Stop();
                     // Without this flag another "third" would be started at each frame end.
                     if (!started) {
                         started = true;
                         StartRoutine(host, AtEveryFrameEnd("third", &log));
                     }
                 }));
    second = StartRoutine(host, AtEveryFrameEnd("second", &log));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}))
        << "stopped before its turn, started for the next frame";
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "third"}));
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, HandlesStayTrueAcrossManyStartsAndStops) {
    auto* host = Host();
    std::vector<RoutineHandle> kept;
    int ticks = 0;
    for (int i = 0; i < 300; ++i) {
        RoutineHandle h = StartRoutine(host, Forever(&ticks));
        // Every third routine is kept, 100 of 300. The stops in between free places that later
        // starts may take, and a kept handle must still mean its own routine.
        if (i % 3 == 0)
            kept.push_back(h);
        else
            h.Stop();
    }
    EXPECT_EQ(Routines::RunningOn(host), 100);
    for (auto& h : kept)
        EXPECT_TRUE(h.IsRunning());
    Step();
    // Each of the 300 ticked once when started, and only the 100 still running ticked again in the
    // frame.
    EXPECT_EQ(ticks, 300 + 100);
    // The routines end with the deactivation itself, so the handles are checked without another
    // step.
    host->gameObject()->SetActive(false);
    for (auto& h : kept)
        EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Routines::RunningCount(), 0);
}
