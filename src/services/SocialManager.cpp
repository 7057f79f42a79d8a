#include "services/SocialManager.h"

#include "engine/Resettable.h"

namespace Services {

SocialService& SocialManager::Service() {
    static std::unique_ptr<SocialService> service;
    if (!service) {
        service = std::make_unique<SocialService>();
        engine::Resettable::Register([] { service.reset(); });
    }
    return *service;
}

} // namespace Services
