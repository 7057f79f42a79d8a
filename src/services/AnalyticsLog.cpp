#include "services/AnalyticsLog.h"

#include "engine/Log.h"
#include "engine/Platform.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Services {

const std::string& AnalyticsLog::Path() {
    if (path_.empty())
        path_ = (std::filesystem::path(engine::Platform::persistentDataPath()) / FileName).string();
    return path_;
}

bool AnalyticsLog::Open() {
    if (file_)
        return true;
    file_.reset(std::fopen(Path().c_str(), "ab"));
    if (!file_) {
        Failed(std::strerror(errno));
        return false;
    }
    // The size the file has already, so that no later line needs to ask for it.
    std::fseek(file_.get(), 0, SEEK_END);
    const long at = std::ftell(file_.get());
    size_ = at > 0 ? static_cast<uint64_t>(at) : 0;
    return true;
}

void AnalyticsLog::Write(const nlohmann::ordered_json& line) {
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!Open())
        return;
    if (size_ > 0 && size_ + text.size() > MaxBytes) {
        file_.reset();
        std::error_code error;
        std::filesystem::rename(Path(), Path() + ".1", error);
        if (error)
            engine::Log::Warning("The analytics log could not be rotated: " + Path() + ": " +
                                 error.message());
        // Without the rename the file starts afresh: the log never grows past its bound.
        file_.reset(std::fopen(Path().c_str(), "wb"));
        if (!file_) {
            Failed(std::strerror(errno));
            return;
        }
        std::fseek(file_.get(), 0, SEEK_END);
        const long at = std::ftell(file_.get());
        size_ = at > 0 ? static_cast<uint64_t>(at) : 0;
    }
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size() ||
        std::fflush(file_.get()) != 0) {
        Failed(std::strerror(errno));
        // Start again from the file as it is at the next line.
        file_.reset();
        return;
    }
    size_ += text.size();
    warned_ = false;
}

nlohmann::ordered_json AnalyticsLog::AsJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, float>) {
                // The float's shortest text read back as a double: 2.35f shows as 2.35.
                char text[32];
                auto end = std::to_chars(text, text + sizeof text, v).ptr;
                double widened = v;
                std::from_chars(text, end, widened);
                return widened;
            } else {
                return v;
            }
        },
        value);
}

void AnalyticsLog::Failed(const std::string& what) {
    if (warned_)
        return;
    warned_ = true;
    engine::Log::Warning("The analytics log cannot be written: " + Path() + ": " + what);
}

} // namespace Services
