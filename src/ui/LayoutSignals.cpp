#include "ui/LayoutSignals.h"

#include "engine/Resettable.h"

#include <memory>

namespace Marvolt::UI {

Marvolt::Event<>& LayoutSignals::BannerShown() {
    static std::unique_ptr<Marvolt::Event<>> event;
    if (!event) {
        event = std::make_unique<Marvolt::Event<>>();
        engine::Resettable::Register([] { event.reset(); });
    }
    return *event;
}

} // namespace Marvolt::UI
