/*
 * Answers the game-services interface from a local account, turning requests into events and log
 * lines instead of calls to a platform service.
 */
#include "services/TestService.h"

#include "engine/Log.h"

namespace Services {

void TestService::Login() {
    account_.LogInWithReadPermissions({}, nullptr);
    // Name, id and connected_ are set before OnLoginSuccess, so whatever it runs finds the
    // signed-in state; a missing id becomes an empty string.
    SetPlayerName("Player");
    SetPlayerId(account_.UserId().value_or(std::string()));
    connected_ = true;
    engine::Log::Info("Game services: signed in to the local account");
    OnLoginSuccess();
}

void TestService::Logout() {
    connected_ = false;
    OnLogoutSuccess();
}

void TestService::ShowLeaderboardUI(const std::string& id) {
    engine::Log::Info("Game services: the local account has no leaderboard screen to show (" + id + ")");
}

void TestService::ShowAchievementsUI() {
    ++shown_;
    engine::Log::Info("Game services: the local account has no achievements screen to show");
}

void TestService::AchievementUnlock(const std::string& id) {
    AchievementUnlocked.SafeInvoke(GetAchievementName(id));
}

void TestService::ResetAchievements() {
    ++resets_;
    engine::Log::Info("Game services: the achievements of the local account are reset");
}

} // namespace Services
