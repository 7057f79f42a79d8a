#include "foundation/GlobalTimer.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "foundation/Application.h"
#include "foundation/MainThreadHelper.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Marvolt {

namespace {

using Brickmoor::App::Application;

constexpr double TickSeconds = 1.0;

// A one-shot timer: Arm makes it fire once after the given seconds, replacing any earlier
// arming. Firing calls the fire callback, which may arm it again.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual void Arm(double seconds) = 0;
};

// The real timer: one background thread that waits for its due time.
class ThreadTickSource final : public TickSource {
public:
    explicit ThreadTickSource(std::function<void(TickSource&)> fire) : fire_(std::move(fire)) {
        thread_ = std::thread([this] { Loop(); });
    }
    ~ThreadTickSource() override {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    void Arm(double seconds) override {
        {
            std::lock_guard lock(mutex_);
            armed_ = true;
            due_ = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(seconds));
        }
        changed_.notify_all();
    }

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            if (!armed_) {
                changed_.wait(lock);
                continue;
            }
            if (std::chrono::steady_clock::now() < due_) {
                changed_.wait_until(lock, due_);
                continue;
            }
            armed_ = false;
            lock.unlock();
            fire_(*this);
            lock.lock();
        }
    }

    std::function<void(TickSource&)> fire_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool armed_ = false;
    bool quit_ = false;
    std::chrono::steady_clock::time_point due_{};
    std::thread thread_;
};

// The timer on a frozen clock: checked at the start of every frame against the engine's
// monotonic seconds, so it fires at most once a frame, exactly when a test has moved the
// clock far enough.
class SteppedTickSource final : public TickSource {
public:
    explicit SteppedTickSource(std::function<void(TickSource&)> fire) : fire_(std::move(fire)) {
        hook_ = engine::Engine::AddHook(engine::FramePhase::BeforeUpdate, [this] { Check(); });
    }
    ~SteppedTickSource() override { engine::Engine::RemoveHook(hook_); }
    void Arm(double seconds) override {
        armed_ = true;
        due_ = engine::Clock::MonotonicSeconds() + seconds;
    }

private:
    void Check() {
        if (!armed_ || engine::Clock::MonotonicSeconds() < due_ - 1e-9)
            return;
        armed_ = false;
        fire_(*this);
    }

    std::function<void(TickSource&)> fire_;
    int hook_ = 0;
    bool armed_ = false;
    double due_ = 0;
};

struct TimerState {
    // Shared with the timer's thread.
    std::atomic<bool> timerStoped{true};
    std::atomic<bool> appPaused{false};
    // Main thread only.
    std::optional<double> pauseTime;
    std::unique_ptr<TickSource> timer;
    Event<> tick;
    Event<float> secondsChangeInPause;
    engine::Ref<Application> app;
    HandlerId quitHandler = 0;
    HandlerId pausedHandler = 0;
    bool resetRegistered = false;
};

TimerState& Raw() {
    static TimerState state;
    return state;
}

void Unsubscribe(TimerState& s) {
    if (Application* app = s.app.get()) {
        app->Quit.Remove(s.quitHandler);
        app->Paused.Remove(s.pausedHandler);
    }
    s.app = nullptr;
    s.quitHandler = s.pausedHandler = 0;
}

TimerState& S() {
    TimerState& s = Raw();
    if (!s.resetRegistered) {
        s.resetRegistered = true;
        engine::Resettable::Register([] {
            TimerState& st = Raw();
            st.timer.reset();
            Unsubscribe(st);
            st.timerStoped = true;
            st.appPaused = false;
            st.pauseTime.reset();
            st.tick.Clear();
            st.secondsChangeInPause.Clear();
            st.resetRegistered = false;
        });
    }
    return s;
}

// Main thread: the tick the timer handed over.
void RaiseTick() {
    TimerState& s = S();
    if (s.timerStoped || s.appPaused)
        return;
    s.tick.SafeInvoke();
}

// Timer thread (or the frame hook): reads the two flags and posts; never touches listeners.
void OnTimerFired(TickSource& source) {
    TimerState& s = Raw();
    if (s.timerStoped || s.appPaused)
        return;
    MainThreadHelper::Run(&RaiseTick);
    source.Arm(TickSeconds);
}

void Arm() {
    TimerState& s = S();
    if (!s.timer) {
        if (engine::Clock::IsFrozen())
            s.timer = std::make_unique<SteppedTickSource>(&OnTimerFired);
        else
            s.timer = std::make_unique<ThreadTickSource>(&OnTimerFired);
    }
    s.timer->Arm(TickSeconds);
}

} // namespace

void GlobalTimer::Start() {
    TimerState& s = S();
    MainThreadHelper::Instance(); // the dispatcher that hands the ticks over
    Unsubscribe(s);
    if (Application* app = Application::Instance()) {
        s.app = app;
        s.quitHandler = app->Quit.Add([] { Stop(); });
        s.pausedHandler = app->Paused.Add([](bool paused) { OnApplicationPaused(paused); });
    }
    StartTimer();
}

void GlobalTimer::StartTimer() {
    S().timerStoped = false;
    Arm();
}

void GlobalTimer::Stop() {
    TimerState& s = S();
    s.timerStoped = true;
    s.timer.reset();
    s.tick.Clear();
}

Event<>& GlobalTimer::Tick() { return S().tick; }
Event<float>& GlobalTimer::SecondsChangeInPause() { return S().secondsChangeInPause; }
bool GlobalTimer::IsStopped() { return S().timerStoped; }

void GlobalTimer::OnApplicationPaused(bool paused) {
    TimerState& s = S();
    s.appPaused = paused;
    if (paused) {
        // A second pause report keeps the start of the first.
        if (!s.pauseTime)
            s.pauseTime = engine::Clock::MonotonicSeconds();
        return;
    }
    if (s.pauseTime) {
        auto seconds = static_cast<float>(engine::Clock::MonotonicSeconds() - *s.pauseTime);
        s.pauseTime.reset();
        s.secondsChangeInPause.SafeInvoke(seconds);
    }
    if (!s.timerStoped)
        Arm();
}

} // namespace Marvolt
