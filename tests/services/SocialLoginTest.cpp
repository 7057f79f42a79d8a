/*
 * Checks the login service twice: first against a scripted SDK, then with no SDK set, where an
 * account kept in a local file answers. The fake SDK answers inside the call, so a test can
 * compare answers, recorded calls and log lines as soon as the call returns. Tests set the fake's
 * flags and texts first, call the service, then compare whole vectors, which catches a second or
 * missing answer as well as a wrong one. Restart stands for a relaunch and shows what outlives a
 * run.
 */
#include "services/Facebook.h"

#include "services/LocalAccount.h"
#include "services/SocialManager.h"

#include "engine/Random.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Services::SocialManager;

namespace {

// A login service whose answers a test chooses.
class FakeSdk : public Facebook::Sdk {
public:
    bool IsInitialized() const override { return initialized; }
    // Completion only tells that the attempt is over: with initWorks false the callback still runs
    // while IsInitialized answers false, so the caller has to ask again.
    void Init(std::function<void()> complete) override {
        calls.push_back("init");
        initialized = initWorks;
        if (complete)
            complete();
    }
    void ActivateApp() override { calls.push_back("activate"); }
    // The callback carries no outcome. A refused login (loginWorks false) calls it too, and the
    // caller learns the refusal from IsLoggedIn; loggedIn is therefore set before the callback
    // runs.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void()> result) override {
        calls.push_back("login with " + std::to_string(permissions.size()) + " permissions");
        loggedIn = loginWorks;
        if (result)
            result();
    }
    bool IsLoggedIn() const override { return loggedIn; }
    std::optional<std::string> UserId() const override {
        return loggedIn ? std::optional<std::string>(id) : std::nullopt;
    }
    void GraphRequest(const std::string& path, HttpMethod,
                      std::function<void(const GraphResult&)> result) override {
        // The HTTP method is not recorded, so the tests pin the path alone.
        calls.push_back("graph " + path);
        GraphResult answer;
        answer.error = graphError;
        answer.rawResult = graphReply;
        // Unlike Init and the login, this calls result without testing it, so a request has to
        // bring a callable one.
        result(answer);
    }
    void AppRequest(const std::string& message,
                    std::function<void(const AppRequestResult&)> result) override {
        calls.push_back("app request " + message);
        result(appAnswer);
    }
    void LogOut() override {
        calls.push_back("logout");
        loggedIn = false;
    }
    std::optional<std::string> PictureAddress(const std::string& userId, int height,
                                              int width) const override {
        return "https://pictures.test/" + userId + "?height=" + std::to_string(height) +
               "&width=" + std::to_string(width);
    }

    // The defaults describe a started service with nobody logged in, whose next login works;
    // loggedIn then follows the login and logout calls.
    bool initialized = true, initWorks = true, loginWorks = true, loggedIn = false;
    std::string id = "4711";
    std::string graphError;
    std::string graphReply = R"({"name": "Ann Vale", "id": "4711"})";
    AppRequestResult appAnswer;
    // Calls in the order they came, with the part of their arguments the tests compare. It is
    // cleared between phases to see one phase alone.
    std::vector<std::string> calls;
};

class SocialLoginTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Facebook::SetSdk(sdk);
    }
    // The cast is unchecked, so it holds only while SocialManager hands out a Facebook.
    Facebook& Service() { return static_cast<Facebook&>(SocialManager::Service()); }
    // Logs in and writes every answer down.
    void Login(std::function<void(const std::string&)> onSuccess = nullptr) {
        // Each callback puts its own prefix before the text, so one vector shows which of the
        // three was called, how often and in what order.
        Service().Login(
            [this, onSuccess](const std::string& s) {
                // Recorded before onSuccess runs: a test whose onSuccess throws still finds the
                // answer here.
                answers.push_back("success " + s);
                if (onSuccess)
                    onSuccess(s);
            },
            [this](const std::string& s) { answers.push_back("failure " + s); },
            [this](const std::string& s) { answers.push_back("cancel " + s); });
    }
    // Shared with the service, so the test can change the fake's answers and read its calls after
    // handing it over.
    std::shared_ptr<FakeSdk> sdk = std::make_shared<FakeSdk>();
    std::vector<std::string> answers;
};

