/*
 * Takes a login from the caller's callbacks to a kept user profile. Login initialises the service
 * where needed, asks for the read permissions and reads "me/" before the caller hears of success;
 * a failure at any of these steps ends in the failure callback. Calls reach the service through
 * Port, which chooses it anew each time, so whether somebody is logged in is asked of the service,
 * while the profile stays in userInfo_. The services and events live in function statics that a
 * reset empties and the next use builds again.
 */
#include "services/Facebook.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "services/LocalAccount.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace {
// The two are kept apart so that SetSdk(nullptr) brings back the same local account, with its
// login state, if one was made before.
struct Ports {
    std::shared_ptr<Facebook::Sdk> installed;
    std::shared_ptr<Facebook::Sdk> local;
};

Ports& ThePorts() {
    static Ports ports;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // While this callback runs, registered is still true, so its own call of ThePorts
        // registers nothing. Clearing the flag last lets the first use after the reset register
        // again.
        engine::Resettable::Register([] {
            ThePorts() = Ports{};
            registered = false;
        });
    }
    return ports;
}

bool OnPhone() {
    auto platform = engine::Platform::platform();
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}

void Info(const std::string& line) { engine::Log::Info(line); }

// A callback of the caller: what it throws is logged and goes no further.
void Answer(const Facebook::Callback& callback, const std::string& value) {
    // Login stores its callbacks unchecked, so an empty one gets this far. Calling it would throw
    // std::bad_function_call, which would be logged below as an error.
    if (!callback)
        return;
    try {
        callback(value);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FB: Exception: ") + e.what());
    }
}

struct EventsHolder {
    Marvolt::Event<std::string> userLogout, inviteFriends;
};

// The holder is made together with its reset callback, so the first use after a reset makes and
// registers both anew. A reset destroys the events, so a reference to one must not be kept across
// it.
EventsHolder& Events() {
    static std::unique_ptr<EventsHolder> events;
    if (!events) {
        events = std::make_unique<EventsHolder>();
        engine::Resettable::Register([] { events.reset(); });
    }
    return *events;
}
} // namespace

const std::vector<std::string>& Facebook::readScopes() {
    static const std::vector<std::string> scopes;
    return scopes;
}

const std::vector<std::string>& Facebook::publishScopes() {
    static const std::vector<std::string> scopes{"publish_actions"};
    return scopes;
}

Marvolt::Event<std::string>& Facebook::UserLogout() { return Events().userLogout; }
Marvolt::Event<std::string>& Facebook::InviteFriends() { return Events().inviteFriends; }

void Facebook::SetSdk(std::shared_ptr<Sdk> sdk) { ThePorts().installed = std::move(sdk); }

// The installed service wins. The local account is made at the first call that finds none
// installed and is then reused, since a fresh one each time would forget its initialisation and a
// logout.
std::shared_ptr<Facebook::Sdk> Facebook::Port() {
    Ports& ports = ThePorts();
    if (ports.installed)
        return ports.installed;
    if (!ports.local)
        ports.local = std::make_shared<Services::LocalAccount>();
    return ports.local;
}

bool Facebook::IsLoggedIn() { return Port()->IsLoggedIn(); }

std::optional<std::string> Facebook::UserId() { return IsLoggedIn() ? Port()->UserId() : std::nullopt; }

void Facebook::ActivateApp() {
    if (!OnPhone())
        return;
    auto port = Port();
    // The lambda holds the service itself, so the one that was initialised is the one activated,
    // even if SetSdk changes the port in between.
    if (!port->IsInitialized())
        port->Init([port] { port->ActivateApp(); });
    else
        port->ActivateApp();
}

void Facebook::Initialize(std::function<void()> success, std::function<void()> failure) {
    auto fail = [failure] {
        if (failure)
            failure();
    };
    auto port = Port();
    if (port->IsInitialized()) {
        if (success)
            success();
        return;
    }
    port->Init([port, success, fail] {
        // The service calls back whatever the outcome, so only asking IsInitialized again tells
        // success from failure.
        if (!port->IsInitialized())
            return fail();
        if (OnPhone())
            port->ActivateApp();
        if (success)
            success();
    });
}

void Facebook::Login(Callback onSuccess, Callback onFailed, Callback onCancelled) {
    if (IsLoggedIn()) {
        // Logged in already: the caller is answered from the kept profile, read first when
        // there is none yet.
        Info("FB:FBLogin: logged in already");
        if (userInfo_) {
            Answer(onSuccess, "Ok");
            return;
        }
        // Stored before the profile is read, because OnLoginSuccess and OnLoginFailure answer
        // through these members and not through parameters.
        LoginSuccess = std::move(onSuccess);
        LoginFailure = std::move(onFailed);
        LoginCanceled = std::move(onCancelled);
        OnLoginSuccess();
        return;
    }
    Info("FB:FBLogin");
    LoginSuccess = std::move(onSuccess);
    LoginFailure = std::move(onFailed);
    LoginCanceled = std::move(onCancelled);
    if (Port()->IsInitialized()) {
        Info("FB:FBLogin1");
        LogInWithReadScopes();
        return;
    }
    Initialize(
        [this] {
            Info("FB:FBLogin2");
            LogInWithReadScopes();
        },
        [this] {
            engine::Log::Warning("FB:Failure1");
            OnLoginFailure();
        });
}

