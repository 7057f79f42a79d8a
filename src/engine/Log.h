#pragma once
// The engine's logger: info, warning and error lines, sent to every registered sink.
// Safe to call from any thread.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The console sink prints to stderr; tests turn it off to keep output short.
    static void SetConsoleEnabled(bool enabled);
};

} // namespace engine