TEST_F(SocialLoginTest, ALoginReadsTheProfileAndAnswersOk) {
    Login();
    EXPECT_EQ(answers, std::vector<std::string>{"success Ok"});
    // No init is recorded because the fake starts out initialized; the profile request follows the
    // login.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"login with 0 permissions", "graph me/"}));
    const auto& info = Service().UserInfoModel();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->openid, "4711");
    EXPECT_EQ(info->unionid, "4711");
    EXPECT_EQ(info->nickname, "Ann Vale");
    // The reply holds a name and an id alone, so the remaining profile fields show what missing
    // data gives: 0, an empty city and no language.
    EXPECT_EQ(info->sex, 0);
    EXPECT_EQ(info->headimgurl, "https://pictures.test/4711?height=100&width=100");
    EXPECT_EQ(info->city, "");
    EXPECT_FALSE(info->language);
    for (const char* line :
         {"FB:FBLogin", "FB:FBLogin1", "FB:FBLogin3", "FB:OnLoginSuccess", "FB:InitUserInfo", "FB:GetInfo1",
          "FB:GetInfo3.3", "FB:Success initUser2", "OnLoginSuccessAfterInit2"})
        EXPECT_TRUE(logs->Has(engine::LogLevel::Info, line)) << line;
}

TEST_F(SocialLoginTest, EveryFailureEndsInOneLoginFailure) {
    struct Case {
        const char* name;
        bool initialized, initWorks, loginWorks;
        const char* graphError;
        const char* graphReply;
        const char* logLine;
    };
    // The rows step back from the last stage to the first. The caller gets the same text each time
    // and the log line tells the stage: a refused request logs Catch2, a reply that cannot be used
    // logs Catch1.
    const Case cases[] = {
        {"the profile request fails", true, true, true, "no network", "", "FB: Catch2"},
        {"the profile cannot be read", true, true, true, "", "{not json", "FB: Catch1"},
        {"the profile has no id", true, true, true, "", R"({"name": "Ann"})", "FB: Catch1"},
        {"the login is refused", true, true, false, "", "", "FB:Failure2"},
        {"the service does not start", false, false, true, "", "", "FB:Failure1"},
    };
    for (const Case& c : cases) {
        sdk->initialized = c.initialized;
        sdk->initWorks = c.initWorks;
        sdk->loginWorks = c.loginWorks;
        // In the first three rows the login itself works and leaves loggedIn true; without this
        // reset the next row would begin logged in.
        sdk->loggedIn = false;
        sdk->graphError = c.graphError;
        sdk->graphReply = c.graphReply;
        answers.clear();
        logs->Clear();
        Login();
        EXPECT_EQ(answers, std::vector<std::string>{"failure FB:Failure"}) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, c.logLine)) << c.name;
    }
    EXPECT_FALSE(Service().UserInfoModel()) << "no profile was read";
}

TEST_F(SocialLoginTest, ALoginWhileLoggedInIsAnsweredFromTheKeptProfile) {
    Login();
    // The calls are cleared but the answers are not: the second login has to add an answer and no
    // call.
    sdk->calls.clear();
    Login();
    EXPECT_EQ(answers, (std::vector<std::string>{"success Ok", "success Ok"}));
    EXPECT_TRUE(sdk->calls.empty()) << "nothing asked again";

    // Logged in from an earlier run, before any profile was read: it is read first.
    Restart();
    // The same fake goes back in, with loggedIn still true from the first login, while the
    // relaunched service has no profile. So the login step drops out and the profile request
    // remains.
    Facebook::SetSdk(sdk);
    sdk->calls.clear();
    answers.clear();
    Login();
    EXPECT_EQ(answers, std::vector<std::string>{"success Ok"});
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"graph me/"});
}

TEST_F(SocialLoginTest, WhatTheCallersSuccessThrowsIsLoggedAndTheAnswerStands) {
    Login([](const std::string&) { throw std::runtime_error("the row is busy"); });
    // The throw comes after the success answer, and the service catches it without turning it into
    // a failure answer.
    EXPECT_EQ(answers, std::vector<std::string>{"success Ok"});
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "FB: Exception: the row is busy"));
    ASSERT_TRUE(Service().UserInfoModel());

    int failures = 0;
    Facebook::GetUserInfo([](const std::string&, const std::string&) { throw std::runtime_error("late"); },
                          [&] { ++failures; });
    EXPECT_EQ(failures, 0) << "an exception of the success is no failure";
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "FB: Exception: late"));
}

