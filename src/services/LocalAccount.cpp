/*
 * Gives the game a login without a network: a random id, kept in one file, stands for the user.
 * Login draws the id if none is kept, and the queries that follow read it through KeptId, which
 * goes to the file at most once per object. Callbacks run within the call that was given them, so
 * state must be set before they are called.
 */
#include "services/LocalAccount.h"

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Services {

namespace {
// Fifteen digits, the first not 0.
std::string NewId() {
    // Relies on Range leaving out its upper bound: a 10 would give the character ':', which IsId
    // refuses at the next read.
    std::string id(1, static_cast<char>('0' + engine::Random::Range(1, 10)));
    while (id.size() < 15)
        id += static_cast<char>('0' + engine::Random::Range(0, 10));
    return id;
}

// Accepts 1 to 32 digits, wider than the 15 that NewId draws. An empty text, 33 digits or a
// trailing line break is refused.
bool IsId(const std::string& text) {
    return !text.empty() && text.size() <= 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

std::string LocalAccount::IdFilePath() {
    // The file's name is the MD5 of a fixed text; changing that text would leave the kept id
    // behind and give the player a new one.
    return (std::filesystem::path(Marvolt::Storage::MainDirectoryName()) /
            Marvolt::StringExtensions::ToMD5("LocalAccount"))
        .string();
}

void LocalAccount::Init(std::function<void()> complete) {
    // Set before complete runs, because Facebook::Initialize asks IsInitialized inside that
    // callback.
    initialized_ = true;
    if (complete)
        complete();
}

std::optional<std::string> LocalAccount::KeptId() const {
    if (id_)
        return id_;
    if (!readOnce_) {
        // Marked even when the file yields nothing, so that repeated IsLoggedIn calls do not read
        // the disk and log the warning again.
        readOnce_ = true;
        id_ = ReadId();
    }
    return id_;
}

std::optional<std::string> LocalAccount::ReadId() {
    auto read = engine::DurableFile::Read(IdFilePath(), 64);
    // No file or no folder is the ordinary state before the first login, so it passes without a
    // warning.
    if (read.outcome == engine::DurableFile::ReadResult::Outcome::Missing ||
        read.outcome == engine::DurableFile::ReadResult::Outcome::NoFolder)
        return std::nullopt;
    std::string text(read.bytes.begin(), read.bytes.end());
    if (read.outcome != engine::DurableFile::ReadResult::Outcome::Read || !IsId(text)) {
        engine::Log::Warning("The local account's file " + IdFilePath() +
                             " holds no id: the account gets a new one at its next login");
        return std::nullopt;
    }
    return text;
}

const std::string& LocalAccount::Id() {
    if (!KeptId()) {
        id_ = NewId();
        std::vector<uint8_t> bytes(id_->begin(), id_->end());
        // A failed write does not stop the login: the id stays in id_ and serves for as long as
        // this object lives.
        try {
            engine::DurableFile::Write(IdFilePath(), bytes);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("The local account's id could not be kept: ") + e.what());
        }
    }
    return *id_;
}

void LocalAccount::LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()> result) {
    // The id must exist and loggedOut_ be cleared before result runs, since Facebook asks
    // IsLoggedIn there. After a logout the same id comes back, as LogOut only sets the flag.
    Id();
    loggedOut_ = false;
    if (result)
        result();
}

// loggedOut_ is held in memory only, so a new object that finds a kept id starts logged in.
bool LocalAccount::IsLoggedIn() const { return !loggedOut_ && KeptId().has_value(); }

std::optional<std::string> LocalAccount::UserId() const { return IsLoggedIn() ? KeptId() : std::nullopt; }

void LocalAccount::GraphRequest(const std::string& path, HttpMethod method,
                                std::function<void(const GraphResult&)> result) {
    GraphResult answer;
    auto id = UserId();
    // UserId gives none after a logout, so even "me/" is then answered with the error.
    if (path == "me/" && method == HttpMethod::Get && id)
        answer.rawResult = nlohmann::json{{"name", "Player"}, {"id", *id}}.dump();
    else
        answer.error = "The local account knows only its own profile";
    if (result)
        result(answer);
}

void LocalAccount::AppRequest(const std::string&, std::function<void(const AppRequestResult&)> result) {
    AppRequestResult answer;
    answer.error = "The local account has nobody to invite";
    if (result)
        result(answer);
}

} // namespace Services
