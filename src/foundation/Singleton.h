#pragma once
// The one plain object of a type, created on first use. A test can reset it (the engine's
// reset registry forgets every instance), so no test depends on the one before it.

#include "engine/Resettable.h"

#include <memory>

namespace Marvolt {

template <class T> class Singleton {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot.reset(new T());
            engine::Resettable::Register([] { Slot().reset(); });
        }
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }

protected:
    Singleton() = default;

private:
    // Never destroyed at the process's end, as a controller's slot (foundation/Manager.h).
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T>& instance = *new std::unique_ptr<T>;
        return instance;
    }
};

} // namespace Marvolt