TEST_F(SocialLoginTest, AnInvitationThatIsCancelledOrFailsCallsTheFailureOnce) {
    struct Case {
        const char* name;
        const char* error;
        bool cancelled;
        int failures, invites;
    };
    const Case cases[] = {
        {"sent", "", false, 0, 1},
        {"cancelled", "", true, 1, 0},
        {"failed", "no network", false, 1, 0},
    };
    for (const Case& c : cases) {
        int invites = 0, failures = 0;
        std::string invited;
        // The handler holds references to variables of this loop pass, hence the Clear at its end;
        // a handler left over would count into variables that are gone.
        Facebook::InviteFriends().Add([&](const std::string& s) {
            ++invites;
            invited = s;
        });
        // Both fields are written in each row, since the fake is shared and the cancelled flag
        // would otherwise reach the failed row.
        sdk->appAnswer.error = c.error;
        sdk->appAnswer.cancelled = c.cancelled;
        sdk->calls.clear();
        Service().Invite([&] { ++failures; });
        EXPECT_EQ(sdk->calls, std::vector<std::string>{"app request Come play this great game!"}) << c.name;
        EXPECT_EQ(failures, c.failures) << c.name;
        EXPECT_EQ(invites, c.invites) << c.name;
        if (c.invites) {
            EXPECT_EQ(invited, "Invite") << c.name;
        }
        Facebook::InviteFriends().Clear();
    }
}

TEST_F(SocialLoginTest, ALogoutIsAnnouncedAndTheProfileStays) {
    Login();
    std::vector<std::string> logouts;
    Facebook::UserLogout().Add([&](const std::string& s) { logouts.push_back(s); });
    // The fake drops loggedIn on LogOut, so IsLoggedIn and UserId follow at once, while the
    // profile read earlier is held by the service itself.
    Service().Logout();
    EXPECT_EQ(logouts, std::vector<std::string>{"Logout"});
    EXPECT_FALSE(Facebook::IsLoggedIn());
    EXPECT_FALSE(Facebook::UserId());
    EXPECT_TRUE(Service().UserInfoModel()) << "a logout leaves the profile";
}

// ---- The local account -----------------------------------------------------------------------

class LocalAccountTest : public testing_support::EngineFixture {
protected:
    Facebook& Service() { return static_cast<Facebook&>(SocialManager::Service()); }
    // The id of a login at once.
    std::string LoginId() {
        // The callbacks write to a local vector, which works because the login answers before it
        // returns.
        std::vector<std::string> answers;
        Service().Login([&](const std::string& s) { answers.push_back(s); },
                        [&](const std::string& s) { answers.push_back("failure " + s); }, nullptr);
        EXPECT_EQ(answers, std::vector<std::string>{"Ok"});
        const auto& info = Service().UserInfoModel();
        // Without a profile an empty id is returned, so the callers' checks fail instead of a
        // missing profile being read.
        return info ? info->openid : std::string();
    }
};

TEST_F(LocalAccountTest, TheLocalAccountLogsInAtOnceAndKeepsItsIdUntilTheDataIsWiped) {
    EXPECT_FALSE(Facebook::IsLoggedIn()) << "before its first login";
    // Each run gets its own seed, so equal ids cannot come from a repeated random sequence: the id
    // after the relaunch has to be the kept one.
    engine::Random::InitState(1);
    std::string id = LoginId();
    EXPECT_EQ(id.size(), 15u);
    const auto& info = Service().UserInfoModel();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->nickname, "Player");
    EXPECT_EQ(info->headimgurl, "default") << "no photo";
    EXPECT_EQ(info->unionid, id);
    EXPECT_TRUE(std::filesystem::exists(Services::LocalAccount::IdFilePath()));

    Restart();
    engine::Random::InitState(2);
    EXPECT_TRUE(Facebook::IsLoggedIn()) << "kept over the relaunch";
    // Init alone has to bring the profile back: no login has run since the relaunch.
    Service().Init();
    ASSERT_TRUE(Service().UserInfoModel()) << "the start reads the kept profile";
    EXPECT_EQ(Service().UserInfoModel()->openid, id);
    EXPECT_EQ(LoginId(), id);

    // The data reset wipes the folder.
    std::filesystem::remove_all(dataDir->path());
    // remove_all deletes the folder itself as well, so it is made again before the next run writes
    // its id there.
    std::filesystem::create_directories(dataDir->path());
    Restart();
    engine::Random::InitState(3);
    std::string fresh = LoginId();
    EXPECT_EQ(fresh.size(), 15u);
    EXPECT_NE(fresh, id);
}

TEST_F(LocalAccountTest, ADamagedIdFileGivesANewIdWithAWarning) {
    // The unnamed stream closes at the end of this statement, so the bad text is on disk before
    // the login reads it.
    std::ofstream(Services::LocalAccount::IdFilePath()) << "not an id";
    std::string id = LoginId();
    EXPECT_EQ(id.size(), 15u);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "holds no id"));
    Restart();
    // The new id has replaced the damaged text; otherwise the relaunch would have to make yet
    // another one.
    EXPECT_EQ(LoginId(), id);
}

TEST_F(LocalAccountTest, TheLocalAccountHasNobodyToInvite) {
    int failures = 0, invites = 0;
    Facebook::InviteFriends().Add([&](const std::string&) { ++invites; });
    Service().Invite([&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(invites, 0);
}

} // namespace
