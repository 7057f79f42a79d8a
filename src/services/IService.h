#pragma once
// The game-services account as the game reaches it (a platform's leaderboard and
// achievements): its sign-in with the three outcomes, the player's name and id, whether it is
// signed in, the leaderboard and achievements screens, and the unlock and reset of
// achievements. Service (below) is the base of the accounts.

#include "foundation/Event.h"

#include <string>

namespace Services {

class IService {
public:
    virtual ~IService() = default;

    // Raised when a sign-in started by Login has succeeded or failed, and after a sign-out.
    Marvolt::Event<> LoginSuccess;
    Marvolt::Event<> LoginFailed;
    Marvolt::Event<> LogoutSuccess;

    virtual const std::string& PlayerName() const = 0;
    virtual const std::string& PlayerId() const = 0;
    virtual bool IsConnected() const = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void ShowLeaderboardUI(const std::string& id) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void AchievementUnlock(const std::string& id) = 0;
    virtual void ResetAchievements() = 0;

protected:
    void OnLoginSuccess() { LoginSuccess.SafeInvoke(); }
    void OnLoginFailed() { LoginFailed.SafeInvoke(); }
    void OnLogoutSuccess() { LogoutSuccess.SafeInvoke(); }
};

// The base of an account: the player's name and id it was given, an unlock event, and
// operations that do nothing until an account overrides them.
class Service : public IService {
public:
    // The platform leaderboard's id (a setting of the platform accounts; none on the desktop).
    static inline std::string LEADERBOARD_ID;

    // Raised with the achievement's name when the account unlocked it.
    Marvolt::Event<const std::string&> AchievementUnlocked;

    const std::string& PlayerName() const override { return playerName; }
    const std::string& PlayerId() const override { return playerId; }
    void SetPlayerName(std::string name) { playerName = std::move(name); }
    void SetPlayerId(std::string id) { playerId = std::move(id); }

    bool IsConnected() const override { return false; }
    void Login() override {}
    void Logout() override {}
    void ShowLeaderboardUI(const std::string&) override {}
    void ShowAchievementsUI() override {}
    void AchievementUnlock(const std::string&) override {}
    void ResetAchievements() override {}
    virtual void SubmitScoreById(const std::string&, int) {}
    virtual std::string GetAchievementName(const std::string& achievementId) { return achievementId; }

protected:
    Service() = default;
    std::string playerName;
    std::string playerId;
};

} // namespace Services
