/*
 * Exercises a shared once-a-second timer and the countdowns that listen to it. Time reaches a
 * countdown by two routes: frames on the stepped clock raise ticks worth one second, and a resume
 * raises the monotonic seconds that passed during an application pause. The countdown subtracts
 * either, reports what is left, and completes at zero. The fixture prepares the main thread helper
 * before starting the timer, then adds a tick counter of its own. The final test leaves the
 * fixture and the stepped clock aside and lets the real background thread fire.
 */
#include "foundation/GlobalTimer.h"
#include "foundation/TickTimer.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "foundation/Application.h"
#include "foundation/MainThreadHelper.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using Marvolt::GlobalTimer;
using Marvolt::MainThreadHelper;
using Marvolt::TickTimer;

namespace {

// What a countdown reported, in order: the seconds left at each report, and "done".
struct Recorder {
    std::vector<std::string> events;
    // The handlers capture this recorder by pointer, so it must outlive the countdown; the tests
    // declare the recorder first, which destroys it last.
    std::function<void()> Complete() {
        return [this] {
            events.push_back("done");
        };
    }
    std::function<void(float)> Tick() {
        return [this](float s) {
            char text[32];
            // The %g format drops trailing zeros, so 2.0 is recorded as "2" and 1.5 as "1.5".
            std::snprintf(text, sizeof text, "%g", s);
            events.push_back(text);
        };
    }
};

class GlobalTimerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MainThreadHelper::Instance()->Init();
        GlobalTimer::Start();
        // Stopping the timer removes this listener, so ticks then stays frozen even if the timer
        // is started again.
        GlobalTimer::Tick().Add([this] { ++ticks; });
    }
    // One second of frames on the stepped clock.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i)
            Advance(1.0f);
    }
    // A pause of the application: no frames run while the game is in the background, but
    // the monotonic clock goes on.
    void PauseFor(double seconds) {
        engine::Engine::SetPaused(true);
        // The clock has to move between the two calls, because the pause is measured as the
        // monotonic time from one to the other.
        engine::Clock::AdvanceMonotonic(seconds);
        engine::Engine::SetPaused(false);
    }
    int ticks = 0;
};

// A countdown completes on the first tick that brings it to zero or below, and the last report is
// held at 0: 2.5 gives 1.5, 0.5, then 0 in place of -0.5. One that starts at -4 still waits for a
// tick before it reports.
TEST_F(GlobalTimerTest, CountdownsReportEachSecondAndCompleteOnTheLastTick) {
    struct Case {
        const char* name;
        float seconds;
        int tickCount;
        std::vector<std::string> expected;
    } cases[] = {
        {"three_seconds", 3.0f, 3, {"2", "1", "0", "done"}},
        {"two_and_a_half", 2.5f, 3, {"1.5", "0.5", "0", "done"}},
        {"one_second", 1.0f, 1, {"0", "done"}},
        {"already_over", -4.0f, 1, {"0", "done"}},
    };
    for (const auto& c : cases) {
        Recorder r;
        TickTimer timer(c.seconds, r.Complete(), r.Tick());
        timer.Start();
        // Runs one tick fewer than the case needs, so completion must still be pending; with a
        // tickCount of 1 the loop does not run.
        for (int i = 0; i + 1 < c.tickCount; ++i)
            Seconds(1);
        EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "done"), 0) << c.name << ": not yet complete";
        Seconds(1);
        EXPECT_EQ(r.events, c.expected) << c.name;
        EXPECT_TRUE(timer.IsStopped()) << c.name;
        Seconds(3);
        EXPECT_EQ(r.events, c.expected) << c.name << ": never reports again";
    }
}

TEST_F(GlobalTimerTest, NothingTicksBeforeASecondHasPassedAndOnceASecondAfter) {
    Advance(0.9f);
    EXPECT_EQ(ticks, 0);
    // Brings the total to 1.1 s. Staying 0.1 s past the boundary keeps the later counts clear of
    // float rounding at whole seconds.
    Advance(0.2f);
    EXPECT_EQ(ticks, 1);
    Seconds(9);
    EXPECT_EQ(ticks, 10);
}

