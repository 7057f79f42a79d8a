/*
 * Steps frames of a fixed length and counts how often, and on which frame, a delay raises its
 * callback. A Timer does nothing until Start; then a tween carries it through game time until the
 * delay ends, is stopped or completed, or loses its tween. The table of endings checks that
 * whichever way is taken, the callback runs at most once. The last tests look at copies, which
 * share one delay, and at delays nobody holds on to.
 */
#include "foundation/Timer.h"

#include "engine/Time.h"
#include "engine/Tweens.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using Marvolt::Timer;

namespace {

class TimerTest : public testing_support::EngineFixture {};

struct DelayCase {
    const char* name;
    float seconds;
    float dt;
    int frame; // the step, counted from the one after Start, on which the callback runs
};

TEST_F(TimerTest, RaisesItsCallbackOnceOnTheFrameTheDelayIsOver) {
    // The callback comes on the first frame at which the summed time reaches the delay: 0.25 s in
    // frames of 0.1 s is still short at 0.2 and over at 0.3, so frame 3. The case at 60 fps adds a
    // rounded 1/60 sixty times and must not slip to frame 61. Even a delay of zero waits for a
    // frame and does not run inside Start.
    const DelayCase cases[] = {
        {"half a second in 0.1 s frames", 0.5f, 0.1f, 5},
        {"one second at 60 fps", 1.0f, 1.0f / 60, 60},
        {"a quarter second in 0.1 s frames ends past it", 0.25f, 0.1f, 3},
        {"longer than one frame of 0.7 s", 1.0f, 0.7f, 2},
        {"no delay waits for the next frame", 0.0f, 0.1f, 1},
    };
    for (const auto& c : cases) {
        Restart();
        int calls = 0;
        Timer timer(c.seconds, [&] { ++calls; });
        EXPECT_EQ(timer.seconds(), c.seconds) << c.name;
        // If this frame counted, the callback would come one frame early in the checks below.
        Step(1, c.dt); // nothing moves before Start
        timer.Start();
        Step(c.frame - 1, c.dt);
        EXPECT_EQ(calls, 0) << c.name << ": before the delay is over";
        EXPECT_TRUE(timer.IsRunning()) << c.name;
        Step(1, c.dt);
        EXPECT_EQ(calls, 1) << c.name << ": on its frame";
        EXPECT_FALSE(timer.IsRunning()) << c.name;
        timer.Start(); // an ended delay does not start again
        // Long enough for a whole second run of the delay, had Start begun one.
        Step(c.frame + 5, c.dt);
        EXPECT_EQ(calls, 1) << c.name << ": never again";
    }
}

TEST_F(TimerTest, FollowsTheGameClockNotTheWallClock) {
    int calls = 0;
    Timer::Strart(0.5f, [&] { ++calls; });
    Step(2, 0.1f);
    // A time scale of 0 stops game time while frames go on: the 30 frames below would be 3 s, six
    // times the delay.
    engine::Time::SetTimeScale(0);
    Step(30, 0.1f);
    EXPECT_EQ(calls, 0) << "frozen game time holds the delay";
    engine::Time::SetTimeScale(1);
    // 0.2 s from before the freeze and 0.2 s now make 0.4 s; the next frame reaches 0.5 s.
    Step(2, 0.1f);
    EXPECT_EQ(calls, 0) << "0.4 s of game time so far";
    Step(1, 0.1f);
    EXPECT_EQ(calls, 1);
}

// The value moves only while the delay runs and goes back to 0 at its end, so it cannot be used to
// tell a finished delay from one not yet started.
TEST_F(TimerTest, TheTweenedValueRestsAtZero) {
    Timer timer(1.0f, {});
    EXPECT_EQ(timer.tweenValue(), 0.0f) << "before Start";
    timer.Start();
    Step(5, 0.1f);
    // 0.1 has no exact float form, so the sum of five frames needs a tolerance.
    EXPECT_NEAR(timer.tweenValue(), 0.5f, 1e-4f) << "half way";
    EXPECT_TRUE(timer.tween().IsPlaying());
    Step(5, 0.1f);
    EXPECT_EQ(timer.tweenValue(), 0.0f) << "after the end";
    EXPECT_FALSE(timer.tween().IsActive());
}

// Stopping or completing a delay: how many times the callback ran right after, whether the
// delay still runs then, and how many times the callback ran in all.
struct EndCase {
    const char* name;
    // stepFrames steps that many frames of 0.1 s.
    std::function<void(Timer&, const std::function<void(int)>& stepFrames)> act;
    int callsAtOnce;
    bool runningAfter;
    int callsInAll;
};

class TimerEndTest : public TimerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TimerEndTest, TheCallbackRunsAtMostOnce) {
    const EndCase& c = GetParam();
    int calls = 0;
    Timer timer(1.0f, [&] { ++calls; });
    // The actions are written outside the fixture, so they are handed a function for stepping its
    // frames.
    c.act(timer, [this](int frames) { Step(frames, 0.1f); });
    EXPECT_EQ(calls, c.callsAtOnce) << c.name << ": at once";
    EXPECT_EQ(timer.IsRunning(), c.runningAfter) << c.name << ": running at once";
    // 2 s, twice the delay: a callback still waiting would show up by then.
    Step(20, 0.1f);
    EXPECT_EQ(calls, c.callsInAll) << c.name << ": in all";
    EXPECT_FALSE(timer.IsRunning()) << c.name;
    EXPECT_EQ(timer.tweenValue(), 0.0f) << c.name;
}

