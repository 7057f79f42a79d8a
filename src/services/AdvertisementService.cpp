/*
 * Keeps the one advertising service in a function-local static, builds it when Service first finds
 * the slot empty, and lets Set put another in its place.
 */
#include "services/AdvertisementService.h"

#include "engine/Resettable.h"
#include "services/AdvertisementsGlobal.h"

namespace Services {

namespace {
std::unique_ptr<Advertisements>& Current() {
    static std::unique_ptr<Advertisements> service;
    return service;
}

void Set(std::unique_ptr<Advertisements> service) {
    // Checked before the assignment: replacing a live service adds no second reset hook.
    if (!Current())
        engine::Resettable::Register([] { Current().reset(); });
    Current() = std::move(service);
}
} // namespace

Advertisements& AdvertisementService::Service() {
    if (!Current())
        Set(std::make_unique<Marvolt::Advertisement::AdvertisementsGlobal>());
    return *Current();
}

Advertisements* AdvertisementService::Existing() { return Current().get(); }

void AdvertisementService::Replace(std::unique_ptr<Advertisements> service) { Set(std::move(service)); }

} // namespace Services