// The service's callback carries no outcome, so IsLoggedIn decides: a login that ended without a
// user, for whatever reason, is answered as a failure.
void Facebook::LogInWithReadScopes() {
    Port()->LogInWithReadPermissions(readScopes(), [this] {
        Info("FB:FBLogin3");
        if (IsLoggedIn()) {
            OnLoginSuccess();
        } else {
            engine::Log::Warning("FB:Failure2");
            OnLoginFailure();
        }
    });
}

// Being logged in is not yet success for the caller: the profile must be read first. If "me/"
// fails, the caller gets "FB:Failure" although the service has a user.
void Facebook::OnLoginSuccess() {
    Info("FB:OnLoginSuccess");
    InitUserInfo(
        [this] {
            Info("OnLoginSuccessAfterInit1");
            Answer(LoginSuccess, "Ok");
            Info("OnLoginSuccessAfterInit2");
        },
        [this] { OnLoginFailure(); });
}

void Facebook::OnLoginFailure() { Answer(LoginFailure, "FB:Failure"); }

void Facebook::Init() {
    // Without a user there is no profile to read. The two null callbacks are allowed because
    // InitUserInfo checks each before calling it.
    if (IsLoggedIn())
        InitUserInfo(nullptr, nullptr);
}

void Facebook::InitUserInfo(std::function<void()> success, std::function<void()> failure) {
    Info("FB:InitUserInfo");
    GetUserInfo(
        [this, success](const std::string& name, const std::string& id) {
            Info("FB:Success initUser");
            Services::UserInfoModel info;
            info.openid = id;
            info.nickname = name;
            info.sex = 0;
            // Asks for a 100 by 100 picture. A user without one gets the text "default" in place
            // of an address, as happens with the local account.
            info.headimgurl = Port()->PictureAddress(id, 100, 100).value_or("default");
            info.unionid = id;
            // The profile is kept before success runs, so the caller's callback already finds it,
            // and a later Login while logged in can answer at once.
            userInfo_ = std::move(info);
            Info("FB:Success initUser1");
            if (success)
                success();
            Info("FB:Success initUser2");
        },
        [failure] {
            engine::Log::Warning("FB:Failure3");
            if (failure)
                failure();
        });
}

// Asks for "me/" and ends in one of the two callbacks, either of which may be empty. The local
// account's answer {"id":"123456789012345","name":"Player"}, for example, leads to
// success("Player", "123456789012345").
void Facebook::GetUserInfo(std::function<void(const std::string&, const std::string&)> success,
                           std::function<void()> failure) {
    Info("FB:GetInfo1");
    Port()->GraphRequest("me/", Sdk::HttpMethod::Get, [success, failure](const Sdk::GraphResult& result) {
        if (!result.error.empty()) {
            engine::Log::Warning("FB: Catch2");
            if (failure)
                failure();
            return;
        }
        Info("FB:GetInfo2");
        Info("FB:GetInfo3");
        std::string name, id;
        // Text that is not JSON, a missing key and a value that is not a string each throw here,
        // so all three become a failure. A numeric id, such as 12 without quotes, is refused too.
        try {
            auto json = nlohmann::json::parse(result.rawResult);
            Info("FB:GetInfo3.1");
            name = json.at("name").get<std::string>();
            Info("FB:GetInfo3.2");
            id = json.at("id").get<std::string>();
            Info("FB:GetInfo3.3");
        } catch (const std::exception&) {
            engine::Log::Warning("FB: Catch1");
            if (failure)
                failure();
            return;
        }
        if (!success)
            return;
        // Called outside the parsing block, so that an exception from success is logged and not
        // taken for a bad answer, which would run failure after success.
        try {
            success(name, id);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("FB: Exception: ") + e.what());
        }
    });
}

void Facebook::Invite(std::function<void()> failure) {
    Port()->AppRequest("Come play this great game!", [failure](const Sdk::AppRequestResult& result) {
        Info("FB: invitation answered: " + result.rawResult);
        // A cancelled request counts as a failure even with an empty error. The local account
        // answers with an error, so there failure runs and InviteFriends is not raised.
        if (!result.error.empty() || result.cancelled) {
            if (failure)
                failure();
            return;
        }
        InviteFriends().SafeInvoke("Invite");
    });
}

void Facebook::Logout() {
    // The service logs out before the event is raised, so that handlers asking IsLoggedIn see the
    // new state.
    Port()->LogOut();
    UserLogout().SafeInvoke("Logout");
}