// Stop before the end raises the callback at once and ends the delay; after the end it raises
// nothing more. Complete also raises it at once, but the delay counts as running until later
// frames. Killing the tween is the one ending in the table without a callback.
INSTANTIATE_TEST_SUITE_P(Ends, TimerEndTest,
                         ::testing::Values(EndCase{"StopWhileRunning",
                                                   [](Timer& t, const auto& stepFrames) {
                                                       t.Start();
                                                       stepFrames(3);
                                                       t.Stop();
                                                   },
                                                   1, false, 1},
                                           EndCase{"StopRightAfterStart",
                                                   [](Timer& t, const auto&) {
                                                       t.Start();
                                                       t.Stop();
                                                   },
                                                   1, false, 1},
                                           EndCase{"StopTwice",
                                                   [](Timer& t, const auto&) {
                                                       t.Start();
                                                       t.Stop();
                                                       t.Stop();
                                                   },
                                                   1, false, 1},
                                           EndCase{"StopAfterTheEnd",
                                                   [](Timer& t, const auto& stepFrames) {
                                                       t.Start();
                                                       // 1.5 s, so the callback has already run by itself
                                                       // before Stop.
                                                       stepFrames(15);
                                                       t.Stop();
                                                   },
                                                   1, false, 1},
                                           EndCase{"StopBeforeStartEndsItForGood",
                                                   [](Timer& t, const auto&) {
                                                       // Stop uses up the one callback even though the
                                                       // delay never ran, and the Start after it has no
                                                       // effect.
                                                       t.Stop();
                                                       t.Start();
                                                   },
                                                   1, false, 1},
                                           EndCase{"CompleteWhileRunning",
                                                   [](Timer& t, const auto&) {
                                                       t.Start();
                                                       t.Complete();
                                                   },
                                                   1, true, 1},
                                           EndCase{"KilledTweenDropsTheCallback",
                                                   [](Timer& t, const auto&) {
                                                       t.Start();
                                                       engine::Tweens::KillAll();
                                                   },
                                                   0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stop raises the callback of a running delay, so from inside that callback it could call itself
// without end. The delay has to count as ended before its listeners run.
TEST_F(TimerTest, StoppingFromItsOwnCallbackRaisesNothingMore) {
    int calls = 0;
    Timer timer(0.2f, {});
    timer.OnComplete().Add([&] {
        ++calls;
        timer.Stop();
    });
    timer.Start();
    Step(5, 0.1f);
    EXPECT_EQ(calls, 1);
    timer.Stop();
    EXPECT_EQ(calls, 1);
}

// A copy is a second handle, not a second delay: started through one and stopped through the
// other, it still raises a single callback.
TEST_F(TimerTest, CopiesNameTheSameDelay) {
    int calls = 0;
    Timer timer(0.5f, [&] { ++calls; });
    Timer copy = timer;
    copy.Start();
    EXPECT_TRUE(timer.IsRunning());
    timer.Stop();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(copy.IsRunning());
}

TEST_F(TimerTest, AForgottenDelayRunsToItsEndAndIsThenReleased) {
    int calls = 0;
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watch = sentinel;
    // The lambda holds its own copy of the pointer. Once the local one is reset, the watch expires
    // exactly when the callback is destroyed.
    Timer::Strart(0.3f, [&calls, sentinel] { ++calls; });
    sentinel.reset();
    EXPECT_FALSE(watch.expired()) << "the running delay keeps its callback";
    Step(3, 0.1f);
    EXPECT_EQ(calls, 1);
    Step(1, 0.1f); // ended tweens are dropped after the frame's pass
    EXPECT_TRUE(watch.expired()) << "nothing keeps an ended delay alive";
}

} // namespace
