#include "services/Facebook.h"

#include "engine/Platform.h"
#include "engine/Resettable.h"

namespace {
std::shared_ptr<Facebook::Sdk>& Installed() {
    static std::shared_ptr<Facebook::Sdk> sdk;
    return sdk;
}
} // namespace

void Facebook::SetSdk(std::shared_ptr<Sdk> sdk) {
    if (!Installed() && sdk)
        engine::Resettable::Register([] { Installed().reset(); });
    Installed() = std::move(sdk);
}

void Facebook::ActivateApp() {
    auto platform = engine::Platform::platform();
    if (platform != engine::RuntimePlatform::Android && platform != engine::RuntimePlatform::IPhonePlayer)
        return;
    auto sdk = Installed();
    if (!sdk)
        return;
    if (!sdk->IsInitialized())
        sdk->Init();
    sdk->ActivateApp();
}
