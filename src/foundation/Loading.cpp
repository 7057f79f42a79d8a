/*
 * Holds the three start-up events in one block made on first use, hands out references to them and
 * raises them.
 */
#include "foundation/Loading.h"

#include "engine/Resettable.h"

#include <optional>

namespace Marvolt::Brickmoor::Loading {

namespace {

struct Events {
    Event<> started;
    Event<> complete;
    Event<> sabreAspectRatio;
    bool startedRaised = false;
    bool completeRaised = false;
};

// Kept optional so that a reset destroys the events with their flags; a reference taken before the
// reset must not be used after it.
std::optional<Events>& Slot() {
    static std::optional<Events> events;
    return events;
}

Events& E() {
    auto& slot = Slot();
    if (!slot) {
        slot.emplace();
        engine::Resettable::Register([] { Slot().reset(); });
    }
    return *slot;
}

} // namespace

Event<>& Loading::Started() { return E().started; }
Event<>& Loading::Complete() { return E().complete; }
Event<>& Loading::SabreAspectRatio() { return E().sabreAspectRatio; }

bool Loading::IsTallScreen(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    // 1080 by 2160 gives 2.0 and is tall; 1080 by 1920 gives about 1.78 and is not.
    return static_cast<double>(height) / static_cast<double>(width) >= 2.0;
}

void Loading::OnSabreAspectRatio() { E().sabreAspectRatio.SafeInvoke(); }

void Loading::OnStarted() {
    Events& e = E();
    if (e.startedRaised)
        return;
    // Set before the handlers run, so a handler that calls OnStarted again returns at once.
    e.startedRaised = true;
    e.started.SafeInvoke();
}

void Loading::OnComplete() {
    Events& e = E();
    if (e.completeRaised)
        return;
    e.completeRaised = true;
    e.complete.SafeInvoke();
}

} // namespace Marvolt::Brickmoor::Loading
