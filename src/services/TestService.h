#pragma once
// The stand-alone game-services account this build uses. A sign-in succeeds at once (raised
// from within Login) as "Player" with the id of the device's local account (drawn once and
// kept in the data folder, never the device's user or machine name); from then on the account
// is connected. An unlock raises AchievementUnlocked with the achievement's name (its id).
// There is no platform achievements or leaderboard screen on the desktop: showing one and
// resetting the achievements are counted and logged as info lines.

#include "services/IService.h"
#include "services/LocalAccount.h"

namespace Services {

class TestService : public Service {
public:
    bool IsConnected() const override { return connected_; }
    void Login() override;
    void Logout() override;
    void ShowLeaderboardUI(const std::string& id) override;
    void ShowAchievementsUI() override;
    void AchievementUnlock(const std::string& id) override;
    void ResetAchievements() override;

    // How often the achievements screen was asked for, and the achievements reset.
    int AchievementsShown() const { return shown_; }
    int AchievementsResets() const { return resets_; }

private:
    LocalAccount account_;
    bool connected_ = false;
    int shown_ = 0;
    int resets_ = 0;
};

} // namespace Services
