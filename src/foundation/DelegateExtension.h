#pragma once
// The game's one-argument event handler type and its raise-if-set helper.

#include <functional>
#include <utility>

namespace Marvolt {

template <class T> using EventHandle = std::function<void(T)>;

struct DelegateExtension {
    template <class T, class Arg> static void SafeInvoke(const EventHandle<T>& handler, Arg&& arg) {
        if (handler)
            handler(std::forward<Arg>(arg));
    }
};

} // namespace Marvolt
