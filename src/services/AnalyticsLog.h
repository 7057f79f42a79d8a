#pragma once
// The file the desktop's analytics back ends write instead of sending: one JSON object a
// line, appended to "analytics.log" in the data folder. Before a line would take the file
// past MaxBytes the file becomes "analytics.log.1" (replacing the older one) and a new one
// starts. A line that cannot be written is lost with one warning (another only after a
// write has worked again); play goes on. Main thread only.

#include "services/AnalyticsValue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace Services {

class AnalyticsLog {
public:
    static constexpr uint64_t MaxBytes = 1024 * 1024;
    static constexpr const char* FileName = "analytics.log";
    static constexpr const char* OlderFileName = "analytics.log.1";

    // The log of the data folder as it is when the first line is written.
    AnalyticsLog() = default;
    // A log at the given path, the older file beside it with ".1" added.
    explicit AnalyticsLog(std::string path) : path_(std::move(path)) {}

    void Write(const nlohmann::ordered_json& line);
    // A value as a service is handed it: numbers as numbers (a float as its own shortest
    // text, not widened), a bool as true or false, null as null.
    static nlohmann::ordered_json AsJson(const AnalyticsValue& value);
    const std::string& Path();

private:
    bool Open();
    void Failed(const std::string& what);

    std::string path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
    uint64_t size_ = 0;
    bool warned_ = false;
};

} // namespace Services
