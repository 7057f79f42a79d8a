#pragma once
// An interface that a higher layer installs for a lower one to call. A class T derives from
// Installable<T>; a lower part calls T::Current(), which answers with the T installed last or,
// until one is installed (or after Install(nullptr)), with a T of its own whose defaults
// answer. Installed answers hold no state of their own, so a test's reset keeps them, unless T
// is an Installable<T, AtReset::Forgotten>: then a reset goes back to the defaults.
//
//     class Answers : public engine::Installable<Answers> {
//     public:
//         virtual ~Answers() = default;
//         virtual bool IsTall() { return false; }
//     };
//     Answers::Install(std::make_shared<Tall>()); // the higher layer's answers
//
// Main thread only.

#include "engine/Resettable.h"

#include <memory>
#include <utility>

namespace engine {

enum class AtReset { Kept, Forgotten };

template <class T, AtReset atReset = AtReset::Kept> class Installable {
public:
    // The answers installed last, else the defaults.
    static T& Current() {
        static T defaults;
        return Slot() ? *Slot() : defaults;
    }

    // Replaces the answers; null goes back to the defaults.
    static void Install(std::shared_ptr<T> answers) {
        const bool had = Slot() != nullptr;
        Slot() = std::move(answers);
        // A reset forgets the answers (and this registration with them).
        if constexpr (atReset == AtReset::Forgotten) {
            if (!had && Slot())
                Resettable::Register([] { Slot().reset(); });
        }
    }

    static bool Installed() { return Slot() != nullptr; }

protected:
    Installable() = default;

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> installed;
        return installed;
    }
};

} // namespace engine
