#pragma once
// Collects the engine's log lines while it lives, for tests that read them.

#include "engine/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(engine::LogLevel level) const;
    // Lines of that level containing the text.
    int Count(engine::LogLevel level, const std::string& contains) const;
    bool Has(engine::LogLevel level, const std::string& contains) const { return Count(level, contains) > 0; }
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int sink_;
};

} // namespace testing_support
