#pragma once
// The social login of a device without a social network: a local account that logs in at
// once. Its id is drawn once (engine::Random) and kept in the data folder, so it stays the
// same over relaunches and is new after the data folder is wiped; its name is "Player" and
// it has no picture. It has nobody to invite. Main thread only.

#include "services/Facebook.h"

#include <optional>
#include <string>

namespace Services {

class LocalAccount : public Facebook::Sdk {
public:
    // The file in the data folder that keeps the id.
    static std::string IdFilePath();

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> complete) override;
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void()> result) override;
    // Logged in once the account has an id, until a logout.
    bool IsLoggedIn() const override;
    std::optional<std::string> UserId() const override;
    // "me/" gives {"name": "Player", "id": …}; nothing else is known.
    void GraphRequest(const std::string& path, HttpMethod method,
                      std::function<void(const GraphResult&)> result) override;
    void AppRequest(const std::string& message, std::function<void(const AppRequestResult&)> result) override;
    void LogOut() override { loggedOut_ = true; }
    std::optional<std::string> PictureAddress(const std::string&, int, int) const override {
        return std::nullopt;
    }

private:
    // The kept id, drawn and kept first when there is none.
    const std::string& Id();
    // The id, read from its file once.
    std::optional<std::string> KeptId() const;
    static std::optional<std::string> ReadId();

    bool initialized_ = false;
    bool loggedOut_ = false;
    mutable bool readOnce_ = false;
    mutable std::optional<std::string> id_;
};

} // namespace Services
