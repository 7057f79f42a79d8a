#pragma once
// The social service over the device's social login service (Sdk): login with the read
// permissions, the profile read from "me/", invitations and logout, each step logged. A
// login while a user is logged in already answers at once from the kept profile (or reads
// it first). Where no login service is installed, the local account of the device serves
// (LocalAccount.h). Main thread only.

#include "foundation/Event.h"
#include "services/SocialManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Facebook : public Services::SocialService {
public:
    // What the social network's login service offers the game.
    class Sdk {
    public:
        enum class HttpMethod { Get, Post };
        struct GraphResult {
            std::string error; // empty when the request succeeded
            std::string rawResult;
        };
        struct AppRequestResult {
            std::string error;
            bool cancelled = false;
            std::string rawResult;
        };
        virtual ~Sdk() = default;
        virtual bool IsInitialized() const = 0;
        // complete runs when the initialisation has ended, whatever its outcome.
        virtual void Init(std::function<void()> complete) = 0;
        virtual void ActivateApp() = 0;
        // result runs when the login has ended; IsLoggedIn then tells its outcome.
        virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                              std::function<void()> result) = 0;
        virtual bool IsLoggedIn() const = 0;
        // The current access token's user id; none when nobody is logged in.
        virtual std::optional<std::string> UserId() const = 0;
        virtual void GraphRequest(const std::string& path, HttpMethod method,
                                  std::function<void(const GraphResult&)> result) = 0;
        virtual void AppRequest(const std::string& message,
                                std::function<void(const AppRequestResult&)> result) = 0;
        virtual void LogOut() = 0;
        // The user's picture address of that size; none for a user without a picture.
        virtual std::optional<std::string> PictureAddress(const std::string& userId, int height,
                                                          int width) const = 0;
    };

    // The permissions asked at login: none.
    static const std::vector<std::string>& readScopes();
    static const std::vector<std::string>& publishScopes();

    void Login(Callback onSuccess, Callback onFailed, Callback onCancelled) override;
    void Init() override;
    void Invite(std::function<void()> failure) override;
    void Logout();
    // Reads the profile into UserInfoModel.
    void InitUserInfo(std::function<void()> success, std::function<void()> failure);

    static bool IsLoggedIn();
    static std::optional<std::string> UserId();
    // Android and iPhone players only: reports the application's activation.
    static void ActivateApp();
    static void Initialize(std::function<void()> success, std::function<void()> failure);
    // The name and id of "me/".
    static void GetUserInfo(std::function<void(const std::string& name, const std::string& id)> success,
                            std::function<void()> failure);

    // Raised with "Logout" after a logout and with "Invite" after a sent invitation.
    static Marvolt::Event<std::string>& UserLogout();
    static Marvolt::Event<std::string>& InviteFriends();

    // The login service of this device; none installed: the local account.
    static void SetSdk(std::shared_ptr<Sdk> sdk);
    static std::shared_ptr<Sdk> Port();

    // The running login's callbacks; Login replaces them.
    Callback LoginSuccess, LoginFailure, LoginCanceled;

private:
    void LogInWithReadScopes();
    void OnLoginSuccess();
    void OnLoginFailure();
};
