#pragma once
// Raising callbacks only when they are set: a callback that is not set is skipped, one that
// is set is called with the given arguments. Nothing here clears the caller's callback or
// catches what the callback throws.

#include "foundation/Event.h"

#include <utility>

namespace Marvolt {

struct ActionExtension {
    template <class F, class... Args> static void SafeInvoke(const F& callback, Args&&... args) {
        if (callback)
            callback(std::forward<Args>(args)...);
    }
    template <class... P, class... Args> static void SafeInvoke(const Event<P...>& event, Args&&... args) {
        event.SafeInvoke(std::forward<Args>(args)...);
    }
    // Same rule as SafeInvoke; the names promise nothing more.
    template <class F, class... Args> static void SafeInvokeOnce(const F& callback, Args&&... args) {
        SafeInvoke(callback, std::forward<Args>(args)...);
    }
    template <class F> static void OnceInvoke(const F& callback) { SafeInvoke(callback); }
};

} // namespace Marvolt