TEST_F(GlobalTimerTest, APauseIsSubtractedAtOnceOnResume) {
    struct Case {
        const char* name;
        float seconds;
        double pause;
        std::vector<std::string> onResume;
        std::vector<std::string> afterOneMoreSecond;
    } cases[] = {
        {"ten_second_countdown_five_minute_pause", 10.0f, 300.0, {"0", "done"}, {"0", "done"}},
        {"ten_minute_countdown_five_minute_pause", 600.0f, 300.0, {"300"}, {"300", "299"}},
        {"pause_shorter_than_a_second", 5.0f, 0.5, {"4.5"}, {"4.5", "3.5"}},
    };
    for (const auto& c : cases) {
        Recorder r;
        TickTimer timer(c.seconds, r.Complete(), r.Tick());
        timer.Start();
        PauseFor(c.pause);
        EXPECT_EQ(r.events, c.onResume) << c.name;
        Seconds(1);
        EXPECT_EQ(r.events, c.afterOneMoreSecond) << c.name;
    }
}

TEST_F(GlobalTimerTest, NothingTicksWhileTheGameIsPaused) {
    engine::Engine::SetPaused(true);
    Seconds(5); // frames that still run while paused
    EXPECT_EQ(ticks, 0);
    engine::Engine::SetPaused(false);
    // The five paused seconds must not count towards the next tick; if they did, one would arrive
    // within this 0.9 s.
    Advance(0.9f);
    EXPECT_EQ(ticks, 0) << "the first tick after a resume comes a second later";
    Advance(0.2f);
    EXPECT_EQ(ticks, 1);
}

// Pausing the countdown shuts out the one-second ticks, but pause time is still subtracted: the
// five ticks are lost and 100 - 40 leaves 60. Once resumed, the next tick gives 59.
TEST_F(GlobalTimerTest, APausedCountdownIgnoresTicksButNotTheApplicationPause) {
    Recorder r;
    TickTimer timer(100.0f, r.Complete(), r.Tick());
    timer.Start();
    timer.Pause(true);
    Seconds(5);
    EXPECT_TRUE(r.events.empty());
    engine::Engine::SetPaused(true);
    engine::Clock::AdvanceMonotonic(40.0);
    engine::Engine::SetPaused(false);
    EXPECT_EQ(r.events, (std::vector<std::string>{"60"}));
    timer.Pause(false);
    Seconds(1);
    EXPECT_EQ(r.events, (std::vector<std::string>{"60", "59"}));
}

TEST_F(GlobalTimerTest, MovingTheEndChangesWhatIsReported) {
    Recorder r;
    TickTimer timer(10.0f, r.Complete(), r.Tick());
    timer.Start();
    timer.AddSeconds(5.0f);
    Seconds(1);
    // Replaces the time left, whatever has already passed. The run is 10 + 5 - 1 = 14, then 2 - 1
    // = 1, then 0 and completion.
    timer.SetSeconds(2.0f);
    Seconds(2);
    EXPECT_EQ(r.events, (std::vector<std::string>{"14", "1", "0", "done"}));
}

TEST_F(GlobalTimerTest, StoppingInsideItsOwnTickPreventsCompletion) {
    Recorder r;
    TickTimer timer(1.0f, r.Complete(), {});
    // Added after construction because the handler needs the timer itself. The single tick already
    // reaches zero, so Stop here must take effect between the report and the completion.
    timer.Tick.Add([&](float) {
        r.events.push_back("tick");
        timer.Stop();
    });
    timer.Start();
    Seconds(3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"tick"}));
    timer.Start(); // a stopped countdown cannot be started again
    Seconds(2);
    EXPECT_EQ(r.events, (std::vector<std::string>{"tick"}));
}

TEST_F(GlobalTimerTest, ACountdownDestroyedByAnotherDuringATickIsNotCalled) {
    Recorder r;
    auto second = std::make_unique<TickTimer>(5.0f, r.Complete(), r.Tick());
    // Started first, so it is called first and destroys the other while the same tick is still
    // being handed out. On the next tick the pointer is already empty and reset does nothing.
    TickTimer first(5.0f, nullptr, [&](float) { second.reset(); });
    first.Start();
    second->Start();
    Seconds(2);
    EXPECT_TRUE(r.events.empty());

    // A countdown whose owner drops it in its own completion handler.
    auto self = std::make_unique<TickTimer>(1.0f, nullptr, nullptr);
    // The handler destroys the countdown, together with the event that holds the handler, while
    // that event is being raised.
    self->Complete.Add([&] { self.reset(); });
    self->Start();
    Seconds(1);
    EXPECT_EQ(self, nullptr);
}

