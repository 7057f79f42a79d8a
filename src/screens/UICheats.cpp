#include "screens/UICheats.h"

#include "engine/Resettable.h"

namespace {

// A process-wide event whose listeners a test's reset forgets.
Marvolt::Event<uint64_t>& Forgotten(Marvolt::Event<uint64_t>& event, bool& registered) {
    if (!registered) {
        registered = true;
        engine::Resettable::Register([&event, &registered] {
            event.Clear();
            registered = false;
        });
    }
    return event;
}

} // namespace

Marvolt::Event<uint64_t>& UICheats::ScoreAdd() {
    static Marvolt::Event<uint64_t> event;
    static bool registered = false;
    return Forgotten(event, registered);
}

Marvolt::Event<uint64_t>& UICheats::ScoreRemove() {
    static Marvolt::Event<uint64_t> event;
    static bool registered = false;
    return Forgotten(event, registered);
}
