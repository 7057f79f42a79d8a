#pragma once
// The game-services account as the game reaches it (a platform's achievements and sign-in):
// whether it is signed in, the sign-in with its two outcomes, the achievements screen and
// the reset of the achievements.

#include "foundation/Event.h"

namespace Services {

class IService {
public:
    virtual ~IService() = default;

    // Raised when a sign-in started by Login has succeeded or failed.
    Marvolt::Event<> LoginSuccess;
    Marvolt::Event<> LoginFailed;

    virtual bool IsConnected() const = 0;
    virtual void Login() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ResetAchievements() = 0;

protected:
    void OnLoginSuccess() { LoginSuccess.SafeInvoke(); }
    void OnLoginFailed() { LoginFailed.SafeInvoke(); }
};

} // namespace Services
