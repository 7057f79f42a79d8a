#pragma once
// Weak handles to scene objects (see Object.h), and handlers that call a member of an object
// only while the object lives.
#include "engine/Object.h"

#include <type_traits>
#include <utility>

namespace engine {

// A handler that runs object->member(args...) while the object lives and does nothing once
// it has been destroyed: `button->OnClick.Add(WhileAlive(this, &Window::Close), this)`.
template <class T, class C, class R, class... A>
requires std::is_base_of_v<C, T>
auto WhileAlive(T* object, R (C::*member)(A...)) {
    return [ref = Ref<T>(object), member](A... args) {
        if (T* o = ref.get())
            (o->*member)(std::forward<A>(args)...);
    };
}

} // namespace engine
