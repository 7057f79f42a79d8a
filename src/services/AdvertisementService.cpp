#include "services/AdvertisementService.h"

#include "engine/Resettable.h"

#include <memory>

namespace Services {

Advertisements& AdvertisementService::Service() {
    static std::unique_ptr<Advertisements> service;
    if (!service) {
        service = std::make_unique<Advertisements>();
        engine::Resettable::Register([] { service.reset(); });
    }
    return *service;
}

} // namespace Services
