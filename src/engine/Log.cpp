/*
 * Sends each line to stderr, if enabled, and then to the registered sinks in the order they were
 * added. One mutex guards the sink list, the id counter and the console switch.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> s;
    return s;
}
// Ids are not reused after removal, so an old id cannot remove a newer sink.
int nextId = 1;
bool consoleEnabled = true;
} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // The view need not end in a null character, which the %s below requires; sinks also take a
    // std::string.
    std::string line(message);
    std::vector<SinkEntry> sinks;
    bool console;
    {
        std::lock_guard lock(Mutex());
        // Sinks run from a copy after the lock is released, so a sink may itself log or add and
        // remove sinks without deadlock. A sink removed meanwhile can still receive this line.
        sinks = Sinks();
        console = consoleEnabled;
    }
    if (console)
        std::fprintf(stderr, "[%s] %s\n", ToString(level), line.c_str());
    for (auto& s : sinks)
        s.sink(level, line);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(Mutex());
    int id = nextId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(Mutex());
    auto& s = Sinks();
    std::erase_if(s, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(Mutex());
    consoleEnabled = enabled;
}

} // namespace engine
