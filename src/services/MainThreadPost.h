#pragma once
// Hands work from the advertising network's thread to the main thread, for as long as the
// adapter that owns it lives: work posted by an adapter that is gone by the next pass of the
// main-thread dispatcher is dropped.

#include "foundation/MainThreadHelper.h"

#include <functional>
#include <memory>
#include <utility>

namespace Marvolt::Advertisement {

class MainThreadPost {
public:
    // Callable from any thread.
    void Run(std::function<void()> action) const {
        std::weak_ptr<const int> alive = alive_;
        Marvolt::MainThreadHelper::Run([alive, action = std::move(action)] {
            if (alive.lock())
                action();
        });
    }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

} // namespace Marvolt::Advertisement
