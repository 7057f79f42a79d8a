#pragma once
// The one social login service of the game, made on first use. This build has no social
// network's login service, so nobody is ever logged in: Init finds no user whose profile it
// would read, and a login reports nothing.

#include <functional>
#include <memory>
#include <string>

namespace Services {

class SocialService {
public:
    using Callback = std::function<void(const std::string&)>;
    virtual ~SocialService() = default;

    // Whether the social network's application is on the device.
    virtual bool IsInstalled() const { return true; }
    virtual void Login(Callback onSuccess, Callback onFailed, Callback onCancelled) {}
    // Once the game scene is loaded: reads the logged-in user's profile, when there is one.
    virtual void Init() {}
    virtual void Invite(std::function<void()> failure) {}
};

class SocialManager {
public:
    static SocialService& Service();
};

} // namespace Services
