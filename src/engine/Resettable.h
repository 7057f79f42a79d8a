#pragma once
// Process-wide state registers a reset here when it is first created, so a test can put
// every singleton back to "not yet created" between tests.

#include <functional>
#include <utility>

namespace engine {

class Resettable {
public:
    static void Register(std::function<void()> reset);
    // Runs every registered reset once (newest first) and forgets them.
    static void ResetAll();
};

// The one process-wide T (a class's static events, say), made on first use and forgotten by
// the next reset, so that no test hears another's handlers and no start-up order matters. It
// is not destroyed at the program's exit: objects torn down then may still remove their
// handlers from it.
template <class T> T& ProcessWide() {
    static T* value = nullptr;
    if (!value) {
        value = new T();
        Resettable::Register([] { delete std::exchange(value, nullptr); });
    }
    return *value;
}

} // namespace engine
