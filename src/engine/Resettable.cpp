/*
 * Keeps callbacks in a mutex-guarded list, which ResetAll empties before running them.
 */
#include "engine/Resettable.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex mutex;
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
} // namespace

void Resettable::Register(std::function<void()> reset) {
    std::lock_guard lock(mutex);
    Resets().push_back(std::move(reset));
}

void Resettable::ResetAll() {
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(mutex);
        resets.swap(Resets());
    }
    // The lock is released by now, so a reset may call Register without deadlock; its entry waits
    // for the next ResetAll.
    for (auto it = resets.rbegin(); it != resets.rend(); ++it)
        (*it)();
}

} // namespace engine
