#include "services/TestService.h"

#include "engine/Log.h"

namespace Services {

void TestService::Login() {
    connected_ = true;
    engine::Log::Info("Game services: signed in to the local account");
    OnLoginSuccess();
}

void TestService::ShowAchievementsUI() {
    ++shown_;
    engine::Log::Info("Game services: the local account has no achievements screen to show");
}

void TestService::ResetAchievements() {
    ++resets_;
    engine::Log::Info("Game services: the achievements of the local account are reset");
}

} // namespace Services
