/*
 * Registers a log sink on construction and removes it on destruction, storing each line in between
 * under a mutex.
 */
#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must not move and must unregister before
    // it dies.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() { engine::Log::RemoveSink(sink_); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so callers read it without the lock.
    return lines_;
}

std::vector<std::string> LogCapture::Texts(engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == level)
            out.push_back(l.text);
    return out;
}

int LogCapture::Count(engine::LogLevel level, const std::string& contains) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // An empty search text matches every line of the level.
    for (auto& l : lines_)
        if (l.level == level && l.text.find(contains) != std::string::npos)
            ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace testing_support
