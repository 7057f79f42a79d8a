#pragma once
// Step-wise routines: C++20 coroutines that wait between their steps. A routine is started
// on a host component and runs at once up to its first wait; the engine resumes it when
// the wait is over. It ends when it returns, when it is stopped through its handle, or when
// its host's object is deactivated or destroyed (disabling the component alone does not
// stop it). Everything runs on the main thread, on the engine's frame clock:
//
//   engine::Routine Blink(engine::SpriteRenderer* s) {
//       for (int i = 0; i < 3; ++i) {
//           s->enabled ... ;
//           co_await engine::WaitForSeconds(0.5f);
//       }
//   }
//   auto handle = engine::StartRoutine(this, Blink(sprite));
//
// Waits: WaitForNextFrame (resumes after Update of the next frame), WaitForEndOfFrame (after
// drawing, this frame), WaitForSeconds (scaled time) and WaitForSecondsRealtime (unscaled),
// both resuming on the first frame at or after the time; WaitUntil / WaitWhile (checked
// after Update each frame, at once the first time); WaitForAsync (an AsyncOperation). A
// routine may also `co_await` another Routine, which runs to its end first.
// A coroutine lambda's captures are not kept in its frame: write routines as functions or
// member functions (their arguments are kept).

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// Something that finishes later (a load, a request): the doer completes it, a routine waits
// for it. Completion may be set from any thread; callbacks run on the completing thread.
class AsyncOperation {
public:
    bool isDone() const { return done_.load(); }
    float progress() const { return progress_.load(); }
    void SetProgress(float p) { progress_.store(p); }
    // Marks it done (progress 1) and runs the completion callbacks once.
    void Complete();
    // Runs cb when it completes, or at once when it already has.
    void OnCompleted(std::function<void()> cb);

private:
    std::atomic<bool> done_{false};
    std::atomic<float> progress_{0};
    std::vector<std::function<void()>> callbacks_;
};

namespace detail {
enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Condition, Async };
// Records the wait of the routine being run; the engine resumes h when it is over.
void SuspendCurrent(std::coroutine_handle<> h, WaitKind kind, double seconds = 0,
                    std::function<bool()> condition = {}, std::shared_ptr<AsyncOperation> op = {});
void ReportException(const char* what);
} // namespace detail

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation; // the routine awaiting this one, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }

    // Inside a routine: `co_await Child();` runs the child to its end, then goes on.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return {h_}; }

    // Hands over the coroutine (used by Routines::Start).
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Names a started routine; reads as not running once it has ended for any reason.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    bool IsRunning() const;
    void Stop() const;
    uint64_t id() const { return id_; }
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

class Routines {
public:
    // Starts the routine on host and runs it to its first wait. A host whose object is
    // inactive refuses (a warning, an empty handle). A null host gives a routine that only
    // Stop or the engine's stop end.
    static RoutineHandle Start(Component* host, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component* host);
    static int RunningCount();
    static int RunningOn(const Component* host);
    // Seconds of unscaled time until the first running routine's wait may be over: 0 for a
    // wait on the next frame, the end of the frame, a condition or an async operation; the
    // time left of a wait for seconds (scaled waits slower or faster by the time scale, a
    // stopped clock never); infinity with none running.
    static double SecondsToNextWake();

    // Engine side.
    // After Update: resumes frame, time, condition and async waits that are over.
    static void ResumeAfterUpdate();
    // After drawing: resumes end-of-frame waits made before this pass.
    static void ResumeEndOfFrame();
    // The host's object was deactivated or the host destroyed: its routines end.
    static void OnHostStopped(const Component* host);
    // Ends every routine (frames destroyed, nothing resumed).
    static void Reset();
};

inline RoutineHandle StartRoutine(Component* host, Routine routine) {
    return Routines::Start(host, std::move(routine));
}
inline void StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
inline void StopAllRoutines(const Component* host) { Routines::StopAll(host); }

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, detail::WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, detail::WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

// Seconds of scaled game time; 0 or less waits for the next frame.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, detail::WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Seconds of unscaled time (goes on while the time scale is 0).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, detail::WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, detail::WaitKind::Condition, 0, condition);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return !condition || !condition(); }
    void await_suspend(std::coroutine_handle<> h) const {
        auto c = condition;
        detail::SuspendCurrent(h, detail::WaitKind::Condition, 0, [c] { return !c(); });
    }
    void await_resume() const noexcept {}
};

struct WaitForAsync {
    explicit WaitForAsync(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const { return !op || op->isDone(); }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, detail::WaitKind::Async, 0, {}, op);
    }
    void await_resume() const noexcept {}
};

} // namespace engine
