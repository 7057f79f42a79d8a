#include "screens/UIGameplay.h"

#include "engine/Resettable.h"

#include <memory>

Marvolt::Event<int>& UIGameplay::ChangeMenuNotificationCount() {
    static std::unique_ptr<Marvolt::Event<int>> event;
    if (!event) {
        event = std::make_unique<Marvolt::Event<int>>();
        engine::Resettable::Register([] { event.reset(); });
    }
    return *event;
}
