/*
 * Makes one Facebook service on first request and hands out that same object until the registered
 * reset drops it.
 */
#include "services/SocialManager.h"

#include "engine/Resettable.h"
#include "services/Facebook.h"

namespace Services {

SocialService& SocialManager::Service() {
    static std::unique_ptr<SocialService> service;
    if (!service) {
        service = std::make_unique<Facebook>();
        engine::Resettable::Register([] { service.reset(); });
    }
    return *service;
}

} // namespace Services
