#pragma once
// The main-thread dispatcher: work done on other threads (the global tick, the network
// time, the loading of saved progress, the advertising identifier's answer) is posted here
// and runs on the main thread at the dispatcher's next per-frame pass, in posting order. Its
// scene object is never destroyed by a scene change, so screens also host long-lived
// routines on it.

#include "engine/Routine.h"
#include "foundation/SingletonBehaviour.h"

#include <chrono>
#include <functional>

namespace Marvolt {

class MainThreadHelper : public SingletonBehaviour<MainThreadHelper> {
public:
    using Action = std::function<void()>;

    // Records the calling thread as the main thread. Called early in start-up, on the main
    // thread, before any worker posts.
    void Init();
    // Whether the calling thread is the one recorded by Init; false everywhere before Init.
    static bool IsMainThread();
    // Appends the action to the queue; callable from any thread, returns at once.
    static void Run(Action action);
    // The pass: runs the actions queued when it began, in posting order, outside the lock.
    // Actions they post run at the next pass. An action that throws is logged and skipped.
    static void HandleActions();
    // Number of actions waiting for the next pass.
    static size_t PendingCount();
    // Waits until an action is waiting for the next pass (true) or the time is up (false):
    // how a test or tool on the main thread waits for a worker's result. Does not run it.
    static bool WaitForActions(std::chrono::milliseconds within);
    // Starts the routine on the dispatcher's object, so that it outlives the screen that
    // asked for it. Main thread only. Once the application is quitting the routine is
    // dropped unstarted and the handle is empty.
    static engine::RoutineHandle StartRoutineFromMainThread(engine::Routine routine);
    // Stops a routine started here; an ended or empty handle is ignored.
    static void StopRoutineFromMainThread(engine::RoutineHandle handle);

protected:
    void Update() override;
    void OnApplicationQuit() override;
};

} // namespace Marvolt
