#pragma once
// Login services for the tests of the screens that log in: one that refuses every login at
// once, and one that never answers (its login runs into the tournament's time-out).

#include "services/Facebook.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services_testing {

// A login service that refuses every login.
class RefusingSdk : public Facebook::Sdk {
public:
    bool IsInitialized() const override { return true; }
    void Init(std::function<void()> complete) override {
        if (complete)
            complete();
    }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()> result) override {
        if (result)
            result();
    }
    bool IsLoggedIn() const override { return false; }
    std::optional<std::string> UserId() const override { return std::nullopt; }
    void GraphRequest(const std::string&, HttpMethod,
                      std::function<void(const GraphResult&)> result) override {
        result({"refused", ""});
    }
    void AppRequest(const std::string&, std::function<void(const AppRequestResult&)> result) override {
        result({"refused", false, ""});
    }
    void LogOut() override {}
    std::optional<std::string> PictureAddress(const std::string&, int, int) const override {
        return std::nullopt;
    }
};

// A login service that never answers.
class SilentSdk : public RefusingSdk {
public:
    void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()>) override {}
};

} // namespace services_testing
