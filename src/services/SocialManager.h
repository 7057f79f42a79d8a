#pragma once
// The one social login service of the game, made on first use (a Facebook over the device's
// login service, Facebook.h), and the profile a login reads.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Services {

// The profile of the logged-in user.
struct UserInfoModel {
    std::string openid; // the social network's user id
    std::string nickname;
    int sex = 0;
    std::optional<std::string> language;
    std::string city;
    std::optional<std::string> province;
    std::string country;
    // The user's picture address, asked 100 × 100; "default" for a user without one.
    std::string headimgurl;
    std::vector<std::string> privilege;
    std::string unionid; // the user id again
};

class SocialService {
public:
    using Callback = std::function<void(const std::string&)>;
    virtual ~SocialService() = default;

    // Whether the social network's application is on the device.
    virtual bool IsInstalled() const { return true; }
    // Logs in and reads the profile: onSuccess("Ok"), or onFailed with the reason.
    virtual void Login(Callback, Callback, Callback) {}
    // The profile of the last successful login; none before one.
    virtual const std::optional<Services::UserInfoModel>& UserInfoModel() const { return userInfo_; }
    virtual void SetUserInfoModel(std::optional<Services::UserInfoModel> info) {
        userInfo_ = std::move(info);
    }
    // Once the game scene is loaded: reads the logged-in user's profile, when there is one.
    virtual void Init() {}
    // Invites friends to the game; failure when that fails or is cancelled.
    virtual void Invite(std::function<void()>) {}

protected:
    std::optional<Services::UserInfoModel> userInfo_;
};

class SocialManager {
public:
    static SocialService& Service();
};

} // namespace Services