TEST_F(GlobalTimerTest, StopRemovesTheTickListenersButNotThePauseOnes) {
    int pauseReports = 0;
    GlobalTimer::SecondsChangeInPause().Add([&](float) { ++pauseReports; });
    Seconds(2);
    EXPECT_EQ(ticks, 2);
    GlobalTimer::Stop();
    EXPECT_FALSE(GlobalTimer::Tick().HasHandlers());
    Seconds(3);
    EXPECT_EQ(ticks, 2);
    // The resume still raises its report after Stop, which shows that pause listeners are kept
    // apart from tick listeners.
    PauseFor(5);
    EXPECT_EQ(pauseReports, 1);
    Seconds(3);
    EXPECT_EQ(ticks, 2) << "a resume does not restart a stopped tick";

    GlobalTimer::StartTimer();
    int fresh = 0;
    // Ticks run again after StartTimer, but listeners must be added anew: fresh reaches 2 while
    // the fixture's counter stays at 2.
    GlobalTimer::Tick().Add([&] { ++fresh; });
    Seconds(2);
    EXPECT_EQ(fresh, 2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(GlobalTimerTest, PauseResumeCyclesLeaveExactlyOneTickASecond) {
    for (int i = 0; i < 5; ++i)
        PauseFor(0.3);
    // If a resume left an earlier tick source running beside the new one, the ten seconds below
    // would bring more than ten ticks.
    int before = ticks;
    Seconds(10);
    EXPECT_EQ(ticks - before, 10);
}

TEST_F(GlobalTimerTest, AResumeWithoutAPauseReportsNothing) {
    int reports = 0;
    GlobalTimer::SecondsChangeInPause().Add([&](float) { ++reports; });
    GlobalTimer::OnApplicationPaused(false);
    EXPECT_EQ(reports, 0);
    GlobalTimer::OnApplicationPaused(true);
    engine::Clock::AdvanceMonotonic(4.0);
    // If this call moved the start, the report would be 6 instead of 4 + 6 = 10.
    GlobalTimer::OnApplicationPaused(true); // a second report keeps the start of the first
    engine::Clock::AdvanceMonotonic(6.0);
    float reported = 0;
    GlobalTimer::SecondsChangeInPause().Add([&](float s) { reported = s; });
    GlobalTimer::OnApplicationPaused(false);
    EXPECT_EQ(reports, 1);
    EXPECT_FLOAT_EQ(reported, 10.0f);
}

TEST_F(GlobalTimerTest, QuitStopsTheTick) {
    ASSERT_FALSE(GlobalTimer::IsStopped());
    engine::Engine::Stop();
    EXPECT_TRUE(GlobalTimer::IsStopped());
    EXPECT_FALSE(GlobalTimer::Tick().HasHandlers());
    // Starts the engine again, so the fixture's teardown runs with an engine up, as after the
    // other tests.
    ASSERT_TRUE(engine::Engine::Start(Config()));
}

// The real timer: a background thread whose ticks reach listeners on the main thread.
TEST(GlobalTimerThreadTest, BackgroundTicksAreRaisedOnTheMainThread) {
    testing_support::TempDir data;
    engine::EngineConfig config;
    config.dataDir = data.str();
    engine::Log::SetConsoleEnabled(false);
    engine::Clock::Reset(); // the real clock: the timer runs on its own thread
    ASSERT_TRUE(engine::Engine::Start(config));
    MainThreadHelper::Instance()->Init();
    GlobalTimer::Start();
    int ticks = 0;
    bool allOnMain = true;
    GlobalTimer::Tick().Add([&] {
        ++ticks;
        allOnMain = allOnMain && MainThreadHelper::IsMainThread();
    });
    engine::Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(ticks, 0) << "nothing ticks before the timer's thread fires";
    // The thread fires after a second; the wait's bound is only a safety net.
    ASSERT_TRUE(MainThreadHelper::WaitForActions(std::chrono::seconds(30))) << "the timer never fired";
    // The wait shows that a tick is queued; this frame runs it on the main thread. Real time may
    // have queued more than one, hence the check for at least one.
    engine::Engine::Frame(1.0f / 60.0f);
    EXPECT_GE(ticks, 1);
    EXPECT_TRUE(allOnMain);
    // Stops the timer while the locals captured by the listener still exist. Without the fixture,
    // the shared state and console logging are then restored by hand.
    engine::Engine::Stop();
    EXPECT_TRUE(GlobalTimer::IsStopped());
    engine::Resettable::ResetAll();
    engine::Log::SetConsoleEnabled(true);
}

} // namespace
