#pragma once
// Process-wide state registers a reset here when it is first created, so a test can put
// every singleton back to "not yet created" between tests.

#include <functional>

namespace engine {

class Resettable {
public:
    static void Register(std::function<void()> reset);
    // Runs every registered reset once (newest first) and forgets them.
    static void ResetAll();
};

} // namespace engine
