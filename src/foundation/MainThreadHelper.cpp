/*
 * Queues callbacks from any thread and runs them on the main thread. Run appends under the mutex
 * and signals; the per-frame Update swaps the whole queue out under that mutex and runs it
 * unlocked. An atomic count mirrors the queue's length so that idle frames skip the lock. Quitting
 * or a reset drops what is queued without running it.
 */
#include "foundation/MainThreadHelper.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resettable.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Marvolt {

namespace {

struct DispatcherState {
    std::mutex mutex; // guards actions and resetRegistered
    std::condition_variable posted;
    std::vector<MainThreadHelper::Action> actions;
    std::atomic<size_t> pending{0}; // read without the lock so an idle frame takes none
    std::atomic<std::thread::id> mainThreadId{};
    bool resetRegistered = false;
};

DispatcherState& S() {
    static DispatcherState state;
    return state;
}

// The actions are swapped into a local that outlives the lock, so their captures are destroyed
// with the mutex free; a destructor that calls Run would otherwise deadlock.
void DropQueued() {
    auto& s = S();
    std::vector<MainThreadHelper::Action> dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.actions);
        s.pending = 0;
    }
}

// Forgets the main thread and drops what is queued when a test resets the process.
void EnsureResetRegisteredLocked(DispatcherState& s) {
    if (s.resetRegistered)
        return;
    s.resetRegistered = true;
    engine::Resettable::Register([] {
        auto& st = S();
        std::vector<MainThreadHelper::Action> dropped;
        {
            std::lock_guard lock(st.mutex);
            dropped.swap(st.actions);
            st.pending = 0;
            // Cleared so that the next Init or Run registers the reset again.
            st.resetRegistered = false;
        }
        st.mainThreadId = std::thread::id{};
    });
}

} // namespace

void MainThreadHelper::Init() {
    auto& s = S();
    {
        std::lock_guard lock(s.mutex);
        EnsureResetRegisteredLocked(s);
    }
    s.mainThreadId = std::this_thread::get_id();
}

bool MainThreadHelper::IsMainThread() {
    std::thread::id main = S().mainThreadId.load();
    // A default id means Init has not run; no running thread has that id.
    return main != std::thread::id{} && main == std::this_thread::get_id();
}

void MainThreadHelper::Run(Action action) {
    // Calling an empty function would throw in the pass, so it is never queued.
    if (!action)
        return;
    auto& s = S();
    std::lock_guard lock(s.mutex);
    EnsureResetRegisteredLocked(s);
    s.actions.push_back(std::move(action));
    // Stored while the lock is held, so the count cannot drift from the queue.
    s.pending = s.actions.size();
    s.posted.notify_all();
    // The window's loop may be waiting for an event while nothing is drawn.
    engine::Engine::Wake();
}

size_t MainThreadHelper::PendingCount() { return S().pending.load(); }

bool MainThreadHelper::WaitForActions(std::chrono::milliseconds within) {
    auto& s = S();
    std::unique_lock lock(s.mutex);
    // The predicate returns at once when something is already queued and ignores spurious
    // wake-ups.
    return s.posted.wait_for(lock, within, [&] { return !s.actions.empty(); });
}

void MainThreadHelper::HandleActions() {
    auto& s = S();
    // An action posted just after this check waits for the next pass.
    if (s.pending.load() == 0)
        return;
    std::vector<Action> batch;
    {
        std::lock_guard lock(s.mutex);
        batch.swap(s.actions);
        s.pending = 0;
    }
    // The lock is released by now, so an action may itself call Run.
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("A main-thread action failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("A main-thread action failed: unknown exception");
        }
    }
}

engine::RoutineHandle MainThreadHelper::StartRoutineFromMainThread(engine::Routine routine) {
    MainThreadHelper* host = Instance();
    if (!host)
        return {};
    return engine::Routines::Start(host, std::move(routine));
}

void MainThreadHelper::StopRoutineFromMainThread(engine::RoutineHandle handle) {
    engine::Routines::Stop(handle);
}

void MainThreadHelper::Update() { HandleActions(); }

void MainThreadHelper::OnApplicationQuit() {
    SingletonBehaviour<MainThreadHelper>::OnApplicationQuit();
    DropQueued();
}

} // namespace Marvolt
