/*
 * Keeps one account in a function static, filled on demand by Service. Replace destroys the
 * account before it, so references taken from Service earlier end there.
 */
#include "services/GameService.h"

#include "engine/Resettable.h"
#include "services/TestService.h"

namespace Services {

namespace {
std::unique_ptr<IService>& Current() {
    static std::unique_ptr<IService> service;
    return service;
}

void Set(std::unique_ptr<IService> service) {
    // Only filling an empty slot registers the reset; replacing an account relies on the
    // registration already made.
    if (!Current())
        engine::Resettable::Register([] { Current().reset(); });
    Current() = std::move(service);
}
} // namespace

IService& GameService::Service() {
    if (!Current())
        Set(std::make_unique<TestService>());
    return *Current();
}

void GameService::Replace(std::unique_ptr<IService> service) { Set(std::move(service)); }

} // namespace Services
