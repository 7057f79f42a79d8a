#pragma once
// The stand-alone game-services account this build uses: a sign-in succeeds at once (raised
// from within Login), and from then on the account is connected. There is no platform
// achievements screen on the desktop: showing it and resetting the achievements are counted
// and logged as info lines.

#include "services/IService.h"

namespace Services {

class TestService : public IService {
public:
    bool IsConnected() const override { return connected_; }
    void Login() override;
    void ShowAchievementsUI() override;
    void ResetAchievements() override;

    // How often the achievements screen was asked for, and the achievements reset.
    int AchievementsShown() const { return shown_; }
    int AchievementsResets() const { return resets_; }

private:
    bool connected_ = false;
    int shown_ = 0;
    int resets_ = 0;
};

} // namespace Services
